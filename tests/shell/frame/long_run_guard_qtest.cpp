// One command at a time: while a long run lives, the user's clicks, keys
// and shortcuts reach no window, but the message box the run opens takes
// its answer, that box alone, and the run's progress window its Cancel;
// the program's own window closing goes on, and a close asked to wait for
// the run comes after it.
#include "shell/frame/long_run_guard.h"
#include "shell/frame/run_progress_window.h"

#include "platform/user_prompt.h"

#include "tests/shell/message_box_driver.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class LongRunGuardTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;
    QPushButton* button = nullptr;
    QAction* action = nullptr;
    int clicks = 0;
    int triggers = 0;

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        button = new QPushButton(QStringLiteral("Run"), window.get());
        layout->addWidget(button);
        action = new QAction(window.get());
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        window->addAction(action);
        clicks = triggers = 0;
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        connect(action, &QAction::triggered, this, [this] { ++triggers; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        button->setFocus();
    }
    void cleanup() { window.reset(); }

    void inputDuringARunIsDroppedAndTakenAfterIt()
    {
        {
            LongRunGuard run;
            {
                LongRunGuard nested;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(button, Qt::Key_Space);
            QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
            QCOMPARE(clicks, 0);
            QCOMPARE(triggers, 0);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(clicks, 1);
        QCOMPARE(triggers, 1);
    }

    // The box alone: while it is open the other window's button and
    // shortcut still take nothing, and the box takes the user's key or click.
    void aBoxOfTheRunTakesItsAnswerAndNoOtherWindowTakesInput_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key Y") << true;
        QTest::newRow("click on Yes") << false;
    }
    void aBoxOfTheRunTakesItsAnswerAndNoOtherWindowTakesInput()
    {
        QFETCH(bool, byKey);
        test_modal::ScopedMessageBoxes boxes;
        LongRunGuard run;
        test_modal::BoxAnswer answer;
        auto press = [byKey](QDialog& box) {
            if (byKey)
                QTest::keyClick(box.windowHandle(), Qt::Key_Y);
            else
                test_modal::ClickThroughTheWindow(box,
                                                  *static_cast<QMessageBox&>(box).button(QMessageBox::Yes));
        };
        test_modal::AnswerNextBoxBy(press, answer, [this] {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(button, Qt::Key_Space);
            QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        });
        QVERIFY(Prompt().askYesNo(QStringLiteral("Continue?")));
        QCOMPARE(answer.text, QStringLiteral("Continue?"));
        QVERIFY(answer.inputReachedTheBox);
        QVERIFY(answer.inputWasSpontaneous);
        QVERIFY(answer.closedByTheAnswer);
        QCOMPARE(clicks, 0);
        QCOMPARE(triggers, 0);
    }

    // A dialog that is no box of the prompt is guarded like any window.
    void aDialogOfItsOwnTakesNoInput()
    {
        LongRunGuard run;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvane"), QStringLiteral("Continue?"),
                        QMessageBox::Yes | QMessageBox::No, window.get());
        QTimer::singleShot(0, &box, [&box] {
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
            if (box.isVisible())
                box.done(-1); // the click was dropped: the test ends the box
        });
        QCOMPARE(box.exec(), -1);
    }

    // The run's progress window takes the user's click on its Cancel, which
    // cancels the run; the other window's button and shortcut still take
    // nothing. The Cancel holds until the run ends.
    void theProgressWindowsCancelTakesItsClickAndCancelsTheRun()
    {
        {
            LongRunGuard run;
            QVERIFY(!LongRunGuard::RunCancelled());
            RunProgressWindow progress(window.get());
            progress.setCancelButtonText(QStringLiteral("Cancel"));
            progress.show();
            QVERIFY(QTest::qWaitForWindowExposed(&progress));
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
            QVERIFY(!LongRunGuard::RunCancelled());
            QPushButton* cancel = progress.findChild<QPushButton*>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
            QVERIFY(LongRunGuard::RunCancelled());
            QVERIFY(!progress.isVisible());
            QCOMPARE(clicks, 0);
            QCOMPARE(triggers, 0);
        }
        QVERIFY(!LongRunGuard::RunCancelled());
        LongRunGuard next;
        QVERIFY(!LongRunGuard::RunCancelled());
    }

    // A close asked during a run waits for it: the window closes once the
    // last guard has ended, at the next processing of events.
    void aCloseAskedDuringARunComesAfterIt()
    {
        {
            LongRunGuard run;
            LongRunGuard::CloseAfterRun(window.get());
            QVERIFY(LongRunGuard::RunCancelled());
            QVERIFY(LongRunGuard::CloseIsPending());
            {
                LongRunGuard nested;
            }
            QCoreApplication::processEvents();
            QVERIFY(window->isVisible());
        }
        QVERIFY(window->isVisible());
        QVERIFY(LongRunGuard::CloseIsPending());
        QCoreApplication::processEvents();
        QVERIFY(!window->isVisible());
        QVERIFY(!LongRunGuard::CloseIsPending());
    }

    void theProgramsOwnClosingGoesOn()
    {
        LongRunGuard run;
        QWidget other;
        other.show();
        QVERIFY(other.close());
        QVERIFY(!other.isVisible());
    }
};

QTEST_MAIN(LongRunGuardTest)
#include "long_run_guard_qtest.moc"
