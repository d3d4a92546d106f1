#include "ephemlib/ephemlib.h"
#include "jpl_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::vector<double> Jd(double jd)
{
    const double whole = std::floor(jd);
    return {whole, jd - whole};
}

// A scratch folder for files made from the fixture.
class JplScratch : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("kelvane-jpl-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Prefix(const std::string& source, std::size_t bytes)
    {
        std::ifstream in(source, std::ios::binary);
        std::string data(bytes, '\0');
        in.read(data.data(), static_cast<std::streamsize>(bytes));
        data.resize(static_cast<std::size_t>(in.gcount()));
        return data;
    }
    fs::path folder_;
};

TEST(JplReader, EarthMinusSunAtJ2000MatchesDe405)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    std::vector<double> d = Jd(2451545.0);
    double st[6];
    ASSERT_FALSE(JPLeph(d, 3, 11, st));
    EXPECT_NEAR(st[0], -0.177135103, 1e-9);
    EXPECT_NEAR(st[1], 0.887428525, 1e-9);
    EXPECT_NEAR(st[2], 0.384742892, 1e-9);
}

TEST(JplReader, BothByteOrdersReadTheSame)
{
    const double jds[] = {2436912.5, 2440000.3, 2451545.0, 2460000.77, 2473488.5};
    for (double jd : jds) {
        std::vector<double> d = Jd(jd);
        double little[6], big[6];
        ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
        ASSERT_FALSE(JPLeph(d, 5, 12, little)) << jd;
        ASSERT_FALSE(JPLopen(JplFixture(kDe405Swapped)));
        ASSERT_FALSE(JPLeph(d, 5, 12, big)) << jd;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(little[k], big[k]) << jd << " component " << k;
    }
}

TEST(JplReader, De200AndDe405GiveDifferentButCloseAnswers)
{
    std::vector<double> d = Jd(2451545.0);
    double de405[6], de200[6];
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    ASSERT_FALSE(JPLeph(d, 4, 11, de405));
    ASSERT_FALSE(JPLopen(JplFixture(kDe200)));
    ASSERT_FALSE(JPLeph(d, 4, 11, de200));
    const double dx = de405[0] - de200[0], dy = de405[1] - de200[1], dz = de405[2] - de200[2];
    const double separation = std::sqrt(dx * dx + dy * dy + dz * dz);
    EXPECT_GT(separation, 1e-9);  // DE200 is on its own dynamical frame
    EXPECT_LT(separation, 1e-5);
}

TEST(JplReader, VelocitiesAreTheDerivativesOfThePositions)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    const struct { int target, centre; double jd; } cases[] = {
        {1, 11, 2451545.3}, {10, 3, 2448724.5}, {3, 12, 2455000.1}, {9, 11, 2440000.0}, {13, 11, 2451560.0},
    };
    for (const auto& c : cases) {
        const double h = 1.0 / 64;
        std::vector<double> before = Jd(c.jd - h), after = Jd(c.jd + h), at = Jd(c.jd);
        double a[6], b[6], s[6];
        ASSERT_FALSE(JPLeph(before, c.target, c.centre, a));
        ASSERT_FALSE(JPLeph(after, c.target, c.centre, b));
        ASSERT_FALSE(JPLeph(at, c.target, c.centre, s));
        for (int k = 0; k < 3; ++k) {
            const double speedScale = std::fabs(s[3]) + std::fabs(s[4]) + std::fabs(s[5]);
            EXPECT_NEAR((b[k] - a[k]) / (2 * h), s[3 + k], 2e-6 * speedScale + 1e-12)
                << c.target << "-" << c.centre << " axis " << k;
        }
    }
}

TEST(JplReader, EarthAndMoonAreConsistentWithTheirBarycentre)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    std::vector<double> d = Jd(2451545.0);
    double earth[6], moon[6], emb[6], moonGeo[6], earthFromMoon[6];
    ASSERT_FALSE(JPLeph(d, 3, 12, earth));
    ASSERT_FALSE(JPLeph(d, 10, 12, moon));
    ASSERT_FALSE(JPLeph(d, 13, 12, emb));
    ASSERT_FALSE(JPLeph(d, 10, 3, moonGeo));
    ASSERT_FALSE(JPLeph(d, 3, 10, earthFromMoon));
    const double emrat = 81.30056;
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR((emrat * earth[k] + moon[k]) / (emrat + 1), emb[k], 1e-13);
        EXPECT_NEAR(moon[k] - earth[k], moonGeo[k], 1e-13);
        EXPECT_DOUBLE_EQ(earthFromMoon[k], -moonGeo[k]);
    }
    // The Moon is about 0.0027 AU (about 402,000 km on that day) from the Earth.
    const double r = std::sqrt(moonGeo[0] * moonGeo[0] + moonGeo[1] * moonGeo[1] + moonGeo[2] * moonGeo[2]);
    EXPECT_NEAR(r * 149597870.691, 402449.0, 1000.0);
}

