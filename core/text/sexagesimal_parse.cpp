#include "core/text/sexagesimal_parse.h"

#include "core/text/number_text.h"

namespace {

// The fields of text, whose sign has been dealt with.
void ReadFields(std::string_view text, SexagesimalFields& fields)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlankSpace(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    DigitRun run = ReadDigitRun(text, pos);
    fields.first = run.value;
    pos = SkipNonDigits(text, run.end);
    if (pos >= text.size())
        return;
    run = ReadDigitRun(text, pos);
    fields.second = run.value;
    pos = SkipNonDigits(text, run.end);
    if (pos >= text.size())
        return;
    run = ReadDigitRun(text, pos);
    fields.third = run.value;
    if (const auto point = text.find('.', run.end); point != std::string_view::npos)
        fields.microseconds = static_cast<int>(ScaledDecimalFraction(text, point, 1'000'000));
}

} // namespace

SexagesimalFields ParseSexagesimal(std::string_view text)
{
    SexagesimalFields fields;
    if (const auto minus = text.find('-'); minus != std::string_view::npos) {
        fields.sign = -1;
        text.remove_prefix(minus + 1);
    }
    ReadFields(text, fields);
    return fields;
}

SexagesimalFields ParseSexagesimalLeadingSign(std::string_view text)
{
    SexagesimalFields fields;
    std::size_t pos = 0;
    while (pos < text.size() && IsBlankSpace(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == '-') {
        fields.sign = -1;
        text.remove_prefix(pos + 1);
    }
    ReadFields(text, fields);
    return fields;
}

Angle ParseAngle(std::string_view text)
{
    const SexagesimalFields fields = ParseSexagesimal(text);
    DecomposedAngle.sign = fields.sign;
    DecomposedAngle.degrees = fields.first;
    DecomposedAngle.minutes = fields.second;
    DecomposedAngle.seconds = fields.third;
    DecomposedAngle.microseconds = fields.microseconds;
    return AngleFromDecomposed();
}
