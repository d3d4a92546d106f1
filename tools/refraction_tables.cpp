// Writes the tables of the refraction model (ephemeris/risings/refraction_tables.h)
// from palRefro, the ray-traced refraction of Hohenkerk and Sinclair (as in
// the Explanatory Supplement to the Astronomical Almanac), of Debian's
// libstarlink-pal-dev.
//
// The base refraction is the model's at 15 C, 1013.25 hPa, 590 nm, dry air,
// latitude 45 and sea level, scaled by a factor that runs linearly in the
// zenith distance between five anchors of the program's base table
// (155.471" at 70 degrees, 312.529" at 80, 687.939" at 86, 1064.388" at 88
// and 1977.971" at 90) and the model's own values. The factor tables are
// the model's ratios to the standard conditions, with the analytic terms
// the refraction formula applies on its own (pressure over temperature, the
// dispersion term and the water-vapour polynomial) divided out; the
// temperature and water-vapour factors are relative to 40 and 70 degrees,
// where they take over from the formula's own terms.
//
// Usage: kelvane_refraction_tables <output.cpp>
#include <star/pal.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double ArcsecondsPerRadian = 206264.80624709636;

struct Conditions {
    double temperature = 15.0;  // C
    double pressure = 1013.25;  // hPa
    double wavelength = 590.0;  // nm
    double humidity = 0.0;      // relative, 0..1
    double latitude = 45.0;     // degrees
    double altitude = 0.0;      // m
};

// Refraction in arc seconds at an observed zenith distance in arc minutes.
double Model(double zm, const Conditions& c)
{
    double ref = 0.0;
    palRefro(zm / 60.0 * Pi / 180.0, c.altitude, c.temperature + 273.15, c.pressure, c.humidity,
             c.wavelength * 1e-3, c.latitude * Pi / 180.0, 0.0065, 1e-10, &ref);
    return ref * ArcsecondsPerRadian;
}

double Temperature(double t) { return 1.0 + 0.00368084 * t; }
double Dispersion(double nm)
{
    const double mu = nm * 1e-3;
    return 0.005981 / (mu * mu) + 0.98282;
}
double VapourTerm(double e) { return 1.0 - 1.52e-6 * e - 5.5e-10 * e * e; }

// The relative humidity at which the model's water-vapour pressure is e
// (Pa) at temperature t (C) and pressure p (hPa).
double HumidityFor(double e, double t, double p)
{
    const double ps = std::pow(10.0, (0.7859 + 0.03477 * t) / (1.0 + 0.00412 * t)) * (1.0 + p * (4.5e-6 + 6e-10 * t * t));
    const double pw = e / 100.0;
    // pw = rh ps / (1 - (1 - rh) ps / p), solved for rh.
    return pw * (1.0 - ps / p) / (ps - pw * ps / p);
}

std::vector<double> Steps(double first, double last, double step)
{
    std::vector<double> v;
    for (double x = first; x <= last + 1e-9; x += step)
        v.push_back(x);
    return v;
}

