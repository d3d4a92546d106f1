// A recording fake of the ephemeris library for tests.
//
// While a RecordingEphemLib exists, every call of ephemlib/ephemlib.h goes
// to it: it records the call (the function's name and its arguments as
// doubles) and answers with values the test sets. The destructor puts back
// the table that was active before. One fake at a time.
//
// Recorded arguments, in order: a two-part date as its two elements, ints
// and doubles as they are, input arrays element by element (Classel: the six
// state values then mu). JPLopen records its path in `text`.
//
// Default answers: bodies at rest at the origin (set motions for the bodies
// a test uses), newDT 64 s, identity nutation and precession matrices, zero
// angles, the J2000 mean obliquity for both obliquities, the real J2000
// equator-to-ecliptic rotation, straight-line two-body propagation.
#pragma once

#include "core/seams/scoped_install.h"
#include "ephemlib/ephemlib.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// Installs a function table for the lifetime of a scope.
using ScopedEphemLib = ScopedInstall<const EphemLibFunctions, &InstallEphemLib>;

struct EphemCall {
    std::string function;
    std::vector<double> args;
    std::string text;
};

// A state moving in a straight line: position + velocity * (jd - epochJD).
struct LinearMotion {
    double position[3] = {0, 0, 0};  // AU
    double velocity[3] = {0, 0, 0};  // AU per day
    double epochJD = 2451545.0;

    void StateAt(double jd, double st[6]) const;
};

// The J2000 mean obliquity the fake uses (84381.448 arcseconds), in radians.
inline constexpr double FakeObliquityJ2000 = 84381.448 / 206264.80624709636;

class RecordingEphemLib {
public:
    RecordingEphemLib();
    ~RecordingEphemLib();
    RecordingEphemLib(const RecordingEphemLib&) = delete;
    RecordingEphemLib& operator=(const RecordingEphemLib&) = delete;

    // ---- What was called ----
    const std::vector<EphemCall>& Calls() const { return calls_; }
    std::vector<EphemCall> CallsTo(std::string_view function) const;
    int CountOf(std::string_view function) const;
    void ClearCalls() { calls_.clear(); }

    // ---- Answers ----
    // Planet(d, id): motion of id evaluated at the date's JD; true (failure)
    // with a zero state for ids in planetFailures. PlanetPosition gives the
    // same positions (recorded as "PlanetPosition").
    std::map<int, LinearMotion> planetMotion;
    std::vector<int> planetFailures;
    // JPLeph(d, target, centre): jplMotion[target] - jplMotion[centre].
    // blockJPL: numbers 1..10 minus 11 (the Sun).
    std::map<int, LinearMotion> jplMotion;
    bool jplFails = false;
    bool jplOpenFails = false;
    // JPLspan: the span of the fake file (true when jplFails).
    double jplSpan[2] = {-1.0e9, 1.0e9};
    // Satellites keyed by (function name, n), evaluated at the TT JD the
    // time argument stands for (MarsSat t + 2451545.0, JupiterSat
    // t + 2443000.5, UranusSat t + 2444239.5, SaturnSat t2 + 2451545.0,
    // JupiterFaint its JD). JupiterSatPosition and SaturnSatPosition give
    // the positions of JupiterSat and SaturnSat (recorded under their own
    // names).
    std::map<std::pair<std::string, int>, LinearMotion> satelliteMotion;
    double deltaTSeconds = 64.0;
    double moonOrbit[7] = {};
    double libration[3] = {};
    double elements[8] = {};          // what Classel returns
    double elementState[6] = {};      // what Posvel returns
    double obliquity[8] = {FakeObliquityJ2000, FakeObliquityJ2000};
    double nutation[2] = {};
    double nutationMatrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double precessionMatrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<double> precessionQuantities;  // out of IERS/IAUprecession; zeros when short

    // Optional replacements, called (after recording) in place of the
    // answers above.
    std::function<bool(std::vector<double>& d, int body, double st[6])> planet;
    std::function<bool(std::vector<double>& d, int target, int centre, double st[6])> jplEph;
    std::function<double(double jd)> deltaT;

    // The installed table, for tests that want to change one entry.
    EphemLibFunctions& Table() { return table_; }

    // Used by the table's functions.
    static RecordingEphemLib& Active();
    void Record(std::string function, std::vector<double> args, std::string text = {});

private:
    EphemLibFunctions table_{};
    const EphemLibFunctions* previous_ = nullptr;
    std::vector<EphemCall> calls_;
};

} // namespace testing_support
