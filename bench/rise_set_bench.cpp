// Rising, transit and setting of the Sun, the Moon and the eight planets for
// a year at Paris Observatory: the worksheet's whole computation, written
// into the recording writer.
#include "ephemeris/risings/rise_set_sheet.h"

#include "core/engine/analytic_theory.h"
#include "core/math/units.h"
#include "core/time/calendar.h"
#include "tests/support/recording_worksheet_writer.h"
#include "tests/support/scoped_station.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_RiseSetTransitYear(benchmark::State& state)
{
    StationRecord paris;
    paris.latitudeText = "48°50'11\"";
    paris.longitudeText = "02°20'14\"";
    paris.latitudeDegrees = 48.0 + 50.0 / 60.0 + 11.0 / 3600.0;
    paris.longitudeDegrees = 2.0 + 20.0 / 60.0 + 14.0 / 3600.0;
    paris.sinLatitude = std::sin(paris.latitudeDegrees * RadiansPerDegree);
    paris.cosLatitude = std::cos(paris.latitudeDegrees * RadiansPerDegree);
    paris.gmtOffset = 60;
    paris.altitude = 67;
    paris.daylightSaving = 1;
    paris.startRule = {3, 5, 1, 2, 0, 60};
    paris.endRule = {10, 5, 1, 3, 0, 0};
    testing_support::ScopedStation station(paris);
    UseAnalyticTheory = true;

    RiseSetSheetRequest request;
    for (int d = 0; d < 365; ++d)
        request.dates.push_back(InstantFromCalendar(2025, 1, 1 + d, 0, 0, 0.0, TimeScaleTT));
    request.bodies = {SunId, MoonId, MercuryId, VenusId, MarsId, JupiterId, SaturnId, UranusId, NeptuneId, PlutoId};
    request.station = {"Paris Observatory", 67, paris.latitudeText, paris.longitudeText};
    for (auto _ : state) {
        testing_support::RecordingWorksheetWriter sheet;
        std::string title;
        WriteRiseSetTransitSheet(sheet, request, title);
        benchmark::DoNotOptimize(sheet.textTable.cells.data());
    }
    state.counters["rows"] = 365.0 * 10;
}
BENCHMARK(BM_RiseSetTransitYear)->Unit(benchmark::kMillisecond);

}  // namespace
