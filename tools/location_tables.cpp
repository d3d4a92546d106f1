// Converts GeoNames' city lists and IRAF's observatory database into the
// built-in place tables of the "2-Where" page (shell/stations/location_tables.h).
//
//   kelvane_location_tables cities15000.txt countryInfo.txt admin1Codes.txt obsdb.dat out.cpp
//
// Cities: the capitals, the capitals of first-order divisions and every
// place of 50,000 people or more, under seven top-level entries: the
// continents, with the United States by state ("USA") and France by region
// and overseas department ("France"). Countries carry the spelling of the
// page's country rules where those have one. Coordinates are rounded to the
// arc-minute, names cut to 31 characters.
//
// Observatories: by country, the country, the place and the zone of the
// nearest GeoNames city, coordinates to a tenth of an arc-minute (east
// positive), altitude in metres.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

std::vector<std::string> ReadLines(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The first `count` characters, padded with blanks to `count`.
std::string Fit(const std::string& s, size_t count)
{
    std::string out;
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) {
            if (n == count)
                break;
            ++n;
        }
        out += s[i];
    }
    out.append(count - n, ' ');
    return out;
}

// GeoNames' country names in the spelling of the page's country rules.
std::string RuleSpelling(const std::string& name)
{
    static const std::map<std::string, std::string> names = {
        {"United Kingdom", "United-Kingdom"}, {"Switzerland", "Switzlerdand"},
        {"Lithuania", "Lituania"}, {"Romania", "Roumanie"}, {"Czechia", "Czech Republic"},
        {"Croatia", "Croatia, Republic of"}, {"Belarus", "Biélorussie"},
        {"Vatican", "Cité Du Vatican"}, {"Bosnia and Herzegovina", "Bosnie-Herzegovine"},
        {"Monaco", "Principaute De Monaco"}, {"San Marino", "Republique De St-Marin"},
        {"Serbia", "Serbie"}, {"Slovenia", "Slovenie"}, {"Macedonia", "Macedoine"},
        {"North Macedonia", "Macedoine"}, {"Bulgaria", "Bulgarie"}, {"Albania", "Albanie"},
        {"Armenia", "Armenie"}, {"Azerbaijan", "Azerbaidjan"}, {"Kyrgyzstan", "Kirghizistan"},
        {"Malta", "Malte"}, {"Moldova", "Moldavie"}, {"Uzbekistan", "Ouzbekistan"},
        {"Tajikistan", "Tadjikistan"}, {"Iceland", "Islande"}, {"Andorra", "Andorre"},
        {"The Netherlands", "Netherlands"}, {"Türkiye", "Turkey"},
    };
    const auto found = names.find(name);
    return found == names.end() ? name : found->second;
}

// France's overseas departments, listed under "France".
const std::map<std::string, std::string>& OverseasDepartments()
{
    static const std::map<std::string, std::string> departments = {
        {"GP", "Guadeloupe (971)"}, {"MQ", "Martinique (972)"}, {"GF", "Guyane (973)"},
        {"RE", "Réunion (974)"}, {"YT", "Mayotte (976)"},
    };
    return departments;
}

std::string Continent(const std::string& code)
{
    if (code == "AF")
        return "Africa";
    if (code == "NA" || code == "SA")
        return "America";
    if (code == "AS")
        return "Asia";
    if (code == "EU")
        return "Europe";
    return "Oceania";  // Oceania and Antarctica
}

// "48°51'N" (width 7) or "  2°21'E" (width 8), rounded to the arc-minute.
std::string ArcMinuteText(double value, int degreeWidth, char positive, char negative)
{
    const long minutes = std::lround(std::fabs(value) * 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%*ld\xC2\xB0%02ld'%c", degreeWidth, minutes / 60, minutes % 60,
                  value < 0 ? negative : positive);
    return text;
}

