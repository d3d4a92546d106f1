// What the "Local circumstances" dialog of the eclipse map shows for a
// clicked place: its twenty texts, in the dialog's order.
#pragma once

#include "ephemeris/eclipses/solar_eclipse.h"

#include <array>
#include <string>

// The five events of the dialog, in its order.
enum LocalPopEvent : int { PopFirstContact, PopSecondContact, PopMaximum, PopThirdContact, PopFourthContact };
inline constexpr int LocalPopEventCount = 5;

struct LocalPopTexts {
    std::string longitude;
    std::string latitude;
    std::string eclipseType;
    std::string magnitude;
    std::string duration;
    std::array<std::string, LocalPopEventCount> times;        // UT, default date format
    std::array<std::string, LocalPopEventCount> poleAngles;   // none for the maximum
    std::array<std::string, LocalPopEventCount> zenithAngles; // none for the maximum
};

// The observer (radians, east and north positive, altitude 0) stored in
// the eclipse, its local circumstances computed and put into the texts;
// times in UT with dT taken at the maximum. A place without eclipse fills
// only the place and the type.
LocalPopTexts LocalPopAt(SolarEclipse& eclipse, double longitude, double latitude);
