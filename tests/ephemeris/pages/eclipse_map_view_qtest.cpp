// The eclipse world map painted offscreen: ocean and land in their colours
// (COLORREF 0xEDCE80 is RGB 80 CE ED, 0x00FFFF is yellow) at known places,
// white outside the map's ellipse, the land of every continent on maps
// centred far north and far south, and the map source's read-out.
#include "ephemeris/eclipses/eclipse_map_centre.h"
#include "ephemeris/eclipses/eclipse_mollweide.h"
#include "ephemeris/moon/moon_phase_series.h"
#include "ephemeris/pages/eclipse_map_view.h"
#include "ephemeris/pages/local_pop_dialog.h"
#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include "core/math/units.h"
#include "core/time/time_scales.h"
#include "shell/graph/graph_layout.h"
#include "tests/shell/modal_driver.h"

#include <QImage>
#include <QLineEdit>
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

// A place well inland or far out at sea.
struct MapPlace {
    const char* name;
    double latitude, longitude;
};

// Inland places on every continent, a few hundred kilometres from any
// coast.
const MapPlace InlandPlaces[] = {
    {"Kansas", 38.5, -98.5},
    {"Mexico", 22.0, -102.0},
    {"Hudson Bay's west", 55.0, -110.0},
    {"Greenland", 72.0, -40.0},
    {"Brasilia", -15.8, -47.9},
    {"Bolivia", -17.0, -64.0},
    {"Paris", 48.9, 2.4},
    {"Madrid", 40.4, -3.7},
    {"Moscow", 55.8, 37.6},
    {"Algeria", 28.0, 2.0},
    {"Libya", 27.0, 17.0},
    {"Mali", 17.0, -2.0},
    {"Mauritania", 20.0, -10.0},
    {"Bamako", 12.6, -8.0},
    {"Niger", 17.0, 9.0},
    {"Taoudenni", 22.7, -4.0},
    {"Zambia", -14.0, 27.0},
    {"Riyadh", 24.7, 46.7},
    {"Kazakhstan", 48.0, 68.0},
    {"Yakutsk", 62.0, 129.7},
    {"Delhi", 28.6, 77.2},
    {"Mongolia", 46.0, 103.0},
    {"Alice Springs", -23.7, 133.9},
    {"Antarctica, 80 S 30 E", -80.0, 30.0},
    {"Antarctica, 80 S 120 W", -80.0, -120.0},
};

// Open sea on every ocean.
const MapPlace SeaPlaces[] = {
    {"North Pacific", 30.0, -150.0},  {"South Pacific", -35.0, -125.0}, {"North Atlantic", 40.0, -40.0},
    {"South Atlantic", -35.0, -15.0}, {"Indian Ocean", -20.0, 75.0},    {"Arctic Ocean", 85.0, 60.0},
    {"Southern Ocean", -58.0, 100.0}, {"Tasman Sea", -38.0, 160.0},     {"Bay of Bengal", 15.0, 88.0},
};

// The colours of the painted map around the place (five pixels square),
// so that a graticule line or a curve over it does not hide the land.
struct Seen {
    int land = 0;
    int ocean = 0;
};

Seen SeenAround(const QImage& image, QPoint at)
{
    const QColor land = ColorFromColorRef(LandColorRef);
    const QColor ocean = ColorFromColorRef(OceanColorRef);
    Seen seen;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            seen.land += c == land;
            seen.ocean += c == ocean;
        }
    return seen;
}

