// The worksheet grid and its writing protocol: styles, titles, the column
// header row, the footer, Julian-day cells, saved files, Append, Copy.
#include "tests/shell/worksheet_support.h"

#include "tests/support/ordinary_user_file_rights.h"

#include "core/text/show_units.h"
#include "platform/file_dialogs.h"
#include "platform/user_prompt.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/worksheet_text.h"
#include "shell/worksheet/worksheet_texts.h"
#include "shell/worksheet/worksheet_writing.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A 3-column plain table: a joined title, a symbol heading row and two
// rows of numbers with a degree sign.
void WriteSmallTable(WorksheetGrid& g)
{
    g.kind = KindPlainTable;
    StartSheet(g, 3, 4);
    SetTitleLine(g, "Title", 0);
    g.WriteStyledCell(0, 1, g.headingStyle, "Name");
    g.WriteStyledCell(1, 1, g.symbolLabelStyle, "\u03BB", "l");
    g.WriteStyledCell(2, 1, g.headingStyle, "b");
    g.WriteStyledCell(0, 2, g.labelStyle, "Sun");
    g.WriteStyledCell(1, 2, g.numberStyle, "12\u00B0.5");
    g.WriteStyledCell(2, 2, g.numberStyle, "-1.25");
    g.WriteStyledCell(0, 3, g.labelStyle, "Moon");
    g.WriteStyledCell(1, 3, g.numberStyle, "3\u00B0.0");
    g.WriteStyledCell(2, 3, g.numberStyle, "0.5");
}

} // namespace

class WorksheetGridTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetSettingsToDefaults();
        ShowUnitsFlag = true;
        LastSavedPath.clear();
    }

    void stylePresets();
    void freshWorksheetIsNeverLaidOut();
    void titleLineBorders();
    void columnHeaderRowOfEachKind();
    void footerWrittenOnceAndOnItsOwnLine();
    void jdCells();
    void savedFileByteForByte();
    void appendTwiceAndWhenItAsks();
    void saveIntoReadOnlyFolderKeepsOldFile();
    void copyRectangularSelection();
    void unwrittenAndJoinedCellsInSavesAndCopies();
    void failedSaveLeavesAppendAsking();
    void firstDataRowBelongsToItsWorksheet();
    void fontSizeChangesLastForLaterSheets();
    void newWorksheetTitles();
};

void WorksheetGridTest::stylePresets()
{
    LabelTextColour.current = 0x112233;
    LabelBackColour.current = 0x445566;
    CellTextColour.current = 0x000001;
    CellBackColour.current = 0xFFFFFE;
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    struct Expect {
        const char* name;
        const CellProperties& style;
        short align;
        short border;  // -1: none set
        ColourRef text;
        ColourRef back;
    } expects[] = {
        {"symbolLabel", g.symbolLabelStyle, 36, 0x2000, 0x112233, 0x445566},
        {"number", g.numberStyle, 34, 0x2000, 0x000001, 0xFFFFFE},
        {"plain", g.plainStyle, 34, 0x2000, 0x000001, 0xFFFFFE},
        {"centredNumber", g.centredNumberStyle, 36, 0x2000, 0x000001, 0xFFFFFE},
        {"rightLabel", g.rightLabelStyle, 34, 0x2000, 0x112233, 0x445566},
        {"leftLabel", g.leftLabelStyle, 33, 0x2000, 0x112233, 0x445566},
        {"title", g.titleStyle, 36, 0x2000, 0x112233, 0x445566},
        {"label", g.labelStyle, 33, 0x2000, 0x112233, 0x445566},
        {"heading", g.headingStyle, 36, 0x2000, 0x112233, 0x445566},
    };
    for (const Expect& e : expects) {
        QVERIFY2(e.style.Has(CellHasAlign) && e.style.align == e.align, e.name);
        QVERIFY2(e.style.Has(CellHasBorder) && e.style.border == e.border, e.name);
        QVERIFY2(e.style.textColor == e.text && e.style.backColor == e.back, e.name);
    }
    QCOMPARE(g.symbolLabelStyle.itemData, SymbolHeadingItemData);
    QCOMPARE(int(g.columnHeaderStyle.align), 36);
    QCOMPARE(g.columnHeaderStyle.textColor, ColourRef(0));
    // Cells nobody writes show the label colours.
    QCOMPARE(g.currentSheet->dataDefaultCell.backColor, ColourRef(0x445566));
    QVERIFY(g.charWidth > 0);
    QCOMPARE(g.kind, KindFresh);
    QCOMPARE(g.AllowColumnSizing(0), 0);
}

