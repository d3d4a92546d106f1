#include "grid/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Latin-1 bytes with leading blanks and a '+' removed; `negative` tells
// whether a '-' was found.
QByteArray NumberStart(const QString& text, bool& negative)
{
    QByteArray bytes = text.toLatin1();
    int i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || (bytes[i] >= '\t' && bytes[i] <= '\r')))
        ++i;
    negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) {
        negative = bytes[i] == '-';
        ++i;
    }
    return bytes.mid(i);
}

} // namespace

namespace grid {

double LeadingDouble(const QString& text)
{
    bool negative = false;
    const QByteArray rest = NumberStart(text, negative);
    if (rest.isEmpty() || rest[0] == '-' || rest[0] == '+')
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(rest.constData(), rest.constData() + rest.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = std::numeric_limits<double>::infinity();
        // An underflow reads as zero.
        for (const char* p = rest.constData(); p < result.ptr; ++p) {
            if (*p == 'e' || *p == 'E') {
                if (p + 1 < result.ptr && p[1] == '-')
                    value = 0.0;
                break;
            }
        }
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

long LeadingLong(const QString& text)
{
    bool negative = false;
    const QByteArray rest = NumberStart(text, negative);
    long value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            break;
        const long digit = c - '0';
        if (value > (std::numeric_limits<long>::max() - digit) / 10)
            return negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

QString FixedText(double value, int decimals)
{
    char buffer[400];
    if (std::isnan(value) || std::isinf(value)) {
        const char* word = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
        return QString::fromLatin1(word);
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString::fromLatin1("0");
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

} // namespace grid
