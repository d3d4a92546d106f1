// The eclipse world map painted offscreen: ocean and land in their colours
// (COLORREF 0xEDCE80 is RGB 80 CE ED, 0x00FFFF is yellow) at known places,
// white outside the map's ellipse, and the map source's read-out.
#include "ephemeris/eclipses/eclipse_map_centre.h"
#include "ephemeris/eclipses/eclipse_mollweide.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/pages/eclipse_map_view.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include "core/math/units.h"
#include "core/time/time_scales.h"
#include "shell/graph/graph_layout.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr int Width = 1160;
constexpr int Height = 580;

// The image pixel of a place on the map painted into the whole image.
QPoint PixelOf(double latitudeDegrees, double longitudeDegrees)
{
    const EclipseMapPoint p = MollweideProject(latitudeDegrees * RadiansPerDegree, longitudeDegrees * RadiansPerDegree);
    const double scale = std::min(Width / 2320.0, Height / 1160.0);
    return QPoint(qRound(Width / 2.0 + p.x * scale), qRound(Height / 2.0 - p.y * scale));
}

} // namespace

class EclipseMapViewTest : public QObject {
    Q_OBJECT

    double savedLongitude = 0, savedLatitude = 0;
    int savedMode = 0;
    double savedDeltaT = 0;

private slots:
    void init()
    {
        savedLongitude = MapCentreLongitude;
        savedLatitude = MapCentreLatitude;
        savedMode = DeltaTMode;
        savedDeltaT = UserDeltaTSeconds;
        DeltaTMode = DeltaTUserDefined;
        UserDeltaTSeconds = 70.3;
    }
    void cleanup()
    {
        MapCentreLongitude = savedLongitude;
        MapCentreLatitude = savedLatitude;
        DeltaTMode = savedMode;
        UserDeltaTSeconds = savedDeltaT;
    }

    void paintsOceanAndLandAtKnownPlaces()
    {
        QCOMPARE(ColorFromColorRef(OceanColorRef), QColor(0x80, 0xCE, 0xED));
        QCOMPARE(ColorFromColorRef(LandColorRef), QColor(0xFF, 0xFF, 0x00));
        auto eclipse = std::make_shared<SolarEclipse>();
        ComputeSolarEclipse(*eclipse, MoonPhaseInstant(0, 218));
        QCOMPARE(eclipse->type, static_cast<int>(TotalEclipse));
        eclipse->title = "Total Solar Eclipse of 2017/08/21";
        EclipseMapSource source(eclipse, BuildEclipseMapPicture(*eclipse));

        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            source.draw(painter, image.rect());
        }
#ifdef KELVANE_SCREENSHOT_DIR
        image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/eclipse_map_2017.png"));
#endif
        const QColor ocean = ColorFromColorRef(OceanColorRef);
        const QColor land = ColorFromColorRef(LandColorRef);
        // Outside the ellipse: the window's white.
        QCOMPARE(image.pixelColor(3, Height / 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(Width - 3, Height - 3), QColor(Qt::white));
        // Inland places far from any line: Kansas, the Sahara, central
        // Siberia; open sea: the South Pacific, the South Atlantic.
        const struct {
            double latitude, longitude;
            bool isLand;
        } places[] = {
            {38.5, -98.5, true}, {23.5, 14.5, true}, {63.0, 103.0, true},
            {-35.0, -125.0, false}, {-35.0, -15.0, false}, {-45.0, 75.0, false},
        };
        for (const auto& place : places) {
            const QPoint at = PixelOf(place.latitude, place.longitude);
            const QColor seen = image.pixelColor(at);
            QVERIFY2(seen == (place.isLand ? land : ocean),
                     qPrintable(QStringLiteral("%1,%2 at %3,%4 is %5")
                                    .arg(place.latitude)
                                    .arg(place.longitude)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(seen.name())));
        }
    }

    void readsPlacesBackAndRefusesPointsOffTheMap()
    {
        auto eclipse = std::make_shared<SolarEclipse>();
        ComputeSolarEclipse(*eclipse, MoonPhaseInstant(0, 218));
        EclipseMapSource source(eclipse, BuildEclipseMapPicture(*eclipse));
        const double* row4 = eclipse->circumstances.data.data() + LocalNoonRow * 3;
        double lon = 0, lat = 0;
        QVERIFY(source.unproject(0, 0, lon, lat));
        QVERIFY(std::fabs(lon - row4[CircumstanceLongitudeColumn]) < 1e-9);
        QVERIFY(std::fabs(lat - row4[CircumstanceLatitudeColumn]) < 1e-9);
        QVERIFY(!source.unproject(1150, 0, lon, lat));
        QVERIFY(!source.unproject(0, -575, lon, lat));
    }
};

QTEST_MAIN(EclipseMapViewTest)
#include "eclipse_map_view_qtest.moc"
