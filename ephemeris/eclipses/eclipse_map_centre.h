// The centre of the eclipse world map (one map at a time): the place of
// circumstance row 4 of the eclipse last computed or shown.
#pragma once

// Radians, east positive.
extern double MapCentreLongitude;
// Radians, stored with the opposite sign of the geographic latitude.
extern double MapCentreLatitude;
