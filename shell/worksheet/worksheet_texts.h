// Fixed texts of worksheets: the window title, the timing footer and the
// Julian-day cells.
#pragma once

#include "core/text/stopwatch.h"

#include <string>

// "%s grid %d": "VSOP" while the analytic theories are in use, else the
// JPL file's name, and the worksheet's number.
std::string WorksheetTitle(bool analyticTheory, const std::string& jplFileName, int counter);

// "Processor time : %.1f milliseconds".
std::string ProcessorTimeFooter(double milliseconds);
// The footer for the processor time since the stopwatch was started.
std::string ProcessorTimeFooterSince(const Stopwatch& start);

// The Julian day that stands for "no value" in a Julian-day cell.
inline constexpr double NoJulianDay = 1.7976931348623157e308;

// The text and third string of a Julian-day cell: the TT date in
// "%text3M %D %hh" and the JD in "%.3f"; " " and " " for NoJulianDay (or
// any value that is not a finite day number).
struct JdCellTexts {
    std::string text;
    std::string extraText;
};
JdCellTexts JdCellTextsOf(double jd);

// The text padded with blanks to `width` characters: on the right when
// `centred`, else on the left. Unchanged when it is not shorter.
std::string PadCellText(std::string text, int width, bool centred);
