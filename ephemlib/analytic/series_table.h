// Coefficient tables of the analytic theories (VSOP87, ELP/MPP02), generated
// at build time from the theories' published data by tools/theory_tables.
#pragma once

#include <vector>

namespace ephemlib::analytic {

// The terms multiplying one power of time: `count` rows of the table's
// width, one after the other.
struct PowerSeries {
    const double* rows;
    int count;
};

// One coordinate: the series for the powers 0 .. powers-1 of time.
struct CoordinateSeries {
    PowerSeries byPower[6];
    int powers;
};

// The three coordinates (longitude, latitude, distance) of one body.
// VSOP87 rows are (A, B, C) for A cos(B + C t), t in Julian millennia;
// ELP/MPP02 rows are (A, f0, f1, f2, f3, f4) for A sin(f0 + f1 T + ... +
// f4 T^4), T in Julian centuries. `extra` holds the ELP mean longitude
// polynomial W1 (absent for VSOP87).
struct SeriesTable {
    int width;
    CoordinateSeries coordinate[3];
    const double* extra;
    int extraCount;
};

// A copy of a table without the terms whose amplitude is below a bound, for
// callers that need many evaluations at a lower precision.
class TruncatedSeries {
public:
    TruncatedSeries(const SeriesTable& full, double minimumAmplitude);
    TruncatedSeries(const TruncatedSeries&) = delete;
    TruncatedSeries& operator=(const TruncatedSeries&) = delete;
    const SeriesTable& table() const { return table_; }

private:
    std::vector<double> rows_[3][6];
    SeriesTable table_;
};

extern const SeriesTable kVsop87BMercury;
extern const SeriesTable kVsop87BVenus;
extern const SeriesTable kVsop87BEarth;
extern const SeriesTable kVsop87BMars;
extern const SeriesTable kVsop87BJupiter;
extern const SeriesTable kVsop87BSaturn;
extern const SeriesTable kVsop87BUranus;
extern const SeriesTable kVsop87BNeptune;
extern const SeriesTable kElpMpp02De405;

} // namespace ephemlib::analytic
