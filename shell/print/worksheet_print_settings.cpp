#include "shell/print/worksheet_print_settings.h"

WorksheetPrintSettings WorksheetPrint;
