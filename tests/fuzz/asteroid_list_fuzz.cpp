// Fuzz harness of the asteroid-list file. The bytes are the file, read as
// the list dialog reads it (its text up to the first NUL) and parsed as its
// OK parses it. Both lists come out sorted, every entry is held, names are
// upper-case without a double quote, and the list written back in its own
// form (numbers, names in double quotes) reads back as the same list.
#include "tests/fuzz/fuzz_support.h"
#include "minorplanets/conversion/asteroid_list.h"
#include "platform/bounded_file.h"
#include "platform/text_file.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = QString::fromStdString(fuzz::ScratchPath("list.txt"));
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const std::optional<std::string> text = ReadTextFile(path, AnySize);
    Check(text.has_value());
    const AsteroidList list = ParseAsteroidList(text->substr(0, text->find('\0')));
    QFile::remove(path);

    Check(std::is_sorted(list.numbers.begin(), list.numbers.end()));
    Check(std::is_sorted(list.names.begin(), list.names.end()));
    std::string written;
    for (const int number : list.numbers) {
        Check(number >= 0);
        Check(list.Holds(number, "\"no name\""));
        written += std::to_string(number) + "\r\n";
    }
    for (const std::string& name : list.names) {
        Check(name.find('"') == std::string::npos);
        Check(std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
        Check(list.Holds(-1, name));
        written += '"' + name + "\"\r\n";
    }
    const AsteroidList back = ParseAsteroidList(written);
    Check(back.numbers == list.numbers);
    Check(back.names == list.names);
    return 0;
}
