/*
 * Checks the chunk sizes offered for common media and the sentence that previews a split. For the
 * presets, text and unit go through ChunkSizeFromText, and the bytes that come out are held
 * against the preset's own limit and against the real capacity of the medium. For the preview,
 * each table row is turned into a TSplitPreviewInput, and the complete text from SplitPreviewText
 * is compared. The default locale is C unless a test sets another, and it is put back after every
 * row.
 */
#include "chunkplan.h"
#include "chunksizes.h"

#include <QLocale>
#include <QTest>

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;

// What a mail program sends for an attachment: base64, a line break after every 76 characters.
qint64 EncodedAttachmentSize(qint64 bytes)
{
    // Base64 turns every started group of 3 bytes into 4 characters; adding 2 before the division
    // rounds up. 100 bytes make 34 groups and so 136 characters.
    const qint64 characters = (bytes + 2) / 3 * 4;
    // Each started line of 76 characters costs two more bytes for its line break: 136 characters
    // fill two lines, which gives 140 bytes. Zero bytes stay zero.
    return characters + (characters + 75) / 76 * 2;
}

} // namespace

class TChunkSizesTest : public QObject
{
    Q_OBJECT

private:
    QLocale FOriginalLocale;

private slots:
    void init()
    {
        // The default is saved again before each row. This gives the user's locale only because
        // cleanup has restored it after the row before.
        FOriginalLocale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() { QLocale::setDefault(FOriginalLocale); }

    // Read back through the parser the split uses, every preset gives chunks that its medium
    // takes whole.
    void presetsFitTheirMedium()
    {
        const QList<TChunkSizePreset> presets = ChunkSizePresets();
        QStringList captions;
        for (const TChunkSizePreset &preset : presets) {
            captions << preset.Caption;
            // The preset holds its size as text, so it is parsed while the C locale from init is
            // in force.
            const qint64 bytes = ChunkSizeFromText(preset.SizeText, preset.UnitIndex);
            // The lower bound matters as much as the limit: a result of zero or less would
            // otherwise pass as fitting.
            QVERIFY2(bytes > 0 && bytes <= preset.Limit, qPrintable(preset.Caption));
        }
        // The captions are compared in order because the checks below pick presets by position. A
        // list that is too short also fails here, before at() is called with an index outside it.
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("FAT32 drive (largest file 4 GB)"),
                              QStringLiteral("E-mail attachment (25 MB limit)"),
                              QStringLiteral("CD (700 MB)"), QStringLiteral("DVD (4.7 GB)"),
                              QStringLiteral("Blu-ray (25 GB)")}));

        const auto bytesOf = [&presets](int index) {
            return ChunkSizeFromText(presets.at(index).SizeText, presets.at(index).UnitIndex);
        };
        // FAT32 stores a file of at most 4 GiB less one byte.
        QVERIFY(bytesOf(0) < 4 * GiB);
        // A lower bound as well, so that the preset stays within 2 MiB of what the file system
        // allows and does not waste space.
        QVERIFY(bytesOf(0) > 4 * GiB - 2 * MiB);
        // The encoded chunk passes a limit of 25 000 000 bytes, the strictest reading of 25 MB.
        QVERIFY(EncodedAttachmentSize(bytesOf(1)) <= 25000000);
        // One MiB more must already be too much, which keeps the preset close to the largest that
        // fits. For comparison, 17 MiB encode to 24 393 192 bytes and 18 MiB to 25 828 084.
        QVERIFY(EncodedAttachmentSize(bytesOf(1) + MiB) > 25000000);
        // A CD-R of 80 minutes holds 360 000 sectors of 2048 bytes; a chunk leaves the file
        // system a few megabytes.
        QVERIFY(bytesOf(2) <= 360000 * 2048 - 2 * MiB);
        // The smaller of DVD-R and DVD+R: 2 295 104 sectors.
        QVERIFY(bytesOf(3) <= Q_INT64_C(2295104) * 2048 - 2 * MiB);
        // A single-layer BD-R: 12 219 392 sectors.
        QVERIFY(bytesOf(4) <= Q_INT64_C(12219392) * 2048 - 2 * MiB);
    }

    void splitPreview_data()
    {
        // Besides -2, a value of -1 stands for a source that does not exist and 0 for an empty
        // one.
        QTest::addColumn<qint64>("sourceSize"); // -2: no source chosen
        QTest::addColumn<bool>("bySize");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("expected");

        // The count field is filled with 5 in all these rows. It must have no influence while the
        // split goes by size.
        const auto bySize = [](const char *tag, qint64 source, const char *size, int unit,
                               const char *expected) {
            QTest::newRow(tag) << source << true << QString::fromLatin1(size) << unit
                               << QStringLiteral("5") << QString::fromUtf8(expected);
        };
        // The reverse case: the size field holds a valid 10 MB, which must be ignored while the
        // split goes by count.
        const auto byCount = [](const char *tag, qint64 source, const char *count,
                                const char *expected) {
            QTest::newRow(tag) << source << false << QStringLiteral("10") << int(MegaBytes)
                               << QString::fromLatin1(count) << QString::fromUtf8(expected);
        };

        bySize("no source chosen", -2, "10", MegaBytes,
               "Choose a source file to see the chunks a split makes.");
        bySize("source missing", -1, "10", MegaBytes, "The source file does not exist.");
        bySize("empty source", 0, "10", MegaBytes, "The input file is empty; nothing to split.");
        // 30 MiB divide evenly, so the sentence has no part about the last chunk. The next row
        // leaves 5 MiB over and names it.
        bySize("30 MiB at 10 MB", 30 * MiB, "10", MegaBytes,
               "Source 30.00 MB: 3 chunk(s) of 10.00 MB.");
        bySize("25 MiB at 10 MB", 25 * MiB, "10", MegaBytes,
               "Source 25.00 MB: 3 chunk(s) of 10.00 MB, the last 5.00 MB.");
        // With a single chunk the preview gives the size that chunk will really have, 700 KB, and
        // not the 1 MB entered.
        bySize("source smaller than a chunk", 700 * KiB, "1", MegaBytes,
               "Source 700.00 KB: 1 chunk(s) of 700.00 KB.");
        bySize("1.5 GB in halves", 3 * GiB, "1.5", GigaBytes,
               "Source 3.00 GB: 2 chunk(s) of 1.50 GB.");
        // The source is 25601 bytes. Two chunks take 20480, and the remaining 5121 are shown
        // rounded as 5.00 KB.
        bySize("10 KB steps", 25 * KiB + 1, "10", KiloBytes,
               "Source 25.00 KB: 3 chunk(s) of 10.00 KB, the last 5.00 KB.");
        // The one byte beyond 1000 KiB needs chunk number 1001, whose extension has four digits;
        // that brings the extra sentence.
        bySize("past .999", 1000 * KiB + 1, "1", KiloBytes,
               "Source 1000.00 KB: 1001 chunk(s) of 1.00 KB, the last 1 bytes. "
               "Names go past .999.");
        bySize("size typed as text", 30 * MiB, "ten", MegaBytes, "Enter a valid chunk size.");
        bySize("size zero", 30 * MiB, "0", MegaBytes, "Enter a valid chunk size.");
        bySize("size empty", 30 * MiB, "", MegaBytes, "Enter a valid chunk size.");
        bySize("size negative", 30 * MiB, "-1", MegaBytes, "Enter a valid chunk size.");
        // 1e30 passes as a number, so the answer is not the one for invalid text but the refusal
        // that ComputeChunkSize gives when not exactly one of its two values counts as given.
        bySize("size too large for any file", 30 * MiB, "1e30", GigaBytes,
               "Specify exactly one of chunk size or chunk count.");
        byCount("4 chunks", 100, "4", "Source 100 bytes: 4 chunk(s) of 25 bytes.");
        // 100 / 3 is rounded up to 34, so two full chunks take 68 bytes and 32 are left.
        byCount("3 chunks, the last smaller", 100, "3",
                "Source 100 bytes: 3 chunk(s) of 34 bytes, the last 32 bytes.");
        // Rounding the size up makes fewer chunks than asked for; the preview says so.
        byCount("6 asked, 5 made", 10, "6", "Source 10 bytes: 5 chunk(s) of 2 bytes.");
        byCount("more chunks than bytes", 3, "4", "Cannot create 4 chunks from a 3-byte file.");
        byCount("count zero", 100, "0", "Enter a valid number of chunks.");
        byCount("count with a fraction", 100, "2.5", "Enter a valid number of chunks.");
        byCount("count missing source", -1, "2", "The source file does not exist.");
    }

    void splitPreview()
    {
        QFETCH(qint64, sourceSize);
        QFETCH(bool, bySize);
        QFETCH(QString, sizeText);
        QFETCH(int, unit);
        QFETCH(QString, countText);
        QFETCH(QString, expected);

        TSplitPreviewInput input;
        // The -2 is a mark of this table alone. It is translated into SourceChosen here and never
        // reaches SplitPreviewText as a size.
        input.SourceChosen = sourceSize != -2;
        input.SourceSize = input.SourceChosen ? sourceSize : -1;
        input.BySize = bySize;
        input.SizeText = sizeText;
        input.UnitIndex = unit;
        input.CountText = countText;
        QCOMPARE(SplitPreviewText(input), expected);
    }

    // The size is read with the user's decimal separator, as the split reads it.
    void previewUnderDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TSplitPreviewInput input;
        // BySize is left at its default, so the expected texts also depend on that default
        // choosing the size field.
        input.SourceChosen = true;
        input.SourceSize = 3 * MiB;
        input.SizeText = QStringLiteral("1,5");
        input.UnitIndex = MegaBytes;
        QCOMPARE(SplitPreviewText(input), QStringLiteral("Source 3,00 MB: 2 chunk(s) of 1,50 MB."));
        // The point is the grouping character in German. The text must be refused, not silently
        // read as 1500 or as 1.5.
        input.SizeText = QStringLiteral("1.500");
        QCOMPARE(SplitPreviewText(input), QStringLiteral("Enter a valid chunk size."));
    }
};

// Only a core application is created, so these tests run without a display.
QTEST_GUILESS_MAIN(TChunkSizesTest)
#include "tst_chunksizes.moc"
