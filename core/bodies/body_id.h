// Body identifiers: one integer names every body the program computes.
// 0 the Sun, 1 the solar-system barycentre, 100 x n for Mercury (100) to
// Vesta (1300) with 300 the Earth, 301 the Moon, 302 the Earth-Moon
// barycentre, planet + k for the k-th satellite of a planet, and
// 100 x i + 99 for entry i (from 0) of the loaded minor-planet set.
#pragma once

using BodyId = int;

inline constexpr BodyId SunId = 0;
inline constexpr BodyId BarycentreId = 1;
inline constexpr BodyId MercuryId = 100;
inline constexpr BodyId VenusId = 200;
inline constexpr BodyId EarthId = 300;
inline constexpr BodyId MoonId = 301;
inline constexpr BodyId EarthMoonBarycentreId = 302;
inline constexpr BodyId MarsId = 400;
inline constexpr BodyId JupiterId = 500;
inline constexpr BodyId SaturnId = 600;
inline constexpr BodyId UranusId = 700;
inline constexpr BodyId NeptuneId = 800;
inline constexpr BodyId PlutoId = 900;
inline constexpr BodyId CeresId = 1000;
inline constexpr BodyId PallasId = 1100;
inline constexpr BodyId JunoId = 1200;
inline constexpr BodyId VestaId = 1300;

// The planet of a satellite: id - id mod 100.
constexpr BodyId PlanetOfBody(BodyId id) { return id - id % 100; }
// The number of a satellite of its planet: id mod 100.
constexpr int SatelliteNumber(BodyId id) { return id % 100; }
// A satellite: id >= 400 and 0 < id mod 100 < 99.
constexpr bool IsSatellite(BodyId id) { return id >= 400 && id % 100 > 0 && id % 100 < 99; }
// An entry of the loaded minor-planet set: id mod 100 = 99.
constexpr bool IsLoadedMinorPlanet(BodyId id) { return id >= 0 && id % 100 == 99; }
// The index in the loaded minor-planet set of such an id.
constexpr int LoadedMinorPlanetIndex(BodyId id) { return id / 100; }
// The id of entry `index` of the loaded minor-planet set.
constexpr BodyId LoadedMinorPlanetId(int index) { return 100 * index + 99; }

// The span of Julian days (both ends included) over which the theory of a
// body holds.
struct ValidityWindow {
    double firstJd;
    double lastJd;
};

// Pluto: JD 2341972.5 to 2488092.5. Ids of 1000 and above with id mod 100 = 0
// (Ceres, Pallas, Juno, Vesta): JD 2444200.5 to 2473500.5.
// Returns false for a body whose theory has no such limit.
[[nodiscard]] bool BodyValidityWindow(BodyId id, ValidityWindow& window);

// True when the body has no window or jd lies inside it.
bool IsWithinValidityWindow(BodyId id, double jd);
