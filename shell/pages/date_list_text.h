// Lists of Julian days (TT) typed or read from a text file: every number in
// the text is a date; anything else separates them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most bytes a date-list file may hold: more than a list of the most
// dates a run takes, written one to a line, needs. A larger file is not read.
inline constexpr std::uint64_t LargestDateListFile = std::uint64_t {32} << 20;

struct ParsedDateList {
    std::vector<std::string> dates;  // each "%.5f" of a Julian day
    std::vector<int> skippedLines;   // 1-based lines that held text but no date, or a number past any date ("1e999")
};

// Reads every number of the text. A '-' is the sign of the number right
// after it when it starts the text or a line or follows a blank, tab, ','
// or ';' (so a saved list holding dates before JD 0 reads back whole);
// anywhere else, and a '+' always, it separates. With a frame f other than
// 0 each number x gives x - f, x and x + f.
ParsedDateList ParseDateList(std::string_view text, double frameDays);

// The refusal of the first date of the list past the last date the program
// computes with, naming it: "Date 3 of the list (JD 106728644.00000): only
// dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed."; empty
// when every date may be used (a date before JD 0 is raised to it).
std::string DateListRangeRefusal(const std::vector<std::string>& dates);

// The text of a date list: each date followed by CR LF.
std::string DateListText(const std::vector<std::string>& dates);
