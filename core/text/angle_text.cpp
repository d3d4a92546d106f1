#include "core/text/angle_text.h"

#include "core/math/units.h"
#include "core/text/circle_text.h"
#include "core/text/sexagesimal_format.h"
#include "core/text/show_units.h"

#include <cmath>

namespace {

constexpr std::string_view NoSymbol = "-";
constexpr std::string_view DegreeSign = "\u00B0";

void ReplaceLast(std::string& text, char what, std::string_view with)
{
    if (const auto pos = text.rfind(what); pos != std::string::npos)
        text.replace(pos, 1, with);
}

void ReplaceFirst(std::string& text, char what, std::string_view with)
{
    if (const auto pos = text.find(what); pos != std::string::npos)
        text.replace(pos, 1, with);
}

// The mark of the field with decimals: in front of its point, or after the
// number when it was printed without decimals.
void PlaceDecimalMark(std::string_view symbol, std::string& text)
{
    if (symbol == NoSymbol)
        return;
    if (text.find('.') == std::string::npos)
        text.append(symbol);
    else
        PlaceUnitSymbol(symbol, text);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

UnitSymbols CurrentUnitSymbols()
{
    if (ShowUnitsFlag)
        return {DegreeSign, "'", "\""};
    return {" ", " ", NoSymbol};
}

void PlaceUnitSymbol(std::string_view symbol, std::string& text)
{
    if (symbol == NoSymbol)
        return;
    const auto point = text.find('.');
    text.insert(point == std::string::npos ? 0 : point, symbol);
}

void PlaceUnitSymbol(char symbol, std::string& text)
{
    PlaceUnitSymbol(std::string_view(&symbol, 1), text);
}

std::string FormatAngle(const char* code, Angle angle)
{
    const std::string_view given = (code && *code) ? code : "dms";
    DecomposeAngle(angle);
    const DecomposedAngleRecord& d = DecomposedAngle;
    const std::string codeText(given);
    std::string text = FormatSexagesimalSeparated(':', codeText.c_str(), d.sign, d.degrees,
                                                  d.minutes, d.seconds, d.microseconds);

    const UnitSymbols symbols = CurrentUnitSymbols();
    if (Contains(given, "ms"))
        ReplaceLast(text, ':', symbols.minute);
    if (Contains(given, "dm"))
        ReplaceFirst(text, ':', symbols.degree);

    if (Contains(given, "s."))
        PlaceDecimalMark(symbols.second, text);
    else if (Contains(given, "m."))
        PlaceDecimalMark(ShowUnitsFlag ? std::string_view("'") : NoSymbol, text);
    else if (Contains(given, "d."))
        PlaceDecimalMark(ShowUnitsFlag ? DegreeSign : NoSymbol, text);

    switch (given.back()) {
    case 'd':
        text.append(symbols.degree);
        break;
    case 'm':
        text.append(symbols.minute);
        break;
    case 's':
        if (ShowUnitsFlag)
            text += '"';
        break;
    default:
        break;
    }
    return text;
}

std::string FormatAngleOnCircle(const char* code, Angle angle, Angle full)
{
    return TextOnCircle(angle, full, [code](Angle a) { return FormatAngle(code, a); });
}

std::string FormatRadiansOnCircle(const char* code, double radians)
{
    return FormatAngleOnCircle(code, AngleFromDecimal(radians * DegreesPerRadian));
}

std::string FormatAngleDms(Angle angle, int n)
{
    const std::string code = n == 0 ? "dms" : "dms." + std::to_string(n);
    return FormatAngle(code.c_str(), angle);
}

std::string FormatArcseconds(double x, int n)
{
    const char* letters = std::fabs(x) > 3600 ? "dms." : std::fabs(x) > 60 ? "ms." : "s.";
    const std::string code = letters + std::to_string(n);
    return FormatAngle(code.c_str(), AngleFromDecimal(x / 3600));
}
