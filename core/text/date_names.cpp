#include "core/text/date_names.h"

#include <algorithm>

int LanguageIndex = 0;

namespace {

constexpr std::string_view Weekdays[LanguageCount][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Domenica", "Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato"},
};

constexpr std::string_view Months[LanguageCount][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"janvier", "f\u00E9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00FBt", "septembre",
     "octobre", "novembre", "d\u00E9cembre"},
    {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
     "Octubre", "Noviembre", "Diciembre"},
    {"Januar", "Februar", "Marz", "April", "Mai", "Juni", "Juli", "August", "September",
     "Oktober", "November", "Dezember"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Septembre",
     "Ottobre", "Novembre", "Dicembre"},
};

int RowOf(int language)
{
    return language >= 0 && language < LanguageCount ? language : 0;
}

} // namespace

std::string_view WeekdayNameIn(int language, int weekday)
{
    return Weekdays[RowOf(language)][std::clamp(weekday, 0, 6)];
}

std::string_view MonthNameIn(int language, int month)
{
    return Months[RowOf(language)][std::clamp(month, 1, 12) - 1];
}

std::string_view WeekdayName(int weekday)
{
    return WeekdayNameIn(LanguageIndex, weekday);
}

std::string_view MonthName(int month)
{
    return MonthNameIn(LanguageIndex, month);
}
