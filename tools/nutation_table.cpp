// Converts the IAU 2000A nutation series (the luni-solar and planetary
// terms of Mathews, Herring & Buffett 2002 as the IERS Conventions tabulate
// them) from the NumPy arrays of python3-skyfield's data/nutation.npz,
// unpacked into one folder, into the C++ columns of
// ephemlib/nutation_2000a_terms.h: one array per multiplier and per
// coefficient, padded with terms of zero amplitude to whole groups of lanes.
//
// usage: kelvane_nutation_table <folder of .npy files> <output.cpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kLuniSolarTerms = 678;
constexpr int kPlanetaryTerms = 687;
constexpr int kLanes = 8;

int Padded(int n)
{
    return (n + kLanes - 1) / kLanes * kLanes;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "kelvane_nutation_table: %s\n", what.c_str());
    std::exit(1);
}

// A two-dimensional little-endian array of NumPy's .npy format (version 1
// or 2), rows in C order, as doubles.
struct Array {
    int rows = 0, columns = 0;
    std::vector<double> values;
    double At(int row, int column) const { return values[std::size_t(row) * columns + column]; }
};

Array ReadNpy(const std::string& path, const char* expectedType, int rows, int columns)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in)
        Fail("cannot read " + path);
    if (bytes.size() < 12 || bytes.compare(0, 6, "\x93NUMPY") != 0)
        Fail(path + " is not a .npy file");
    const unsigned char major = static_cast<unsigned char>(bytes[6]);
    std::size_t headerLength = 0, dataStart = 0;
    if (major == 1) {
        headerLength = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        dataStart = 10 + headerLength;
    } else if (major == 2 || major == 3) {
        for (int k = 0; k < 4; ++k)
            headerLength |= std::size_t(static_cast<unsigned char>(bytes[8 + k])) << (8 * k);
        dataStart = 12 + headerLength;
    } else {
        Fail(path + ": unknown .npy version");
    }
    if (dataStart > bytes.size())
        Fail(path + ": header runs past the end");
    const std::string header = bytes.substr(0, dataStart);
    const std::string type = std::string("'descr': '") + expectedType + "'";
    const std::string shape = "'shape': (" + std::to_string(rows) + ", " + std::to_string(columns) + ")";
    if (header.find(type) == std::string::npos)
        Fail(path + ": not of type " + expectedType);
    if (header.find("'fortran_order': False") == std::string::npos)
        Fail(path + ": not in C order");
    if (header.find(shape) == std::string::npos)
        Fail(path + ": shape is not " + shape);
    const std::size_t count = std::size_t(rows) * columns;
    if (bytes.size() - dataStart != count * 8)
        Fail(path + ": data size does not match the shape");
    Array a;
    a.rows = rows;
    a.columns = columns;
    a.values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k)
            bits |= std::uint64_t(static_cast<unsigned char>(bytes[dataStart + 8 * i + k])) << (8 * k);
        if (std::strcmp(expectedType, "<i8") == 0) {
            std::int64_t v;
            std::memcpy(&v, &bits, 8);
            a.values[i] = static_cast<double>(v);
        } else {
            double v;
            std::memcpy(&v, &bits, 8);
            a.values[i] = v;
        }
    }
    return a;
}

void WriteColumn(std::ofstream& out, const char* name, const std::vector<double>& column)
{
    out << "alignas(64) extern const double " << name << "[" << column.size() << "] = {";
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (i % 8 == 0)
            out << "\n    ";
        char text[32];
        std::snprintf(text, sizeof text, "%.17g,", column[i]);
        out << text << (i % 8 == 7 ? "" : " ");
    }
    out << "\n};\n";
}

