// The "Phases and Eclipses" list of the "3-Ephemeris" page asked for as a
// user does: the first year and one year typed, the button pressed.
#pragma once

#include "ephemeris/pages/ephemeris_page.h"
#include "shell/frame/app_state.h"
#include "shell/worksheet/worksheet_document.h"

#include <QLineEdit>
#include <QPushButton>

// The document the list opened (null when none did).
inline CKelvaneDoc* AskMoonPhasesOfYear(EphemerisPage& page, const char* year)
{
    page.moonFromYearEdit()->setText(year);
    page.moonYearsEdit()->setText("1");
    page.findChild<QPushButton*>("Phases and Eclipses")->click();
    return CurrentDocument;
}
