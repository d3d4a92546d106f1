#include "core/text/show_units.h"

bool ShowUnitsFlag = true;
