#include "ephemeris/pages/eclipse_actions_install.h"

#include "ephemeris/lunar_eclipse_report.h"
#include "ephemeris/parse_jd_or_date.h"
#include "ephemeris/solar_eclipse_engine.h"

#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include <memory>

double EphemerisEclipseActions::ParseJDOrDate(const std::string& text, int scaleIndex)
{
    return ::ParseJDOrDate(text, scaleIndex);
}

SolarEclipseRef EphemerisEclipseActions::NewSolarEclipse() { return std::make_shared<SolarEclipse>(); }

void EphemerisEclipseActions::ComputeSolarEclipse(SolarEclipse& eclipse, double jdTT)
{
    ::ComputeSolarEclipse(eclipse, jdTT);
}

void EphemerisEclipseActions::ReportLunarEclipse(double jdTT)
{
    CKelvaneDoc* document = NewWorksheet();
    ::ReportLunarEclipse(*document->worksheet, jdTT);
}

void InstallEphemerisEclipseActions()
{
    static EphemerisEclipseActions actions;
    InstallEclipseActions(&actions);
}
