#include "ephemeris/eclipses/eclipse_map_centre.h"

double MapCentreLongitude = 0.0;
double MapCentreLatitude = 0.0;