// "+  5 42.6": sign, degrees, minutes to a tenth.
std::string DecimalMinuteText(double value, int degreeWidth)
{
    const long tenths = std::lround(std::fabs(value) * 600.0);
    char text[32];
    std::snprintf(text, sizeof text, "%c%*ld %02ld.%ld", value < 0 ? '-' : '+', degreeWidth,
                  tenths / 600, (tenths % 600) / 10, tenths % 10);
    return text;
}

bool IsValidUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// The database is mostly ASCII; a line that is not UTF-8 is Latin-1.
std::string AsUtf8(const std::string& s)
{
    if (IsValidUtf8(s))
        return s;
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Literal(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

struct Entry {
    std::string text;
    int level;
    std::string zone;
};

struct City {
    std::string name;
    double latitude = 0;
    double longitude = 0;
    std::string country;  // ISO code
    std::string admin1;
    std::string zone;
    bool listed = false;  // in the city table
};

struct Country {
    std::string name;
    std::string continent;
};

// Angle of obsdb.dat: "111:36.0", "37:13:25", "70.815".
double ObsdbAngle(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    const bool negative = text.find('-') != std::string::npos;
    double parts[3] = {0, 0, 0};
    std::replace(text.begin(), text.end(), '-', ' ');
    std::replace(text.begin(), text.end(), ':', ' ');
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    for (double& part : parts) {
        if (!(in >> part))
            break;
    }
    const double value = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
    return negative ? -value : value;
}

double Distance(double lat1, double lon1, double lat2, double lon2)
{
    const double r = 3.14159265358979323846 / 180.0;
    const double a = std::sin(lat1 * r) * std::sin(lat2 * r)
        + std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon1 - lon2) * r);
    return std::acos(std::clamp(a, -1.0, 1.0));
}

