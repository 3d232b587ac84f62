/*
 * Runs tables of path names through the rule set for Windows or for POSIX and compares the text,
 * flag or length that comes back with the row's last column. The first column of each table picks
 * the rule set through Rules(), so the machine that runs the test does not matter. Except in
 * nameFits, AreNative() then decides whether the free function is called with the same row as
 * well. The rows share no state and may run alone or in any order.
 */
#include "pathnames.h"

#include <QTest>

// Both platforms' rules are checked on every build; where a row's rules are this build's own,
// the free functions the program calls must answer the same.
class TPathRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a table with its test by name: the test slot's name plus _data. Rename one
    // without the other and the test's QFETCH calls find no data.
    void fileNamePart_data();
    void fileNamePart();
    void folderOfPath_data();
    void folderOfPath();
    void withTrailingSeparator_data();
    void withTrailingSeparator();
    void samePathName_data();
    void samePathName();
    void nameFits_data();
    void nameFits();
};

namespace {

TPathRules Rules(bool windows)
{
    return windows ? TPathRules::ForWindows() : TPathRules::ForPosix();
}

// True when the row's rules are the ones this build uses. Native() is asked at run time, so no
// #ifdef is needed: where the native rules are POSIX, a row with windows = false gives false ==
// false and the free function is checked too.
bool AreNative(bool windows)
{
    return TPathRules::Native().IsWindows() == windows;
}

} // namespace

void TPathRulesTest::fileNamePart_data()
{
    // Column names and types must match the QFETCH calls in the test slot exactly, and each row
    // streams its values in the order in which the columns are added here.
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("Windows: drive root")
        << true << QStringLiteral("C:\\a.001") << QStringLiteral("a.001");
    // No separator here: the colon alone ends the folder part, so the name starts right after it.
    QTest::newRow("Windows: drive-relative")
        << true << QStringLiteral("C:a.001") << QStringLiteral("a.001");
    QTest::newRow("Windows: forward slashes")
        << true << QStringLiteral("C:/x/a.001") << QStringLiteral("a.001");
    QTest::newRow("Windows: UNC") << true << QStringLiteral("\\\\server\\share\\x.001")
                                  << QStringLiteral("x.001");
    QTest::newRow("Windows: \\\\?\\ prefix")
        << true << QStringLiteral("\\\\?\\C:\\x\\a.001") << QStringLiteral("a.001");
    QTest::newRow("Windows: bare name")
        << true << QStringLiteral("a.001") << QStringLiteral("a.001");
    // A path that ends in a separator has an empty name. QString() compares equal to any empty
    // string, so the row accepts null and empty alike.
    QTest::newRow("Windows: folder only") << true << QStringLiteral("C:\\x\\") << QString();
    QTest::newRow("POSIX: absolute")
        << false << QStringLiteral("/x/a.001") << QStringLiteral("a.001");
    // With no slash in it, the whole text is one name. The same text under Windows rules would
    // give a.001.
    QTest::newRow("POSIX: backslash and colon are name characters")
        << false << QStringLiteral("C:\\x\\a.001") << QStringLiteral("C:\\x\\a.001");
}

void TPathRulesTest::fileNamePart()
{
    QFETCH(bool, windows);
    QFETCH(QString, path);
    QFETCH(QString, name);

    // A failed QCOMPARE leaves the slot at once, so the free function is compared only after the
    // rule set has given the right answer.
    QCOMPARE(Rules(windows).FileNamePart(path), name);
    if (AreNative(windows))
        QCOMPARE(FileNamePart(path), name);
}

