// What a worksheet shows, and therefore how it is laid out and how it
// answers clicks. A writer sets its grid's kind before StartSheet.
#pragma once

using WorksheetKind = int;

inline constexpr WorksheetKind KindFresh = -10;          // nothing written yet
inline constexpr WorksheetKind KindEclipseReport = -3;   // solar-eclipse report with cell buttons
inline constexpr WorksheetKind KindMoonPhases = -2;      // Moon-phases list with eclipse buttons
inline constexpr WorksheetKind KindTextReport = -1;      // text report
inline constexpr WorksheetKind KindPlainTable = 0;       // plain table
inline constexpr WorksheetKind KindEphemerisEcliptic = 1;  // results, ecliptic or horizon plane
inline constexpr WorksheetKind KindEphemerisEquator = 2;   // results, equator plane
inline constexpr WorksheetKind KindJoinedDateMajor = 3;    // joined table, dates outer
inline constexpr WorksheetKind KindJoinedBodyMajor = 4;    // joined table, groups outer, zone-time dates

// Kinds 1 and 2 are laid out from the stored state vectors.
constexpr bool IsEphemerisKind(WorksheetKind kind) { return kind == 1 || kind == 2; }
// Kinds 3, 4 (and any larger value) are laid out from the stored text table.
constexpr bool IsJoinedKind(WorksheetKind kind) { return kind >= 3; }
// The kinds whose cells are rebuilt from stored results at every relayout.
constexpr bool IsLaidOutKind(WorksheetKind kind) { return kind >= 1; }
// The kinds that show the column-header row of toggles.
constexpr bool ShowsColumnHeaderRow(WorksheetKind kind) { return kind >= 1 && kind <= 4; }
