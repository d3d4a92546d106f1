// Small catalogue files for the conversion tests: ASTORB lines built from
// values, separated files, and a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace catalogue_tests {

namespace fs = std::filesystem;

// Values of one body as text, written the same way into every format.
struct BodyText {
    std::string number = "433";
    std::string name = "Eros";
    std::string a = "1.45794500";
    std::string e = "0.22283000";
    std::string i = "10.828000";
    std::string node = "304.30000";
    std::string w = "178.82000";
    std::string M = "310.55000";
    std::string H = "10.4";
    std::string G = "0.46";
    std::string diameter = "16.8";
    std::string epoch = "20220809";  // ASTORB year, month, day
    std::string computer;            // ASTORB's orbit computer
};

// Puts text right-aligned into columns first..last (1-based) of line.
inline void PutRight(std::string& line, int first, int last, const std::string& text)
{
    const int width = last - first + 1;
    const std::string cut = text.size() > static_cast<std::size_t>(width) ? text.substr(0, width) : text;
    line.replace(static_cast<std::size_t>(last - static_cast<int>(cut.size())), cut.size(), cut);
}

// An ASTORB line of `length` characters (at least 180).
inline std::string AstorbLine(const BodyText& body, std::size_t length = 266)
{
    std::string line(length, ' ');
    PutRight(line, 1, 5, body.number);
    line.replace(6, std::min<std::size_t>(body.name.size(), 18), body.name.substr(0, 18));
    line.replace(25, std::min<std::size_t>(body.computer.size(), 15), body.computer.substr(0, 15));
    PutRight(line, 42, 46, body.H);
    PutRight(line, 48, 52, body.G);
    PutRight(line, 59, 63, body.diameter);
    PutRight(line, 106, 113, body.epoch);
    PutRight(line, 115, 124, body.M);
    PutRight(line, 126, 135, body.w);
    PutRight(line, 137, 146, body.node);
    PutRight(line, 148, 156, body.i);
    PutRight(line, 158, 167, body.e);
    PutRight(line, 169, 180, body.a);
    return line;
}

// An ASTORB line of the layout published today, of `length` characters
// (at least 181): the number in columns 1-6 and every later field one
// column to the right of AstorbLine's.
inline std::string CurrentAstorbLine(const BodyText& body, std::size_t length = 267)
{
    std::string line(length, ' ');
    PutRight(line, 1, 6, body.number);
    line.replace(7, std::min<std::size_t>(body.name.size(), 18), body.name.substr(0, 18));
    line.replace(26, std::min<std::size_t>(body.computer.size(), 15), body.computer.substr(0, 15));
    PutRight(line, 43, 47, body.H);
    PutRight(line, 49, 53, body.G);
    PutRight(line, 60, 64, body.diameter);
    PutRight(line, 107, 114, body.epoch);
    PutRight(line, 116, 125, body.M);
    PutRight(line, 127, 136, body.w);
    PutRight(line, 138, 147, body.node);
    PutRight(line, 148, 157, body.i);
    PutRight(line, 159, 168, body.e);
    PutRight(line, 169, 181, body.a);
    return line;
}

// A line of the Elements format: number, name, a, e, i, node, w, M, H, G, D.
inline std::string ElementsLine(const BodyText& body, char separator = ',')
{
    const std::string s(1, separator);
    return body.number + s + body.name + s + body.a + s + body.e + s + body.i + s + body.node + s + body.w +
           s + body.M + s + body.H + s + body.G + s + body.diameter;
}

// A scratch folder removed at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = fs::temp_directory_path() / ("kelvane-convert-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& Path() const { return path_; }

    // Writes lines, each ended by `ending`.
    std::string Write(const std::string& name, const std::vector<std::string>& lines,
                      const std::string& ending = "\n") const
    {
        const std::string file = File(name);
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines)
            out << line << ending;
        return file;
    }

    // Names of the entries of the folder.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace catalogue_tests
