#include "core/engine/iers_model.h"

std::uint8_t IersModelFlag = 1;

double AstronomicalUnitKm() {
    return IersModelFlag != 0 ? 149597870.691 : 149597870.0;
}

double EarthRadiusKm() {
    return IersModelFlag != 0 ? 6378.13649 : 6378.14;
}
