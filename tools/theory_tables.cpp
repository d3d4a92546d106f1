// Build-time converter: reads one coefficient file of the VSOP87 or
// ELP/MPP02 series in the JavaScript object form of the astronomia data
// package and writes a C++ source holding the same numbers as a
// SeriesTable (ephemlib/analytic/series_table.h).
//
//   theory_tables <input.js> <output.cpp> <symbol> <row-width>
//
// The input holds an object with the keys L, B and R, each an object of
// series by power of time ("0", "1", ...), each series an array of rows of
// <row-width> numbers; an optional key W1 holds an array of extra numbers.
// Other keys are ignored. The numbers are copied digit for digit.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A parsed node whose kind says which field is filled: text for Number and Text, items for Array,
// members for Object. A number is kept as its source text, so writeTable copies its digits
// unchanged. If a key repeats in an object, the later value replaces the earlier one.
struct Value {
    enum class Kind { Number, Text, Array, Object } kind = Kind::Number;
    std::string text;                                  // Number or Text
    std::vector<std::unique_ptr<Value>> items;         // Array
    std::map<std::string, std::unique_ptr<Value>> members; // Object
};

// A recursive-descent reader for a relaxed JSON-like form: bare or quoted names, single or double
// quotes, // line comments and trailing commas. src_ is a reference, so the string passed in must
// outlive the parser, as text does in main.
class Parser {
public:
    explicit Parser(const std::string& s) : src_(s) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Anything before the first '{' is skipped unparsed, and nothing after the closing brace is
    // checked.
    std::unique_ptr<Value> parseDocument()
    {
        std::size_t brace = src_.find('{');
        if (brace == std::string::npos) {
            fail("no object in the file");
            return nullptr;
        }
        pos_ = brace;
        return parseValue();
    }

private:
    // Only the first error is kept, with the offset where it happened, so the message points at
    // the first thing that went wrong rather than at later errors it caused.
    void fail(const std::string& what)
    {
        if (error_.empty()) error_ = what + " at offset " + std::to_string(pos_);
    }

