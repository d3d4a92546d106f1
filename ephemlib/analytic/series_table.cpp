#include "ephemlib/analytic/series_table.h"

#include <cmath>

namespace ephemlib::analytic {

TruncatedSeries::TruncatedSeries(const SeriesTable& full, double minimumAmplitude) : table_(full)
{
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < full.coordinate[c].powers; ++k) {
            const PowerSeries& s = full.coordinate[c].byPower[k];
            std::vector<double>& kept = rows_[c][k];
            for (int i = 0; i < s.count; ++i) {
                const double* row = s.rows + full.width * i;
                if (std::fabs(row[0]) >= minimumAmplitude) kept.insert(kept.end(), row, row + full.width);
            }
            table_.coordinate[c].byPower[k] = {kept.empty() ? nullptr : kept.data(),
                                               static_cast<int>(kept.size() / full.width)};
        }
    }
}

} // namespace ephemlib::analytic
