#include "shell/worksheet/text_table.h"

void TextTable::Clear()
{
    cells.clear();
    rows = 0;
    columns = 0;
}

void TextTable::Assign(const TextTable& other)
{
    cells = other.cells;
    rows = other.rows;
    columns = other.columns;
}

void TextTable::Append(std::string text)
{
    cells.push_back(std::move(text));
}

void TextTable::PadToWholeRows()
{
    if (columns <= 0) {
        rows = 0;
        return;
    }
    const auto perRow = static_cast<std::size_t>(columns);
    std::size_t whole = cells.size() / perRow;
    if (cells.size() % perRow != 0) {
        ++whole;
        cells.resize(whole * perRow);
    }
    rows = static_cast<int>(whole);
}

bool TextTable::SetColumns(int count)
{
    const int size = static_cast<int>(cells.size());
    if (count > 0 && size % count == 0) {
        columns = count;
        rows = size / count;
        return false;
    }
    columns = size;
    rows = size > 0 ? 1 : 0;
    return true;
}

const std::string& TextTable::At(int row, int column) const
{
    static const std::string empty;
    if (row < 0 || column < 0 || column >= columns)
        return empty;
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)
                              + static_cast<std::size_t>(column);
    return index < cells.size() ? cells[index] : empty;
}
