// The "Phases and Eclipses" list of the "3-Ephemeris" page asked for as a
// user does (the first year and one year typed, the button pressed), and
// the row of a date in it.
#pragma once

#include "tests/shell/worksheet_support.h"

#include "ephemeris/pages/ephemeris_page.h"
#include "shell/frame/app_state.h"
#include "shell/worksheet/worksheet_document.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

// The document the list opened (null when none did).
inline CKelvaneDoc* AskMoonPhasesOfYear(EphemerisPage& page, const char* year)
{
    page.moonFromYearEdit()->setText(year);
    page.moonYearsEdit()->setText("1");
    page.findChild<QPushButton*>("Phases and Eclipses")->click();
    return CurrentDocument;
}

// The row of the list whose date (its second column) begins with `date`,
// as "2017/08/21"; -1 when there is none.
inline int PhaseRowOn(WorksheetGrid& phases, const std::string& date)
{
    int found = -1;
    for (int row = 0; row < RowCount(phases); ++row)
        if (TextAt(phases, 1, row).rfind(date, 0) == 0)
            found = row;
    return found;
}
