// Turns the JPL Small-Body Database elements that kstars-data ships
// (asteroids.dat) into the catalogues the program and its tests use:
//   - an "Elements" catalogue of the bodies at JD 2459800.5 (G = 0.15 where
//     the database gives none), converted by the program's own converter
//     into the default minor-planet set;
//   - the perihelion distance and period of each of those bodies, as the
//     database gives them, for the tests;
//   - an ASTORB-layout catalogue of a chosen number of lines cycling
//     through those bodies with five-digit numbers, for the benchmark.
// Usage: kelvane_asteroid_catalogues asteroids.dat elements.csv
//        reference.csv astorb.dat astorb-lines set.bin
#include "sbdb_table.h"

#include "minorplanets/conversion/catalogue_conversion.h"

#include "core/text/number_text.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* EpochMjd = "59800";
constexpr const char* EpochHeader = "JD 2459800.5";
constexpr const char* AstorbEpochDate = "20220809";
constexpr const char* DefaultSlope = "0.15";
constexpr int LargestFiveDigitNumber = 99999;

struct Body {
    int number = 0;
    std::string name;
    std::string a, e, i, node, w, M, H, G, diameter, q, period;
};

// "     1 Ceres (A801 AA)" gives 1 and "Ceres"; "       (1994 ES2)" gives 0
// and "1994 ES2".
void SplitFullName(const std::string& full, int& number, std::string& name)
{
    std::size_t pos = full.find_first_not_of(' ');
    number = 0;
    if (pos != std::string::npos && full[pos] >= '0' && full[pos] <= '9') {
        const auto [end, error] = std::from_chars(full.data() + pos, full.data() + full.size(), number);
        (void)error;
        pos = static_cast<std::size_t>(end - full.data());
    }
    std::string rest = pos == std::string::npos ? std::string() : full.substr(pos);
    const std::size_t first = rest.find_first_not_of(' ');
    rest = first == std::string::npos ? std::string() : rest.substr(first);
    if (number != 0) {
        const std::size_t designation = rest.find(" (");
        name = designation == std::string::npos ? rest : rest.substr(0, designation);
    } else {
        name = rest;
        if (name.size() >= 2 && name.front() == '(' && name.back() == ')')
            name = name.substr(1, name.size() - 2);
    }
}

bool ReadBodies(const std::string& path, std::vector<Body>& bodies)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be opened\n";
        return true;
    }
    std::stringstream text;
    text << in.rdbuf();
    SbdbTable table;
    std::string reason;
    if (ReadSbdbTable(text.str(), table, reason)) {
        std::cerr << path << ": " << reason << "\n";
        return true;
    }
    const char* names[] = {"full_name", "epoch_mjd", "a", "e", "i", "om", "w", "ma", "H", "G", "diameter", "q", "per_y"};
    std::vector<int> at;
    for (const char* name : names) {
        at.push_back(table.Field(name));
        if (at.back() < 0) {
            std::cerr << path << ": no field " << name << "\n";
            return true;
        }
    }
    const auto value = [&](const auto& row, int k) { return row[static_cast<std::size_t>(at[static_cast<std::size_t>(k)])].value_or(""); };
    for (const auto& row : table.rows) {
        if (value(row, 1) != EpochMjd)
            continue;
        Body body;
        SplitFullName(value(row, 0), body.number, body.name);
        body.a = value(row, 2);
        body.e = value(row, 3);
        body.i = value(row, 4);
        body.node = value(row, 5);
        body.w = value(row, 6);
        body.M = value(row, 7);
        body.H = value(row, 8);
        body.G = value(row, 9).empty() ? DefaultSlope : value(row, 9);
        body.diameter = value(row, 10);
        body.q = value(row, 11);
        body.period = value(row, 12);
        bodies.push_back(std::move(body));
    }
    return false;
}

bool WriteElements(const std::string& path, const std::vector<Body>& bodies)
{
    std::ofstream out(path, std::ios::binary);
    out << EpochHeader << "\n";
    for (const Body& b : bodies)
        out << b.number << ',' << b.name << ',' << b.a << ',' << b.e << ',' << b.i << ',' << b.node << ',' << b.w
            << ',' << b.M << ',' << b.H << ',' << b.G << ',' << b.diameter << "\n";
    return !out;
}

bool WriteReference(const std::string& path, const std::vector<Body>& bodies)
{
    std::ofstream out(path, std::ios::binary);
    for (const Body& b : bodies)
        out << b.number << ',' << b.name << ',' << b.q << ',' << b.period << "\n";
    return !out;
}

// The text of a number with the decimals, right-aligned in the columns
// first..last (1-based) of line; blank when the text is empty.
void PutNumber(std::string& line, int first, int last, const std::string& text, int decimals)
{
    if (text.empty())
        return;
    const std::string formatted = FixedText(std::stod(text), decimals);
    const int width = last - first + 1;
    const std::string cut = formatted.substr(0, static_cast<std::size_t>(width));
    line.replace(static_cast<std::size_t>(last) - cut.size(), cut.size(), cut);
}

bool WriteAstorb(const std::string& path, const std::vector<Body>& bodies, int lines)
{
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < lines; ++k) {
        const Body& b = bodies[static_cast<std::size_t>(k) % bodies.size()];
        std::string line(266, ' ');
        const std::string number = std::to_string(k % LargestFiveDigitNumber + 1);
        line.replace(5 - number.size(), number.size(), number);
        line.replace(6, std::min<std::size_t>(b.name.size(), 18), b.name.substr(0, 18));
        PutNumber(line, 42, 46, b.H, 2);
        PutNumber(line, 48, 52, b.G, 2);
        PutNumber(line, 59, 63, b.diameter, 1);
        line.replace(105, 8, AstorbEpochDate);
        PutNumber(line, 115, 124, b.M, 6);
        PutNumber(line, 126, 135, b.w, 6);
        PutNumber(line, 137, 146, b.node, 6);
        PutNumber(line, 148, 156, b.i, 5);
        PutNumber(line, 158, 167, b.e, 8);
        PutNumber(line, 169, 180, b.a, 8);
        out << line << "\n";
    }
    return !out;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::cerr << "usage: " << argv[0] << " asteroids.dat elements.csv reference.csv astorb.dat astorb-lines set.bin\n";
        return 2;
    }
    std::vector<Body> bodies;
    if (ReadBodies(argv[1], bodies))
        return 1;
    if (bodies.empty()) {
        std::cerr << argv[1] << ": no body at MJD " << EpochMjd << "\n";
        return 1;
    }
    if (WriteElements(argv[2], bodies) || WriteReference(argv[3], bodies) ||
        WriteAstorb(argv[4], bodies, std::stoi(argv[5]))) {
        std::cerr << "cannot write the catalogues\n";
        return 1;
    }
    ConversionOptions options;
    options.format = CatalogueFormat::Elements;
    ConversionSummary summary;
    if (ConvertCatalogue(argv[2], argv[6], options, &summary) == 0)
        return 1;
    std::cout << argv[6] << ": " << summary.converted << " bodies, " << summary.skipped << " lines skipped\n";
    return 0;
}