    void skipSpace()
    {
        while (pos_ < src_.size()) {
            if (std::isspace(static_cast<unsigned char>(src_[pos_]))) {
                ++pos_;
            } else if (src_.compare(pos_, 2, "//") == 0) {
                while (pos_ < src_.size() && src_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // Consumes c only if it is the next non-space character, so a caller can test for an optional
    // token without consuming anything else.
    bool take(char c)
    {
        skipSpace();
        if (pos_ < src_.size() && src_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // A quoted name ends at the first matching quote, and a backslash is copied as it stands. A
    // bare name is letters, digits and underscores, so the key 0 in {0: [...]} reads as "0", the
    // same as "0".
    std::string parseName()
    {
        skipSpace();
        std::string name;
        // If the closing quote is missing, pos_ steps one past the end; every later read checks
        // pos_ against the size first.
        if (pos_ < src_.size() && (src_[pos_] == '"' || src_[pos_] == '\'')) {
            char quote = src_[pos_++];
            while (pos_ < src_.size() && src_[pos_] != quote) name += src_[pos_++];
            if (pos_ >= src_.size()) fail("unterminated text");
            ++pos_;
            return name;
        }
        while (pos_ < src_.size()
               && (std::isalnum(static_cast<unsigned char>(src_[pos_])) || src_[pos_] == '_'))
            name += src_[pos_++];
        if (name.empty()) fail("name expected");
        return name;
    }

    // Always returns a node, even after an error, so callers check failed() rather than testing
    // for null.
    std::unique_ptr<Value> parseValue()
    {
        auto v = std::make_unique<Value>();
        skipSpace();
        if (failed() || pos_ >= src_.size()) {
            fail("value expected");
            return v;
        }
        char c = src_[pos_];
        if (c == '{') {
            ++pos_;
            v->kind = Value::Kind::Object;
            // Testing for '}' before each key lets both {} and a trailing comma such as {a: 1,}
            // end the object. Without a comma, the next token must be '}'.
            while (!failed() && !take('}')) {
                std::string key = parseName();
                if (!take(':')) fail("':' expected");
                v->members[key] = parseValue();
                if (!take(',')) {
                    if (!take('}')) fail("'}' expected");
                    break;
                }
            }
        } else if (c == '[') {
            ++pos_;
            v->kind = Value::Kind::Array;
            // Arrays follow the same rule, so [1, 2,] holds two items.
            while (!failed() && !take(']')) {
                v->items.push_back(parseValue());
                if (!take(',')) {
                    if (!take(']')) fail("']' expected");
                    break;
                }
            }
        } else if (c == '"' || c == '\'') {
            v->kind = Value::Kind::Text;
            v->text = parseName();
        } else {
            // Scans only sign, digit, point and exponent characters. For a word such as true,
            // nothing is scanned and "number expected" is reported.
            v->kind = Value::Kind::Number;
            std::size_t start = pos_;
            while (pos_ < src_.size()
                   && (std::isdigit(static_cast<unsigned char>(src_[pos_])) || src_[pos_] == '.'
                       || src_[pos_] == '-' || src_[pos_] == '+' || src_[pos_] == 'e'
                       || src_[pos_] == 'E'))
                ++pos_;
            v->text = src_.substr(start, pos_ - start);
            if (v->text.empty()) fail("number expected");
            else checkNumber(v->text);
        }
        return v;
    }

    // std::stod must use the whole text. For "1-2" it stops after "1", so used is 1, not 3, and
    // the number is rejected. An out-of-range value throws, used becomes 0, and that also fails.
    void checkNumber(const std::string& t)
    {
        std::size_t used = 0;
        try {
            (void)std::stod(t, &used);
        } catch (...) {
            used = 0;
        }
        if (used != t.size()) fail("bad number '" + t + "'");
    }

    const std::string& src_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Only the keys "0" to "5" are looked up; higher powers are ignored.
constexpr int kMaxPowers = 6;

// Builds the arrays and the table in separate streams so that the arrays come before the table
// that names them. Nothing reaches out until every check has passed. powers is one more than the
// highest key present, so with keys "0", "1" and "3" it is 4, and slot 2 is written as {nullptr,
// 0}.
bool writeTable(const Value& root, std::ostream& out, const std::string& symbol, int width,
                const std::string& input, std::string& error)
{
    const char* coordinates[3] = {"L", "B", "R"};
    std::ostringstream arrays;
    std::ostringstream table;
    // A const object at namespace scope has internal linkage; the extern declaration before it
    // gives the definition external linkage.
    table << "extern const SeriesTable " << symbol << ";\n";
    table << "const SeriesTable " << symbol << " = {\n    " << width << ",\n    {\n";
    for (int c = 0; c < 3; ++c) {
        auto it = root.members.find(coordinates[c]);
        if (it == root.members.end() || it->second->kind != Value::Kind::Object) {
            error = std::string("no series ") + coordinates[c];
            return false;
        }
        const Value& byPower = *it->second;
        int powers = 0;
        table << "        {{";
        for (int p = 0; p < kMaxPowers; ++p) {
            auto series = byPower.members.find(std::to_string(p));
            std::size_t count = 0;
            std::string name = std::string("rows") + coordinates[c] + std::to_string(p);
            if (series != byPower.members.end()) {
                if (series->second->kind != Value::Kind::Array) {
                    error = name + " is not an array";
                    return false;
                }
                powers = p + 1;
                count = series->second->items.size();
                // An empty series emits no array and is written as nullptr, but it still counts
                // toward powers.
                if (count > 0) {
                    arrays << "const double " << name << "[] = {\n";
                    for (const auto& row : series->second->items) {
                        if (row->kind != Value::Kind::Array
                            || static_cast<int>(row->items.size()) != width) {
                            error = name + " has a row that is not " + std::to_string(width)
                                + " numbers";
                            return false;
                        }
                        arrays << "   ";
                        for (const auto& n : row->items) {
                            if (n->kind != Value::Kind::Number) {
                                error = name + " holds a non-number";
                                return false;
                            }
                            arrays << ' ' << n->text << ',';
                        }
                        arrays << '\n';
                    }
                    arrays << "};\n";
                }
            }
            // Each slot holds the array name and its row count. The count is rows, not numbers:
            // with a row width of 3, two rows give 2.
            table << (p ? ", " : "") << '{' << (count ? name : std::string("nullptr")) << ", "
                  << count << '}';
        }
        table << "}, " << powers << "},\n";
    }
    table << "    },\n";
    // Without W1, or if it is not an array or is empty, the table gets nullptr and 0.
    auto extra = root.members.find("W1");
    if (extra != root.members.end() && extra->second->kind == Value::Kind::Array
        && !extra->second->items.empty()) {
        arrays << "const double extraTerms[] = {";
        for (const auto& n : extra->second->items) {
            if (n->kind != Value::Kind::Number) {
                error = "W1 holds a non-number";
                return false;
            }
            arrays << ' ' << n->text << ',';
        }
        arrays << " };\n";
        table << "    extraTerms, " << extra->second->items.size() << ",\n";
    } else {
        table << "    nullptr, 0,\n";
    }
    table << "};\n";

    out << "// Generated at build time from " << input << " by theory_tables.\n"
        << "// Not to be edited or committed.\n"
        << "#include \"ephemlib/analytic/series_table.h\"\n\n"
        << "namespace ephemlib::analytic {\n\nnamespace {\n\n"
        << arrays.str() << "\n} // namespace\n\n"
        << table.str() << "\n} // namespace ephemlib::analytic\n";
    // Reports whether every write to out succeeded.
    return static_cast<bool>(out);
}

} // namespace

// Writes to output.tmp and renames it only after success, so a failed run does not leave partial
// text under the output name. Exit code 2 means bad arguments and 1 means a read, parse or write
// failure.
int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: theory_tables <input.js> <output.cpp> <symbol> <row-width>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "theory_tables: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // std::atoi gives 0 for text that is not a number, which the range check rejects. A leading
    // number such as "4x" reads as 4.
    int width = std::atoi(argv[4]);
    if (width < 1 || width > 16) {
        std::cerr << "theory_tables: bad row width " << argv[4] << '\n';
        return 2;
    }
    Parser parser(text);
    std::unique_ptr<Value> root = parser.parseDocument();
    // The top-level value must be an object, since writeTable looks up L, B, R and W1 in its
    // members.
    if (parser.failed() || !root || root->kind != Value::Kind::Object) {
        std::cerr << "theory_tables: " << argv[1] << ": " << parser.error() << '\n';
        return 1;
    }
    std::string output = argv[2];
    std::string temporary = output + ".tmp";
    std::string error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !writeTable(*root, out, argv[3], width, argv[1], error)) {
            std::cerr << "theory_tables: " << argv[1] << ": "
                      << (error.empty() ? "cannot write " + temporary : error) << '\n';
            // Deletes the partial temporary file so it is not left next to the output.
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "theory_tables: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}
