// Reader of the standard JPL binary planetary and lunar ephemeris files
// (DE200, DE405, DE406 and other layouts of the same form), in either byte
// order. A file has a header record, a record of constants and then records
// of Chebyshev coefficients, each covering a fixed span of days. The
// records are read into memory at open when they fit a limit (DE405
// and DE406 do), each converted to this machine's byte order and checked
// on its first use; from a larger file the records are read as needed
// (pread) into a small cache of the last ones used. The file's span is that
// of the whole records it holds, from their own dates. The reader keeps the
// file open; a file cut short after its open fails on the records it lost.
// Neither the reader nor its cache is shared between threads.
#pragma once

#include "ephemlib/jpl_record_cache.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ephemlib {

// The bodies of the file's coefficient sets, in file order.
enum class JplSeries {
    Mercury = 0, Venus, EarthMoonBarycentre, Mars, Jupiter, Saturn, Uranus,
    Neptune, Pluto, GeocentricMoon, Sun
};

class JplFile {
public:
    // The largest coefficient area read whole at open, by default.
    static constexpr std::size_t kInMemoryBytes = std::size_t(512) << 20;

    explicit JplFile(std::size_t inMemoryBytes = kInMemoryBytes) : inMemoryBytes_(inMemoryBytes) {}
    ~JplFile();
    JplFile(const JplFile&) = delete;
    JplFile& operator=(const JplFile&) = delete;

    // Opens and checks a file; false (and nothing open) when it cannot be
    // opened or its header is not that of a JPL ephemeris.
    bool Open(const std::string& path);
    bool IsOpen() const { return open_; }

    int DeNumber() const { return deNumber_; }
    double FirstJd() const { return firstJd_; }
    double LastJd() const { return lastJd_; }
    double AuKm() const { return auKm_; }
    double EarthMoonMassRatio() const { return emrat_; }
    // The value of a named constant of the file, or false when absent.
    bool Constant(const std::string& name, double& value) const;

    // Position (km) and velocity (km/day) of one series at the two-part JD
    // (jdInteger + jdFraction); false for a date outside the file, a short
    // read or a record that does not hold that date.
    bool SeriesState(JplSeries series, double jdInteger, double jdFraction,
                     double state[6]);

private:
    void Close();
    // Reads `bytes` bytes at `offset` of the file; false on an error or when
    // the file ends first.
    bool ReadAt(long long offset, void* buffer, std::size_t bytes) const;
    bool ReadHeader();
    // The start and end dates that record `index` holds, as read.
    bool RecordDates(long long index, double& start, double& end) const;
    // The span of the whole records the file holds, from their own dates:
    // the first must start at the header's start and fit the record span,
    // and the last (of a file cut short, or whose header claims more
    // records than it holds) must sit in its place; false otherwise.
    bool TakeSpanFromRecords();
    bool ReadCoefficientArea();
    // The coefficients of the record holding the date and the date's offset
    // in days from its start; nullptr when no record holds it.
    const double* RecordFor(double jdInteger, double jdFraction, double& offsetDays);
    // Converts (once) and checks record `index` of the area in memory.
    const double* AreaRecord(long long index);
    // Record `index` from the cache, or read from the file, converted,
    // checked and kept in the cache.
    const double* StreamRecord(long long index);
    bool PlausibleRecord(const double* record, long long index) const;
    double ReadDouble(const unsigned char* bytes) const;
    std::int32_t ReadInt(const unsigned char* bytes) const;

    std::size_t inMemoryBytes_;
    int fd_ = -1;
    bool open_ = false;
    bool swapBytes_ = false;
    int deNumber_ = 0;
    double firstJd_ = 0.0, lastJd_ = 0.0, spanDays_ = 0.0;
    double auKm_ = 0.0, emrat_ = 0.0;
    std::array<std::array<int, 3>, 13> pointers_{};  // 1-based offset, coefficients, sub-intervals
    std::size_t coefficientCount_ = 0;
    std::size_t recordBytes_ = 0;
    long long recordCount_ = 0;
    std::vector<std::string> constantNames_;
    std::vector<double> constantValues_;
    JplRecordCache recordCache_;
    // The whole coefficient area, as read; per record 0 not yet used, 1
    // converted and sound, 2 refused.
    std::vector<double> area_;
    std::vector<unsigned char> areaRecordState_;
};

} // namespace ephemlib
