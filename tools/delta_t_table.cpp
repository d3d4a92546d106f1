// Converts the observed dT values of astronomia's data/deltat.js (the
// "data" block: monthly values from firstYM on) into a C++ table.
//   kelvane_delta_t_table <deltat.js> <output.cpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool ReadFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The numbers between the '[' that follows `key` (searched from `from`) and
// the matching ']'.
bool ReadArray(const std::string& text, size_t from, const std::string& key, std::vector<double>& values)
{
    const size_t k = text.find(key, from);
    if (k == std::string::npos) return false;
    const size_t open = text.find('[', k);
    const size_t close = text.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return false;
    std::string body = text.substr(open + 1, close - open - 1);
    for (char& c : body)
        if (c == ',') c = ' ';
    std::istringstream in(body);
    double v = 0.0;
    while (in >> v) values.push_back(v);
    return in.eof();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvane_delta_t_table <deltat.js> <output.cpp>\n";
        return 2;
    }
    std::string text;
    if (!ReadFile(argv[1], text)) {
        std::cerr << "kelvane_delta_t_table: cannot read " << argv[1] << "\n";
        return 1;
    }
    const size_t block = text.find("data: {");
    std::vector<double> values, firstMonth;
    if (block == std::string::npos || !ReadArray(text, block, "table:", values)
        || !ReadArray(text, block, "firstYM:", firstMonth) || firstMonth.size() != 2 || values.size() < 4) {
        std::cerr << "kelvane_delta_t_table: no monthly table with firstYM in " << argv[1] << "\n";
        return 1;
    }
    std::string table;
    char buffer[64];
    for (size_t i = 0; i < values.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%.17g,%s", values[i], (i % 6 == 5) ? "\n" : " ");
        table += buffer;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << "// Generated from astronomia's data/deltat.js; do not edit.\n"
        << "#include \"ephemlib/delta_t_table.h\"\n\nnamespace ephemlib {\n\nnamespace {\n\n"
        << "const double kObservedValues[] = {\n" << table << "\n};\n\n} // namespace\n\n"
        << "const ObservedDeltaT kObservedDeltaT = {" << static_cast<int>(firstMonth[0]) << ", "
        << static_cast<int>(firstMonth[1]) << ", " << values.size() << ", kObservedValues};\n\n"
        << "} // namespace ephemlib\n";
    return out ? 0 : 1;
}
