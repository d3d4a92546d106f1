#include "shell/frame/kelvane_app.h"
#include "shell/frame/tool_icons.h"
#include "shell/pages/selection_frame.h"

#include "ephemeris/pages/approximation_page.h"
#include "ephemeris/pages/ephemeris_page.h"

#include "ephemeris/positions/osculating_elements.h"
#include "ephemeris/pages/eclipse_actions_install.h"
#include "ephemeris/pages/precession_dialog.h"
#include "minorplanets/file/minor_planet_startup.h"
#include "minorplanets/pages/minor_planets_page.h"

#include "platform/profile_settings.h"
#include "platform/termination_signals.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The pictures of the main window are drawn while the start reads its
    // settings and files.
    FacesDrawnAhead faces;
    ScopedFacesDrawnAhead facesDrawnAhead(faces);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setOrganizationName(QStringLiteral("Kelvane8"));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    // Numbers are read and written with a '.' whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QuitOnTerminationSignals();

    // The position engine's orbital-elements frame.
    InstallElementVector();
    // The "1-When" page's precession dialog.
    InstallPrecessionDialog();
    LoadedSetStartup minorPlanets(QCoreApplication::applicationDirPath().toStdString());
    ScopedMinorPlanetStartup minorPlanetStartup(minorPlanets);
    // What the eclipse buttons of the worksheets compute.
    InstallEphemerisEclipseActions();

    // The command line is not used.
    KelvaneApp app(OpenUserProfile());
    if (!app.initInstance())
        return 1;
    if (SelectionSheet) {
        InstallEphemerisPage(*SelectionSheet);
        InstallMinorPlanetsPage(*SelectionSheet);
        InstallApproximationPage(*SelectionSheet);
    }
    RepeatTerminationAfterStartUp();
    const int result = QApplication::exec();
    const int exitCode = app.exitInstance();
    return result != 0 ? result : exitCode;
}
