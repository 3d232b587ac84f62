#include "mainform.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

// Runs on every screen the test runner gives it: scaled, small, with large fonts. Whatever the
// screen, the window fits on it and no caption is cut.
class TLayoutTest : public QObject
{
    Q_OBJECT

private:
    QFont FSavedFont;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        FSavedFont = QApplication::font();
    }

    void cleanup() { QApplication::setFont(FSavedFont); }

    void nothingClips_data()
    {
        QTest::addColumn<int>("pointSize"); // 0: the system's font
        QTest::addColumn<bool>("combine");

        for (int pointSize : {0, 15})
            for (bool combine : {false, true})
                QTest::addRow("%s at %d pt", combine ? "combine" : "split", pointSize)
                    << pointSize << combine;
    }

    void nothingClips()
    {
        QFETCH(int, pointSize);
        QFETCH(bool, combine);

        if (pointSize > 0) {
            QFont font = FSavedFont;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
        }
        TTestWindow window;
        TMainForm &form = *window.form;
        if (combine)
            form.rbCombine->setChecked(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The whole window, title bar included, on the screen.
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));

        // Every caption has the room it asks for.
        for (QWidget *control : form.findChildren<QWidget *>()) {
            if (!control->isVisible())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(control))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(control))
                text = button->text();
            else if (auto *box = qobject_cast<QComboBox *>(control))
                text = box->currentText();
            else if (auto *frame = qobject_cast<QGroupBox *>(control))
                text = frame->title();
            if (text.isEmpty())
                continue;
            const QSize wanted = qobject_cast<QGroupBox *>(control) ? control->minimumSizeHint()
                                                                    : control->sizeHint();
            QVERIFY2(control->width() >= wanted.width() && control->height() >= wanted.height(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
                                    .arg(control->objectName(), text)
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(wanted.width())
                                    .arg(wanted.height())));
        }

        // No control lies over another: the colon of "By number of chunks:" went under the
        // count field.
        for (QWidget *container :
             form.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^(pnl|gb)")))) {
            QList<QWidget *> placed;
            for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && !child->objectName().isEmpty())
                    placed << child;
            for (qsizetype i = 0; i < placed.size(); ++i)
                for (qsizetype j = i + 1; j < placed.size(); ++j)
                    QVERIFY2(!placed.at(i)->geometry().intersects(placed.at(j)->geometry()),
                             qPrintable(placed.at(i)->objectName() + QStringLiteral(" over ") +
                                        placed.at(j)->objectName()));
        }
    }
};

QTEST_MAIN(TLayoutTest)
#include "tst_layout.moc"
