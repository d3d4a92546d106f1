#include "shell/worksheet/sheet_groups.h"

#include "core/bodies/body_name.h"
#include "shell/worksheet/worksheet_grid.h"

bool LayoutByName(int groupByName, int dateCount, int groupCount)
{
    return (groupByName && dateCount > 1) || groupCount == 1;
}

std::string GroupLabel(const WorksheetGrid& grid, int group)
{
    if (group < 0)
        return {};
    const auto g = static_cast<std::size_t>(group);
    if (grid.groupsAreBodies)
        return g < grid.bodyIds.size() ? BodyName(grid.bodyIds[g]) : std::string();
    return g < grid.groupLabels.size() ? grid.groupLabels[g] : std::string();
}