TEST(JplReader, BlockGivesTheTenPerturbersFromTheBarycentre)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    std::vector<double> d = Jd(2451545.0);
    double block[JplPerturberCount][3];
    ASSERT_FALSE(blockJPL(d, block));
    const int numbers[JplPerturberCount] = {11, 1, 2, 13, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < JplPerturberCount; ++i) {
        double st[6];
        ASSERT_FALSE(JPLeph(d, numbers[i], 12, st));
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(block[i][k], st[k]) << "perturber " << i;
    }
}

TEST(JplReader, DatesOutsideTheFileAndUnknownBodiesFail)
{
    ASSERT_FALSE(JPLopen(JplFixture(kDe405)));
    double st[6] = {1, 1, 1, 1, 1, 1};
    std::vector<double> early = Jd(2436912.4), late = Jd(2473488.6), inside = Jd(2451545.0);
    EXPECT_TRUE(JPLeph(early, 3, 11, st));
    EXPECT_TRUE(JPLeph(late, 3, 11, st));
    EXPECT_TRUE(JPLeph(inside, 14, 11, st));
    EXPECT_TRUE(JPLeph(inside, 0, 11, st));
    for (double v : st)
        EXPECT_EQ(v, 0.0);
    // Both ends of the file are inside it.
    std::vector<double> first = Jd(2436912.5), last = Jd(2473488.5);
    EXPECT_FALSE(JPLeph(first, 3, 11, st));
    EXPECT_FALSE(JPLeph(last, 3, 11, st));
}

TEST_F(JplScratch, BrokenFilesFailToOpenWithoutACrash)
{
    const std::string good = JplFixture(kDe405);
    EXPECT_TRUE(JPLopen((folder_ / "missing.405").string()));
    EXPECT_TRUE(JPLopen(Write("zeros.405", std::string(3 * 8144, '\0'))));
    EXPECT_TRUE(JPLopen(Write("text.405", std::string(20000, 'a') + "\nJPL Planetary Ephemeris\n")));
    EXPECT_TRUE(JPLopen(Write("empty.405", "")));
    EXPECT_TRUE(JPLopen(Write("header-only.405", Prefix(good, 2856))));
    // After a failed open nothing is read.
    std::vector<double> d = Jd(2451545.0);
    double st[6];
    double block[JplPerturberCount][3];
    EXPECT_TRUE(JPLeph(d, 3, 11, st));
    EXPECT_TRUE(blockJPL(d, block));
}

TEST_F(JplScratch, ATruncatedFileReadsWhatItHoldsAndFailsBeyond)
{
    // Header, constants and the first ten records (320 days).
    const std::string path = Write("UNIX.405", Prefix(JplFixture(kDe405), 12 * 8144 + 100));
    ASSERT_FALSE(JPLopen(path));
    double st[6];
    std::vector<double> inside = Jd(2436912.5 + 100), beyond = Jd(2436912.5 + 400);
    EXPECT_FALSE(JPLeph(inside, 3, 11, st));
    EXPECT_TRUE(JPLeph(beyond, 3, 11, st));
}

TEST_F(JplScratch, ARecordOfZerosIsAFailureNotAnAnswer)
{
    std::string bytes = Prefix(JplFixture(kDe405), 6 * 8144);
    std::fill(bytes.begin() + 4 * 8144, bytes.begin() + 5 * 8144, '\0');  // the third data record
    ASSERT_FALSE(JPLopen(Write("UNIX.405", bytes)));
    double st[6];
    std::vector<double> inRecord0 = Jd(2436912.5 + 10), inRecord2 = Jd(2436912.5 + 70);
    EXPECT_FALSE(JPLeph(inRecord0, 3, 11, st));
    EXPECT_TRUE(JPLeph(inRecord2, 3, 11, st));
}

// Header fields of the DE405 fixture (native byte order, 8144-byte records,
// Mercury's coefficients from the third double of a record).
constexpr std::size_t kSpanAt = 3 * 84 + 400 * 6 + 16;
constexpr std::size_t kPointersAt = 3 * 84 + 400 * 6 + 24 + 4 + 8 + 8;
constexpr std::size_t kRecordBytes = 8144;

