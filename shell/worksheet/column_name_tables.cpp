#include "shell/worksheet/column_name_tables.h"

namespace {

// UTF-8: Χ U+03A7, Υ U+03A5, Ζ U+0396, λ U+03BB, β U+03B2, ρ U+03C1,
// δ U+03B4, ℜ U+211C, Α U+0391, ′ U+2032.
const char* const SymbolTexts[] = {
    "\u03A7", "\u03A5", "\u0396", "\u03A7\u2032", "\u03A5\u2032", "\u0396\u2032",
    "\u03BB", "\u03B2", "\u03C1", "\u03BB\u2032", "\u03B2\u2032", "\u03C1\u2032",
    "\u211C\u0391", "\u03B4", "\u03C1", "\u211C\u0391\u2032", "\u03B4\u2032", "\u03C1\u2032",
};

const char* const PlainNames[] = {
    "X", "Y", "Z", "X'", "Y'", "Z'",
    "l", "b", "r", "l'", "b'", "r'",
    "RA", "d", "r", "RA'", "d'", "r'",
};

NameTable MakeTable(const char* const* texts)
{
    NameTable table;
    table.texts.assign(texts, texts + 18);
    table.rows = 3;
    table.columns = 6;
    return table;
}

} // namespace

const char* NameTable::At(int row, int column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return "";
    return texts[static_cast<std::size_t>(row * columns + column)];
}

const ColumnNameTables& EphemerisColumnNames()
{
    static const ColumnNameTables tables{MakeTable(SymbolTexts), MakeTable(PlainNames)};
    return tables;
}
