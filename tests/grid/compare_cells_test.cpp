/*
 * Checks DefaultCompareCells against a table of cell pairs, flags and expected results. Each row
 * builds its two cells with Make, passes nullptr for an absent one, and prints the row's texts and
 * flags when the result differs.
 */
#include "grid/cell_properties.h"
#include "grid/compare_cells.h"

#include <gtest/gtest.h>

namespace {

struct CompareCase {
    const char* a;  // nullptr: absent cell; "~": a cell without text
    short aType;
    const char* b;
    short bType;
    int flags;
    int expected;
};

// "~" gives a default cell with neither text nor data type, so that row's type is ignored. The
// text must not be null; the loop only calls Make for present cells.
CellProperties Make(const char* text, short type)
{
    CellProperties cell;
    if (std::string(text) != "~") {
        cell.SetTextProperty(text);
        cell.dataType = type;
    }
    return cell;
}

TEST(CompareCells, Table)
{
    // With type 1, "10" sorts before "9" as text unless SortNumeric is set. CellDataNumber cells
    // compare by value, so "2.50" equals "2.5".
    const CompareCase cases[] = {
        {nullptr, 1, nullptr, 1, 0, 0},
        {nullptr, 1, "a", 1, 0, -1},
        {"a", 1, nullptr, 1, 0, 1},
        {nullptr, 1, "a", 1, SortDescending, 1},
        {"~", 1, "a", 1, 0, -1},
        {"~", 1, "~", 1, 0, 0},
        {"a", 1, "~", 1, 0, 1},
        {"a", 1, "b", 1, 0, -1},
        {"a", 1, "b", 1, SortDescending, 1},
        {"b", 1, "b", 1, 0, 0},
        {"10", 1, "9", 1, 0, -1},
        {"10", 1, "9", 1, SortNumeric, 1},
        {"10", CellDataNumber, "9", CellDataNumber, 0, 1},
        {"1", CellDataBool, "0", CellDataBool, 0, 1},
        {"3", 5, "20", 5, 0, -1},
        {"2.50", CellDataNumber, "2.5", CellDataNumber, 0, 0},
        {"x", 1, "-1", 1, SortNumeric, 1},
        // Mixed kinds: numbers first whichever cell comes first.
        {"10", CellDataNumber, "9", 1, 0, -1},
        {"9", 1, "10", CellDataNumber, 0, 1},
        {"10", CellDataNumber, "9", 1, SortDescending, 1},
    };
    for (const CompareCase& c : cases) {
        CellProperties a = c.a ? Make(c.a, c.aType) : CellProperties();
        CellProperties b = c.b ? Make(c.b, c.bType) : CellProperties();
        EXPECT_EQ(DefaultCompareCells(c.a ? &a : nullptr, c.b ? &b : nullptr, c.flags), c.expected)
            << (c.a ? c.a : "null") << " vs " << (c.b ? c.b : "null") << " flags " << c.flags;
    }
}

} // namespace
