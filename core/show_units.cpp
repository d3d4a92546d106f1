#include "core/show_units.h"

bool ShowUnitsFlag = true;
