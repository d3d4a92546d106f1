// The four letters of an output frame: [0] kind ('0' plain, 'T'
// topocentric, 'O' orbital elements, 'R' rising and setting, 'N' navigation
// data), [1] plane ('0' equator, 'E' ecliptic, 'H' horizon, 'D' satellite
// tangential plane), [2] axes ('0' J2000, 'P' mean, 'N' true of date),
// [3] corrections ('0' geometric, 'L' light time, 'A' apparent).
#pragma once

#include <array>
#include <string>
#include <string_view>

using FrameCode = std::array<char, 4>;

// The code of four letters; missing letters are '0'.
inline FrameCode MakeFrameCode(std::string_view letters)
{
    FrameCode code{'0', '0', '0', '0'};
    for (std::size_t i = 0; i < code.size() && i < letters.size(); ++i)
        code[i] = letters[i];
    return code;
}

inline std::string FrameCodeText(const FrameCode& code)
{
    return std::string(code.begin(), code.end());
}

// The table a frame code selects. Rising/setting and navigation are told by
// their kind letter before the tangential plane is looked at, so "NDNA" is
// navigation data and "RDNA" rising and setting.
enum class FrameTable { Elements, RiseSet, SatelliteData, Navigation, General };

inline FrameTable TableOfFrame(const FrameCode& code)
{
    if (code[0] == 'O')
        return FrameTable::Elements;
    if (code[0] == 'R')
        return FrameTable::RiseSet;
    if (code[0] == 'N')
        return FrameTable::Navigation;
    if (code[1] == 'D')
        return FrameTable::SatelliteData;
    return FrameTable::General;
}
