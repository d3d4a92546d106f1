#include "core/text/sexagesimal_format.h"

#include "tests/support/show_units_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FormatCase {
    const char* code;
    int sign;
    long long a;
    int b, c, micro;
    const char* on;   // with the unit separators on
    const char* off;  // with them off
};

// 12 h 34 min 56.7 s in every code, then the carries.
const FormatCase Cases[] = {
    {"hms", 1, 12, 34, 56, 700000, "12:34:57", "12 34 57"},
    {"dms", 1, 12, 34, 56, 700000, "12:34:57", "12 34 57"},
    {nullptr, 1, 12, 34, 56, 700000, "12:34:57", "12 34 57"},
    {"", 1, 12, 34, 56, 700000, "12:34:57", "12 34 57"},
    {"hm", 1, 12, 34, 56, 700000, "12:35", "12 35"},
    {"h", 1, 12, 34, 56, 700000, "13", "13"},
    {"m", 1, 12, 34, 56, 700000, "755", "755"},
    {"ms", 1, 12, 34, 56, 700000, "754:57", "754 57"},
    {"s", 1, 12, 34, 56, 700000, "45297", "45297"},
    {"hms.2", 1, 12, 34, 56, 700000, "12:34:56.70", "12 34 56.70"},
    {"hm.1", 1, 12, 34, 56, 700000, "12:34.9", "12 34.9"},
    {"h.3", 1, 12, 34, 56, 700000, "12.582", "12.582"},
    {"m.1", 1, 12, 34, 56, 700000, "754.9", "754.9"},
    {"ms.1", 1, 12, 34, 56, 700000, "754:56.7", "754 56.7"},
    {"s.2", 1, 12, 34, 56, 700000, "45296.70", "45296.70"},
    {"hms", -1, 12, 34, 56, 700000, "-12:34:57", "-12 34 57"},
    {"hms", 1, 1, 2, 3, 0, "01:02:03", "01 02 03"},
    {"hms.2", 1, 1, 2, 3, 40000, "01:02:03.04", "01 02 03.04"},
    {"hm.2", 1, 1, 2, 3, 0, "01:02.05", "01 02.05"},
    {"ms", 1, 0, 0, 5, 0, "0:05", "0 05"},
    {"hms", 1, 123, 0, 0, 0, "123:00:00", "123 00 00"},
    // Zero decimals: two-digit fields, never a third leading zero.
    {"hms.0", 1, 12, 34, 56, 700000, "12:34:57", "12 34 57"},
    {"hms.", 1, 1, 2, 3, 0, "01:02:03", "01 02 03"},
    {"hm.0", 1, 1, 2, 3, 0, "01:02", "01 02"},
    {"ms.0", 1, 0, 1, 5, 0, "1:05", "1 05"},
    // Carries: seconds into minutes, hours and past 24 h.
    {"hms", 1, 10, 59, 59, 600000, "11:00:00", "11 00 00"},
    {"hms.2", 1, 10, 20, 59, 996000, "10:21:00.00", "10 21 00.00"},
    // Hours round once, from the whole time: 10:29:59 is nearer 10 h.
    {"h", 1, 10, 29, 29, 0, "10", "10"},
    {"h", 1, 10, 29, 30, 0, "10", "10"},
    {"h", 1, 10, 29, 59, 0, "10", "10"},
    {"h", 1, 10, 29, 59, 600000, "10", "10"},
    {"h", 1, 10, 30, 0, 0, "11", "11"},
    {"h", 1, 23, 29, 59, 0, "23", "23"},
    {"h", 1, 23, 30, 0, 0, "24", "24"},
    {"hm", 1, 10, 59, 30, 0, "11:00", "11 00"},
    {"hms.3", 1, 10, 20, 59, 999500, "10:21:00.000", "10 21 00.000"},
    {"hms.3", 1, 10, 59, 59, 999500, "11:00:00.000", "11 00 00.000"},
    {"hms.3", 1, 23, 59, 59, 999500, "24:00:00.000", "24 00 00.000"},
    {"hms.4", 1, 23, 59, 59, 999500, "23:59:59.9995", "23 59 59.9995"},
    {"hm.1", 1, 23, 59, 57, 0, "24:00.0", "24 00.0"},
    {"ms.2", 1, 10, 59, 59, 996000, "660:00.00", "660 00.00"},
    {"s.1", 1, 0, 0, 59, 960000, "60.0", "60.0"},
    {"m", 1, 1, 59, 30, 0, "120", "120"},
    // Codes that are not known give the sign alone.
    {"x", 1, 1, 2, 3, 0, "", ""},
    {"hs", -1, 1, 2, 3, 0, "-", "-"},
    {"sm.1", 1, 1, 2, 3, 0, "", ""},
};

TEST(FormatSexagesimal, EveryCodeWithTheSeparatorsOnAndOff)
{
    for (const FormatCase& k : Cases) {
        const std::string label = std::string(k.code ? k.code : "(null)") + " of "
            + std::to_string(k.a) + " " + std::to_string(k.b) + " " + std::to_string(k.c) + " "
            + std::to_string(k.micro);
        ExpectWithUnitsOnAndOff([&] { return FormatSexagesimal(k.code, k.sign, k.a, k.b, k.c, k.micro); },
                                k.on, k.off, label);
    }
}

TEST(FormatSexagesimal, DecimalsBeyondADoublesPrecisionAreLimited)
{
    ShowUnitsGuard on(true);
    const std::string text = FormatSexagesimal("s.99999999999", 1, 0, 0, 1, 0);
    EXPECT_EQ(text, "1." + std::string(30, '0'));
}

TEST(FormatSexagesimal, SeparatedVariantIgnoresTheFlag)
{
    ShowUnitsGuard off(false);
    EXPECT_EQ(FormatSexagesimalSeparated(':', "hms", 1, 1, 2, 3, 0), "01:02:03");
}

} // namespace