void WorksheetGridTest::freshWorksheetIsNeverLaidOut()
{
    TestSheet sheet;
    sheet.view->show();
    QVERIFY(!LayoutIsStale(*sheet));
    sheet.view->OnDraw();
    QCOMPARE(sheet->laidOutGeneration, -1);
    QCOMPARE(RowCount(*sheet), 0);
}

void WorksheetGridTest::titleLineBorders()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    g.kind = KindTextReport;
    StartSheet(g, 4, 6);
    SetTitleLine(g, "Boxed", 0);
    QCOMPARE(int(CellAt(g, 0, 0).border), 15);
    QCOMPARE(CellAt(g, 0, 0).joinCols, 3);
    SetFirstTitleLine(g, "First");
    AddTitleLine(g, "Middle");
    AddLastTitleLine(g, "Last");
    QCOMPARE(g.titleLineCount, 3);
    QCOMPARE(int(CellAt(g, 0, 0).border), 7);
    QCOMPARE(int(CellAt(g, 0, 1).border), 5);
    QCOMPARE(int(CellAt(g, 0, 2).border), 13);
    QCOMPARE(TextAt(g, 0, 2), std::string("Last"));
    // A line set below another closes the box with it.
    SetTitleLine(g, "Second", 4);
    QCOMPARE(g.titleLineCount, 5);
    QCOMPARE(int(CellAt(g, 0, 4).border), 13);
    QCOMPARE(int(CellAt(g, 0, 3).border), 7);
}

void WorksheetGridTest::columnHeaderRowOfEachKind()
{
    CoordinateForm.current = 2;
    DistanceUnit.current = 1;
    RateDistanceUnit.current = 0;
    RateTimeUnit.current = 2;
    DateOutputType.current = 3;
    GroupByName.current = 0;
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindEphemerisEquator;
        g.dateCount = 10;
        g.groupCount = 3;
        StartSheet(g, 9, 10);
        const char* expected[] = {"Apply", "By Date", "Y,M,D", "UT", "Decimal", "d km", "AU/sec"};
        for (int c = 0; c < 7; ++c)
            QCOMPARE(TextAt(g, c, -1), std::string(expected[c]));
        QCOMPARE(g.dateDisplay, 3);
    }
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindEphemerisEcliptic;
        g.dateCount = 10;
        g.groupCount = 1;
        StartSheet(g, 9, 10);
        QCOMPARE(TextAt(g, 1, -1), std::string(" "));
    }
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindJoinedBodyMajor;
        g.dateCount = 2;
        g.groupCount = 2;
        StartSheet(g, 5, 10);
        QCOMPARE(TextAt(g, 3, -1), std::string(" "));
        QCOMPARE(TextAt(g, 2, -1), std::string("Y,M,D"));
    }
    for (int kind : {-3, -2, -1, 0}) {
        TestSheet sheet;
        sheet->kind = kind;
        StartSheet(*sheet, 4, 4);
        QCOMPARE(sheet->currentSheet->topHeadingHeight, 0);
        QCOMPARE(TextAt(*sheet, 0, -1), std::string());
    }
}