void TPathRulesTest::folderOfPath_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");

    // At a root the separator belongs to the folder: "D:" alone would mean the current folder of
    // that drive. One level deeper, as in the next row, it is dropped.
    QTest::newRow("Windows: file at drive root")
        << true << QStringLiteral("D:\\a.001") << QStringLiteral("D:\\");
    QTest::newRow("Windows: file in a folder")
        << true << QStringLiteral("D:\\x\\a.001") << QStringLiteral("D:\\x");
    QTest::newRow("Windows: drive-relative")
        << true << QStringLiteral("C:a.001") << QStringLiteral("C:");
    // The kept separator is the one that was written; it is not turned into a backslash.
    QTest::newRow("Windows: forward slash at root")
        << true << QStringLiteral("C:/a.001") << QStringLiteral("C:/");
    QTest::newRow("Windows: root of the current drive")
        << true << QStringLiteral("\\a.001") << QStringLiteral("\\");
    QTest::newRow("Windows: relative folder")
        << true << QStringLiteral("x\\y\\a.001") << QStringLiteral("x\\y");
    // A bare name has no folder part, and the answer is empty rather than "." or the current
    // folder.
    QTest::newRow("Windows: bare name") << true << QStringLiteral("a.001") << QString();
    // The share is the root: its separator stays.
    QTest::newRow("Windows: UNC share root") << true << QStringLiteral("\\\\server\\share\\x.001")
                                             << QStringLiteral("\\\\server\\share\\");
    // Server and share together form the root, so the separator is dropped only from the third
    // name on.
    QTest::newRow("Windows: UNC folder") << true << QStringLiteral("\\\\server\\share\\dir\\x.001")
                                         << QStringLiteral("\\\\server\\share\\dir");
    QTest::newRow("Windows: \\\\?\\ drive root")
        << true << QStringLiteral("\\\\?\\C:\\a.001") << QStringLiteral("\\\\?\\C:\\");
    QTest::newRow("Windows: \\\\?\\ folder")
        << true << QStringLiteral("\\\\?\\C:\\x\\a.001") << QStringLiteral("\\\\?\\C:\\x");
    QTest::newRow("Windows: \\\\?\\UNC share root")
        << true << QStringLiteral("\\\\?\\UNC\\server\\share\\x.001")
        << QStringLiteral("\\\\?\\UNC\\server\\share\\");
    // A volume name stands in the place of the drive letter, and its separator stays in the same
    // way.
    QTest::newRow("Windows: \\\\?\\ volume root")
        << true << QStringLiteral("\\\\?\\Volume{1b3b}\\a.001")
        << QStringLiteral("\\\\?\\Volume{1b3b}\\");
    QTest::newRow("POSIX: file at root")
        << false << QStringLiteral("/a.001") << QStringLiteral("/");
    QTest::newRow("POSIX: file in a folder")
        << false << QStringLiteral("/x/a.001") << QStringLiteral("/x");
    QTest::newRow("POSIX: bare name") << false << QStringLiteral("a.001") << QString();
    QTest::newRow("POSIX: Windows path is a bare name")
        << false << QStringLiteral("C:\\x\\a.001") << QString();
}

void TPathRulesTest::folderOfPath()
{
    QFETCH(bool, windows);
    QFETCH(QString, path);
    QFETCH(QString, folder);

    QCOMPARE(Rules(windows).FolderOfPath(path), folder);
    if (AreNative(windows))
        QCOMPARE(FolderOfPath(path), folder);
}

void TPathRulesTest::withTrailingSeparator_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");

    QTest::newRow("Windows: folder")
        << true << QStringLiteral("C:\\x") << QStringLiteral("C:\\x\\");
    // Text that already ends in a separator comes back unchanged, so calling the function twice
    // does no harm.
    QTest::newRow("Windows: root") << true << QStringLiteral("C:\\") << QStringLiteral("C:\\");
    QTest::newRow("Windows: forward slash kept")
        << true << QStringLiteral("C:/x/") << QStringLiteral("C:/x/");
    // "C:\" would be another folder than the drive's current one.
    QTest::newRow("Windows: drive-relative")
        << true << QStringLiteral("C:") << QStringLiteral("C:");
    // The result is the same root text that folderOfPath expects for a file directly in the share.
    QTest::newRow("Windows: UNC share")
        << true << QStringLiteral("\\\\server\\share") << QStringLiteral("\\\\server\\share\\");
    QTest::newRow("POSIX: folder") << false << QStringLiteral("/x") << QStringLiteral("/x/");
    QTest::newRow("POSIX: root") << false << QStringLiteral("/") << QStringLiteral("/");
    // The backslash is an ordinary last character here, so a slash is still added and two
    // characters become three.
    QTest::newRow("POSIX: backslash is no separator")
        << false << QStringLiteral("x\\") << QStringLiteral("x\\/");
}

