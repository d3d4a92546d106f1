// The laid-out kinds: ephemeris sheets from stored state vectors grouped by
// body or by date, header toggles that re-lay them out without touching the
// stored results, units shared across sheets, and the joined tables.
#include "tests/shell/worksheet_support.h"

#include "core/time/julian_day.h"
#include "core/text/show_units.h"
#include "shell/frame/app_settings.h"
#include "shell/worksheet/date_column_format.h"
#include "shell/pages/when_dates.h"
#include "shell/worksheet/worksheet_header_toggle.h"
#include "shell/worksheet/worksheet_text.h"
#include "shell/worksheet/worksheet_writing.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include <QTest>

namespace {

std::vector<Instant> Dates(int count)
{
    std::vector<Instant> dates;
    for (int d = 0; d < count; ++d)
        dates.push_back(InstantFromJD(TimeScaleTT, 2451545.0 + d));
    return dates;
}

// 3 bodies x 4 dates: result row d x 3 + g holds x = g + 1 + 10 d (AU),
// y = 0.5, z = 0, v = 0.01 AU/day along y.
void WriteEphemeris(WorksheetGrid& g, WorksheetKind kind = KindEphemerisEcliptic)
{
    g.kind = kind;
    g.headingRowCount = 1;
    g.dateCount = 4;
    g.groupsAreBodies = 1;
    g.sheetDates = Dates(4);
    for (int d = 0; d < 4; ++d) {
        for (int b = 0; b < 3; ++b) {
            const double x = b + 1 + 10.0 * d;
            AppendRow(d == 0 && b == 0, {x, 0.5, 0.0, 0.0, 0.01, 0.0, x, 0.01}, g.ephemerisResults);
            g.bodyIds.push_back(b == 0 ? 0 : b == 1 ? 301 : 400);
        }
    }
    g.groupCount = g.ephemerisResults.rows / g.dateCount;
    StartSheet(g, 9, 10);
    SetTitleLine(g, "Positions", 0);
}

std::string Fixed10(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", x);
    return buf;
}

} // namespace

class WorksheetLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetSettingsToDefaults();
        ShowUnitsFlag = true;
        CoordinateForm.current = 0;
        DateOutputType.current = 0;
    }

    void groupedByBody();
    void groupedByDate();
    void oneBodyIsByNameOneDateIsByDate();
    void laidOutAtTheNextPaint();
    void headerTogglesKeepTheStoredResults();
    void unitsAreSharedAcrossSheets();
    void topocentricHeadings();
    void joinedTableByName();
    void joinedTableByDate();
    void joinedBodyMajorShowsZoneTime();
    void joinedTableWithoutGroups();
    void sheetsWithoutOwnDatesTakeTheDateList();
};

void WorksheetLayoutTest::groupedByBody()
{
    GroupByName.current = 1;
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    WriteEphemeris(g);
    sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 1 + (1 + 4) * 3);
    const char* names[] = {"Sun", "Moon", "Mars"};
    for (int b = 0; b < 3; ++b) {
        const int start = 1 + b * 5;
        QCOMPARE(TextAt(g, 0, start), std::string(names[b]));
        QCOMPARE(ExtraAt(g, 1, start), std::string("X"));  // heading copied into each block
        QCOMPARE(TextAt(g, 7, start), std::string("R"));
        for (int d = 0; d < 4; ++d) {
            QCOMPARE(TextAt(g, 0, start + 1 + d), std::to_string(2451545 + d));
            QCOMPARE(TextAt(g, 1, start + 1 + d), Fixed10(b + 1 + 10.0 * d));
        }
    }
    QCOMPARE(TextAt(g, 0, 0), std::string("Positions"));
    // Column 1's width is its longest value text.
    QCOMPARE(g.columnTextWidths[1], int(Fixed10(33.0).size()));
}

void WorksheetLayoutTest::groupedByDate()
{
    GroupByName.current = 0;
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    WriteEphemeris(g);
    sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 1 + (3 + 1) * 4);
    const char* names[] = {"Sun", "Moon", "Mars"};
    for (int d = 0; d < 4; ++d) {
        const int start = 1 + d * 4;
        QCOMPARE(TextAt(g, 0, start), std::to_string(2451545 + d));
        QCOMPARE(ExtraAt(g, 2, start), std::string("Y"));
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(TextAt(g, 0, start + 1 + b), std::string(names[b]));
            QCOMPARE(TextAt(g, 1, start + 1 + b), Fixed10(b + 1 + 10.0 * d));
        }
    }
    QCOMPARE(TextAt(g, 1, -1), std::string("By Date"));
}

