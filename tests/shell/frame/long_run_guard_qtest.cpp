// One command at a time: while a long run lives, the user's clicks, keys
// and shortcuts reach no window, but a message box the run opens still
// takes its answer, and the program's own window closing goes on.
#include "shell/frame/long_run_guard.h"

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

    void aMessageBoxOfTheRunTakesItsAnswer()
    {
        LongRunGuard run;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvane"), QStringLiteral("Continue?"),
                        QMessageBox::Yes | QMessageBox::No, window.get());
        QTimer::singleShot(0, &box, [&box] {
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
            if (box.isVisible())
                box.done(-1);  // the click was dropped: end the test's box anyway
        });
        QCOMPARE(box.exec(), int(QMessageBox::Yes));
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
