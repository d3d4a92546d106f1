// One line of a minor-planet catalogue read as a body: the ASTORB layout
// of fixed columns, or a separated line of a state ("Pos/Vel") or of
// orbital elements ("Elements").
#pragma once

#include "core/text/text_helpers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CatalogueFormat { Astorb = 0, PosVel = 1, Elements = 2 };

// Columns of an ASTORB line: number, name, a, e, i, node, argument of
// perihelion, mean anomaly, H, G, diameter, epoch year, month and day. The
// older record of 266 characters, the number in columns 1 to 5.
const ColumnRanges& AstorbColumns();
// The same fields of the record as the file is published today, of 267
// characters: the number in columns 1 to 6 and every later field one column
// to the right (i and a take in the blank before them).
const ColumnRanges& CurrentAstorbColumns();

// A line of the ASTORB layout has more characters than this.
inline constexpr std::size_t AstorbShortestLine = 265;
// A record of today's layout has at least this many.
inline constexpr std::size_t CurrentAstorbRecordLength = 267;

// Whether an ASTORB line is a record of today's layout: at least 267
// characters, and its epoch's eight digits yyyymmdd in columns 107 to 114
// (in the older record, column 114 is the blank before the mean anomaly).
bool IsCurrentAstorbRecord(std::string_view line);
// A separated line holds more fields than this.
inline constexpr int SeparatedFewestFields = 7;

// The catalogue's fields of a line, CR and LF dropped; nothing when the line
// is too short to be a record of the format (such lines are passed over).
// Each ASTORB line is split by the columns of its own layout.
std::optional<std::vector<std::string>> CatalogueFields(CatalogueFormat format, std::string_view line,
                                                        char separator);

// A body as the conversion tests and writes it.
struct CatalogueBody {
    int number = 0;
    std::string name;  // trimmed, UTF-8, cut to the set's length
    double H = 0.0;
    double G = 0.0;
    double diameter = 0.0;
    // a, e, i, node, argument of perihelion, mean anomaly (AU, radians,
    // J2000 ecliptic) and mean motion n (rad/day), at elementsEpoch.
    double elements[7] = {};
    double elementsEpoch = 0.0;
    double state[6] = {};  // J2000 equator, at the common epoch
};

// The text without leading and trailing blanks (spaces, tabs, CR, LF).
std::string_view TrimBlanks(std::string_view text);

// A whole field read as a number in the C locale whatever the user's
// locale: blanks around it allowed, nothing else; nothing when it is not a
// finite number.
std::optional<double> FieldNumber(std::string_view field);

// The catalogue number of field 0: blank is 0 (an unnumbered body);
// nothing when it is not a whole number from 0 to the int range.
std::optional<int> FieldCatalogueNumber(std::string_view field);

// The TT JD of 0h of the ASTORB epoch date of fields 11 to 13; nothing when
// they do not form a valid calendar date.
std::optional<double> AstorbEpoch(const std::vector<std::string>& fields);

// Fills H, G, diameter, the elements and the state at the common epoch
// from the fields (the number and the name are filled by the caller).
// True when the line is bad: a field that is not a finite number, a date
// that is not valid or more than 100 days from the common epoch (ASTORB),
// a zero state (Pos/Vel), a <= 0 or e outside [0, 1), or a state that the
// two-body step cannot carry 100 days from the common epoch.
[[nodiscard]] bool ReadCatalogueBody(CatalogueFormat format, const std::vector<std::string>& fields,
                                     double commonEpoch, CatalogueBody& body);
