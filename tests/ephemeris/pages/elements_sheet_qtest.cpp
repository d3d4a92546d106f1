// Two elements worksheets open in the main window: a click on the "<<>>"
// line of each switches between its own two tables, never the other
// sheet's.
#include "ephemeris/positions/elements_sheet.h"
#include "ephemeris/positions/elements_sheet_texts.h"
#include "ephemeris/positions/osculating_elements.h"

#include "shell/worksheet/worksheet_clicks.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_writing.h"

#include "core/time/julian_day.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/worksheet_support.h"

#include <QTest>

#include <memory>

namespace {

WorksheetGrid& ElementsSheetOf(BodyId id, std::string& runTitle)
{
    CKelvaneDoc* doc = NewWorksheet();
    ElementsSheetRequest request;
    request.dates = {InstantFromJD(TimeScaleTT, 2451545.0)};
    request.bodies = {id};
    if (WriteElementsSheet(*doc->worksheet, request, runTitle))
        qFatal("no elements sheet");
    RelayoutSheet(*doc->worksheet);
    return *doc->worksheet;
}

ElementsRowTexts RowOf(BodyId id)
{
    OrbitalElements el;
    double v[6];
    if (ElementVector(2451545.0, &el, id, v, "O000"))
        qFatal("no elements");
    return FormatElementsRow(id, el, v);
}

}  // namespace

class ElementsSheetTest : public QObject {
    Q_OBJECT
private slots:
    void twoOpenSheetsKeepTheirOwnTables()
    {
        test_app::AppTestFolders folders;
        std::unique_ptr<KelvaneApp> app = StartMainWindow();
        QVERIFY(app);
        QVERIFY(QTest::qWaitForWindowExposed(app->mainFrame()));

        std::string marsTitle, jupiterTitle;
        WorksheetGrid& mars = ElementsSheetOf(MarsId, marsTitle);
        WorksheetGrid& jupiter = ElementsSheetOf(JupiterId, jupiterTitle);
        QCOMPARE(marsTitle, std::string("Mars Osculating Orbital Elements (J2000)"));
        const ElementsRowTexts marsRow = RowOf(MarsId);
        const ElementsRowTexts jupiterRow = RowOf(JupiterId);
        QCOMPARE(TextAt(mars, 0, 2), std::string("<<>>        (EMB = Earth-Moon Barycenter)"));
        QCOMPARE(TextAt(mars, 1, 4), marsRow.classical[0]);
        QCOMPARE(TextAt(jupiter, 1, 4), jupiterRow.classical[0]);

        // The sheet written first switches to its own equinoctial elements.
        CellClicked(mars, 0, 2, 1, Qt::NoModifier);
        QCOMPARE(mars.elementsTableShown, 1);
        QCOMPARE(ExtraAt(mars, 1, 3), std::string("L"));
        for (int col = 1; col <= 7; ++col)
            QCOMPARE(TextAt(mars, col, 4), marsRow.equinoctial[col - 1]);
        QCOMPARE(TextAt(jupiter, 1, 4), jupiterRow.classical[0]);

        CellClicked(jupiter, 0, 2, 1, Qt::NoModifier);
        QCOMPARE(TextAt(jupiter, 3, 4), jupiterRow.equinoctial[2]);
        CellClicked(mars, 0, 2, 1, Qt::NoModifier);
        for (int col = 1; col <= 7; ++col)
            QCOMPARE(TextAt(mars, col, 4), marsRow.classical[col - 1]);
        QCOMPARE(TextAt(jupiter, 3, 4), jupiterRow.equinoctial[2]);

        EndMainWindow(app);
    }
};

QTEST_MAIN(ElementsSheetTest)
#include "elements_sheet_qtest.moc"