void PutDouble(std::string& bytes, std::size_t at, double value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

void PutInt(std::string& bytes, std::size_t at, std::int32_t value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST_F(JplScratch, SpansOutsideOneToAThousandDaysAreRefused)
{
    const std::string good = Prefix(JplFixture(kDe405), 8 * kRecordBytes);
    ASSERT_FALSE(JPLopen(Write("good.405", good)));
    for (const double span : {1e-300, 0.5, 1000.5, 1e300}) {
        std::string bytes = good;
        PutDouble(bytes, kSpanAt, span);
        EXPECT_TRUE(JPLopen(Write("span.405", bytes))) << span;
    }
}

TEST_F(JplScratch, CoefficientsThatAreNotFiniteGiveNoState)
{
    std::string bytes = Prefix(JplFixture(kDe405), 6 * kRecordBytes);
    // Mercury's first coefficient in the first data record.
    PutDouble(bytes, 2 * kRecordBytes + 2 * 8, std::nan(""));
    PutDouble(bytes, 3 * kRecordBytes + 2 * 8, INFINITY);
    ASSERT_FALSE(JPLopen(Write("UNIX.405", bytes)));
    double st[6];
    // In Mercury's first sub-interval (of 8 days) of each record.
    std::vector<double> inRecord0 = Jd(2436912.5 + 3), inRecord1 = Jd(2436912.5 + 35),
                        inRecord2 = Jd(2436912.5 + 67);
    EXPECT_TRUE(JPLeph(inRecord0, 1, 11, st));
    for (const double v : st)
        EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(JPLeph(inRecord1, 1, 11, st));
    EXPECT_FALSE(JPLeph(inRecord2, 1, 11, st));
    EXPECT_FALSE(JPLeph(inRecord0, 3, 11, st));  // the Earth's coefficients are sound
}

TEST_F(JplScratch, RecordStartThatIsNotANumberIsRefused)
{
    // The second record's start (the first one's is checked at the open).
    std::string bytes = Prefix(JplFixture(kDe405), 6 * kRecordBytes);
    PutDouble(bytes, 3 * kRecordBytes, std::nan(""));
    ASSERT_FALSE(JPLopen(Write("UNIX.405", bytes)));
    double st[6];
    std::vector<double> inRecord1 = Jd(2436912.5 + 40);
    EXPECT_TRUE(JPLeph(inRecord1, 3, 11, st));
}

TEST_F(JplScratch, OverlappingCoefficientLayoutsAreRefused)
{
    const std::string good = Prefix(JplFixture(kDe405), 6 * kRecordBytes);
    std::int32_t mercuryOffset = 0;
    std::memcpy(&mercuryOffset, good.data() + kPointersAt, 4);
    ASSERT_EQ(mercuryOffset, 3);
    // Venus starting inside Mercury's coefficients.
    std::string bytes = good;
    PutInt(bytes, kPointersAt + 12, mercuryOffset + 5);
    EXPECT_TRUE(JPLopen(Write("overlap.405", bytes)));
    // Venus on exactly Mercury's place.
    PutInt(bytes, kPointersAt + 12, mercuryOffset);
    EXPECT_TRUE(JPLopen(Write("same.405", bytes)));
    EXPECT_FALSE(JPLopen(Write("good.405", good)));
}

// The span is that of the whole records the file holds, whatever its
// header claims: the fixture's first ten records cover 320 days.
TEST_F(JplScratch, TheSpanIsThatOfTheWholeRecordsHeld)
{
    constexpr double kFirst = 2436912.5;
    const std::string tenRecords = Prefix(JplFixture(kDe405), 12 * kRecordBytes);
    std::string overclaimed = tenRecords;
    PutDouble(overclaimed, kSpanAt - 8, kFirst + 100 * 32.0); // the header's last date: a hundred records
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut in the eleventh record", Prefix(JplFixture(kDe405), 12 * kRecordBytes + 100)},
        {"header claiming ten times the records", overclaimed},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(JPLopen(Write("UNIX.405", c.bytes))) << c.name;
        double first = 0.0, last = 0.0;
        ASSERT_FALSE(JPLspan(first, last)) << c.name;
        EXPECT_EQ(first, kFirst) << c.name;
        EXPECT_EQ(last, kFirst + 320.0) << c.name;
        double st[6];
        std::vector<double> lastDay = Jd(last - 0.5);
        EXPECT_FALSE(JPLeph(lastDay, 3, 11, st)) << c.name;
    }
}

// A header whose start is not the first record's (by a whole record, so
// that the header alone looks sound) is refused.
TEST_F(JplScratch, AFirstRecordNotAtTheHeadersStartIsRefused)
{
    constexpr double kFirst = 2436912.5;
    const std::string good = Prefix(JplFixture(kDe405), 12 * kRecordBytes);
    for (const double start : {kFirst - 32.0, kFirst + 32.0}) {
        std::string bytes = good;
        PutDouble(bytes, kSpanAt - 16, start);
        EXPECT_TRUE(JPLopen(Write("UNIX.405", bytes))) << start;
    }
    EXPECT_FALSE(JPLopen(Write("UNIX.405", good)));
}

TEST_F(JplScratch, NamedPipeIsRefusedAtOnceWithoutBlocking)
{
    const fs::path pipe = folder_ / "UNIX.405";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(JPLopen(pipe.string()));
    EXPECT_TRUE(JPLopen(folder_.string()));  // a folder
}

} // namespace
