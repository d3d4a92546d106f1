// The stored results of a joined table of bodies before its rows are
// computed: one group per body, the kind, the heading rows and an empty
// text table of the given width; and the blank cells of a row whose body
// has no place at its date.
#pragma once

#include "core/bodies/body_id.h"
#include "shell/worksheet/worksheet_writer.h"

#include <vector>

inline void StartBodyTable(WorksheetWriter& writer, WorksheetKind kind, const std::vector<BodyId>& bodies,
                           int dateCount, int headingRows, int columns)
{
    writer.groupsAreBodies = 1;
    writer.bodyIds = bodies;
    writer.dateCount = dateCount;
    writer.kind = kind;
    writer.headingRowCount = headingRows;
    writer.textTable.Clear();
    writer.textTable.columns = columns;
}

// The text of a cell with no value: the body has no place at the date.
inline constexpr const char* VoidCell = "    ";

inline void AppendVoidCells(TextTable& table, int count)
{
    for (int c = 0; c < count; ++c)
        table.Append(VoidCell);
}
