#include "qtdialogs.h"

#include "splitrecovery.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString boxTitle = QStringLiteral("Quillmere");

// A chooser's title in the user's language; the window marks it for translation.
QString Shown(const QString &title)
{
    // The context has to be the class the titles are marked in, or no translation is found; an
    // untranslated title comes back unchanged.
    return QCoreApplication::translate("TMainForm", title.toUtf8().constData());
}

// Qt's dialogs answer with "/" everywhere; the window shows and compares native paths.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A box wraps only between words: a long name or path gets places to break, after its
// separators and at least every few dozen characters, so that it does not widen the box past
// the screen.
QString Breakable(const QString &text)
{
    // A name of 100 plain characters gets a break before its 41st and its 81st character, which is
    // also the 100 / 40 = 2 extra places reserved.
    constexpr qsizetype longestUnbroken = 40;
    const QChar zeroWidthSpace(0x200B);
    QString result;
    result.reserve(text.size() + text.size() / longestUnbroken);
    qsizetype unbroken = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            // The box can wrap at a space by itself, so the count starts again there.
            unbroken = 0;
        } else if (unbroken == longestUnbroken) {
            result += zeroWidthSpace;
            unbroken = 0;
        }
        result += c;
        // The break goes after the separator, which keeps it at the end of its line, and the next
        // path component starts with a full allowance.
        if (c == u'/' || c == u'\\') {
            result += zeroWidthSpace;
            unbroken = 0;
        } else if (!c.isSpace()) {
            ++unbroken;
        }
    }
    return result;
}

// Plain text: a file name in a message must never be taken for markup.
QMessageBox::StandardButton ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, boxTitle, Breakable(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // NoButton leaves the choice of default to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

// Every chooser opens where it was last used, also after a restart; keyed by its title.
QString FolderKey(const QString &title)
{
    // The untranslated title is used, so a change of language keeps the remembered folders;
    // rewording a title in the source starts a new entry.
    return QStringLiteral("folders/") + title;
}

QString RememberedFolder(const QString &title)
{
    return QSettings().value(FolderKey(title)).toString();
}

void RememberFolder(const QString &title, const QString &folder)
{
    QSettings().setValue(FolderKey(title), folder);
}

void StartInRememberedFolder(QFileDialog &dialog, const QString &title)
{
    const QString folder = RememberedFolder(title);
    // A remembered folder may have been deleted or be on a drive that is gone; the dialog then
    // opens at its own default.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
}

QString RunFileDialog(QFileDialog &dialog, const QString &title,
                      const QString &proposed = QString())
{
    StartInRememberedFolder(dialog, title);
    // A name alone stays in the remembered folder.
    if (!proposed.isEmpty()) {
        const QFileInfo info(proposed);
        if (info.isAbsolute() && info.absoluteDir().exists())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    RememberFolder(title, QFileInfo(chosen).absolutePath());
    return Native(chosen);
}

} // namespace

TQtDialogs::TQtDialogs(QWidget *parent) : FParent(parent) {}

void TQtDialogs::Error(const QString &text)
{
    ShowBox(FParent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void TQtDialogs::Information(const QString &text)
{
    ShowBox(FParent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void TQtDialogs::About(const QString &text)
{
    QMessageBox::about(FParent, QCoreApplication::translate("TMainForm", "About Quillmere"), text);
}

bool TQtDialogs::Confirm(const QString &text, TDefaultAnswer defaultAnswer)
{
    // Anything but Yes is a refusal, including closing the box, whichever button is the default.
    return ShowBox(FParent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                   defaultAnswer == TDefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

bool TQtDialogs::ConfirmOr(const QString &text, const QString &otherAnswer)
{
    QMessageBox box(QMessageBox::Question, boxTitle, Breakable(text), QMessageBox::Yes, FParent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *other = box.addButton(otherAnswer, QMessageBox::NoRole);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(other);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QString TQtDialogs::OpenFile(const QString &title)
{
    QFileDialog dialog(FParent, Shown(title));
    // This mode also accepts a name that does not exist, so a caller must not take the file's
    // existence for granted.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(dialog, title);
}

QStringList TQtDialogs::OpenFiles(const QString &title)
{
    QFileDialog dialog(FParent, Shown(title));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    StartInRememberedFolder(dialog, title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QStringList files = dialog.selectedFiles();
    // The first file's folder stands for the whole selection.
    RememberFolder(title, QFileInfo(files.constFirst()).absolutePath());
    for (QString &file : files)
        file = Native(file);
    return files;
}

QString TQtDialogs::ChooseFolder(const QString &caption, const QString &initialFolder)
{
    // A folder given by the caller goes before the remembered one, yet the choice made is
    // remembered either way.
    const QString start = initialFolder.isEmpty() ? RememberedFolder(caption) : initialFolder;
    const QString chosen = QFileDialog::getExistingDirectory(FParent, Shown(caption), start);
    if (!chosen.isEmpty())
        RememberFolder(caption, chosen);
    return Native(chosen);
}

QString TQtDialogs::SaveFile(const QString &title, const QStringList &filters,
                             const QString &defaultSuffix, const QString &proposed)
{
    QFileDialog dialog(FParent, Shown(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    return RunFileDialog(dialog, title, proposed);
}

int TQtDialogs::RecoveryCount(int proposed)
{
    QDialog dialog(FParent);
    dialog.setWindowTitle(QCoreApplication::translate("TMainForm", "Add recovery data"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *explanation =
        new QLabel(QCoreApplication::translate(
                       "TMainForm", "Recovery files are written beside the chunks, from which "
                                    "this many chunks, lost or damaged in any mix, can be "
                                    "rebuilt."),
                   &dialog);
    explanation->setWordWrap(true);
    // Wide enough for the title in every language; the window manager would elide it.
    explanation->setMinimumWidth(explanation->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(explanation);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(QCoreApplication::translate("TMainForm", "Recover&y:"), &dialog);
    auto *count = new QSpinBox(&dialog);
    count->setObjectName(QStringLiteral("edRecoveryCount"));
    count->setRange(1, MaxRecoveryChunks());
    count->setValue(proposed);
    label->setBuddy(count);
    count->findChild<QLineEdit *>()->setAccessibleName(
        QCoreApplication::translate("TMainForm", "Recovery"));
    row->addWidget(label);
    row->addWidget(count);
    row->addWidget(new QLabel(QCoreApplication::translate("TMainForm", "chunk(s)"), &dialog));
    row->addStretch();
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    count->selectAll();
    return dialog.exec() == QDialog::Accepted ? count->value() : 0;
}