void WorksheetGridTest::footerWrittenOnceAndOnItsOwnLine()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    g.kind = KindTextReport;
    StartSheet(g, 3, 3);
    SetFirstTitleLine(g, "Report");
    // The report's own last line is a joined text too.
    g.WriteStyledCell(0, 2, g.titleStyle, "Last line of the report", {}, false);
    g.MergeCellRange(0, 2, 2, 2);
    SetFooterText(g, "Processor time : 1.5 milliseconds");
    for (int i = 0; i < 3; ++i)
        sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 4);
    QCOMPARE(TextAt(g, 0, 2), std::string("Last line of the report"));
    QCOMPARE(TextAt(g, 0, 3), std::string("Processor time : 1.5 milliseconds"));
    QCOMPARE(int(CellAt(g, 0, 3).border), 15);

    // Timed from a stopwatch.
    Stopwatch watch;
    StopwatchStart(watch);
    SetTimingFooter(g, watch);
    QVERIFY(QString::fromStdString(g.footerText).startsWith("Processor time : "));
    QVERIFY(QString::fromStdString(g.footerText).endsWith(" milliseconds"));

    // Reports that say so have none.
    g.footerAllowed = 0;
    StartSheet(g, 3, 3);
    g.footerAllowed = 0;
    SetFooterText(g, "x");
    sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 3);
}

void WorksheetGridTest::jdCells()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    g.kind = KindPlainTable;
    StartSheet(g, 2, 2);
    WriteJdCell(g, 0, 0, 2451545.0);
    QCOMPARE(TextAt(g, 0, 0), std::string("Jan 01 12h"));
    QCOMPARE(ExtraAt(g, 0, 0), std::string("2451545.000"));
    QCOMPARE(g.columnTextWidths[0], 10);
    WriteJdCell(g, 0, 1, NoJulianDay);
    QCOMPARE(TextAt(g, 0, 1), std::string(" "));
    QCOMPARE(ExtraAt(g, 0, 1), std::string(" "));
    QCOMPARE(g.columnTextWidths[0], 10);  // a wider column stays as it was
}

void WorksheetGridTest::savedFileByteForByte()
{
    QTemporaryDir dir;
    TestSheet sheet;
    WriteSmallTable(*sheet);
    SeparatorChar.current = ',';
    const QString path = dir.filePath("table.txt");
    QVERIFY(sheet.view->document().SaveTo(path) == FileResult::Done);
    // Widths: column 0 "Moon" 4, column 1 "12°.5" 5, column 2 "-1.25" 5.
    // The joined title is one text padded to 14 characters; centred cells
    // (title, headings) pad on the right, numbers on the left; the symbol
    // heading is saved as its plain name.
    const QByteArray expected = "Title         \r\n"
                                "Name,l    ,b    \r\n"
                                " Sun,12\xC2\xB0.5,-1.25\r\n"
                                "Moon, 3\xC2\xB0.0,  0.5\r\n";
    QCOMPARE(FileBytes(path), expected);
    QCOMPARE(LastSavedPath, path);

    SeparatorChar.current = '\t';
    QVERIFY(sheet.view->document().SaveTo(path) == FileResult::Done);
    QVERIFY(FileBytes(path).contains(" Sun\t12\xC2\xB0.5\t-1.25\r\n"));
}

void WorksheetGridTest::appendTwiceAndWhenItAsks()
{
    QTemporaryDir dir;
    RecordingFileChooser chooser;
    ScopedFileChooser scoped(chooser);
    TestSheet sheet;
    WriteSmallTable(*sheet);
    const QString path = dir.filePath("log.txt");
    chooser.answers << path;
    // Before any Save it asks; the file does not exist yet and is created.
    QVERIFY(sheet.view->document().Append() == FileResult::Done);
    QCOMPARE(chooser.asked(), 1);
    const QByteArray once = FileBytes(path);
    QVERIFY(sheet.view->document().Append() == FileResult::Done);
    QCOMPARE(chooser.asked(), 1);
    QCOMPARE(FileBytes(path), once + once);

    // After a Save it appends to the saved file without asking.
    const QString saved = dir.filePath("saved.txt");
    QVERIFY(sheet.view->document().SaveTo(saved) == FileResult::Done);
    QVERIFY(sheet.view->document().Append() == FileResult::Done);
    QCOMPARE(chooser.asked(), 1);
    QCOMPARE(FileBytes(saved), once + once);

    // Cancelling the question ends the command.
    LastSavedPath.clear();
    QVERIFY(sheet.view->document().Append() == FileResult::Cancelled);
}

