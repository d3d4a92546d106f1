// The headings of the six value columns of the ephemeris worksheets: the
// Greek symbol texts shown in the cells and the plain names that copies
// and saved files use.
#pragma once

#include <vector>

// Texts row by row, built from a static array.
struct NameTable {
    std::vector<const char*> texts;
    int rows = 0;
    int columns = 0;

    // The text at a row and column; "" outside the table.
    const char* At(int row, int column) const;
};

// Row 0 rectangular (X Y Z), row 1 ecliptic or horizon (l b r), row 2
// equator (RA d r), then the same three names primed for the rates.
// The symbol texts are Greek letters: Χ Υ Ζ, λ β ρ, ℜΑ δ ρ, primes ′.
struct ColumnNameTables {
    NameTable symbols;
    NameTable plainNames;
};
const ColumnNameTables& EphemerisColumnNames();
