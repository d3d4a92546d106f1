// The text of a value that lives on a circle, [0, full): one that would
// round up to the full turn's text shows as 0, as the circle has it.
#pragma once

#include <string>

// format(value) gives the text and leaves the decomposition of the value it
// was given behind, as the formatters do; that of value is left behind here
// too, whichever text is given.
template <class Value, class Format>
std::string TextOnCircle(Value value, Value full, Format&& format)
{
    if (value <= full / 2) // too far from the full turn to round up to it
        return format(value);
    const std::string fullText = format(full);
    const std::string text = format(value);
    if (text != fullText)
        return text;
    return format(Value {0});
}