void WorksheetGridTest::saveIntoReadOnlyFolderKeepsOldFile()
{
    QTemporaryDir dir;
    RecordingPrompt prompt;
    ScopedUserPrompt scoped(prompt);
    TestSheet sheet;
    WriteSmallTable(*sheet);
    const QString path = dir.filePath("old.txt");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old contents\r\n");
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0555);
    chmod(QFile::encodeName(path).constData(), 0644);
    // The failed save leaves no path behind: Append asks, here for the
    // same file, and fails again.
    RecordingFileChooser chooser;
    ScopedFileChooser scopedChooser(chooser);
    chooser.answers << path;
    FileResult saved = FileResult::Done, appended = FileResult::Done;
    {
        testing_support::OrdinaryUserFileRights ordinary;
        saved = sheet.view->document().SaveTo(path);
        appended = sheet.view->document().Append();
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    QVERIFY(saved == FileResult::Failed);
    QVERIFY(appended == FileResult::Failed);
    QCOMPARE(chooser.asked(), 1);
    QVERIFY(LastSavedPath.isEmpty());
    QCOMPARE(prompt.messages.size(), 2);
    QVERIFY(prompt.messages[0].contains("could not be written"));
    QCOMPARE(FileBytes(path), QByteArray("old contents\r\n"));
}

void WorksheetGridTest::copyRectangularSelection()
{
    TestSheet sheet;
    WriteSmallTable(*sheet);
    WorksheetGrid& g = *sheet;
    g.SelectRange(0, 2, 2, 3);
    QCOMPARE(SheetToText(g, ','), std::string(" Sun,12\u00B0.5,-1.25,\r\nMoon, 3\u00B0.0,  0.5,\r\n"));
    QCOMPARE(SheetToText(g, '\t'), std::string(" Sun\t12\u00B0.5\t-1.25\r\nMoon\t 3\u00B0.0\t  0.5\r\n"));
    // The symbol heading is copied as its plain name.
    g.currentSheet->selection.ClearSelection();
    g.SelectRange(1, 1, 1, 1);
    QCOMPARE(SheetToText(g, ';'), std::string("    l;\r\n"));

    SeparatorChar.current = ',';
    g.currentSheet->selection.ClearSelection();
    g.SelectRange(1, 2, 2, 3);
    sheet.view->Copy();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("12\u00B0.5,-1.25,\r\n 3\u00B0.0,  0.5,\r\n"));
    QVERIFY(g.currentSheet->selection.ranges.empty() || g.currentSheet->selection.rangeCount == 0);

    sheet.view->SelectAll();
    QVERIFY(QString::fromStdString(SheetToText(g, ',')).startsWith("Title,"));
}