void TPathRulesTest::withTrailingSeparator()
{
    QFETCH(bool, windows);
    QFETCH(QString, path);
    QFETCH(QString, result);

    QCOMPARE(Rules(windows).WithTrailingSeparator(path), result);
    if (AreNative(windows))
        QCOMPARE(WithTrailingSeparator(path), result);
}

void TPathRulesTest::samePathName_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    // The literals hold letters outside ASCII, so the compiler must read this source as UTF-8 for
    // the rows to mean what they show.
    QTest::newRow("Windows: umlaut in both cases")
        << true << QStringLiteral("ÄRGER") << QStringLiteral("ärger") << true;
    // NTFS maps one unit to one unit: sharp s has no upper case of its own there.
    QTest::newRow("Windows: sharp s is no double s")
        << true << QStringLiteral("STRASSE") << QStringLiteral("straße") << false;
    // The other letters fold while the sharp s stays as it is and matches itself.
    QTest::newRow("Windows: sharp s in both cases")
        << true << QStringLiteral("straße") << QStringLiteral("STRAßE") << true;
    // The first letter is U+01C5, the second U+01C6. Both have the upper case U+01C4, so they are
    // equal once each is mapped to upper case.
    QTest::newRow("Windows: title-case letter")
        << true << QStringLiteral("ǅ.001") << QStringLiteral("ǆ.001") << true;
    // The ligature is one UTF-16 unit. Full Unicode upper-casing would expand it to two letters
    // and make the names equal, which a mapping of unit to unit cannot do.
    QTest::newRow("Windows: ligature is no letter pair")
        << true << QStringLiteral("ﬀ.bin") << QStringLiteral("FF.bin") << false;
    QTest::newRow("Windows: Greek final sigma")
        << true << QStringLiteral("ΣΟΦΙΑ") << QStringLiteral("σοφια") << true;
    // The emoji is a surrogate pair without letter case. Both units must pass through unchanged
    // while the extension behind them folds.
    QTest::newRow("Windows: emoji")
        << true << QStringLiteral("😀.bin") << QStringLiteral("😀.BIN") << true;
    QTest::newRow("Windows: case and slashes")
        << true << QStringLiteral("C:\\x\\a.001") << QStringLiteral("c:/X/A.001") << true;
    QTest::newRow("Windows: \\\\?\\ prefix")
        << true << QStringLiteral("\\\\?\\C:\\x\\a.001") << QStringLiteral("C:\\x\\a.001") << true;
    QTest::newRow("Windows: \\\\?\\UNC prefix")
        << true << QStringLiteral("\\\\?\\UNC\\srv\\share\\a.001")
        << QStringLiteral("\\\\srv\\share\\a.001") << true;
    QTest::newRow("Windows: trailing dot of the name")
        << true << QStringLiteral("C:\\x\\a.001.") << QStringLiteral("C:\\x\\a.001") << true;
    // Dots and blanks are stripped in any mixture, and from folders in the middle of the path as
    // well as from the last name.
    QTest::newRow("Windows: trailing blanks and dots of a folder")
        << true << QStringLiteral("C:\\x. .\\a.001") << QStringLiteral("C:\\x\\a.001") << true;
    // Stripping dots from ".." would leave an empty name, and the first path would become exactly
    // the second one. The parent folder must survive as a name of its own.
    QTest::newRow("Windows: .. is kept")
        << true << QStringLiteral("C:\\x\\..\\a.001") << QStringLiteral("C:\\x\\\\a.001") << false;
    // After \\?\ the system keeps the dot: that is another file.
    QTest::newRow("Windows: trailing dot kept after \\\\?\\")
        << true << QStringLiteral("\\\\?\\C:\\x\\a.001.") << QStringLiteral("C:\\x\\a.001")
        << false;
    QTest::newRow("Windows: leading blank counts")
        << true << QStringLiteral("C:\\x\\ a.001") << QStringLiteral("C:\\x\\a.001") << false;
    QTest::newRow("Windows: other number")
        << true << QStringLiteral("a.001") << QStringLiteral("a.002") << false;
    QTest::newRow("POSIX: letter case counts")
        << false << QStringLiteral("ÄRGER") << QStringLiteral("ärger") << false;
    QTest::newRow("POSIX: trailing dot counts")
        << false << QStringLiteral("/x/a.001.") << QStringLiteral("/x/a.001") << false;
    QTest::newRow("POSIX: same text")
        << false << QStringLiteral("/x/a.001") << QStringLiteral("/x/a.001") << true;
}

