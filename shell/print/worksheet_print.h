// Printing a worksheet: the whole sheet paginated at the shared scale, the
// "Print Grid" dialog, then the pages chosen on the printer or in the
// preview.
#pragma once

class CellGrid;
class QPrinter;
class QWidget;

// The pages of the whole sheet at the shared scale on the printer.
int PaginateWorksheet(CellGrid& grid, QPrinter& printer);
// Draws pages from .. to (1-based) of the last pagination, one printer page
// each; false when the printer could not be started.
[[nodiscard]] bool PrintWorksheetPages(CellGrid& grid, QPrinter& printer, int from, int to);
// The print command of a worksheet view.
void PrintWorksheet(CellGrid& grid, QWidget* parent);