// A row with an unwritten middle cell and a label joined over two rows: the
// empty cell stays empty, the lower row of the tall label is blank over the
// label's width, and the joined title is copied once.
void WorksheetGridTest::unwrittenAndJoinedCellsInSavesAndCopies()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    g.kind = KindPlainTable;
    StartSheet(g, 3, 4);
    SetTitleLine(g, "Title", 0);
    g.WriteStyledCell(0, 1, g.labelStyle, "Alpha");
    g.WriteStyledCell(2, 1, g.labelStyle, "Gamma");
    g.WriteStyledCell(0, 2, g.labelStyle, "Tall");
    g.MergeCellRange(0, 2, 0, 3);
    g.WriteStyledCell(1, 2, g.numberStyle, "1.5");
    g.WriteStyledCell(2, 2, g.numberStyle, "2.5");
    g.WriteStyledCell(1, 3, g.numberStyle, "3.5");
    g.WriteStyledCell(2, 3, g.numberStyle, "4.5");
    // Widths: column 0 "Alpha" 5, column 1 "1.5" 3, column 2 "Gamma" 5.
    QCOMPARE(QString::fromStdString(SheetFileText(g, ',')), QString("Title        \r\n"
                                                                    "Alpha,   ,Gamma\r\n"
                                                                    " Tall,1.5,  2.5\r\n"
                                                                    "     ,3.5,  4.5\r\n"));
    SelectAllCells(g);
    const QStringList copied = QString::fromStdString(SheetToText(g, ',')).split("\r\n");
    QCOMPARE(copied[0], QString("Title,   ,     ,"));
    QCOMPARE(copied[1], QString("Alpha,   ,Gamma,"));
}

void WorksheetGridTest::failedSaveLeavesAppendAsking()
{
    QTemporaryDir dir;
    RecordingPrompt prompt;
    ScopedUserPrompt scopedPrompt(prompt);
    RecordingFileChooser chooser;
    ScopedFileChooser scopedChooser(chooser);
    TestSheet sheet;
    WriteSmallTable(*sheet);
    // A folder that does not exist: the save fails.
    QVERIFY(sheet.view->document().SaveTo(dir.filePath("missing/table.txt")) == FileResult::Failed);
    QVERIFY(LastSavedPath.isEmpty());
    const QString log = dir.filePath("log.txt");
    chooser.answers << log;
    QVERIFY(sheet.view->document().Append() == FileResult::Done);
    QCOMPARE(chooser.asked(), 1);
    QVERIFY(FileBytes(log).startsWith("Title"));
    QCOMPARE(LastSavedPath, log);
}

void WorksheetGridTest::firstDataRowBelongsToItsWorksheet()
{
    TestSheet a, b;
    for (WorksheetGrid* g : {a.grid, b.grid}) {
        g->kind = KindPlainTable;
        g->headingRowCount = 1;
        StartSheet(*g, 3, 8);
        SetFirstTitleLine(*g, "T");
        AddLastTitleLine(*g, "U");
    }
    a.view->OnDraw();
    QCOMPARE(a->currentSheet->cursorRow, 3);
    QCOMPARE(a->goToFirstDataRow, 0);
    QCOMPARE(b->goToFirstDataRow, 1);  // still waiting for its own paint
    a->MoveCurrentCell(1, 6);
    a.view->OnDraw();
    QCOMPARE(a->currentSheet->cursorRow, 6);  // only once after StartSheet
    b.view->OnDraw();
    QCOMPARE(b->currentSheet->cursorRow, 3);
}

void WorksheetGridTest::fontSizeChangesLastForLaterSheets()
{
    const int start = CellFontHeight;
    TestSheet sheet;
    sheet.view->ChangeFont(2);
    sheet.view->ChangeFont(2);
    sheet.view->ChangeFont(-2);
    QCOMPARE(CellFontHeight, start + 2);
    QCOMPARE(sheet->cellFont.pixelSize(), start + 2);
    TestSheet later;
    QCOMPARE(later->cellFont.pixelSize(), start + 2);
    for (int i = 0; i < 100; ++i)
        sheet.view->ChangeFont(-2);
    QCOMPARE(CellFontHeight, MinCellFontHeight);
    CellFontHeight = start;
}

void WorksheetGridTest::newWorksheetTitles()
{
    const int n = WorksheetCounter;
    TestSheet a, b;
    QCOMPARE(a.view->document().title, QString("VSOP grid %1").arg(n));
    QCOMPARE(b.view->document().title, QString("VSOP grid %1").arg(n + 1));
    QCOMPARE(CurrentDocument, &b.view->document());
}

QTEST_MAIN(WorksheetGridTest)
#include "worksheet_grid_qtest.moc"