void TPathRulesTest::samePathName()
{
    QFETCH(bool, windows);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);

    // Equality must not depend on the order of the arguments, and two keys must be equal exactly
    // when the names are the same. The rows with false matter as much here: a key that folds too
    // much would merge two different files.
    const TPathRules rules = Rules(windows);
    QCOMPARE(rules.SamePathName(a, b), same);
    QCOMPARE(rules.SamePathName(b, a), same);
    QCOMPARE(rules.PathNameKey(a) == rules.PathNameKey(b), same);
    if (AreNative(windows))
        QCOMPARE(SamePathName(a, b), same);
}

void TPathRulesTest::nameFits_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");

    // U+65E5 takes three bytes in UTF-8 but one unit in UTF-16, so 85 of them are 255 bytes under
    // POSIX rules and 85 units under Windows rules.
    const QString japanese = QString(85, QChar(0x65E5));
    // This row and the next sit on both sides of the limit: 255 still fits, 256 does not.
    QTest::newRow("POSIX: 255 ASCII bytes") << false << QString(255, u'a') << 255;
    QTest::newRow("POSIX: 256 ASCII bytes") << false << QString(256, u'a') << 256;
    QTest::newRow("POSIX: 85 Japanese characters are 255 bytes") << false << japanese << 255;
    // 86 characters of three bytes each are 258 bytes: too long, although the count of characters
    // is far below 255.
    QTest::newRow("POSIX: one more is 258") << false << japanese + QChar(0x65E5) << 258;
    // The length 1 counts code points. QString stores this one as two units, which is the length
    // the Windows row below expects.
    QTest::newRow("POSIX: an emoji is 4 bytes")
        << false << QString::fromUcs4(U"\U0001F600", 1) << 4;
    QTest::newRow("Windows: 85 Japanese characters are 85 units") << true << japanese << 85;
    QTest::newRow("Windows: an emoji is 2 units")
        << true << QString::fromUcs4(U"\U0001F600", 1) << 2;
    QTest::newRow("Windows: 256 units") << true << QString(256, u'a') << 256;
}

void TPathRulesTest::nameFits()
{
    QFETCH(bool, windows);
    QFETCH(QString, name);
    QFETCH(int, length);

    const TPathRules rules = Rules(windows);
    // The column is an int, so it is converted to give QCOMPARE the same type on both sides.
    QCOMPARE(rules.NameLength(name), qsizetype(length));
    // The expected answer is derived from the length column. Both rule sets share the limit of
    // 255; only the unit counted differs, bytes or UTF-16 units.
    QCOMPARE(rules.NameFits(name), length <= 255);
}

// Creates a QCoreApplication but no GUI, so the test runs without a display. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TPathRulesTest)
#include "tst_pathrules.moc"
