// The place an observer types for the local circumstances of a solar
// eclipse: longitude and latitude texts and the altitude.
#pragma once

#include <string>
#include <string_view>

struct ObserverPosition {
    std::string longitudeText;  // sexagesimal degrees, east positive, or with "W"
    std::string latitudeText;   // sexagesimal degrees, north positive, or with "S"
    int altitude = 0;           // metres
};

// A typed angle in radians: signed sexagesimal degrees, where a text that
// holds the letter `negativeLetter` (either case; "W" for longitudes, "S"
// for latitudes) counts as negative. A sign given twice ("-10 30 W") counts
// once. A text that is no valid angle is read as far as it goes.
double ObserverAngleRadians(std::string_view text, char negativeLetter);
