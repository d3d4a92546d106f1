// A theory's coefficient table rearranged in column order for the series
// kernels, built once per table.
#pragma once

#include "ephemlib/analytic/series_kernel.h"
#include "ephemlib/analytic/series_table.h"

#include <vector>

namespace ephemlib::analytic {

class SeriesColumns {
public:
    // `table` of width 3 (VSOP87) or 6 (ELP/MPP02); it must outlive this.
    explicit SeriesColumns(const SeriesTable& table);
    SeriesColumns(const SeriesColumns&) = delete;
    SeriesColumns& operator=(const SeriesColumns&) = delete;

    const SeriesTable& table() const { return table_; }
    int Powers(int coordinate) const { return table_.coordinate[coordinate].powers; }
    // The terms of power `power` of `coordinate`, for a table of width 3.
    CosineColumns Cosines(int coordinate, int power) const;
    // The same for a table of width 6.
    SineColumns Sines(int coordinate, int power) const;

private:
    // Width 3: a, b, c, a c; width 6: a, f0 .. f4.
    struct Block {
        std::vector<double> column[6];
        int count = 0;
    };
    const SeriesTable& table_;
    Block blocks_[3][6];
};

// The full series of VSOP87 planet 1..8 and of ELP/MPP02, built on first use.
const SeriesColumns& Vsop87Columns(int planet);
const SeriesColumns& ElpMpp02Columns();

// Value and derivative (per unit of t) of one coordinate: the sum over the
// powers k of t^k times the power's series. The derivative only when
// `rate` is given.
void EvaluateColumnsCoordinate(const SeriesColumns& columns, int coordinate, double t, double& value, double* rate);

} // namespace ephemlib::analytic
