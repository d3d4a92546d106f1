// The span the analytic theories serve, on the real ephemeris library:
// every body of the theories is computed at the span's first and last
// moments and void a microsecond outside them.
#include "tests/support/engine_globals_guard.h"
#include "tests/support/scoped_station.h"
#include "tests/support/time_globals_guard.h"

#include "core/engine/analytic_theory.h"
#include "core/engine/body_state.h"
#include "core/engine/position_engine.h"
#include "core/time/calendar.h"
#include "core/time/julian_day.h"

#include <gtest/gtest.h>

namespace {

using testing_support::EngineGlobalsGuard;
using testing_support::ScopedStation;
using testing_support::TimeGlobalsGuard;

// The span's ends and the microsecond beyond each, as TT Instants.
const Instant kFirst = InstantFromJD(TimeScaleTT, AnalyticTheoryFirstJd);
const Instant kLast = InstantFromJD(TimeScaleTT, AnalyticTheoryLastJd);
const Instant kBeforeFirst{kFirst.value - 1, TimeScaleTT};
const Instant kAfterLast{kLast.value + 1, TimeScaleTT};

struct SpanCase {
    const char* label;
    BodyId body;
    BodyId centre;
    Instant t;
    bool isVoid;
};

const SpanCase kCases[] = {
    {"Mercury first day", MercuryId, EarthId, kFirst, false},
    {"Mercury before", MercuryId, EarthId, kBeforeFirst, true},
    {"Jupiter at the end of the last day", JupiterId, SunId, kLast, false},
    {"Jupiter after", JupiterId, SunId, kAfterLast, true},
    {"Neptune last day", NeptuneId, EarthId, kLast, false},
    {"Neptune after", NeptuneId, EarthId, kAfterLast, true},
    {"Moon last day", MoonId, EarthId, kLast, false},
    {"Moon after", MoonId, EarthId, kAfterLast, true},
    {"Moon before", MoonId, EarthId, kBeforeFirst, true},
    {"barycentre after", BarycentreId, SunId, kAfterLast, true},
    {"Earth-Moon barycentre after", EarthMoonBarycentreId, SunId, kAfterLast, true},
    {"Sun seen from the Earth, last day", SunId, EarthId, kLast, false},
    {"Sun seen from the Earth, after", SunId, EarthId, kAfterLast, true},
    {"Io last day", JupiterId + 1, EarthId, kLast, false},
    {"Io after", JupiterId + 1, EarthId, kAfterLast, true},
};

TEST(AnalyticTheorySpan, BodiesAreVoidJustOutsideTheSpanAndComputedOnItsEnds)
{
    EngineGlobalsGuard globals;
    TimeGlobalsGuard timeGlobals;
    ScopedStation station;
    UseAnalyticTheory = true;
    for (const SpanCase& c : kCases) {
        for (const char* code : {"0000", "00NA", "0ENL"}) {
            double out[8];
            EXPECT_EQ(ComputeBodyState(c.t, c.body, c.centre, code, out), c.isVoid) << c.label << " " << code;
            if (c.isVoid) {
                for (double value : out)
                    EXPECT_EQ(value, 0.0) << c.label << " " << code;
            }
        }
    }
}

TEST(AnalyticTheorySpan, SingleBodyStatesAndPositionsAreVoidPastTheSpan)
{
    EngineGlobalsGuard globals;
    UseAnalyticTheory = true;
    for (BodyId id : {MercuryId, EarthId, MoonId, JupiterId, NeptuneId, BarycentreId}) {
        double out[8];
        EXPECT_FALSE(BodyState(id, out, kLast)) << id;
        EXPECT_FALSE(BodyPosition(id, out, kLast)) << id;
        EXPECT_TRUE(BodyState(id, out, kAfterLast)) << id;
        EXPECT_TRUE(BodyPosition(id, out, kAfterLast)) << id;
    }
}

// The span holds the whole of 8000/12/31 TT, the last day its message
// names: it ends at 8001/01/01 0h.
TEST(AnalyticTheorySpan, TheSpanEndsWithTheLastDayOfYear8000)
{
    const Instant lastDay = InstantFromCalendar(8000, 12, 31, 0, 0, 0.0, TimeScaleTT);
    const Instant end = InstantFromCalendar(8001, 1, 1, 0, 0, 0.0, TimeScaleTT);
    EXPECT_EQ(InstantToJD(lastDay), AnalyticTheoryLastDayJd);
    EXPECT_EQ(InstantToJD(end), AnalyticTheoryLastJd);
    EXPECT_TRUE(IsWithinAnalyticTheorySpan(
        InstantToJD(InstantFromCalendar(8000, 12, 31, 23, 59, 59.0, TimeScaleTT))));
    EXPECT_TRUE(IsWithinAnalyticTheorySpan(end));
    EXPECT_TRUE(IsWithinAnalyticTheorySpan(AnalyticTheoryLastJd));
    EXPECT_FALSE(IsWithinAnalyticTheorySpan(AnalyticTheoryLastJd + 1e-6));
    EXPECT_FALSE(IsWithinAnalyticTheorySpan(Instant {end.value + 1, TimeScaleTT}));
    EXPECT_FALSE(IsWithinAnalyticTheorySpan(-1e-6));
}

}  // namespace
