// The progress window of a long run keeps out of the way of the box the
// run opens: shown, it hides while the box is open; due to show itself, it
// waits for the answer; after it, the run's next processing of events
// brings it back. The box takes the user's key meanwhile.
#include "shell/frame/long_run_guard.h"
#include "shell/frame/run_progress.h"
#include "shell/frame/run_progress_window.h"

#include "core/time/clock.h"

#include "platform/user_prompt.h"

#include "tests/shell/message_box_driver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

class RunProgressWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }
    void cleanup() { window.reset(); }

    void itHidesForABoxAndComesBackAfterIt_data()
    {
        QTest::addColumn<bool>("shownBeforeTheBox");
        QTest::addColumn<bool>("question");
        QTest::newRow("shown, a message") << true << false;
        QTest::newRow("shown, a question") << true << true;
        QTest::newRow("due during a message") << false << false;
        QTest::newRow("due during a question") << false << true;
    }
    void itHidesForABoxAndComesBackAfterIt()
    {
        QFETCH(bool, shownBeforeTheBox);
        QFETCH(bool, question);
        test_modal::ScopedMessageBoxes boxes;
        LongRunGuard run;
        RunProgressWindow progress(window.get());
        progress.setWindowModality(Qt::WindowModal);
        progress.setCancelButton(nullptr);
        if (shownBeforeTheBox) {
            progress.show();
            QVERIFY(progress.isVisible());
            // The box opens over the window that was active, never over
            // the progress window.
            QApplication::setActiveWindow(&progress);
            QTRY_COMPARE(QApplication::activeWindow(), &progress);
        } else {
            progress.setMinimumDuration(300); // due while the box is up
            progress.setValue(0);
        }
        test_modal::BoxAnswer answer;
        test_modal::AnswerNextBox(Qt::Key_Return, answer);
        if (question)
            QVERIFY(!Prompt().askYesNo(QStringLiteral("Go on?")));
        else
            Prompt().inform(QStringLiteral("It failed."));
        QVERIFY(answer.opened);
        QCOMPARE(answer.owner.data(), window.get());
        QVERIFY(!answer.progressOverTheBox);
        QVERIFY(answer.inputReachedTheBox);
        QVERIFY(answer.closedByTheAnswer);
        QTRY_VERIFY(progress.isVisible());
    }

    // The progress of a worksheet's computation or of a print: shown once
    // the run has taken a second, hidden while its box is up, back at its
    // next step.
    void theProgressOfARunStepsAsideForItsBox()
    {
        test_modal::ScopedMessageBoxes boxes;
        SettableClock clock;
        ScopedClock frozen(clock);
        RunProgress progress(window.get(), QStringLiteral("Computing the worksheet ..."));
        clock.unixMicroseconds += RunProgress::ShowAfterMicroseconds;
        progress.Step(1, 10);
        QVERIFY(progress.Window() != nullptr && progress.Window()->isVisible());
        test_modal::BoxAnswer answer;
        test_modal::AnswerNextBox(Qt::Key_Return, answer);
        Prompt().inform(QStringLiteral("It failed."));
        QVERIFY(answer.opened);
        QVERIFY(!answer.progressOverTheBox);
        QVERIFY(answer.inputReachedTheBox);
        QVERIFY(answer.closedByTheAnswer);
        clock.unixMicroseconds += RunProgress::UpdateEveryMicroseconds;
        progress.Step(2, 10);
        QVERIFY(progress.Window()->isVisible());
    }

    // A run that ends right after its box closes its progress window: the
    // window does not come back.
    void aWindowClosedAfterTheBoxStaysClosed()
    {
        test_modal::ScopedMessageBoxes boxes;
        LongRunGuard run;
        RunProgressWindow progress(window.get());
        progress.show();
        test_modal::BoxAnswer answer;
        test_modal::AnswerNextBox(Qt::Key_Escape, answer);
        Prompt().inform(QStringLiteral("It failed."));
        QVERIFY(answer.closedByTheAnswer);
        progress.close();
        QCoreApplication::processEvents();
        QVERIFY(!progress.isVisible());
    }

    // The close box (a close the window system sends) and Escape: the
    // Cancel of a run that offers one; nothing at all for a run that
    // cannot stop, whose window stays up with the run not cancelled. The
    // program's own close at the end of the run hides either window.
    void aWindowWithoutCancelTakesNeitherItsCloseBoxNorEscape_data()
    {
        QTest::addColumn<bool>("offersCancel");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("no Cancel, the close box") << false << true;
        QTest::newRow("no Cancel, Escape") << false << false;
        QTest::newRow("a Cancel, the close box") << true << true;
        QTest::newRow("a Cancel, Escape") << true << false;
    }
    void aWindowWithoutCancelTakesNeitherItsCloseBoxNorEscape()
    {
        QFETCH(bool, offersCancel);
        QFETCH(bool, closeBox);
        LongRunGuard run;
        RunProgressWindow progress(window.get());
        if (offersCancel)
            progress.setCancelButtonText(QStringLiteral("Cancel"));
        else
            progress.setCancelButton(nullptr);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        QApplication::setActiveWindow(&progress);
        QTRY_COMPARE(QApplication::activeWindow(), &progress);
        if (closeBox) {
            // As the window system tells the window of its close box.
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::sendEvent(progress.windowHandle(), &close);
        } else {
            QTest::keyClick(&progress, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        QCOMPARE(LongRunGuard::RunCancelled(), offersCancel);
        QCOMPARE(progress.isVisible(), !offersCancel);
        progress.setValue(1);
        QCOMPARE(progress.isVisible(), !offersCancel);

        QVERIFY(progress.close());
        QVERIFY(!progress.isVisible());
        QCOMPARE(LongRunGuard::RunCancelled(), offersCancel);
    }
};

QTEST_MAIN(RunProgressWindowTest)
#include "run_progress_window_qtest.moc"
