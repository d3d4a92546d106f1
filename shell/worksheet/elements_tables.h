// The two tables an elements worksheet shows in turn, rebuilt by each
// elements run: the classical elements (a, e, i, Omega, omega, M, n) and
// the equinoctial ones (L, a, k, h, q, p, n), with their column headings.
#pragma once

#include "shell/worksheet/text_table.h"
#include "shell/worksheet/worksheet_grid.h"

#include <vector>

extern TextTable ClassicalElementsTable;
extern TextTable EquinoctialElementsTable;

const std::vector<HeaderCellDescription>& ClassicalElementsHeadings();
const std::vector<HeaderCellDescription>& EquinoctialElementsHeadings();
