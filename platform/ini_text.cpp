#include "platform/ini_text.h"

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Half of a surrogate pair without its other half: UTF-8 cannot carry it.
bool IsLoneSurrogate(const QString& value, qsizetype index)
{
    const QChar c = value[index];
    if (c.isHighSurrogate())
        return index + 1 >= value.size() || !value[index + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return index == 0 || !value[index - 1].isHighSurrogate();
    return false;
}

bool NeedsQuotes(const QString& value)
{
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace())
        return true;
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar c = value[index];
        if (c.unicode() < 0x20 || IsLoneSurrogate(value, index) || c == QLatin1Char(',') || c == QLatin1Char(';')
            || c == QLatin1Char('=') || c == QLatin1Char('"') || c == QLatin1Char('\\')
            || c == QLatin1Char('#'))
            return true;
    }
    return false;
}

// A group or key name: letters, digits and "-_." as they are, anything
// else as %XX (or %UXXXX beyond Latin-1), as QSettings writes them.
QString NameText(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
            || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.';
        if (plain)
            out += c;
        else if (u <= 0xFF)
            out += QStringLiteral("%%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString Escaped(const QString& value)
{
    QString out;
    bool hexPending = false;  // the last escape was \x..., so a hex digit must not follow
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar c = value[index];
        const char16_t u = c.unicode();
        if (hexPending && IsHexDigit(c)) {
            out += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 0, 16);
            continue;
        }
        hexPending = false;
        switch (u) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (u < 0x20 || IsLoneSurrogate(value, index)) {
                out += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 0, 16);
                hexPending = true;
            } else {
                out += c;
            }
        }
    }
    return out;
}

} // namespace

QString IniValueText(const QString& value)
{
    // QSettings takes a leading '@' for a type prefix and reads "@@" as '@'.
    const QString stored = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    if (!NeedsQuotes(stored))
        return stored;
    return QLatin1Char('"') + Escaped(stored) + QLatin1Char('"');
}

std::string IniFileText(const IniGroups& groups)
{
    QString text;
    bool first = true;
    for (const auto& [group, values] : groups) {
        if (!first)
            text += QLatin1Char('\n');
        first = false;
        // Values outside any group live in "[General]", which QSettings reads
        // in any case; a group of that name in any case is "[%General]",
        // "[%general]" ...
        const bool namedGeneral = group.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0;
        const QString section = group.isEmpty() ? QStringLiteral("General")
                                : namedGeneral  ? QLatin1Char('%') + group
                                                : NameText(group);
        text += QLatin1Char('[') + section + QStringLiteral("]\n");
        for (const auto& [key, value] : values)
            text += NameText(key) + QLatin1Char('=') + IniValueText(value) + QLatin1Char('\n');
    }
    return text.toStdString();
}
