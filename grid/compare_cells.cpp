#include "grid/compare_cells.h"

#include "grid/cell_properties.h"
#include "grid/number_text.h"

namespace {

bool ComparesAsNumber(const CellProperties& cell)
{
    const int type = cell.Has(CellHasDataType) ? static_cast<int>(cell.dataType) : 1;
    return type == 2 || type == 3 || type == 5;
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

} // namespace

int DefaultCompareCells(const CellProperties* a, const CellProperties* b, int sortFlags)
{
    if (sortFlags & SortDescending) {
        const CellProperties* t = a;
        a = b;
        b = t;
    }
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    const bool aText = a->Has(CellHasText);
    const bool bText = b->Has(CellHasText);
    if (!aText)
        return bText ? -1 : 0;
    if (!bText)
        return 1;
    bool numeric = (sortFlags & SortNumeric) != 0;
    if (!numeric) {
        const bool aNumber = ComparesAsNumber(*a);
        const bool bNumber = ComparesAsNumber(*b);
        if (aNumber != bNumber)
            return aNumber ? -1 : 1;
        numeric = aNumber;
    }
    if (numeric) {
        const double x = grid::LeadingDouble(a->text);
        const double y = grid::LeadingDouble(b->text);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return Sign(QString::compare(a->text, b->text, Qt::CaseSensitive));
}
