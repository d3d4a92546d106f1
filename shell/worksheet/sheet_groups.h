// What the grouped layouts share: the grouping rule and the group labels.
#pragma once

#include <string>

class WorksheetGrid;

// By name (one block per group, the dates down each block) when grouping
// by name is chosen and there is more than one date, or when there is one
// group; by date otherwise.
bool LayoutByName(int groupByName, int dateCount, int groupCount);

// The label of group g: the body's name when groups are bodies, else the
// writer's label; empty when there is none.
std::string GroupLabel(const WorksheetGrid& grid, int group);
