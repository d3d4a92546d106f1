// The worksheet grid as a WorksheetWriter: preset-style cells, button
// cells, the row count, and the computation around the fill.
#include "tests/shell/worksheet_support.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/worksheet/worksheet_writing.h"

#include <QGuiApplication>
#include <QTest>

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
};

QTEST_MAIN(WorksheetWriterTest)
#include "worksheet_writer_qtest.moc"