// Whether the place lies well away from the map's edge (the antimeridian
// of the map's centre), where the map squeezes a few hundred kilometres
// into a pixel.
bool WellInside(const MapPlace& place)
{
    double lambda = 0, phi = 0;
    RotateIntoMapFrame(place.latitude * RadiansPerDegree, place.longitude * RadiansPerDegree, lambda, phi);
    return std::fabs(lambda) < 165.0 * RadiansPerDegree;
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

    // Maps centred far south (2018 Feb 15, 2021 Dec 4) and far north (2018
    // Aug 11), and the 2017 map: every inland place well inside the map is
    // land and every sea place is sea.
    void paintsEveryContinentWhereverTheMapIsCentred_data()
    {
        QTest::addColumn<int>("lunation");
        QTest::addColumn<double>("deltaT");
        QTest::addColumn<double>("centreLatitude");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("landAtTheTop");
        // Lunations after 2000 Jan 6, dT about NASA's. The map centre is
        // circumstance row 4: the central line at local noon, or greatest
        // eclipse for a partial one (NASA: 71.0 S 0.6 E on 2018 Feb 15,
        // 70.4 N 174.5 E on 2018 Aug 11). Each frame's pole lies in Africa
        // for the two 2018 maps (18.9 N 0.9 E and 19.6 N 5.3 W), in the Altai
        // for 2017 and in the Arabian Sea for 2021: the top of the map.
        QTest::newRow("2017 Aug 21") << 218 << 70.3 << 38.9 << "eclipse_map_2017_08.png" << true;
        QTest::newRow("2018 Feb 15") << 224 << 70.5 << -71.1 << "eclipse_map_2018_02.png" << true;
        QTest::newRow("2018 Aug 11") << 230 << 70.7 << 70.4 << "eclipse_map_2018_08.png" << true;
        QTest::newRow("2021 Dec 4") << 271 << 71.2 << -78.9 << "eclipse_map_2021_12.png" << false;
    }
    void paintsEveryContinentWhereverTheMapIsCentred()
    {
        QFETCH(int, lunation);
        QFETCH(double, deltaT);
        QFETCH(double, centreLatitude);
        QFETCH(QString, picture);
        QFETCH(bool, landAtTheTop);
        UserDeltaTSeconds = deltaT;
        auto eclipse = std::make_shared<SolarEclipse>();
        ComputeSolarEclipse(*eclipse, MoonPhaseInstant(0, lunation));
        QVERIFY(eclipse->type != NoEclipse);
        EclipseMapSource source(eclipse, BuildEclipseMapPicture(*eclipse));
        QVERIFY(std::fabs(-MapCentreLatitude * DegreesPerRadian - centreLatitude) < 1.0);

        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            source.draw(painter, image.rect());
        }
#ifdef KELVANE_SCREENSHOT_DIR
        image.save(QStringLiteral(KELVANE_SCREENSHOT_DIR "/") + picture);
#endif
        QStringList wrong;
        int checked = 0;
        for (const MapPlace& place : InlandPlaces) {
            if (!WellInside(place))
                continue;
            ++checked;
            const Seen seen = SeenAround(image, PixelOf(place.latitude, place.longitude));
            if (seen.land == 0 || seen.ocean > 0)
                wrong
                    << QStringLiteral("%1 (land %2, sea %3)").arg(place.name).arg(seen.land).arg(seen.ocean);
        }
        for (const MapPlace& place : SeaPlaces) {
            if (!WellInside(place))
                continue;
            ++checked;
            const Seen seen = SeenAround(image, PixelOf(place.latitude, place.longitude));
            if (seen.ocean == 0 || seen.land > 0)
                wrong
                    << QStringLiteral("%1 (land %2, sea %3)").arg(place.name).arg(seen.land).arg(seen.ocean);
        }
        const double scale = std::min(Width / 2320.0, Height / 1160.0);
        const Seen top = SeenAround(image, QPoint(Width / 2, qRound(Height / 2.0 - 565 * scale) + 3));
        if (landAtTheTop ? (top.land == 0 || top.ocean > 0) : (top.ocean == 0 || top.land > 0))
            wrong << QStringLiteral("the top (land %1, sea %2)").arg(top.land).arg(top.ocean);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        QVERIFY(checked >= 20);
    }

    // The right click on Sydney (151.2 E, 33.9 S) during the total eclipse
    // of 2024 Apr 8, the Sun far below its horizon there: no eclipse; on
    // Dallas (96.8 W, 32.8 N) the total one.
    void rightClickSeesNoEclipseWhereTheSunIsDown()
    {
        UserDeltaTSeconds = 69.2;
        auto eclipse = std::make_shared<SolarEclipse>();
        ComputeSolarEclipse(*eclipse, MoonPhaseInstant(0, 300));
        QCOMPARE(eclipse->type, static_cast<int>(TotalEclipse));
        EclipseMapSource source(eclipse, BuildEclipseMapPicture(*eclipse));
        const auto seenAt = [&source](double longitude, double latitude) {
            QString seen;
            test_modal::WhenModal([&seen](QDialog& dialog) {
                if (auto* pop = qobject_cast<LocalPop*>(&dialog))
                    seen = pop->field("eclipse")->text();
                test_modal::Click(dialog, "OK");
            });
            source.showLocalCircumstances(nullptr, longitude * RadiansPerDegree, latitude * RadiansPerDegree);
            return seen;
        };
        QCOMPARE(seenAt(151.2, -33.9), QStringLiteral("No Eclipse"));
        QCOMPARE(seenAt(-96.8, 32.8), QStringLiteral("Total"));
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
