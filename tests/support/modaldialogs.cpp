#include "modaldialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QWidget>

namespace {

void Dismiss(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

QString ClassName(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

TModalAnswerer::TModalAnswerer(QList<TModalAnswer> answers) : Answers(std::move(answers))
{
    connect(&FPoll, &QTimer::timeout, this, &TModalAnswerer::Poll);
    FPoll.start(10);
}

void TModalAnswerer::Poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (modal == FLast) {
        // An answer that did not close its dialog would otherwise hang the test.
        if (FLastAnswered.hasExpired(StillOpenLimitMs)) {
            Unexpected << ClassName(modal) + QStringLiteral(" still open after its answer");
            Dismiss(modal);
            FLastAnswered.start();
        }
        return;
    }
    FLast = modal;
    FLastAnswered.start();
    if (Answers.isEmpty()) {
        Unexpected << ClassName(modal) + QStringLiteral(" \"") + modal->windowTitle() +
                          QLatin1Char('"');
        Dismiss(modal);
        return;
    }
    Answers.takeFirst()(modal);
}

TModalAnswer PressInBox(TBoxSeen &seen, QMessageBox::StandardButton press)
{
    return [&seen, press](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            seen.Instead = ClassName(modal);
            Dismiss(modal);
            return;
        }
        seen.Shown = true;
        seen.Title = box->windowTitle();
        // As the user reads it: without the places a long name may wrap.
        seen.Text = box->text().remove(QChar(0x200B));
        seen.Width = box->width();
        seen.Icon = box->icon();
        seen.Format = box->textFormat();
        seen.Buttons = box->standardButtons();
        seen.DefaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                                  : QMessageBox::NoButton;
        if (QAbstractButton *button = box->button(press))
            button->click();
        else
            box->reject();
    };
}

TModalAnswer InFileDialog(std::function<void(QFileDialog *)> answer)
{
    return [answer](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            answer(dialog);
        else
            Dismiss(modal);
    };
}

void Choose(QFileDialog *dialog, const QString &path)
{
    // selectFile leaves the name field alone while it has focus, and whether it has it by now
    // depends on timing; accepting with the field empty would only open the folder.
    if (QWidget *focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
}
