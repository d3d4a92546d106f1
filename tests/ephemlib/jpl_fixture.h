// Paths of the JPL ephemeris files the build writes for the tests.
#pragma once

#include <string>

inline std::string JplFixture(const std::string& relative)
{
    return std::string(KELVANE_JPL_FIXTURES) + "/" + relative;
}

inline const std::string kDe405 = "de405/UNIX.405";
inline const std::string kDe200 = "de200/UNIX.200";
inline const std::string kDe405Swapped = "de405-swapped/UNIX.405";
