#include "ephemeris/eclipses/observer_position.h"

#include "core/math/units.h"
#include "core/text/sexagesimal_parse.h"

#include <cctype>

double ObserverAngleRadians(std::string_view text, char negativeLetter)
{
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(negativeLetter)));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(negativeLetter)));
    std::string kept;
    bool negative = false;
    for (char c : text) {
        if (c == lower || c == upper)
            negative = true;
        else
            kept.push_back(c);
    }
    // The reader counts any '-' as the sign, so a letter adds one only
    // when the text has none of its own.
    if (negative && kept.find('-') == std::string::npos)
        kept.insert(kept.begin(), '-');
    return AngleToDecimal(ParseAngle(kept)) * RadiansPerDegree;
}
