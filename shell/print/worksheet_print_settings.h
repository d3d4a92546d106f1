// The print settings every worksheet shares for the whole run.
#pragma once

struct WorksheetPrintSettings {
    int fromPage = 0;
    int toPage = 0;
    int pageCount = 0;    // of the last pagination
    int rangeChoice = 0;  // 0 all pages, 1 pages from - to
    int printScale = 0;   // percent; 0 fits the sheet to the page width
    bool initialised = false;
};

extern WorksheetPrintSettings WorksheetPrint;
