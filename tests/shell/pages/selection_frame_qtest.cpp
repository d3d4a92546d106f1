#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/graph/graphics_window.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"
#include "shell/pages/settings_page.h"
#include "shell/pages/when_page.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include <QAction>
#include <QImage>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include "shell/pages/enter_edit.h"

class SelectionFrameTest : public QObject {
    Q_OBJECT
private:
    MemoryProfileSettings* profile = nullptr;
    MainFrameWindow* frame = nullptr;
    RecordingPrompt prompt;

    SelectionFrameWindow* selection() const { return qobject_cast<SelectionFrameWindow*>(SelectionFrame); }

private slots:
    void init()
    {
        ResetSettingsToDefaults();
        prompt = RecordingPrompt();
        InstallUserPrompt(&prompt);
        profile = new MemoryProfileSettings;
        frame = new MainFrameWindow(*profile);
        frame->resize(1000, 760);
        frame->show();
        CreateSelectionFrame(*frame, *profile);
        CreateGraphicsWindow();
    }
    void cleanup()
    {
        DestroySelectionFrame();
        DestroyGraphicsWindow();
        delete frame;
        delete profile;
        InstallUserPrompt(nullptr);
    }

    void sixPagesInCaptionOrderWhenFirst()
    {
        QVERIFY(selection()->isVisible());
        QCOMPARE(selection()->windowTitle(), QString("Selection Sheets - Kelvane Command Board"));
        QStringList captions;
        for (int i = 0; i < SelectionSheet->count(); ++i)
            captions << SelectionSheet->tabText(i);
        QCOMPARE(captions, (QStringList{"1-When", "2-Where", "3-Ephemeris", "4-Minor Planets",
                                        "5-Approximation", "6-Options"}));
        QCOMPARE(SelectionSheet->currentIndex(), 0);
        QVERIFY(SelectionSheet->page(0)->initialized());
        QVERIFY(!SelectionSheet->page(5)->initialized());
        QVERIFY(frame->command(Command::PageWhere)->isEnabled());
        QVERIFY(frame->command(Command::SelectionSheet)->isEnabled());
    }

    void closeBoxHidesAndPageCommandsBringItBack()
    {
        selection()->close();
        QVERIFY(!selection()->isVisible());
        QCOMPARE(SheetVisible, 0);
        QVERIFY(SelectionFrame);  // hidden, not destroyed

        frame->command(Command::PageOptions)->trigger();
        QVERIFY(selection()->isVisible());
        QCOMPARE(SheetVisible, 1);
        QCOMPARE(SelectionSheet->currentIndex(), 5);
        QVERIFY(SelectionSheet->page(5)->initialized());

        frame->command(Command::PageWhen)->trigger();
        QCOMPARE(SelectionSheet->currentIndex(), 0);
    }

    void keysOfTheSheet()
    {
        QApplication::setActiveWindow(selection());
        QVERIFY(QTest::qWaitForWindowActive(selection()));
        QWidget* inside = WhenPage->stepsNumberEdit();
        inside->setFocus();
        for (int i = 0; i < SheetPageCount; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
            QCOMPARE(SelectionSheet->currentIndex(), i);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(SelectionSheet->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(SelectionSheet->currentIndex(), 5);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        QVERIFY(!selection()->isVisible());
        QCOMPARE(SheetVisible, 0);
        QVERIFY(GraphFrame->isVisible());
        QCOMPARE(GraphHidden, 0);

        frame->command(Command::SelectionSheet)->trigger();
        QVERIFY(selection()->isVisible());
        QApplication::setActiveWindow(selection());
        QVERIFY(QTest::qWaitForWindowActive(selection()));
        SelectionSheet->currentWidget()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(!selection()->isVisible());
    }

    void aPageCanRefuseToBeLeft()
    {
        WhenPage->stepsNumberEdit()->setText("0");
        SelectionSheet->setCurrentIndex(2);
        QCOMPARE(SelectionSheet->currentIndex(), 0);
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].contains("at least 1"));
        WhenPage->stepsNumberEdit()->setText("4");
        SelectionSheet->setCurrentIndex(2);
        QCOMPARE(SelectionSheet->currentIndex(), 2);
        QCOMPARE(StepCount.current, 4);
        QCOMPARE(DateList.size(), size_t(4));
    }

    void placementByStoredRectangle()
    {
        selection()->savePlacement();
        QVERIFY(profile->read("astro", "sRect").has_value());
        profile->write("astro", "sRect", "0020 0030 0820 0730");
        selection()->restorePlacement();
        QCOMPARE(selection()->geometry(), QRect(20, 30, 800, 700));
        selection()->savePlacement();
        QCOMPARE(profile->read("astro", "sRect").value_or(""), QString("0020 0030 0820 0730"));

        int l = 0, t = 0, r = 0, b = 0;
        QVERIFY(ParseFrameRect("-999 0010 10000 0400", l, t, r, b));
        QCOMPARE(QList<int>({l, t, r, b}), QList<int>({-999, 10, 10000, 400}));
        QVERIFY(!ParseFrameRect("0100 0200", l, t, r, b));
        QVERIFY(!ParseFrameRect("", l, t, r, b));
        QCOMPARE(FrameRectText(-5, 7, 300, 10000), QString("-005 0007 0300 10000"));
    }

    // A rectangle once stored by the program itself, left of and above the
    // screen: the frame comes back onto the screen.
    void offScreenPlacementComesBack()
    {
        profile->write("astro", "sRect", "-051 -016 0592 0558");
        selection()->restorePlacement();
        // (Its width is at least what the sheet needs.)
        QCOMPARE(selection()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(selection()->geometry().height(), 574);
    }

    // At the first start (no stored rectangle) the frame leaves the main
    // window's toolbar free.
    void firstPlacementLeavesTheToolbarFree()
    {
        QVERIFY(frame->toolbarBottom() > frame->geometry().top());
        QVERIFY2(selection()->frameGeometry().top() >= frame->toolbarBottom(),
                 qPrintable(QString("%1 < %2").arg(selection()->frameGeometry().top()).arg(frame->toolbarBottom())));
    }

    void closingTheMainWindowStoresThePlacement()
    {
        frame->close();
        QVERIFY(profile->read("astro", "sRect").has_value());
    }

    void screenshotOnWhen()
    {
        SelectionSheet->setCurrentIndex(0);
        selection()->show();
        QVERIFY(QTest::qWaitForWindowExposed(selection()));
        const QImage image = selection()->grab().toImage();
        QVERIFY(image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/selection_sheet_when.png")));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 8, "the sheet looks blank");
        // The edits are green on black: black is there.
        QVERIFY(colours.contains(qRgb(0, 0, 0)));
    }
};

QTEST_MAIN(SelectionFrameTest)
#include "selection_frame_qtest.moc"
