#pragma once
// Reading and writing numbers in cell texts, always with '.' as the decimal
// point whatever the user's locale.

#include <QString>

// In their own namespace: the computing core has a FixedText of its own that
// gives a std::string.
namespace grid {

// The leading number of a text as strtod reads it (blanks and a sign
// allowed, the rest ignored); 0 when there is none.
double LeadingDouble(const QString& text);
// The leading integer of a text as atol reads it; 0 when there is none.
long LeadingLong(const QString& text);
// A number in fixed notation with the given decimals.
QString FixedText(double value, int decimals);

} // namespace grid
