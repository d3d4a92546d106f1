#include "core/text/date_format.h"

#include "core/time/calendar.h"
#include "core/text/date_names.h"
#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Instant At(int year, int month, int day, int hour = 0, int minute = 0, double second = 0,
           TimeScale scale = TimeScaleTT)
{
    return InstantFromCalendar(year, month, day, hour, minute, second, scale);
}

struct DateCase {
    const char* code;
    Instant t;
    const char* on;
    const char* off;
};

const Instant Noon = At(2000, 1, 1, 12);

const DateCase Cases[] = {
    {nullptr, Noon, "2000/01/01 12:00:00", "2000 01 01 12 00 00"},
    {"%Y/%M/%D %hms", At(2000, 1, 1, 23, 59, 59.7), "2000/01/02 00:00:00", "2000 01 02 00 00 00"},
    {"%Y/%M/%D %hms.2", At(2000, 1, 1, 6, 7, 8.126), "2000/01/01 06:07:08.13", "2000 01 01 06 07 08.13"},
    // An exact tie rounds to even, as printf does.
    {"%hms.2", At(2000, 1, 1, 6, 7, 8.125), "06:07:08.12", "06 07 08.12"},
    {"%Y/%M/%D %hms.0", Noon, "2000/01/01 12:00:00", "2000 01 01 12 00 00"},
    {"%jd", Noon, "2451545", "2451545"},
    {"%jd.1", Noon, "2451545.0", "2451545.0"},
    {"%jd.3 %type", At(2000, 1, 1, 18, 0, 0, TimeScaleUT), "2451545.250 UT", "2451545.250 UT"},
    {"%D.10", Noon, "01.5000000000", "01.5000000000"},
    // The decimal year counts the days gone since 1 January 0h, the time of
    // day included, in the days of that year (366 in 2000): noon of 1
    // January is 0.5 / 366.
    {"%Y.10", Noon, "2000.0013661202", "2000.0013661202"},
    {"%Y.3", At(2000, 1, 1), "2000.000", "2000.000"},
    {"%Y.3", At(2000, 12, 31, 12), "2000.999", "2000.999"},
    {"%Y.6", At(2001, 7, 2, 12), "2001.500000", "2001.500000"},
    {"%Y", At(-44, 3, 15), "-44", "-44"},
    {"%Y/%M/%D", At(-44, 3, 15), "-44/03/15", "-44 03 15"},
    {"%doy %Y/%M/%D", At(2000, 3, 15), "75 2000/03/15", "75 2000 03 15"},
    {"%textD %textM %text3M", Noon, "Saturday January Jan", "Saturday January Jan"},
    {"%type %Y %textM %D, %hms.2", Noon, "TT 2000 January 01, 12:00:00.00", "TT 2000 January 01, 12 00 00.00"},
    {"%textM %D, %Y", Noon, "January 01, 2000", "January 01, 2000"},
    {"%text3M %D %hh", At(2000, 8, 9, 7, 20), "Aug 09 07h", "Aug 09 07h"},
    // An event at 10:29:40 is nearer 10 h than 11 h, and one at 23:29:45
    // stays on its day.
    {"%text3M %D %hh", At(2025, 1, 1, 10, 29, 40), "Jan 01 10h", "Jan 01 10h"},
    {"%text3M %D %hh", At(2025, 1, 1, 23, 29, 45), "Jan 01 23h", "Jan 01 23h"},
    {"%Y %text3M %D %hm", At(2000, 8, 9, 7, 20, 31), "2000 Aug 09 07:21", "2000 Aug 09 07 21"},
    {"%type", At(2000, 1, 1, 0, 0, 0, TimeScaleZT), "ZT", "ZT"},
    {"%type", At(2000, 1, 1, 0, 0, 0, 1), "%type", "%type"},
    // A point without digits after it is text, not decimals.
    {"%D.%M.%Y", Noon, "01.01.2000", "01.01.2000"},
    {"%hms. %D", Noon, "12:00:00. 01", "12 00 00. 01"},
    // Each sequence is replaced at its first occurrence only.
    {"%D %D", Noon, "01 %D", "01 %D"},
    // Total seconds or minutes that begin with 24 stay on their day.
    {"%Y/%M/%D %s", At(2000, 1, 1, 6, 45), "2000/01/01 24300", "2000 01 01 24300"},
    {"%Y/%M/%D %m", At(2000, 1, 1, 4, 0), "2000/01/01 240", "2000 01 01 240"},
    {"%Y/%M/%D %ms", At(2000, 1, 1, 4, 5), "2000/01/01 245:00", "2000 01 01 245 00"},
    // A time of day that rounds up to midnight moves every field to the
    // next day, through the month, the year and the calendar reform.
    {"%Y/%M/%D %hh", At(2000, 1, 1, 23, 45), "2000/01/02 00h", "2000 01 02 00h"},
    {"%Y/%M/%D %hms.3", At(1999, 12, 31, 23, 59, 59.9995), "2000/01/01 00:00:00.000",
     "2000 01 01 00 00 00.000"},
    {"%jd %textD %doy %D.2 %hms.3", At(1999, 12, 31, 23, 59, 59.9995),
     "2451545 Saturday 1 01.00 00:00:00.000", "2451545 Saturday 1 01.00 00 00 00.000"},
    // Without a time sequence nothing carries.
    {"%D.2", At(1999, 12, 31, 23, 59, 59.9995), "32.00", "32.00"},
    // Texts put in are not read again: "%%hY" is a '%', the hours and a 'Y'.
    {"%%hY %D", Noon, "%12Y 01", "%12Y 01"},
    {"%Y/%M/%D %hm", At(1582, 10, 4, 23, 59, 45), "1582/10/15 00:00", "1582 10 15 00 00"},
    {"%Y/%M/%D %h.2", At(2000, 2, 28, 23, 59, 59), "2000/02/29 00.00", "2000 02 29 00.00"},
};

