// The eclipse world map of 2017 Aug 21: building and projecting it once
// (the "Graph" button), and painting the stored map (every repaint).
#include "ephemeris/eclipses/eclipse_map_picture.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/pages/eclipse_map_view.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

SolarEclipse Eclipse2017()
{
    SolarEclipse e;
    ComputeSolarEclipse(e, MoonPhaseInstant(0, 218));
    return e;
}

void BM_BuildEclipseMap(benchmark::State& state)
{
    const SolarEclipse computed = Eclipse2017();
    std::size_t points = 0;
    for (auto _ : state) {
        SolarEclipse e = computed;
        const EclipseMapPicture map = BuildEclipseMapPicture(e);
        points = map.coastline.size();
        benchmark::DoNotOptimize(map.curves[0].data());
    }
    state.counters["coastline polygons"] = static_cast<double>(points);
}
BENCHMARK(BM_BuildEclipseMap)->Unit(benchmark::kMillisecond);

void BM_PaintEclipseMap(benchmark::State& state)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "eclipse_map_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    SolarEclipse e = Eclipse2017();
    const EclipseMapPicture map = BuildEclipseMapPicture(e);
    QImage image(1160, 580, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawEclipseMap(painter, image.rect(), map, false);
    }
}
BENCHMARK(BM_PaintEclipseMap)->Unit(benchmark::kMillisecond);

} // namespace
