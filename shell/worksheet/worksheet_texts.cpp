#include "shell/worksheet/worksheet_texts.h"

#include "core/text/date_format.h"
#include "core/time/julian_day.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/utf8_text.h"

#include <cmath>

std::string WorksheetTitle(bool analyticTheory, const std::string& jplFileName, int counter)
{
    return (analyticTheory ? std::string("VSOP") : jplFileName) + " grid " + std::to_string(counter);
}

std::string ProcessorTimeFooter(double milliseconds)
{
    return "Processor time : " + FixedText(milliseconds, 1) + " milliseconds";
}

std::string ProcessorTimeFooterSince(const Stopwatch& start)
{
    return ProcessorTimeFooter(StopwatchElapsed(start) * 1000.0);
}

JdCellTexts JdCellTextsOf(double jd)
{
    // Day numbers the Instant can hold: JD 0 up to about 1e8 years ahead.
    if (jd == NoJulianDay || !std::isfinite(jd) || jd < 0.0 || jd > 1.0e11)
        return {" ", " "};
    return {FormatDate("%text3M %D %hh", InstantFromJD(TimeScaleTT, jd)), FixedText(jd, 3)};
}

std::string PadCellText(std::string text, int width, bool centred)
{
    const int length = static_cast<int>(CharacterCount(text));
    if (length >= width)
        return text;
    if (centred)
        text.append(static_cast<std::size_t>(width - length), ' ');
    else
        PadLeft(text, width);
    return text;
}
