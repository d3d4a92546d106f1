#pragma once
// Prints a block of a grid's cells: Paginate measures the screen and the
// printer, chooses the scale and cuts the block into pages (column bands
// first); PrintPage draws one page through each cell's type. Headings are
// not printed.

#include <vector>

class CellGrid;
class GridSheetState;
class QPaintDevice;
class QPainter;

class GridPrinter {
public:
    struct PageRecord {
        int page = 0;
        int firstCol = 0, lastCol = 0, firstRow = 0, lastRow = 0;
    };

    std::vector<PageRecord> pages;
    int colPageCount = 0;
    int rowPageCount = 0;
    float yScale = 1.0f;  // printer pixels per screen pixel
    float xScale = 1.0f;
    int printLeft = 0, printTop = 0, printRight = 0, printBottom = 0;
    int pageWidth = 0, pageHeight = 0;
    int marginLeft = 12, marginTop = 12, marginRight = 12, marginBottom = 12;  // millimetres
    int gridLines = 1;
    CellGrid* grid = nullptr;
    GridSheetState* sheet = nullptr;
    // Screen pixels per millimetre, from the screen's logical resolution.
    double screenPixelsPerMmX = 96.0 / 25.4;
    double screenPixelsPerMmY = 96.0 / 25.4;

    // The number of pages for the block on the device (the default printer
    // when null); 0 when there is no printer or nothing to print. A scale
    // percent of 0 fits the block's width on one page.
    int Paginate(QPaintDevice* device, int firstCol, int firstRow, int lastCol, int lastRow, int scalePercent);
    // Draws one page of the last pagination; 0 (also for a page that does
    // not exist).
    int PrintPage(int pageNumber, QPainter& painter);

    // The printable width and height in millimetres for a device size.
    double PrintableWidthMm(double pageWidthMm) const { return pageWidthMm - marginLeft - marginRight; }
    double PrintableHeightMm(double pageHeightMm) const { return pageHeightMm - marginTop - marginBottom; }
};
