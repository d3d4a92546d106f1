// Angles as text: the sexagesimal codes with the degree sign and the minute
// and second marks ("12°34'56\"", "12°34'.5", "754'56\".7").
#pragma once

#include "core/math/angle.h"

#include <string>
#include <string_view>

// The angle in the code ("dms" when null or empty). With ShowUnitsFlag on
// the fields carry the degree sign (U+00B0), the minute mark (an apostrophe)
// and the second mark (a double quote); a mark goes in front of the decimal
// point of the field it marks, or after the number when it has no decimals.
// With the flag off the fields are separated by blanks and no marks are
// added. Writes DecomposedAngle.
std::string FormatAngle(const char* code, Angle angle);
inline std::string FormatAngle(Angle angle) { return FormatAngle("dms", angle); }

// FormatAngle of an angle that lives in [0, full): 360 degrees, or 24 hours
// for hours held as an Angle. One that rounds up to full in the code shows
// as 0 (359°59'59".6 with "dms" is 00°00'00").
constexpr Angle FullTurnAngle = 360LL * 3600 * 1'000'000;
std::string FormatAngleOnCircle(const char* code, Angle angle, Angle full = FullTurnAngle);
// FormatAngleOnCircle of an angle in radians, shown in degrees in [0, 360):
// a longitude or position angle.
std::string FormatRadiansOnCircle(const char* code, double radians);

// FormatAngle with "dms.N", or "dms" when n is 0.
std::string FormatAngleDms(Angle angle, int n);

// x in seconds of arc with n decimals: "dms.N" above 3600", "ms.N" above
// 60", else "s.N".
std::string FormatArcseconds(double x, int n);

// Inserts symbol in front of the first '.' of text, or in front of the whole
// text when it has none; "-" means no symbol.
void PlaceUnitSymbol(std::string_view symbol, std::string& text);
void PlaceUnitSymbol(char symbol, std::string& text);

// The marks as ShowUnitsFlag selects them: blanks (and no second mark) when
// off, the degree sign, apostrophe and double quote when on.
struct UnitSymbols {
    std::string_view degree;
    std::string_view minute;
    std::string_view second;  // "-" means none
};
UnitSymbols CurrentUnitSymbols();