std::vector<double> Join(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> v;
    for (const std::vector<double>& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

void WriteArray(std::FILE* out, const char* name, const std::vector<double>& values)
{
    std::fprintf(out, "const double %s[%zu] = {", name, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(out, "%s%.9g,", i % 6 == 0 ? "\n    " : " ", values[i]);
    std::fprintf(out, "\n};\n\n");
}

// Rows along `first`, columns along `second`.
template <typename Factor>
std::vector<double> Table(const std::vector<double>& first, const std::vector<double>& second, Factor factor)
{
    std::vector<double> v;
    for (double a : first)
        for (double b : second)
            v.push_back(factor(a, b));
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    const Conditions standard;

    // The base table, shaped through the anchors.
    const double anchorZm[] = {4200, 4800, 5160, 5280, 5400};
    const double anchorR[] = {155.471, 312.529, 687.939, 1064.388, 1977.971};
    double anchorScale[5];
    for (int k = 0; k < 5; ++k)
        anchorScale[k] = anchorR[k] / Model(anchorZm[k], standard);
    std::vector<double> base;
    for (double zm : Steps(4200, 5400, 10)) {
        int k = 0;
        while (k < 3 && zm > anchorZm[k + 1])
            ++k;
        const double u = (zm - anchorZm[k]) / (anchorZm[k + 1] - anchorZm[k]);
        const double scale = anchorScale[k] + u * (anchorScale[k + 1] - anchorScale[k]);
        base.push_back(zm);
        base.push_back(Model(zm, standard) * scale);
    }

    const std::vector<double> temperatureZm =
        Join({Steps(2400, 4200, 300), Steps(4260, 4800, 60), Steps(4830, 5100, 30), {5100, 5100}, Steps(5110, 5400, 10)});
    const std::vector<double> temperatures = {-30, -10, 10, 30};
    // Below 40 degrees the formula's own temperature term stands alone: the
    // factors are taken relative to 40 degrees so that the two meet there.
    const auto temperatureRatio = [&](double zm, double t) {
        Conditions c = standard;
        c.temperature = t;
        return Model(zm, c) / Model(zm, standard) * Temperature(t) / Temperature(15.0);
    };
    const std::vector<double> temperatureFactors = Table(temperatureZm, temperatures, [&](double zm, double t) {
        return temperatureRatio(zm, t) / temperatureRatio(2400.0, t);
    });

    const std::vector<double> pressureZm = Join({Steps(0, 3600, 600), {3900}, Steps(4200, 4800, 60),
                                                 Steps(4860, 5100, 60), Steps(5130, 5220, 30), Steps(5235, 5400, 15)});
    const std::vector<double> pressures = {50000, 70000, 90000, 110000};
    const std::vector<double> pressureFactors = Table(pressureZm, pressures, [&](double zm, double p) {
        Conditions c = standard;
        c.pressure = p / 100.0;
        const double zmAtLeast = std::max(zm, 1.0);  // the ratio at the zenith is the limit of small zm
        return Model(zmAtLeast, c) / Model(zmAtLeast, standard) * 101325.0 / p;
    });

    const std::vector<double> wavelengths = Steps(400, 700, 20);
    const std::vector<double> wavelengthZm = {5100, 5280, 5400};
    const std::vector<double> wavelengthFactors = Table(wavelengths, wavelengthZm, [&](double nm, double zm) {
        Conditions c = standard;
        c.wavelength = nm;
        return Model(zm, c) / Model(zm, standard) * Dispersion(590.0) / Dispersion(nm);
    });

    // Water vapour up to 3600 Pa needs air warmer than 15 C: the ratios are
    // taken at 30 C.
    const std::vector<double> vapours = Steps(0, 3600, 200);
    const std::vector<double> vapourZm = {4200, 4800, 5100, 5280, 5400};
    // Relative to 70 degrees, where they take over from the formula's own
    // water-vapour term.
    const auto vapourRatio = [&](double e, double zm) {
        Conditions dry = standard;
        dry.temperature = 30.0;
        Conditions wet = dry;
        wet.humidity = HumidityFor(e, wet.temperature, wet.pressure);
        return Model(zm, wet) / Model(zm, dry) / VapourTerm(e);
    };
    const std::vector<double> vapourFactors = Table(vapours, vapourZm, [&](double e, double zm) {
        return vapourRatio(e, zm) / vapourRatio(e, 4200.0);
    });

    const std::vector<double> latitudes = Steps(0, 70, 10);
    const std::vector<double> latitudeZm = {4200, 4800, 4920, 5040, 5160, 5220, 5280, 5340, 5400};
    const std::vector<double> latitudeCorrections = Table(latitudes, latitudeZm, [&](double phi, double zm) {
        Conditions c = standard;
        c.latitude = phi;
        return Model(zm, c) / Model(zm, standard) - 1.0;
    });

    const std::vector<double> altitudes = Steps(0, 5000, 500);
    const std::vector<double> altitudeZm = {4800, 5100, 5280, 5400};
    const std::vector<double> altitudeFactors = Table(altitudes, altitudeZm, [&](double h, double zm) {
        Conditions c = standard;
        c.altitude = h;
        return Model(zm, c) / Model(zm, standard);
    });

    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by tools/refraction_tables from palRefro; do not edit.\n");
    std::fprintf(out, "#include \"ephemeris/risings/refraction_tables.h\"\n\n");
    WriteArray(out, "RefractionBase", base);
    WriteArray(out, "RefractionTemperatureZenithAxis", temperatureZm);
    WriteArray(out, "RefractionTemperatureAxis", temperatures);
    WriteArray(out, "RefractionTemperatureFactors", temperatureFactors);
    WriteArray(out, "RefractionPressureZenithAxis", pressureZm);
    WriteArray(out, "RefractionPressureAxis", pressures);
    WriteArray(out, "RefractionPressureFactors", pressureFactors);
    WriteArray(out, "RefractionWavelengthAxis", wavelengths);
    WriteArray(out, "RefractionWavelengthZenithAxis", wavelengthZm);
    WriteArray(out, "RefractionWavelengthFactors", wavelengthFactors);
    WriteArray(out, "RefractionVapourAxis", vapours);
    WriteArray(out, "RefractionVapourZenithAxis", vapourZm);
    WriteArray(out, "RefractionVapourFactors", vapourFactors);
    WriteArray(out, "RefractionLatitudeAxis", latitudes);
    WriteArray(out, "RefractionLatitudeZenithAxis", latitudeZm);
    WriteArray(out, "RefractionLatitudeCorrections", latitudeCorrections);
    WriteArray(out, "RefractionAltitudeAxis", altitudes);
    WriteArray(out, "RefractionAltitudeZenithAxis", altitudeZm);
    WriteArray(out, "RefractionAltitudeFactors", altitudeFactors);
    return std::fclose(out) == 0 ? 0 : 1;
}
