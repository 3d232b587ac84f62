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
    if (!modal || modal == FLast || !modal->isVisible())
        return;
    FLast = modal;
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
        seen.Text = box->text();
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
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
}
