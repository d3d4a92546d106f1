// The tables of the planet, Sun and Moon buttons. Each case calls its
// writer once it exists.
#include "ephemeris/ephemeris_tables.h"

TableOutcome WritePlanetButtonTable(PlanetButton button, const PlanetButtonRequest&, WorksheetWriter&)
{
    switch (button) {
    case PlanetButton::Illumination:
        return TableOutcome::NotAvailable;

    case PlanetButton::Rotations:
        return TableOutcome::NotAvailable;

    case PlanetButton::SaturnRings:
        return TableOutcome::NotAvailable;

    case PlanetButton::SunPhysical:
        return TableOutcome::NotAvailable;

    case PlanetButton::Seasons:
        return TableOutcome::NotAvailable;

    case PlanetButton::DawnDusk:
        return TableOutcome::NotAvailable;

    case PlanetButton::MoonGeocentric:
        return TableOutcome::NotAvailable;

    case PlanetButton::MoonData:
        return TableOutcome::NotAvailable;

    case PlanetButton::MoonTopocentric:
        return TableOutcome::NotAvailable;

    case PlanetButton::MoonOrbitalEvents:
        return TableOutcome::NotAvailable;

    case PlanetButton::MoonPhases:
        return TableOutcome::NotAvailable;

    case PlanetButton::MoonDeclination:
        return TableOutcome::NotAvailable;
    }
    return TableOutcome::Failed;
}

std::string TableName(PlanetButton button)
{
    switch (button) {
    case PlanetButton::Illumination:
        return "Illumination";
    case PlanetButton::Rotations:
        return "Rotations";
    case PlanetButton::SaturnRings:
        return "Saturn Rings";
    case PlanetButton::SunPhysical:
        return "Physical";
    case PlanetButton::Seasons:
        return "Seasons";
    case PlanetButton::DawnDusk:
        return "Dawn, Dusk";
    case PlanetButton::MoonGeocentric:
        return "Geo I";
    case PlanetButton::MoonData:
        return "Geo II";
    case PlanetButton::MoonTopocentric:
        return "Topocent.";
    case PlanetButton::MoonOrbitalEvents:
        return "Orb Events";
    case PlanetButton::MoonPhases:
        return "Phases and Eclipses";
    case PlanetButton::MoonDeclination:
        return "max Decl.";
    }
    return {};
}
