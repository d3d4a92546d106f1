#include "shell/worksheet_print_settings.h"

WorksheetPrintSettings WorksheetPrint;
