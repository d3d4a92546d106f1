// Small minor-planet sets for the tests.
#pragma once

#include "minorplanets/file/minor_planet_set.h"

#include <cmath>
#include <string>
#include <vector>

namespace minor_planet_tests {

// A record whose state table has the given rows of six values.
inline MinorPlanetRecord Record(int number, std::string name, const std::vector<std::vector<double>>& rows,
                                double H = 5.0, double G = 0.15, double diameter = 0.0)
{
    MinorPlanetRecord record;
    record.number = number;
    record.name = std::move(name);
    record.H = H;
    record.G = G;
    record.diameter = diameter;
    record.states.rows = static_cast<int>(rows.size());
    record.states.columns = 6;
    record.states.data.clear();
    for (const auto& row : rows)
        record.states.data.insert(record.states.data.end(), row.begin(), row.end());
    return record;
}

// A set at one epoch.
inline MinorPlanetSet SetAtEpoch(double epoch, std::vector<MinorPlanetRecord> records)
{
    MinorPlanetSet set;
    set.epoch = epoch;
    set.records = std::move(records);
    return set;
}

// An integrated set from start to end (rows every 20 days).
inline MinorPlanetSet IntegratedSet(double epoch, double start, double end, std::vector<MinorPlanetRecord> records)
{
    MinorPlanetSet set = SetAtEpoch(epoch, std::move(records));
    set.start = start;
    set.end = end;
    set.integrated = 1;
    return set;
}

// A state on a circular orbit of radius r AU in the equator plane.
inline std::vector<double> CircularState(double r, double phase)
{
    const double speed = 0.01720209895 / std::sqrt(r);
    return {r * std::cos(phase), r * std::sin(phase), 0.0, -speed * std::sin(phase), speed * std::cos(phase), 0.0};
}

// Two numbered bodies on circular orbits at 2.2 and 3.1 AU, at J2000, not
// integrated: the small set the page tests load.
inline MinorPlanetSet TwoCircularBodies()
{
    return SetAtEpoch(2451545.0,
                      {Record(101, "Inner", {CircularState(2.2, 0.5)}, 9.0, 0.15, 12.5),
                       Record(102, "Outer", {CircularState(3.1, 2.0)}, 8.0, 0.2)});
}

}  // namespace minor_planet_tests
