#include "shell/print/worksheet_print.h"

#include "shell/frame/run_progress.h"
#include "shell/frame/wait_cursor.h"
#include "shell/print/print_grid_dialog.h"
#include "shell/print/worksheet_print_settings.h"

#include "grid/cell_grid.h"
#include "grid/grid_sheet_state.h"

#include "platform/print_service.h"
#include "platform/printed_file.h"
#include "platform/user_prompt.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

int PaginateWorksheet(CellGrid& grid, QPrinter& printer)
{
    GridSheetState* sheet = grid.currentSheet;
    if (!sheet || sheet->columnCount <= 0 || sheet->rowCount <= 0)
        return 0;
    return grid.printer->Paginate(&printer, 0, 0, sheet->columnCount - 1, sheet->rowCount - 1,
                                  WorksheetPrint.printScale);
}

bool PrintWorksheetPages(CellGrid& grid, QPrinter& printer, int from, int to)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        Prompt().inform(QStringLiteral("The printer could not be started."));
        return false;
    }
    // Many pages take seconds: the wait cursor, and the progress once the
    // run is long.
    WaitCursor waiting;
    RunProgress progress(grid.window(), QStringLiteral("Printing the worksheet ..."));
    for (int page = from; page <= to; ++page) {
        if (page > from)
            printer.newPage();
        grid.printer->PrintPage(page, painter);
        progress.Step(page - from + 1, to - from + 1);
    }
    return EndPrintedPages(painter);
}

void PrintWorksheet(CellGrid& grid, QWidget* parent)
{
    QPrinter& printer = Printing().printer();
    WorksheetPrint.pageCount = PaginateWorksheet(grid, printer);
    if (!WorksheetPrint.initialised) {
        WorksheetPrint.rangeChoice = 0;
        WorksheetPrint.fromPage = 1;
        WorksheetPrint.toPage = WorksheetPrint.pageCount;
        WorksheetPrint.initialised = true;
    }
    PrintGridDialog dialog(*grid.printer, [&grid, &printer](int) {
        return PaginateWorksheet(grid, printer);
    }, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WorksheetPrint.pageCount = dialog.pageCount();
    WorksheetPrint.rangeChoice = dialog.rangeChoice();
    WorksheetPrint.fromPage = dialog.rangeChoice() == 1 ? dialog.fromPage() : 1;
    WorksheetPrint.toPage = dialog.rangeChoice() == 1 ? dialog.toPage() : WorksheetPrint.pageCount;
    const int count = WorksheetPrint.pageCount;
    if (count <= 0)
        return;
    if (dialog.choice == PrintGridDialog::PreviewChoice) {
        Printing().preview(parent, [&grid](QPrinter* target) {
            const int pages = PaginateWorksheet(grid, *target);
            if (pages > 0)
                (void)PrintWorksheetPages(grid, *target, 1, pages);
        });
        return;
    }
    int from = std::clamp(WorksheetPrint.fromPage, 1, count);
    int to = std::clamp(WorksheetPrint.toPage, from, count);
    if (!Printing().askPrint(parent, count, from, to))
        return;
    // The print dialog may have changed the printer or the paper: the pages
    // are those of a new pagination.
    const int pages = PaginateWorksheet(grid, printer);
    if (pages <= 0)
        return;
    WorksheetPrint.pageCount = pages;
    from = std::clamp(from, 1, pages);
    to = std::clamp(to, from, pages);
    (void)PrintReplacingFile(printer, [&grid, from, to](QPrinter& target) {
        return PrintWorksheetPages(grid, target, from, to);
    });
}
