/*
 * Turns a body's osculating elements and its six-value element vector into the seven classical and
 * seven equinoctial cell texts of one worksheet row. It also builds the run title from the body
 * list and the frame code's second letter. Every angle cell goes through DegreeText.
 */
#include "ephemeris/positions/elements_sheet_texts.h"

#include "core/bodies/body_name.h"
#include "core/text/angle_text.h"
#include "core/text/number_text.h"
#include "core/text/show_units.h"

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

// Converts radians to degrees and writes 6 decimals; while ShowUnitsFlag is set, PlaceUnitSymbol
// puts the degree sign into the text.
std::string DegreeText(double radians)
{
    std::string text = FixedText(radians * DegreesPerRadian, 6);
    if (ShowUnitsFlag)
        PlaceUnitSymbol("\u00B0", text);
    return text;
}

}  // namespace

ElementsRowTexts FormatElementsRow(BodyId id, const OrbitalElements& el, const double v[6])
{
    // For the Moon, a gets 3 decimals instead of 7 and the n cell shows "...." instead of a degree
    // rate.
    const bool moon = id == MoonId;
    const std::string a = FixedText(el.a, moon ? 3 : 7);
    const std::string n = moon ? std::string("....") : DegreeText(el.meanMotion);
    ElementsRowTexts row;
    row.classical = {a,
                     FixedText(el.e, 7),
                     DegreeText(el.i),
                     DegreeText(el.node),
                     DegreeText(el.perihelion),
                     DegreeText(el.meanAnomaly),
                     n};
    // The equinoctial row reuses the classical a text in its second cell and n in its last, so
    // v[1] is never formatted; v[0] is shown as an angle and v[2]..v[5] as plain 7-decimal
    // numbers.
    row.equinoctial = {DegreeText(v[0]), a, FixedText(v[2], 7), FixedText(v[3], 7), FixedText(v[4], 7),
                       FixedText(v[5], 7), n};
    return row;
}

ElementsRowTexts BlankElementsRow()
{
    return {std::vector<std::string>(7), std::vector<std::string>(7)};
}

std::string ElementsEquinoxName(const char* frameCode)
{
    // frameCode must hold at least two characters; "O100" gives "Date" and "O000" gives "J2000".
    return frameCode[1] == '0' ? "J2000" : "Date";
}

std::string ElementsRunTitle(const std::vector<BodyId>& bodies, const char* frameCode)
{
    // An empty list also gives "Planetary"; only a list of exactly one body uses that body's name.
    const std::string who = bodies.size() == 1 ? BodyName(bodies.front()) : std::string("Planetary");
    return who + " Osculating Orbital Elements (" + ElementsEquinoxName(frameCode) + ")";
}
