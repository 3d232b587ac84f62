#include "qtdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

const QString boxTitle = QStringLiteral("Quillmere");

// Qt's dialogs answer with "/" everywhere; the window shows and compares native paths.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Plain text: a file name in a message must never be taken for markup.
QMessageBox::StandardButton ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, boxTitle, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QString RunFileDialog(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return Native(dialog.selectedFiles().constFirst());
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

bool TQtDialogs::Confirm(const QString &text)
{
    return ShowBox(FParent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

QString TQtDialogs::OpenFile(const QString &title)
{
    QFileDialog dialog(FParent, title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(dialog);
}

QStringList TQtDialogs::OpenFiles(const QString &title)
{
    QFileDialog dialog(FParent, title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files = dialog.selectedFiles();
    for (QString &file : files)
        file = Native(file);
    return files;
}

QString TQtDialogs::ChooseFolder(const QString &caption, const QString &initialFolder)
{
    return Native(QFileDialog::getExistingDirectory(FParent, caption, initialFolder));
}

QString TQtDialogs::SaveFile(const QString &title, const QStringList &filters,
                             const QString &defaultSuffix)
{
    QFileDialog dialog(FParent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    return RunFileDialog(dialog);
}
