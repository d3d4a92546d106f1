#include "core/text/date_format.h"

#include "core/time/calendar.h"
#include "core/text/date_names.h"
#include "core/time/julian_day.h"
#include "core/text/number_text.h"
#include "core/text/sexagesimal_format.h"
#include "core/text/show_units.h"
#include "core/text/utf8_text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// A date code being filled in: the texts that replace sequences are kept
// apart from the code's own text, so that no later sequence is looked for in
// them (the digits of a month put in for "%M" never become the decimals of a
// "%D." before it).
class DateCodeText {
public:
    explicit DateCodeText(std::string code) { parts_.push_back({std::move(code), false}); }

    struct Match {
        std::size_t part = 0;
        std::size_t pos = 0;     // of the '%' in its part
        std::size_t length = 0;  // the '%', the letters and any ".N"
        std::optional<int> decimals;
    };

    // The first occurrence of name in the code's own text, with any ".N"
    // after it when allowDecimals.
    std::optional<Match> Find(std::string_view name, bool allowDecimals) const
    {
        for (std::size_t k = 0; k < parts_.size(); ++k) {
            if (parts_[k].filledIn)
                continue;
            const std::string& text = parts_[k].text;
            const std::size_t pos = text.find(name);
            if (pos == std::string::npos)
                continue;
            Match m{k, pos, name.size(), std::nullopt};
            if (allowDecimals)
                m.length += DecimalsSuffix(text, pos + name.size(), m.decimals);
            return m;
        }
        return std::nullopt;
    }

    // The first time sequence: "%h", else "%m", else "%s", with the letters
    // h, m and s that follow (each optional, in this order) and any ".N";
    // code receives the sexagesimal code ("hms.2").
    std::optional<Match> FindTime(std::string& code) const
    {
        for (const char* start : {"%h", "%m", "%s"}) {
            std::optional<Match> m = Find(start, false);
            if (!m)
                continue;
            const std::string& text = parts_[m->part].text;
            std::size_t end = m->pos + 1;
            code.clear();
            for (const char letter : {'h', 'm', 's'}) {
                if (end < text.size() && text[end] == letter)
                    code += text[end++];
            }
            const std::size_t suffix = DecimalsSuffix(text, end, m->decimals);
            code += text.substr(end, suffix);
            m->length = end + suffix - m->pos;
            return m;
        }
        return std::nullopt;
    }

    void Replace(const Match& m, std::string with)
    {
        const std::string text = parts_[m.part].text;
        const auto at = parts_.begin() + static_cast<std::ptrdiff_t>(m.part);
        *at = {text.substr(0, m.pos), false};
        parts_.insert(at + 1, {{std::move(with), true}, {text.substr(m.pos + m.length), false}});
    }

    std::string Text() const
    {
        std::string text;
        for (const Part& part : parts_)
            text += part.text;
        return text;
    }

private:
    struct Part {
        std::string text;
        bool filledIn = false;
    };
    std::vector<Part> parts_;

    // Length of ".N" at text[pos] (0 when no digit follows the point), and N.
    static std::size_t DecimalsSuffix(const std::string& text, std::size_t pos, std::optional<int>& decimals)
    {
        if (pos + 1 >= text.size() || text[pos] != '.' || !IsDecimalDigit(text[pos + 1]))
            return 0;
        const DigitRun run = ReadDigitRun(text, pos + 1);
        decimals = std::min(run.value, MaxTextDecimals);
        return run.end - pos;
    }
};

std::string TimeScaleName(TimeScale scale)
{
    switch (scale) {
    case TimeScaleTT:
        return "TT";
    case TimeScaleUT:
        return "UT";
    case TimeScaleZT:
        return "ZT";
    default:
        return {};
    }
}

std::string YearText(const DecomposedDateFields& f)
{
    return (f.sign < 0 ? "-" : "") + ZeroPaddedInteger(f.year, 1);
}

double DayWithFraction(const DecomposedDateFields& f)
{
    return f.day + f.hour / 24.0 + f.minute / 1440.0 + f.second / 86400.0
         + f.microsecond * 1.1574074074074074e-11;
}

std::string FormatDateWithUnits(const char* code, const Instant& t, bool showUnits)
{
    Instant shown = t;
    DecomposedDateFields f = CalendarFieldsOf(t);
    std::string given = code ? code : "%Y/%M/%D %hms";
    if (!showUnits)
        std::replace(given.begin(), given.end(), '/', ' ');
    DateCodeText text(given);

    std::string timeCode;
    if (const auto time = text.FindTime(timeCode)) {
        std::string clock = FormatSexagesimalSeparated(showUnits ? ':' : ' ', timeCode.c_str(), 1,
                                                       f.hour, f.minute, f.second, f.microsecond);
        // Only a time of day can round up to the next day's midnight; total
        // minutes or seconds that begin with the digits 24 stay on their day.
        const bool timeOfDay = !timeCode.empty() && timeCode.front() == 'h';
        if (timeOfDay && clock.rfind("24", 0) == 0) {
            clock.replace(0, 2, "00");
            DecomposedDateFields midnight = f;
            midnight.day += 1;
            midnight.hour = midnight.minute = midnight.second = midnight.microsecond = 0;
            shown = ComposeInstantFrom(midnight, t.scale);
            f = CalendarFieldsOf(shown);
        }
        text.Replace(*time, clock);
    }

    if (const auto jd = text.Find("%jd", true)) {
        text.Replace(*jd, jd->decimals ? FixedText(InstantToJD(shown), *jd->decimals)
                                       : ZeroPaddedInteger(DayNumberOfInstant(shown), 1));
    }
    if (const auto doy = text.Find("%doy", false))
        text.Replace(*doy, ZeroPaddedInteger(DayOfYear(shown), 1));
    if (const auto weekday = text.Find("%textD", false))
        text.Replace(*weekday, std::string(WeekdayName(Weekday(shown))));
    if (const auto month = text.Find("%textM", false))
        text.Replace(*month, std::string(MonthName(f.month)));
    if (const auto month3 = text.Find("%text3M", false))
        text.Replace(*month3, CharacterSlice(MonthName(f.month), 0, 3));
    if (const auto type = text.Find("%type", false)) {
        const std::string name = TimeScaleName(shown.scale);
        if (!name.empty())
            text.Replace(*type, name);
    }
    if (const auto year = text.Find("%Y", true)) {
        text.Replace(*year, year->decimals ? FixedText(DecimalYear(shown), *year->decimals) : YearText(f));
    }
    if (const auto month = text.Find("%M", false))
        text.Replace(*month, ZeroPaddedInteger(f.month, 2));
    if (const auto day = text.Find("%D", true)) {
        text.Replace(*day, day->decimals ? ZeroPaddedFixed(DayWithFraction(f), DecimalFieldWidth(*day->decimals),
                                                           *day->decimals)
                                         : ZeroPaddedInteger(f.day, 2));
    }

    DecomposedDate = f;
    return text.Text();
}

} // namespace

std::string FormatDate(const char* code, const Instant& t)
{
    return FormatDateWithUnits(code, t, ShowUnitsFlag);
}

void SplitDateTime(Instant& t, int n, std::string& dateText, std::string& timeText)
{
    t.value = std::max(t.value, JD0Microseconds);
    const std::string code = "%Y/%M/%D %hms." + std::to_string(std::max(n, 0));
    const std::string text = FormatDateWithUnits(code.c_str(), t, true);
    const std::size_t blank = text.find(' ');
    dateText = text.substr(0, blank);
    timeText = blank == std::string::npos ? std::string() : text.substr(blank + 1);
}