// Column `column` of `a`, padded with zeros.
std::vector<double> Column(const Array& a, int column, int padded)
{
    std::vector<double> c(padded, 0.0);
    for (int i = 0; i < a.rows; ++i)
        c[i] = a.At(i, column);
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        Fail("usage: kelvane_nutation_table <folder of .npy files> <output.cpp>");
    const std::string dir = argv[1];
    const Array lsMultipliers = ReadNpy(dir + "/nals_t.npy", "<i8", kLuniSolarTerms, 5);
    const Array lsLongitude =
        ReadNpy(dir + "/lunisolar_longitude_coefficients.npy", "<f8", kLuniSolarTerms, 3);
    const Array lsObliquity =
        ReadNpy(dir + "/lunisolar_obliquity_coefficients.npy", "<f8", kLuniSolarTerms, 3);
    const Array plMultipliers = ReadNpy(dir + "/napl_t.npy", "<i8", kPlanetaryTerms, 14);
    const Array plLongitude =
        ReadNpy(dir + "/nutation_coefficients_longitude.npy", "<f8", kPlanetaryTerms, 2);
    const Array plObliquity =
        ReadNpy(dir + "/nutation_coefficients_obliquity.npy", "<f8", kPlanetaryTerms, 2);

    // The planetary terms of IAU 2000A have no argument of the Sun's mean
    // anomaly: the kernel has no column for it.
    for (int i = 0; i < kPlanetaryTerms; ++i)
        if (plMultipliers.At(i, 1) != 0.0)
            Fail("a planetary term with the Sun's mean anomaly");
    // The coefficients are whole units of 0.1 microarcsecond.
    for (const Array* a : {&lsLongitude, &lsObliquity, &plLongitude, &plObliquity})
        for (double v : a->values)
            if (v != static_cast<double>(static_cast<std::int64_t>(v)))
                Fail("a coefficient that is not whole");

    std::ofstream out(argv[2]);
    out << "// Generated by kelvane_nutation_table from python3-skyfield's data/nutation.npz\n"
           "// (the IAU 2000A series as the IERS Conventions tabulate them). Do not edit.\n"
           "#include \"ephemlib/nutation_2000a_terms.h\"\n\n"
           "namespace ephemlib::nutation2000a {\n\n";
    const int ls = Padded(kLuniSolarTerms), pl = Padded(kPlanetaryTerms);
    out << "static_assert(kLuniSolarColumnLength == " << ls << " && kPlanetaryColumnLength == " << pl
        << ");\n\n";
    // Luni-solar: l, l', F, D, Om; dpsi (ps + pst t) sin + pc cos, deps
    // (ec + ect t) cos + es sin.
    const char* lsNames[] = {"kLuniSolarL", "kLuniSolarLPrime", "kLuniSolarF", "kLuniSolarD",
                             "kLuniSolarOmega"};
    for (int k = 0; k < 5; ++k)
        WriteColumn(out, lsNames[k], Column(lsMultipliers, k, ls));
    const char* lsLongitudeNames[] = {"kLuniSolarSinPsi", "kLuniSolarSinPsiRate", "kLuniSolarCosPsi"};
    const char* lsObliquityNames[] = {"kLuniSolarCosEps", "kLuniSolarCosEpsRate", "kLuniSolarSinEps"};
    for (int k = 0; k < 3; ++k)
        WriteColumn(out, lsLongitudeNames[k], Column(lsLongitude, k, ls));
    for (int k = 0; k < 3; ++k)
        WriteColumn(out, lsObliquityNames[k], Column(lsObliquity, k, ls));
    // Planetary: l, F, D, Om, Me, Ve, E, Ma, Ju, Sa, Ur, Ne, pA (the file's
    // column 1, l', is empty); dpsi sp sin + cp cos, deps se sin + ce cos.
    const char* plNames[] = {"kPlanetaryL",         "kPlanetaryF",       "kPlanetaryD",
                             "kPlanetaryOmega",     "kPlanetaryMercury", "kPlanetaryVenus",
                             "kPlanetaryEarth",     "kPlanetaryMars",    "kPlanetaryJupiter",
                             "kPlanetarySaturn",    "kPlanetaryUranus",  "kPlanetaryNeptune",
                             "kPlanetaryPrecession"};
    for (int k = 0; k < 13; ++k)
        WriteColumn(out, plNames[k], Column(plMultipliers, k == 0 ? 0 : k + 1, pl));
    WriteColumn(out, "kPlanetarySinPsi", Column(plLongitude, 0, pl));
    WriteColumn(out, "kPlanetaryCosPsi", Column(plLongitude, 1, pl));
    WriteColumn(out, "kPlanetarySinEps", Column(plObliquity, 0, pl));
    WriteColumn(out, "kPlanetaryCosEps", Column(plObliquity, 1, pl));
    out << "\n} // namespace ephemlib::nutation2000a\n";
    if (!out)
        Fail(std::string("cannot write ") + argv[2]);
    std::printf("nutation table: %d luni-solar and %d planetary terms\n", kLuniSolarTerms, kPlanetaryTerms);
    return 0;
}
