#include "mainform.h"

#include "dialogs.h"
#include "qtdialogs.h"
#include "translatedmessage.h"

#include <QAbstractButton>
#include <QCloseEvent>

TMainForm::TMainForm(std::unique_ptr<TDialogs> dialogs, QWidget *parent)
    : QMainWindow(parent),
      FDialogs(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>(this)),
      FRunner(std::make_unique<TJobRunner>())
{
    connect(FRunner.get(), &TJobRunner::Finished, this, &TMainForm::EndJob);
    FKeepOnScreenTimer.setSingleShot(true);
    FKeepOnScreenTimer.setInterval(0);
    connect(&FKeepOnScreenTimer, &QTimer::timeout, this, &TMainForm::KeepOnScreen);
    BuildLayout();
    ReadSettings();
    ApplyMode();
}

TMainForm::~TMainForm()
{
    // The job, stopped, ends before what it reports to goes.
    FRunner.reset();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    // A refusal leaves settings unwritten and FormClose uncalled.
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    WriteSettings();
    event->accept();
    FormClose();
}

void TMainForm::Bind(QAbstractButton *button, void (TMainForm::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { RunHandler(handler); });
}

void TMainForm::BindToggle(QAbstractButton *button, void (TMainForm::*handler)())
{
    // Unlike clicked, toggled also fires when code changes the checked state.
    connect(button, &QAbstractButton::toggled, this, [this, handler] { RunHandler(handler); });
}

void TMainForm::RunHandler(void (TMainForm::*handler)())
{
    // Errors must not unwind through Qt's event dispatch; this is the report for any error that
    // a handler does not handle itself.
    try {
        (this->*handler)();
    } catch (const std::exception &error) {
        FDialogs->Error(ErrorText(error));
    }
}