void WorksheetLayoutTest::oneBodyIsByNameOneDateIsByDate()
{
    GroupByName.current = 0;
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindEphemerisEquator;
        g.headingRowCount = 1;
        g.dateCount = 3;
        g.groupCount = 1;
        g.groupsAreBodies = 1;
        g.bodyIds = {301, 301, 301};
        g.sheetDates = Dates(3);
        for (int d = 0; d < 3; ++d)
            AppendRow(d == 0, {1.0 + d, 0, 0, 0, 0, 0, 1.0 + d, 0}, g.ephemerisResults);
        StartSheet(g, 9, 1);
        sheet.view->OnDraw();
        QCOMPARE(RowCount(g), 1 + 3);
        QCOMPARE(TextAt(g, 0, 0), std::string("Moon"));
    }
    GroupByName.current = 1;
    {
        TestSheet sheet;
        WorksheetGrid& g = *sheet;
        g.kind = KindEphemerisEcliptic;
        g.headingRowCount = 1;
        g.dateCount = 1;
        g.groupCount = 2;
        g.groupsAreBodies = 1;
        g.bodyIds = {0, 400};
        g.sheetDates = Dates(1);
        AppendRow(true, {1, 0, 0, 0, 0, 0, 1, 0}, g.ephemerisResults);
        AppendRow(false, {2, 0, 0, 0, 0, 0, 2, 0}, g.ephemerisResults);
        StartSheet(g, 9, 1);
        sheet.view->OnDraw();
        QCOMPARE(RowCount(g), 1 + 2);
        QCOMPARE(TextAt(g, 0, 0), std::string("2451545"));
        QCOMPARE(TextAt(g, 0, 2), std::string("Mars"));
    }
}

void WorksheetLayoutTest::laidOutAtTheNextPaint()
{
    GroupByName.current = 0;
    TestSheet sheet;
    sheet.view->resize(600, 400);
    sheet.view->show();
    WriteEphemeris(*sheet);
    QVERIFY(LayoutIsStale(*sheet));
    QTRY_VERIFY(!LayoutIsStale(*sheet));
    QCOMPARE(TextAt(*sheet, 0, 2), std::string("Sun"));  // by date: the first date block
    QCOMPARE(sheet->currentSheet->cursorRow, 2);                // the first data row
}

void WorksheetLayoutTest::headerTogglesKeepTheStoredResults()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    WriteEphemeris(g);
    sheet.view->OnDraw();
    const std::vector<double> stored = g.ephemerisResults.data;
    const std::string first = TextAt(g, 1, 2);

    const char* forms[] = {"Sexagesimal", "Decimal", "Radians", "UNIT XYZ", "XYZ"};
    for (const char* form : forms) {
        ToggleHeaderUnit(g, 4, -1, 1);
        ToggleHeaderUnit(g, 4, -1, 0);  // the button-up does nothing
        QCOMPARE(TextAt(g, 4, -1), std::string(form));
        QVERIFY(LayoutIsStale(g));
        sheet.view->OnDraw();
        QCOMPARE(g.ephemerisResults.data, stored);
    }
    QCOMPARE(CoordinateForm.current, 0);
    QCOMPARE(TextAt(g, 1, 2), first);

    // Distances to km and back; the rates through their six units.
    ToggleHeaderUnit(g, 5, -1, 1);
    sheet.view->OnDraw();
    QCOMPARE(TextAt(g, 7, 2), std::string("149597870.660"));
    ToggleHeaderUnit(g, 5, -1, 1);
    const std::string rate = TextAt(g, 6, -1);
    for (int i = 0; i < 6; ++i)
        ToggleHeaderUnit(g, 6, -1, 1);
    QCOMPARE(TextAt(g, 6, -1), rate);

    // Grouping and date form.
    ToggleHeaderUnit(g, 1, -1, 1);
    QCOMPARE(TextAt(g, 1, -1), std::string("By Name"));
    ToggleHeaderUnit(g, 2, -1, 1);
    QCOMPARE(TextAt(g, 2, -1), std::string("Y,M,D"));
    ToggleHeaderUnit(g, 0, -1, 1);  // "Apply": laid out now
    QVERIFY(!LayoutIsStale(g));
    QCOMPARE(RowCount(g), 16);
    QCOMPARE(TextAt(g, 0, 2), std::string("2000/01/01 12"));
    QCOMPARE(g.ephemerisResults.data, stored);
}