void WriteTable(std::ostream& out, const char* name, const std::vector<Entry>& entries)
{
    out << "const LocationEntry " << name << "[] = {\n";
    for (const Entry& e : entries)
        out << "    {" << Literal(e.text) << ", " << e.level << ", " << Literal(e.zone) << "},\n";
    out << "};\n\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: kelvane_location_tables cities15000.txt countryInfo.txt admin1Codes.txt obsdb.dat out.cpp\n";
        return 2;
    }
    std::map<std::string, Country> countries;
    for (const std::string& line : ReadLines(argv[2])) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto f = SplitTabs(line);
        if (f.size() > 8)
            countries[f[0]] = {RuleSpelling(f[4]), Continent(f[8])};
    }
    std::map<std::string, std::string> admin1;
    for (const std::string& line : ReadLines(argv[3])) {
        const auto f = SplitTabs(line);
        if (f.size() > 1)
            admin1[f[0]] = f[1];
    }

    std::vector<City> cities;
    for (const std::string& line : ReadLines(argv[1])) {
        const auto f = SplitTabs(line);
        if (f.size() < 18)
            continue;
        City city;
        city.name = f[1];
        city.latitude = std::strtod(f[4].c_str(), nullptr);
        city.longitude = std::strtod(f[5].c_str(), nullptr);
        city.country = f[8];
        city.admin1 = f[10];
        city.zone = f[17];
        const long population = std::strtol(f[14].c_str(), nullptr, 10);
        city.listed = countries.count(city.country)
            && (population >= 50000 || f[7] == "PPLC" || f[7] == "PPLA");
        cities.push_back(city);
    }

    // Top level -> second level -> city lines.
    std::map<std::string, std::map<std::string, std::vector<Entry>>> tree;
    for (const City& city : cities) {
        if (!city.listed)
            continue;
        std::string top;
        std::string second;
        const auto overseas = OverseasDepartments().find(city.country);
        if (overseas != OverseasDepartments().end()) {
            top = "France";
            second = overseas->second;
        } else if (city.country == "US" || city.country == "FR") {
            top = city.country == "US" ? "USA" : "France";
            const auto division = admin1.find(city.country + "." + city.admin1);
            second = division == admin1.end() ? countries[city.country].name : division->second;
        } else {
            top = countries[city.country].continent;
            second = countries[city.country].name;
        }
        const std::string line = Fit(city.name, 31) + ArcMinuteText(city.latitude, 2, 'N', 'S') + " "
            + ArcMinuteText(city.longitude, 3, 'E', 'W');
        tree[top][second].push_back({line, 3, city.zone});
    }
    std::vector<Entry> cityTable;
    for (const char* top : {"Africa", "America", "USA", "Asia", "Europe", "France", "Oceania"}) {
        cityTable.push_back({top, 1, ""});
        for (auto& [second, lines] : tree[top]) {
            cityTable.push_back({second, 2, ""});
            std::sort(lines.begin(), lines.end(),
                      [](const Entry& a, const Entry& b) { return a.text < b.text; });
            cityTable.insert(cityTable.end(), lines.begin(), lines.end());
        }
    }

    // Observatories.
    struct Observatory {
        std::string name;
        double longitude = 0;  // east positive
        double latitude = 0;
        double altitude = 0;
    };
    std::vector<Observatory> observatories;
    for (const std::string& raw : ReadLines(argv[4])) {
        std::string line = AsUtf8(raw);
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return c == ' ' || c == '\t'; }), key.end());
        std::string value = line.substr(equals + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.erase(0, 1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (key == "observatory") {
            observatories.emplace_back();
        } else if (observatories.empty()) {
            continue;
        } else if (key == "name") {
            // Quoted with '"' or '\''.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
                && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            observatories.back().name = value;
        } else if (key == "longitude") {
            double west = ObsdbAngle(value);  // west positive, 0..360
            double east = -west;
            while (east <= -180.0)
                east += 360.0;
            while (east > 180.0)
                east -= 360.0;
            observatories.back().longitude = east;
        } else if (key == "latitude") {
            observatories.back().latitude = ObsdbAngle(value);
        } else if (key == "altitude") {
            observatories.back().altitude = std::strtod(value.c_str(), nullptr);
        }
    }
    std::map<std::string, std::vector<Entry>> byCountry;
    for (const Observatory& o : observatories) {
        const City* nearest = nullptr;
        double best = 1e9;
        for (const City& city : cities) {
            const double d = Distance(o.latitude, o.longitude, city.latitude, city.longitude);
            if (d < best) {
                best = d;
                nearest = &city;
            }
        }
        if (!nearest || o.name.empty())
            continue;
        const std::string country = countries.count(nearest->country) ? countries[nearest->country].name
                                                                       : nearest->country;
        char altitude[16];
        std::snprintf(altitude, sizeof altitude, "%4ld", std::lround(o.altitude));
        const std::string line = Fit(o.name, 34) + Fit(nearest->name, 32)
            + Fit(DecimalMinuteText(o.longitude, 3), 10) + Fit(DecimalMinuteText(o.latitude, 2), 9)
            + altitude;
        byCountry[country].push_back({line, 2, nearest->zone});
    }
    std::vector<Entry> observatoryTable;
    for (auto& [country, lines] : byCountry) {
        observatoryTable.push_back({country, 1, ""});
        std::sort(lines.begin(), lines.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
        observatoryTable.insert(observatoryTable.end(), lines.begin(), lines.end());
    }

    std::ofstream out(argv[5], std::ios::binary);
    out << "// Generated by tools/location_tables.cpp. Do not edit.\n"
           "// Cities: GeoNames (geonames.org), CC BY 4.0.\n"
           "// Observatories: IRAF observatory database, Copyright 1986-2014 Association of\n"
           "// Universities for Research in Astronomy Inc.; used under its permission notice\n"
           "// (see README.md). Countries, places and zones from GeoNames.\n"
           "#include \"shell/stations/location_tables.h\"\n\nnamespace {\n\n";
    WriteTable(out, "Cities", cityTable);
    WriteTable(out, "Observatories", observatoryTable);
    out << "} // namespace\n\n"
           "std::span<const LocationEntry> CityTable() { return Cities; }\n"
           "std::span<const LocationEntry> ObservatoryTable() { return Observatories; }\n";
    std::cerr << "location tables: " << cityTable.size() << " city entries, " << observatoryTable.size()
              << " observatory entries\n";
    return out ? 0 : 1;
}
