// JPLopen, JPLeph and blockJPL over the one JPL file the library has open.
#include "ephemlib/ephemlib.h"
#include "ephemlib/impl.h"
#include "ephemlib/jpl_file.h"

#include <algorithm>

namespace ephemlib::impl {

namespace {

JplFile& OpenFile()
{
    static JplFile file;
    return file;
}

bool ValidDate(const std::vector<double>& d) { return d.size() >= 2; }

// State relative to the solar-system barycentre (km, km/day) of a JPL body
// number: 1..9 planets (3 the Earth), 10 the Moon, 11 the Sun, 12 the
// barycentre, 13 the Earth-Moon barycentre.
bool BarycentricState(JplFile& file, int body, double jd0, double jd1, double st[6])
{
    std::fill(st, st + 6, 0.0);
    if (body == 12)
        return true;
    if (body == 3 || body == 10) {
        double emb[6], moon[6];
        if (!file.SeriesState(JplSeries::EarthMoonBarycentre, jd0, jd1, emb) ||
            !file.SeriesState(JplSeries::GeocentricMoon, jd0, jd1, moon))
            return false;
        const double ratio = file.EarthMoonMassRatio();
        const double factor = body == 3 ? -1.0 / (1.0 + ratio) : ratio / (1.0 + ratio);
        for (int k = 0; k < 6; ++k)
            st[k] = emb[k] + factor * moon[k];
        return true;
    }
    JplSeries series;
    if (body >= 1 && body <= 9)
        series = static_cast<JplSeries>(body - 1);  // 3 is handled above
    else if (body == 11)
        series = JplSeries::Sun;
    else if (body == 13)
        series = JplSeries::EarthMoonBarycentre;
    else
        return false;
    return file.SeriesState(series, jd0, jd1, st);
}

} // namespace

bool JPLopen(const std::string& path)
{
    return !OpenFile().Open(path);
}

bool JPLspan(double& firstJd, double& lastJd)
{
    const JplFile& file = OpenFile();
    firstJd = file.IsOpen() ? file.FirstJd() : 0.0;
    lastJd = file.IsOpen() ? file.LastJd() : 0.0;
    return !file.IsOpen();
}

bool JPLeph(std::vector<double>& d, int target, int centre, double st[6])
{
    std::fill(st, st + 6, 0.0);
    JplFile& file = OpenFile();
    if (!file.IsOpen() || !ValidDate(d))
        return true;
    double result[6];
    // The Moon about the Earth straight from its own series: no loss of
    // precision through the barycentre.
    if ((target == 10 && centre == 3) || (target == 3 && centre == 10)) {
        if (!file.SeriesState(JplSeries::GeocentricMoon, d[0], d[1], result))
            return true;
        if (target == 3)
            for (double& v : result) v = -v;
    } else {
        double t[6], c[6];
        if (!BarycentricState(file, target, d[0], d[1], t) ||
            !BarycentricState(file, centre, d[0], d[1], c))
            return true;
        for (int k = 0; k < 6; ++k)
            result[k] = t[k] - c[k];
    }
    const double au = file.AuKm();
    for (int k = 0; k < 6; ++k)
        st[k] = result[k] / au;
    return false;
}

bool blockJPL(std::vector<double>& d, double positions[][3])
{
    static constexpr int kBodies[JplPerturberCount] = {11, 1, 2, 13, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < JplPerturberCount; ++i)
        std::fill(positions[i], positions[i] + 3, 0.0);
    JplFile& file = OpenFile();
    if (!file.IsOpen() || !ValidDate(d))
        return true;
    const double au = file.AuKm();
    for (int i = 0; i < JplPerturberCount; ++i) {
        double st[6];
        if (!BarycentricState(file, kBodies[i], d[0], d[1], st)) {
            for (int j = 0; j < JplPerturberCount; ++j)
                std::fill(positions[j], positions[j] + 3, 0.0);
            return true;
        }
        for (int k = 0; k < 3; ++k)
            positions[i][k] = st[k] / au;
    }
    return false;
}

} // namespace ephemlib::impl
