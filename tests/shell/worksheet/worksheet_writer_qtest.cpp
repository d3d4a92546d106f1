// The worksheet grid as a WorksheetWriter: preset-style cells, button
// cells, the row count, the computation around the fill, and the
// worksheet windows that computations open, title and close.
#include "tests/shell/worksheet_support.h"

#include "core/time/clock.h"
#include "platform/profile_settings.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/main_frame.h"
#include "shell/worksheet/worksheet_source.h"
#include "shell/worksheet/worksheet_writing.h"
#include "tests/support/recording_worksheet_writer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The main window goes only after its worksheets, as at the program's end.
void CloseWorksheets(MainFrameWindow& frame)
{
    frame.closeAllWorksheetWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class WorksheetWriterTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetSettingsToDefaults();
        WorksheetComputed = 0;
    }

    void presetStylesAreTheGridsStyles()
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        WorksheetWriter& w = g;
        g.kind = KindPlainTable;
        StartSheet(w, 3, 2);
        const struct {
            PresetStyle style;
            CellProperties* grid;
        } cases[] = {{PresetStyle::Number, &g.numberStyle},       {PresetStyle::Label, &g.labelStyle},
                     {PresetStyle::Heading, &g.headingStyle},     {PresetStyle::RightLabel, &g.rightLabelStyle},
                     {PresetStyle::LeftLabel, &g.leftLabelStyle}, {PresetStyle::CentredNumber, &g.centredNumberStyle},
                     {PresetStyle::Plain, &g.plainStyle},         {PresetStyle::SymbolLabel, &g.symbolLabelStyle}};
        for (const auto& c : cases) {
            w.WriteStyledCell(1, 1, c.style, "abc", "plain");
            const CellProperties cell = CellAt(g, 1, 1);
            QCOMPARE(cell.align, c.grid->align);
            QCOMPARE(cell.textColor, c.grid->textColor);
            QCOMPARE(cell.backColor, c.grid->backColor);
            QCOMPARE(cell.border, c.grid->border);
            QCOMPARE(cell.text, QStringLiteral("abc"));
            QCOMPARE(cell.extraText, QStringLiteral("plain"));
        }
        // The symbol heading is copied as its plain name.
        QCOMPARE(CopiedCellText(CellAt(g, 1, 1)), std::string("plain"));
        QCOMPARE(g.ColumnTextWidth(1), 3);
        w.WriteStyledCell(2, 1, PresetStyle::Number, "a wide text", {}, false);
        QCOMPARE(g.ColumnTextWidth(2), 1);
    }

    void buttonCellsRegisterTheButtonTypeOnce()
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindEclipseReport;
        StartSheet(g, 4, 3);
        g.WriteButtonCell(1, 2, "Local circumstances");
        g.WriteButtonCell(2, 2, "Path");
        const int id = g.buttonCellType.typeId;
        QVERIFY(id > 0);
        for (int col : {1, 2}) {
            const CellProperties cell = CellAt(g, col, 2);
            QVERIFY(cell.Has(CellHasCellTypeId));
            QCOMPARE(cell.cellTypeId, id);
            QCOMPARE(cell.typeStyle, 16);
            QCOMPARE(int(cell.textColor), 0x80FFFF);
            QCOMPARE(int(cell.backColor), 0);
        }
        QCOMPARE(TextAt(g, 1, 2), std::string("Local circumstances"));
        QCOMPARE(g.ColumnTextWidth(1), 19);
        // Plain cells keep the normal type.
        g.WriteStyledCell(3, 2, PresetStyle::Plain, "x");
        QCOMPARE(CellAt(g, 3, 2).cellTypeId, 0);
    }

    void rowCountCutToTheRowsUsed()
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        WorksheetWriter& w = g;
        g.kind = KindPlainTable;
        StartSheet(w, 2, 43);
        w.SetRowCount(11);
        QCOMPARE(RowCount(g), 11);
    }

    void computationHidesTheSheetThenShowsItTimed()
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        sheet.view->show();
        TimingsEnabled = 1;
        HideSheetAfterRun = 0;
        {
            ComputationScope computation(g);
            QVERIFY(g.isHidden());
            QVERIFY(QGuiApplication::overrideCursor() != nullptr);
            g.kind = KindPlainTable;
            StartSheet(g, 2, 2);
            SetTitleLine(g, "Table", 0);
            computation.End();
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        }
        QVERIFY(!g.isHidden());
        QCOMPARE(WorksheetComputed, 1);
        QCOMPARE(g.footerOn, 1);
        QVERIFY(QString::fromStdString(g.footerText).startsWith("Processor time : "));
    }

    void timingFooterCountsFromTheStartOfTheComputation()
    {
        SettableClock clock;
        ScopedClock scopedClock(clock);
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        TimingsEnabled = 1;
        clock.processorTicks = CLOCKS_PER_SEC;  // one second into the run
        g.BeginComputation();
        g.kind = KindPlainTable;
        StartSheet(g, 2, 2);
        clock.processorTicks += CLOCKS_PER_SEC / 400;  // 2.5 ms of writing
        g.EndComputation(true);
        QCOMPARE(g.footerText, std::string("Processor time : 2.5 milliseconds"));
    }

    void untimedAndWithoutFooterEndings()
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindPlainTable;
        StartSheet(g, 2, 2);
        // Timings off: no footer, even one the writer set.
        TimingsEnabled = 0;
        g.BeginComputation();
        SetFooterText(g, "own footer");
        g.EndComputation(true);
        QCOMPARE(g.footerOn, 0);
        // Without the timing footer the writer's own stays.
        TimingsEnabled = 1;
        g.BeginComputation();
        SetFooterText(g, "own footer");
        g.EndComputation(false);
        QCOMPARE(g.footerOn, 1);
        QCOMPARE(g.footerText, std::string("own footer"));
    }

    void aFailedComputationEndsTheWaitCursorAndStaysHidden()
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        sheet.view->show();
        {
            ComputationScope computation(g);
            QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        }
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QVERIFY(g.isHidden());
        QCOMPARE(WorksheetComputed, 0);
    }

    void computationsOpenTitleAndCloseWorksheetWindows()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        frame.show();
        QMdiArea& area = *frame.worksheetArea();

        WorksheetWriter& first = NewWorksheetWriter();
        QCOMPARE(area.subWindowList().size(), 1);
        first.SetDocumentTitle("Approximation by Chebyshev Polynomials (Blue)");
        QMdiSubWindow* window = area.subWindowList().front();
        QCOMPARE(window->windowTitle(), QStringLiteral("Approximation by Chebyshev Polynomials (Blue)"));
        QCOMPARE(ActiveWorksheetView()->document().title, window->windowTitle());

        // A computation that failed closes its worksheet; the other stays.
        WorksheetWriter& second = NewWorksheetWriter();
        QCOMPARE(area.subWindowList().size(), 2);
        second.CloseSheet();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(area.subWindowList().size(), 1);
        QCOMPARE(area.subWindowList().front(), window);
        CloseWorksheets(frame);
    }

    void aRecordingSourceTakesTheNewWorksheets()
    {
        MemoryProfileSettings profile;
        MainFrameWindow frame(profile);
        {
            testing_support::RecordingWorksheetSource source;
            WorksheetWriter& w = NewWorksheetWriter();
            NewWorksheetWriter();
            QCOMPARE(source.sheets.size(), std::size_t(2));
            QCOMPARE(&w, static_cast<WorksheetWriter*>(source.sheets.front().get()));
            QVERIFY(frame.worksheetArea()->subWindowList().isEmpty());
        }
        NewWorksheetWriter();
        QCOMPARE(frame.worksheetArea()->subWindowList().size(), 1);
        CloseWorksheets(frame);
    }
};

QTEST_MAIN(WorksheetWriterTest)
#include "worksheet_writer_qtest.moc"
