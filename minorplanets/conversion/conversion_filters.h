// The selection filters of the catalogue conversion: closest approach to
// the Earth's orbit, magnitude at opposition, and the ranges of diameter,
// a, e, |i|, q, Q and period.
#pragma once

#include "minorplanets/conversion/catalogue_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Bits of the conversion flags.
enum ConversionFlag : std::uint32_t {
    ConvertNumberedOnly = 0x1,
    ConvertFromList = 0x2,
    ConvertClosestApproach = 0x4,
    ConvertOppositionMagnitude = 0x8,
    ConvertDiameterAtMost = 0x10,
    ConvertDiameterAtLeast = 0x20,
    ConvertAxisAtMost = 0x40,
    ConvertAxisAtLeast = 0x80,
    ConvertEccentricityAtMost = 0x100,
    ConvertEccentricityAtLeast = 0x200,
    ConvertInclinationAtMost = 0x400,
    ConvertInclinationAtLeast = 0x800,
    ConvertPerihelionAtMost = 0x1000,
    ConvertPerihelionAtLeast = 0x2000,
    ConvertAphelionAtMost = 0x4000,
    ConvertAphelionAtLeast = 0x10000,
    ConvertPeriodAtMost = 0x20000,
    ConvertPeriodAtLeast = 0x40000,
};

// The limits, indexed as the flags: [0] closest approach (AU), [1]
// magnitude, then the lower-or-equal and greater-or-equal bounds of
// diameter (km), a (AU), e, |i| (degrees), q, Q (AU) and period (years).
using ConversionLimits = std::array<double, 16>;

// Bodies whose perihelion lies beyond this are never near the Earth's orbit.
inline constexpr double ApproachLargestPerihelion = 1.3;

// Whether the body's orbit comes within the limit (AU) of the Earth's.
bool PassesClosestApproach(const CatalogueBody& body, double limit);

// Whether the body passes every range test whose bit is set, tried in the
// order diameter, a, e, |i|, q, Q, period. A value that is not a number
// passes no test.
bool PassesRangeFilters(const CatalogueBody& body, std::uint32_t flags, const ConversionLimits& limits);

// The Earth's heliocentric positions (AU, J2000 equator) every 2 days from
// epoch - 402 to epoch + 398, the dates of the opposition search.
class OppositionSearch {
public:
    explicit OppositionSearch(double epoch);

    // Whether the Earth's positions could be computed at every date; no
    // body can be judged without them.
    bool Available() const { return !earth_.empty(); }

    // The body's magnitude (H-G law) at the first opposition found from
    // epoch - 400 to the epoch, or when there is none from the epoch to
    // epoch + 400; when no opposition lies in the 800 days, with the
    // positions of the last date scanned. Only when Available().
    double OppositionMagnitude(const CatalogueBody& body) const;

private:
    double epoch_;
    std::vector<std::array<double, 3>> earth_;  // empty when not available
};

// The refusal of a magnitude test whose Earth positions cannot be computed
// around the epoch.
std::string OppositionEarthMissingMessage(double epoch);