void WorksheetLayoutTest::unitsAreSharedAcrossSheets()
{
    TestSheet a, b;
    WriteEphemeris(*a);
    WriteEphemeris(*b);
    a.view->OnDraw();
    b.view->OnDraw();
    QCOMPARE(TextAt(*b, 7, 2), std::string("1.0000000000"));
    ToggleHeaderUnit(*a, 5, -1, 1);
    QCOMPARE(DistanceUnit.current, 1);
    QCOMPARE(DistanceUnit.stored, 0);  // stored only through the options page
    QVERIFY(LayoutIsStale(*b));
    b.view->OnDraw();
    QCOMPARE(TextAt(*b, 7, 2), std::string("149597870.660"));
    // A sheet started later takes the changed unit in its header.
    TestSheet c;
    WriteEphemeris(*c);
    QCOMPARE(TextAt(*c, 5, -1), std::string("d km"));
}

void WorksheetLayoutTest::topocentricHeadings()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    CoordinateForm.current = 2;
    WriteEphemeris(g);
    g.topocentric = 1;
    sheet.view->OnDraw();
    const char* expected[] = {"", "Zn", "h", "\u03C1", "Zn'", "h'", "\u03C1\u2032", "R", "V"};
    for (int c = 1; c < 9; ++c)  // column 0 holds the group label or the date
        QCOMPARE(TextAt(g, c, 1), std::string(expected[c]));
    QCOMPARE(ExtraAt(g, 3, 1), std::string("r"));
    // In rectangular form the symbol headings stay.
    CoordinateForm.current = 0;
    DisplayUnitsChanged();
    sheet.view->OnDraw();
    QCOMPARE(TextAt(g, 1, 1), std::string("\u03A7"));
    QCOMPARE(ExtraAt(g, 1, 1), std::string("X"));
    // Saved and copied headings are the plain names.
    QVERIFY(QString::fromStdString(SheetFileText(g, ',')).contains("X"));
}

namespace {

// Kind 3 or 4, three value columns, two heading rows whose first joins
// columns 1-3, two labelled groups, three dates.
void WriteJoined(WorksheetGrid& g, WorksheetKind kind)
{
    g.kind = kind;
    g.headingRowCount = 2;
    g.dateCount = 3;
    g.groupCount = 2;
    g.groupsAreBodies = 0;
    g.groupLabels = {"One", "Two"};
    g.sheetDates = Dates(3);
    g.headerDescription = {{"Joined", ""}, {" ", ""}, {" ", ""}, {"a", ""}, {"\u03BB", "l"}, {"c", ""}};
    g.headerJoins = {1, 0, 2, 0, 0, 0};
    g.textTable.columns = 3;
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 3; ++i)
            g.textTable.Append("t" + std::to_string(r) + "." + std::to_string(i));
    StartSheet(g, 4, 1);
    SetTitleLine(g, "Table", 0);
}

} // namespace

void WorksheetLayoutTest::joinedTableByName()
{
    GroupByName.current = 1;
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    WriteJoined(g, KindJoinedDateMajor);
    sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 1 + 2 * (2 + 3));
    for (int grp = 0; grp < 2; ++grp) {
        const int start = 1 + grp * 5;
        QCOMPARE(TextAt(g, 1, start), std::string("Joined"));
        QVERIFY(CellAt(g, 1, start).IsJoined());
        QCOMPARE(CellAt(g, 1, start).joinCols, 2);
        QCOMPARE(ExtraAt(g, 2, start + 1), std::string("l"));
        QCOMPARE(TextAt(g, 0, start + 1), std::string(grp == 0 ? "One" : "Two"));
        for (int d = 0; d < 3; ++d) {
            QCOMPARE(TextAt(g, 0, start + 2 + d), std::to_string(2451545 + d));
            QCOMPARE(TextAt(g, 2, start + 2 + d), "t" + std::to_string(d * 2 + grp) + ".1");
        }
    }
    // The joined heading is one padded text in the saved file.
    const QString text = QString::fromStdString(SheetFileText(g, ','));
    QVERIFY(text.contains(QRegularExpression("\\r\\n +,Joined +\\r\\n")));
}

