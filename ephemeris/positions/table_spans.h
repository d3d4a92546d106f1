// The dates the yearly tables of the "3-Ephemeris" page compute over, for
// the check that the theory in use serves them.
#pragma once

#include "ephemeris/positions/ephemeris_tables.h"
#include "ephemeris/positions/theory_coverage.h"

#include <optional>

// The years of a geocentric table (1 January of the first year to
// 1 January after the last). Nothing for a heliocentric table: its reach is
// known from its search, which tells the days it consulted.
std::optional<JdSpan> PhenomenaSpan(const PhenomenaRequest& request);

// The years of the seasons (from the year of the first date) and of the
// Moon's phases and eclipses, the lunations of the Moon's orbital events
// and declinations (from the last one that began before the first date),
// each table having `rows` rows; the zone days of the twilight table.
// Nothing for the tables of the dates themselves.
std::optional<JdSpan> PlanetButtonSpan(PlanetButton button, const PlanetButtonRequest& request, int rows);

// The TT days of the general ephemeris' dates, when a body or the centre
// takes its state from the theory in use; nothing when none does.
std::optional<JdSpan> GeneralEphemerisSpan(const EphemerisTableRequest& request);

// The days the solar or lunar eclipse computation around a syzygy at the
// TT JD reaches: its elements, greatest phase and contacts lie within a day
// of it.
JdSpan EclipseSpan(double syzygyJdTT);
