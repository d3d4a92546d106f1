// Numbers typed into dialog fields, read in the C locale whatever the
// user's locale.
#pragma once

#include <QString>

// The field's number; false for empty text, text that is not a number, or
// an infinite or NaN value.
[[nodiscard]] bool ReadNumberField(const QString& text, double& value);
// The field's whole number (a value of int's range with no fraction);
// false for anything else.
[[nodiscard]] bool ReadWholeNumberField(const QString& text, int& value);
// A double as the fields show it ("%.15g").
QString NumberFieldText(double value);