void WorksheetLayoutTest::joinedTableByDate()
{
    GroupByName.current = 0;
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    WriteJoined(g, KindJoinedDateMajor);
    sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 1 + (2 + 2) * 3);
    for (int d = 0; d < 3; ++d) {
        const int start = 1 + d * 4;
        QCOMPARE(CellAt(g, 1, start).joinCols, 2);
        QCOMPARE(TextAt(g, 0, start + 1), std::to_string(2451545 + d));
        QCOMPARE(TextAt(g, 3, start + 1), std::string("c"));
        for (int grp = 0; grp < 2; ++grp) {
            QCOMPARE(TextAt(g, 0, start + 2 + grp), std::string(grp == 0 ? "One" : "Two"));
            QCOMPARE(TextAt(g, 3, start + 2 + grp), "t" + std::to_string(d * 2 + grp) + ".2");
        }
    }
}

void WorksheetLayoutTest::joinedBodyMajorShowsZoneTime()
{
    testing_support::TimeGlobalsGuard time;
    StationRecord paris;
    paris.gmtOffset = 60;
    testing_support::ScopedStation station(paris);
    GroupByName.current = 1;
    DateOutputType.current = 0;  // the toggles ask for TT Julian days
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    WriteJoined(g, KindJoinedBodyMajor);
    sheet.view->OnDraw();
    QCOMPARE(g.dateDisplay, 5);
    const std::vector<std::string> zone = DateColumnTexts(Dates(3), 5);
    QCOMPARE(TextAt(g, 0, 3), zone[0]);
    // TT noon is 11:58:56 UT (dT about 64 s), 12:58:56 in zone time.
    QVERIFY(QString::fromStdString(zone[0]).startsWith("2000/01/01 12:58:"));
    // Kind 4 rows are group x dates + date.
    QCOMPARE(TextAt(g, 1, 1 + 5 + 2 + 1), std::string("t4.0"));
}

void WorksheetLayoutTest::joinedTableWithoutGroups()
{
    TestSheet sheet;
    WorksheetGrid& g = *sheet;
    g.kind = KindJoinedDateMajor;
    g.headingRowCount = 1;
    g.dateCount = 3;
    g.groupCount = 0;
    g.sheetDates = Dates(3);
    g.headerDescription = {{"A", ""}, {"B", ""}, {"C", ""}};
    g.textTable.columns = 3;
    for (int i = 0; i < 7; ++i)
        g.textTable.Append("v" + std::to_string(i));
    StartSheet(g, 4, 1);
    SetTitleLine(g, "Plain", 0);
    sheet.view->OnDraw();
    QCOMPARE(RowCount(g), 1 + 1 + 3);
    QCOMPARE(TextAt(g, 0, 2), std::string("2451545"));
    QCOMPARE(TextAt(g, 1, 4), std::string("v6"));
    QCOMPARE(TextAt(g, 2, 4), std::string(""));  // padded with empty cells
    QCOMPARE(g.textTable.rows, 3);
}

void WorksheetLayoutTest::sheetsWithoutOwnDatesTakeTheDateList()
{
    const std::vector<Instant> saved = DateList;
    DateList = Dates(2);
    TestSheet sheet;
    sheet->kind = KindEphemerisEcliptic;
    StartSheet(*sheet, 9, 1);
    QCOMPARE(sheet->sheetDates.size(), std::size_t(2));
    TestSheet own;
    own->kind = KindJoinedDateMajor;
    own->sheetDates = Dates(5);
    StartSheet(*own, 4, 1);
    QCOMPARE(own->sheetDates.size(), std::size_t(5));
    DateList = saved;
}

QTEST_MAIN(WorksheetLayoutTest)
#include "worksheet_layout_qtest.moc"
