// Converts Natural Earth's 1:110m land (world-atlas' land-110m.json, a
// TopoJSON topology with quantised, delta-coded arcs) into the coastline
// table of the eclipse world map (ephemeris/eclipses/coastline_data.h): every ring
// of the land's polygons as one polygon of (latitude, longitude) vertices
// in whole arc-minutes.
//
//   kelvane_coastline_table land-110m.json out.cpp
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Just enough JSON for a TopoJSON file: objects, arrays, numbers, strings,
// true, false and null.
struct Json {
    enum Kind { Null, Number, String, Array, Object } kind = Null;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    const Json& operator[](const std::string& key) const
    {
        static const Json none;
        const auto it = members.find(key);
        return it == members.end() ? none : it->second;
    }
};

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    Json Parse()
    {
        Json value = Value();
        Blank();
        if (at_ != s_.size())
            Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const char* what)
    {
        std::cerr << "kelvane_coastline_table: bad JSON at " << at_ << ": " << what << "\n";
        std::exit(1);
    }
    void Blank()
    {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t'))
            ++at_;
    }
    char Peek()
    {
        Blank();
        if (at_ >= s_.size())
            Fail("unexpected end");
        return s_[at_];
    }
    void Expect(char c)
    {
        if (Peek() != c)
            Fail("unexpected character");
        ++at_;
    }
    std::string StringValue()
    {
        Expect('"');
        std::string out;
        while (at_ < s_.size() && s_[at_] != '"') {
            if (s_[at_] == '\\') {
                ++at_;
                if (at_ >= s_.size())
                    Fail("unexpected end");
            }
            out.push_back(s_[at_++]);
        }
        if (at_ >= s_.size())
            Fail("unterminated string");
        ++at_;
        return out;
    }
    Json Value()
    {
        Json v;
        const char c = Peek();
        if (c == '{') {
            ++at_;
            v.kind = Json::Object;
            if (Peek() == '}') {
                ++at_;
                return v;
            }
            for (;;) {
                std::string key = StringValue();
                Expect(':');
                v.members[key] = Value();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                Expect('}');
                return v;
            }
        }
        if (c == '[') {
            ++at_;
            v.kind = Json::Array;
            if (Peek() == ']') {
                ++at_;
                return v;
            }
            for (;;) {
                v.items.push_back(Value());
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                Expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.kind = Json::String;
            v.text = StringValue();
            return v;
        }
        for (const char* word : {"true", "false", "null"})
            if (s_.compare(at_, std::string(word).size(), word) == 0) {
                at_ += std::string(word).size();
                return v;
            }
        const char* begin = s_.c_str() + at_;
        char* end = nullptr;
        v.kind = Json::Number;
        v.number = std::strtod(begin, &end);
        if (end == begin)
            Fail("not a value");
        at_ += static_cast<std::size_t>(end - begin);
        return v;
    }

    const std::string& s_;
    std::size_t at_ = 0;
};

struct Vertex {
    int latitude;   // arc-minutes
    int longitude;  // arc-minutes
    bool operator==(const Vertex&) const = default;
};

// The arcs decoded into arc-minutes.
std::vector<std::vector<Vertex>> DecodeArcs(const Json& topology)
{
    const Json& transform = topology["transform"];
    const double sx = transform["scale"].items.at(0).number;
    const double sy = transform["scale"].items.at(1).number;
    const double tx = transform["translate"].items.at(0).number;
    const double ty = transform["translate"].items.at(1).number;
    std::vector<std::vector<Vertex>> arcs;
    for (const Json& arc : topology["arcs"].items) {
        std::vector<Vertex> points;
        double x = 0.0, y = 0.0;
        for (const Json& p : arc.items) {
            x += p.items.at(0).number;
            y += p.items.at(1).number;
            const double lon = x * sx + tx;
            const double lat = y * sy + ty;
            points.push_back({static_cast<int>(std::lround(lat * 60.0)), static_cast<int>(std::lround(lon * 60.0))});
        }
        arcs.push_back(std::move(points));
    }
    return arcs;
}

// A ring from its arc indices (~i for arc i reversed); the first point of
// each arc after the first repeats the last of the one before.
std::vector<Vertex> Ring(const Json& ring, const std::vector<std::vector<Vertex>>& arcs)
{
    std::vector<Vertex> out;
    for (const Json& index : ring.items) {
        const int i = static_cast<int>(index.number);
        const bool reversed = i < 0;
        const std::size_t a = static_cast<std::size_t>(reversed ? ~i : i);
        std::vector<Vertex> points = arcs.at(a);
        if (reversed)
            points.assign(points.rbegin(), points.rend());
        for (std::size_t k = out.empty() ? 0 : 1; k < points.size(); ++k)
            if (out.empty() || !(out.back() == points[k]))
                out.push_back(points[k]);
    }
    // The closing vertex repeats the first: the polygon closes by itself.
    if (out.size() > 1 && out.front() == out.back())
        out.pop_back();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvane_coastline_table land-110m.json out.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "kelvane_coastline_table: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const Json topology = Parser(text).Parse();
    const std::vector<std::vector<Vertex>> arcs = DecodeArcs(topology);

    std::vector<std::vector<Vertex>> polygons;
    for (const Json& geometry : topology["objects"]["land"]["geometries"].items) {
        const std::string& type = geometry["type"].text;
        if (type == "Polygon") {
            for (const Json& ring : geometry["arcs"].items)
                polygons.push_back(Ring(ring, arcs));
        } else if (type == "MultiPolygon") {
            for (const Json& polygon : geometry["arcs"].items)
                for (const Json& ring : polygon.items)
                    polygons.push_back(Ring(ring, arcs));
        }
    }
    std::size_t vertices = 0;
    std::vector<std::vector<Vertex>> kept;
    for (auto& p : polygons)
        if (p.size() >= 2) {
            vertices += p.size();
            kept.push_back(std::move(p));
        }
    if (kept.empty()) {
        std::cerr << "kelvane_coastline_table: no land polygons in " << argv[1] << "\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated by kelvane_coastline_table from world-atlas' land-110m.json\n"
           "// (Natural Earth 1:110m land, public domain). Do not edit.\n"
           "#include \"ephemeris/eclipses/coastline_data.h\"\n\n";
    out << "const int CoastlineVertexCount = " << vertices << ";\n";
    out << "const int CoastlinePolygonCount = " << kept.size() << ";\n\n";
    out << "const std::int16_t CoastlineData[][2] = {\n";
    for (const auto& p : kept) {
        int column = 0;
        for (const Vertex& v : p) {
            out << (column == 0 ? "    " : " ") << "{" << v.latitude << ", " << v.longitude << "},";
            if (++column == 6) {
                out << "\n";
                column = 0;
            }
        }
        if (column != 0)
            out << "\n";
    }
    out << "};\n\nconst int CoastlinePolygonCounts[] = {\n";
    int column = 0;
    for (const auto& p : kept) {
        out << (column == 0 ? "    " : " ") << p.size() << ",";
        if (++column == 12) {
            out << "\n";
            column = 0;
        }
    }
    if (column != 0)
        out << "\n";
    out << "};\n";

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file) {
        std::cerr << "kelvane_coastline_table: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
