// The cell texts of a joined table, row by row, as its writer produced them.
#pragma once

#include <string>
#include <vector>

struct TextTable {
    std::vector<std::string> cells;
    int rows = 0;
    int columns = 0;

    // No cells, no rows, no columns.
    void Clear();
    // Cells, rows and columns of the other table.
    void Assign(const TextTable& other);
    // Appends one cell at the end (the writers fill the table row by row).
    void Append(std::string text);
    // rows := whole rows of the cells; an incomplete last row is completed
    // with empty texts.
    void PadToWholeRows();
    // rows := cells / columns. When the cells are not a whole number of
    // rows (or columns is not positive) the table becomes one row of all its
    // cells; the result is true when the shape had to change that way.
    [[nodiscard]] bool SetColumns(int columns);
    // The cell of a row and column; an empty text outside the table.
    const std::string& At(int row, int column) const;
};
