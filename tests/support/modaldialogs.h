#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QFileDialog;
class QWidget;

// What one modal widget is answered with.
using TModalAnswer = std::function<void(QWidget *)>;

// Answers the modal dialogs of the real Qt implementation, in the order they open. A dialog
// without an answer left is recorded and rejected.
class TModalAnswerer : public QObject
{
public:
    explicit TModalAnswerer(QList<TModalAnswer> answers = {});

    QList<TModalAnswer> Answers;
    QStringList Unexpected; // class name and title of each modal widget no answer was left for
    bool Done() const { return Answers.isEmpty(); }

private:
    void Poll();

    static constexpr qint64 StillOpenLimitMs = 10000;
    QPointer<QWidget> FLast; // still visible for a moment after its answer
    QElapsedTimer FLastAnswered;
    QTimer FPoll;
};

// What a message box showed.
struct TBoxSeen
{
    bool Shown = false;
    QString Instead; // class name of another modal widget met in the box's place
    QString Title;
    QString Text;
    int Width = 0;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton DefaultButton = QMessageBox::NoButton;
    Qt::TextFormat Format = Qt::AutoText;
};

// Records the message box and presses one of its buttons; any other dialog is rejected.
TModalAnswer PressInBox(TBoxSeen &seen, QMessageBox::StandardButton press);
// Runs answer on the file dialog; any other dialog is rejected, leaving the answer unrun.
TModalAnswer InFileDialog(std::function<void(QFileDialog *)> answer);
// Picks the path and confirms, as a user would.
void Choose(QFileDialog *dialog, const QString &path);
