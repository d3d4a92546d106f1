#pragma once
// The default comparison of two cells in a sort.

class CellProperties;

enum SortFlags {
    SortDescending = 0x2,
    SortNumeric = 0x4,
    SortKeepLastRow = 0x8,
};

// -1, 0 or 1. Either cell may be absent. Sort flags: 0x2 descending,
// 0x4 compare every cell as a number.
//
// The order is total, so that a sort always ends: absent cells come first,
// then cells without a text, then (unless 0x4 is given) numeric cells
// (data types 2, 3 and 5) by value, then text cells by text; a numeric cell
// always comes before a text cell whichever is compared first.
int DefaultCompareCells(const CellProperties* a, const CellProperties* b, int sortFlags);