TEST(FormatDate, EveryCodeWithTheSeparatorsOnAndOff)
{
    for (const DateCase& k : Cases) {
        const std::string label = k.code ? k.code : "(null)";
        ExpectWithUnitsOnAndOff([&] { return FormatDate(k.code, k.t); }, k.on, k.off, label);
    }
}

TEST(FormatDate, PrintingTheDayOfYearKeepsTheSharedDateFields)
{
    FormatDate("%doy %Y.4", At(2000, 3, 15, 6));
    EXPECT_EQ(DecomposedDate.year, 2000);
    EXPECT_EQ(DecomposedDate.month, 3);
    EXPECT_EQ(DecomposedDate.day, 15);
    EXPECT_EQ(DecomposedDate.hour, 6);
}

TEST(FormatDate, TheDecimalYearOfANegativeYearCountsFromItsStart)
{
    // Year -44 runs from -44.0 to -43.0: 15 March 0h (74 days gone in a
    // leap year) is -44 + 74 / 366.
    EXPECT_EQ(FormatDate("%Y.3", At(-44, 3, 15)), "-43.798");
}

struct LanguageRow {
    const char* weekdays;  // Sunday 2 January 2000 to Saturday 8 January
    const char* months;    // "%textM/%text3M" of the first of each month of 2001
};

const LanguageRow Languages[LanguageCount] = {
    {"Sunday Monday Tuesday Wednesday Thursday Friday Saturday",
     "January/Jan February/Feb March/Mar April/Apr May/May June/Jun July/Jul August/Aug "
     "September/Sep October/Oct November/Nov December/Dec"},
    {"dimanche lundi mardi mercredi jeudi vendredi samedi",
     "janvier/jan f\u00E9vrier/f\u00E9v mars/mar avril/avr mai/mai juin/jui juillet/jui "
     "ao\u00FBt/ao\u00FB septembre/sep octobre/oct novembre/nov d\u00E9cembre/d\u00E9c"},
    {"Domingo Lunes Martes Miercoles Jueves Viernes Sabado",
     "Enero/Ene Febrero/Feb Marzo/Mar Abril/Abr Mayo/May Junio/Jun Julio/Jul Agosto/Ago "
     "Septiembre/Sep Octubre/Oct Noviembre/Nov Diciembre/Dic"},
    {"Sonntag Montag Dienstag Mittwoch Donnerstag Freitag Samstag",
     "Januar/Jan Februar/Feb Marz/Mar April/Apr Mai/Mai Juni/Jun Juli/Jul August/Aug "
     "September/Sep Oktober/Okt November/Nov Dezember/Dez"},
    {"Domenica Lunedi Martedi Mercoledi Giovedi Venerdi Sabato",
     "Gennaio/Gen Febbraio/Feb Marzo/Mar Aprile/Apr Maggio/Mag Giugno/Giu Luglio/Lug Agosto/Ago "
     "Septembre/Sep Ottobre/Ott Novembre/Nov Dicembre/Dic"},
};

class LanguageGuard {
public:
    explicit LanguageGuard(int language) { LanguageIndex = language; }
    ~LanguageGuard() { LanguageIndex = 0; }
};

TEST(FormatDate, NamesInEveryLanguage)
{
    for (int language = 0; language < LanguageCount; ++language) {
        LanguageGuard guard(language);
        std::string weekdays;
        for (int day = 2; day <= 8; ++day)
            weekdays += (day > 2 ? " " : "") + FormatDate("%textD", At(2000, 1, day));
        EXPECT_EQ(weekdays, Languages[language].weekdays) << language;

        std::string months;
        for (int month = 1; month <= 12; ++month)
            months += (month > 1 ? " " : "") + FormatDate("%textM/%text3M", At(2001, month, 1));
        ShowUnitsGuard on(true);
        EXPECT_EQ(months, Languages[language].months) << language;
    }
}

TEST(FormatDate, AnUnknownLanguageReadsEnglish)
{
    LanguageGuard guard(7);
    EXPECT_EQ(FormatDate("%textD %textM", Noon), "Saturday January");
}

TEST(SplitDateTime, SplitsTheDateFromTheTimeWithTheSeparatorsOn)
{
    ShowUnitsGuard off(false);
    Instant t = Noon;
    std::string date, time;
    SplitDateTime(t, 2, date, time);
    EXPECT_EQ(date, "2000/01/01");
    EXPECT_EQ(time, "12:00:00.00");

    SplitDateTime(t, 0, date, time);
    EXPECT_EQ(time, "12:00:00");

    Instant late = At(2000, 12, 31, 23, 59, 59.999);
    SplitDateTime(late, 2, date, time);
    EXPECT_EQ(date, "2001/01/01");
    EXPECT_EQ(time, "00:00:00.00");
    EXPECT_FALSE(ShowUnitsFlag);
}

TEST(SplitDateTime, RaisesAnInstantBelowJulianDayZero)
{
    Instant t{0, TimeScaleUT};
    std::string date, time;
    SplitDateTime(t, 1, date, time);
    EXPECT_EQ(t.value, JD0Microseconds);
    EXPECT_EQ(date, "-4712/01/01");
    EXPECT_EQ(time, "12:00:00.0");
}

} // namespace
