// The JPL reader keeps the coefficients of a file in memory from its open:
// the same states as reading record by record, either byte order converted
// once, and nothing read from the file afterwards. A file above the
// in-memory limit (here the limit is lowered to zero) is read through a
// cache of records: the same states to the bit, and a file cut short after
// its open fails on the records it lost.
#include "ephemlib/jpl_file.h"
#include "jpl_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ephemlib::JplFile;
using ephemlib::JplSeries;

using State = std::array<double, 6>;

// Dates in the first record, twice in one record, across the file and at
// its last instant (the DE405 test file runs from JD 2436912.5 to
// 2473488.5).
constexpr double kDates[] = {2436912.5, 2436913.25, 2436920.0, 2440000.3, 2451545.0, 2451545.0,
                             2451560.5, 2460000.77, 2473488.5};

std::vector<State> Read(JplFile& file)
{
    std::vector<State> states;
    for (double jd : kDates) {
        for (int series = 0; series <= static_cast<int>(JplSeries::Sun); ++series) {
            State st{};
            EXPECT_TRUE(file.SeriesState(static_cast<JplSeries>(series), jd, 0.0, st.data())) << jd;
            states.push_back(st);
        }
    }
    return states;
}

TEST(JplFileInMemory, GivesTheStatesOfTheRecordByRecordReaderInEitherByteOrder)
{
    JplFile byRecord(0);
    ASSERT_TRUE(byRecord.Open(JplFixture(kDe405)));
    const std::vector<State> expected = Read(byRecord);
    for (const std::string& fixture : {kDe405, kDe405Swapped}) {
        JplFile inMemory;
        ASSERT_TRUE(inMemory.Open(JplFixture(fixture)));
        // Twice: a record converted on its first use is not converted again.
        EXPECT_EQ(Read(inMemory), expected) << fixture;
        EXPECT_EQ(Read(inMemory), expected) << fixture;
    }
}

TEST(JplFileInMemory, ReadsNothingFromTheFileAfterItsOpen)
{
    const fs::path copy = fs::temp_directory_path() / "kelvane-jpl-in-memory.405";
    fs::copy_file(JplFixture(kDe405Swapped), copy, fs::copy_options::overwrite_existing);
    JplFile reference;
    ASSERT_TRUE(reference.Open(JplFixture(kDe405)));
    JplFile file;
    ASSERT_TRUE(file.Open(copy.string()));
    fs::resize_file(copy, 3 * 8144);
    EXPECT_EQ(Read(file), Read(reference));
    fs::remove(copy);
}

// Dates over many more records than the cache keeps, in random order, with
// runs inside one record and returns to records read long before.
std::vector<double> ManyDates()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> uniform(2436912.5, 2473488.5);
    std::vector<double> jds;
    for (int i = 0; i < 300; ++i) {
        const double jd = uniform(random);
        jds.push_back(jd);
        if (i % 10 == 0)
            jds.push_back(jd + 0.37);
    }
    for (int i = 0; i < 100; ++i)
        jds.push_back(2451545.0 + 3.3 * i);
    jds.push_back(jds.front());
    jds.push_back(2473488.5);
    return jds;
}

std::vector<State> ReadAll(JplFile& file, const std::vector<double>& jds)
{
    std::vector<State> states;
    for (double jd : jds) {
        for (int series = 0; series <= static_cast<int>(JplSeries::Sun); ++series) {
            State st {};
            const double whole = std::floor(jd);
            EXPECT_TRUE(file.SeriesState(static_cast<JplSeries>(series), whole, jd - whole, st.data())) << jd;
            states.push_back(st);
        }
    }
    return states;
}

TEST(JplFileRecordCache, GivesTheInMemoryStatesBitForBitInEitherByteOrder)
{
    const std::vector<double> jds = ManyDates();
    JplFile inMemory;
    ASSERT_TRUE(inMemory.Open(JplFixture(kDe405)));
    const std::vector<State> expected = ReadAll(inMemory, jds);
    for (const std::string& fixture : {kDe405, kDe405Swapped}) {
        // A limit just below the file's coefficient area sends it through
        // the cache as surely as none at all.
        for (std::size_t limit : {std::size_t(0), std::size_t(1143 * 8144 - 1)}) {
            JplFile byRecord(limit);
            ASSERT_TRUE(byRecord.Open(JplFixture(fixture)));
            EXPECT_EQ(ReadAll(byRecord, jds), expected) << fixture << " " << limit;
        }
    }
}

TEST(JplFileRecordCache, AFileCutShortAfterItsOpenFailsOnTheRecordsItLost)
{
    const fs::path copy = fs::temp_directory_path() / "kelvane-jpl-record-cache.405";
    fs::copy_file(JplFixture(kDe405Swapped), copy, fs::copy_options::overwrite_existing);
    JplFile reference;
    ASSERT_TRUE(reference.Open(JplFixture(kDe405)));
    JplFile file(0);
    ASSERT_TRUE(file.Open(copy.string()));
    // Record 0 is read before the cut; the cut keeps records 0 to 4 and
    // half of record 5 (each 32 days of 8144 bytes after two header records).
    State before {}, expected {};
    ASSERT_TRUE(file.SeriesState(JplSeries::Mars, 2436912.5, 10.0, before.data()));
    fs::resize_file(copy, (2 + 5) * 8144 + 4000);
    for (double days : {10.0, 100.0, 150.0}) {
        State st {};
        ASSERT_TRUE(reference.SeriesState(JplSeries::Mars, 2436912.5, days, expected.data()));
        EXPECT_TRUE(file.SeriesState(JplSeries::Mars, 2436912.5, days, st.data())) << days;
        EXPECT_EQ(st, expected) << days;
    }
    for (double days : {165.0, 400.0, 20000.0, 36575.0}) {
        State st {};
        st.fill(1.0);
        EXPECT_FALSE(file.SeriesState(JplSeries::Mars, 2436912.5, days, st.data())) << days;
        EXPECT_EQ(st, State {}) << days;
    }
    fs::remove(copy);
}

} // namespace
