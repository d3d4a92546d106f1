// Which bodies a table may compute over a span of dates: Pluto and the four
// first minor planets have validity windows, a body is never its own centre,
// and the Sun, the barycentre and the Earth have no heliocentric elements.
#pragma once

#include "ephemeris/positions/frame_code.h"
#include "ephemeris/positions/jpl_coverage.h"

#include "core/bodies/body_id.h"

#include <optional>
#include <string>

// Windows in TT Julian days, both bounds included.
inline constexpr double MinorBodyWindowFirst = 2444200.5;  // 1979/11/23
inline constexpr double MinorBodyWindowLast = 2473500.5;   // 2060/02/11
inline constexpr double PlutoWindowFirst = 2341972.5;      // 1700/01/01
inline constexpr double PlutoWindowLast = 2488092.5;       // 2100/01/24

// Ceres, Pallas, Juno or Vesta.
constexpr bool IsWindowedMinorBody(BodyId id) { return id / 100 >= 10 && id % 100 == 0; }

// False when the body lies outside its window on the first or the last date,
// equals the centre, or has no elements under an 'O' code. Whatever the
// theory in use.
bool IsBodyValid(BodyId id, BodyId centre, const FrameCode& code, double firstJdTT, double lastJdTT);

// The window of Pluto or of Ceres, Pallas, Juno or Vesta; nothing for a
// body without one.
std::optional<JdSpan> BodyWindow(BodyId id);

// True when the body has a window and the span leaves it.
bool IsOutsideWindow(BodyId id, double firstJdTT, double lastJdTT);

// The message that tells a body's window ("Pluto from 1700/01/01 to
// 2100/01/24 only", ...); nothing for a body without one.
std::optional<std::string> WindowMessage(BodyId id);

inline constexpr const char* PlutoWindowMessage = "Pluto from 1700/01/01 to 2100/01/24 only";
inline constexpr const char* MinorBodyWindowMessage =
    "Ceres, Pallas, Juno and Vesta from 1979/11/23 to 2060/02/11 only";
