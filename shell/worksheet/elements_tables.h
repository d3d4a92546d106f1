// The column headings of the two tables an elements worksheet shows in
// turn (each sheet keeps its own tables): the classical elements (a, e, i,
// Omega, omega, M, n) and the equinoctial ones (L, a, k, h, q, p, n).
#pragma once

#include "shell/worksheet/worksheet_writer.h"

#include <vector>

const std::vector<HeaderCellDescription>& ClassicalElementsHeadings();
const std::vector<HeaderCellDescription>& EquinoctialElementsHeadings();
