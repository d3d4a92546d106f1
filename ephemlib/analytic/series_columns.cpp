#include "ephemlib/analytic/series_columns.h"

namespace ephemlib::analytic {

namespace {

int Padded(int count)
{
    return (count + kSeriesLanes - 1) / kSeriesLanes * kSeriesLanes;
}

} // namespace

SeriesColumns::SeriesColumns(const SeriesTable& table) : table_(table)
{
    const int columns = table.width == 3 ? 4 : 6;
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < table.coordinate[c].powers; ++k) {
            const PowerSeries& s = table.coordinate[c].byPower[k];
            Block& block = blocks_[c][k];
            block.count = Padded(s.count);
            // Padding terms have zero amplitude and phase: they add nothing.
            for (int j = 0; j < columns; ++j) block.column[j].assign(static_cast<std::size_t>(block.count), 0.0);
            for (int i = 0; i < s.count; ++i) {
                const double* row = s.rows + table.width * i;
                if (table.width == 3) {
                    block.column[0][i] = row[0];
                    block.column[1][i] = row[1];
                    block.column[2][i] = row[2];
                    block.column[3][i] = row[0] * row[2];
                } else {
                    for (int j = 0; j < 6; ++j) block.column[j][i] = row[j];
                }
            }
        }
    }
}

CosineColumns SeriesColumns::Cosines(int coordinate, int power) const
{
    const Block& b = blocks_[coordinate][power];
    return {b.column[0].data(), b.column[1].data(), b.column[2].data(), b.column[3].data(), b.count};
}

SineColumns SeriesColumns::Sines(int coordinate, int power) const
{
    const Block& b = blocks_[coordinate][power];
    return {b.column[0].data(),
            {b.column[1].data(), b.column[2].data(), b.column[3].data(), b.column[4].data(), b.column[5].data()},
            b.count};
}

const SeriesColumns& Vsop87Columns(int planet)
{
    static const SeriesColumns planets[8] = {
        SeriesColumns(kVsop87BMercury), SeriesColumns(kVsop87BVenus),
        SeriesColumns(kVsop87BEarth),   SeriesColumns(kVsop87BMars),
        SeriesColumns(kVsop87BJupiter), SeriesColumns(kVsop87BSaturn),
        SeriesColumns(kVsop87BUranus),  SeriesColumns(kVsop87BNeptune),
    };
    return planets[planet - 1];
}

const SeriesColumns& ElpMpp02Columns()
{
    static const SeriesColumns moon(kElpMpp02De405);
    return moon;
}

void EvaluateColumnsCoordinate(const SeriesColumns& columns, int coordinate, double t, double& value, double* rate)
{
    const bool cosines = columns.table().width == 3;
    value = 0.0;
    double valueRate = 0.0;
    double tPower = 1.0;      // t^k
    double tPowerBelow = 0.0; // k t^(k-1)
    for (int k = 0; k < columns.Powers(coordinate); ++k) {
        double sum = 0.0, sumRate = 0.0;
        double* sumRateOut = rate ? &sumRate : nullptr;
        if (cosines)
            SumCosineColumns(columns.Cosines(coordinate, k), t, sum, sumRateOut);
        else
            SumSineColumns(columns.Sines(coordinate, k), t, sum, sumRateOut);
        value += tPower * sum;
        valueRate += tPowerBelow * sum + tPower * sumRate;
        tPowerBelow = (k + 1) * tPower;
        tPower *= t;
    }
    if (rate) *rate = valueRate;
}

} // namespace ephemlib::analytic
