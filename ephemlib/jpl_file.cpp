#include "ephemlib/jpl_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ephemlib {

namespace {

// Byte offsets of the header fields.
constexpr std::size_t kTitleBytes = 3 * 84;
constexpr std::size_t kNameBytes = 400 * 6;
constexpr std::size_t kSpanOffset = kTitleBytes + kNameBytes;    // 3 doubles
constexpr std::size_t kConstantCountOffset = kSpanOffset + 24;   // int
constexpr std::size_t kAuOffset = kConstantCountOffset + 4;      // double
constexpr std::size_t kEmratOffset = kAuOffset + 8;              // double
constexpr std::size_t kPointerOffset = kEmratOffset + 8;         // 12 x 3 ints
constexpr std::size_t kDeNumberOffset = kPointerOffset + 36 * 4; // int
constexpr std::size_t kLibrationOffset = kDeNumberOffset + 4;    // 3 ints
constexpr std::size_t kHeaderBytes = kLibrationOffset + 12;
constexpr int kMaxConstants = 400;
// Record spans a file may have, in days (DE files use 32 or 64).
constexpr double kMinSpanDays = 1.0;
constexpr double kMaxSpanDays = 1000.0;

std::int32_t SwapInt(std::int32_t v)
{
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    u = (u >> 24) | ((u >> 8) & 0xff00u) | ((u << 8) & 0xff0000u) | (u << 24);
    std::memcpy(&v, &u, 4);
    return v;
}

std::int32_t RawInt(const unsigned char* bytes)
{
    std::int32_t v;
    std::memcpy(&v, bytes, 4);
    return v;
}

bool PlausibleDeNumber(std::int32_t n) { return n > 0 && n < 10000; }

// Chebyshev polynomials T_k(x) and their derivatives summed against the
// coefficients of one component.
void EvaluateChebyshev(const double* c, int count, double x, double& value, double& derivative)
{
    double t0 = 1.0, t1 = x, d0 = 0.0, d1 = 1.0;
    value = c[0];
    derivative = 0.0;
    if (count > 1) {
        value += c[1] * x;
        derivative += c[1];
    }
    for (int k = 2; k < count; ++k) {
        const double t2 = 2.0 * x * t1 - t0;
        const double d2 = 2.0 * t1 + 2.0 * x * d1 - d0;
        value += c[k] * t2;
        derivative += c[k] * d2;
        t0 = t1; t1 = t2; d0 = d1; d1 = d2;
    }
}

} // namespace

double JplFile::ReadDouble(const unsigned char* bytes) const
{
    unsigned char b[8];
    std::memcpy(b, bytes, 8);
    if (swapBytes_)
        std::reverse(b, b + 8);
    double v;
    std::memcpy(&v, b, 8);
    return v;
}

std::int32_t JplFile::ReadInt(const unsigned char* bytes) const
{
    const std::int32_t v = RawInt(bytes);
    return swapBytes_ ? SwapInt(v) : v;
}

JplFile::~JplFile()
{
    Close();
}

void JplFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    open_ = false;
}

bool JplFile::ReadAt(long long offset, void* buffer, std::size_t bytes) const
{
    auto* to = static_cast<unsigned char*>(buffer);
    while (bytes > 0) {
        const ssize_t got = ::pread(fd_, to, bytes, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        offset += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

bool JplFile::Open(const std::string& path)
{
    Close();
    // A named pipe, a device or a folder would block or mislead the reads:
    // only a regular file is opened, and opening it never waits.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        Close();
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    area_.clear();
    areaRecordState_.clear();
    if (!ReadHeader() || !ReadCoefficientArea()) {
        Close();
        return false;
    }
    open_ = true;
    return true;
}

bool JplFile::ReadHeader()
{
    std::vector<unsigned char> header(kHeaderBytes);
    if (!ReadAt(0, header.data(), kHeaderBytes))
        return false;

    const std::int32_t rawDe = RawInt(&header[kDeNumberOffset]);
    if (PlausibleDeNumber(rawDe))
        swapBytes_ = false;
    else if (PlausibleDeNumber(SwapInt(rawDe)))
        swapBytes_ = true;
    else
        return false;
    deNumber_ = ReadInt(&header[kDeNumberOffset]);

    firstJd_ = ReadDouble(&header[kSpanOffset]);
    lastJd_ = ReadDouble(&header[kSpanOffset + 8]);
    spanDays_ = ReadDouble(&header[kSpanOffset + 16]);
    const int constantCount = ReadInt(&header[kConstantCountOffset]);
    auKm_ = ReadDouble(&header[kAuOffset]);
    emrat_ = ReadDouble(&header[kEmratOffset]);
    if (!(std::isfinite(firstJd_) && std::isfinite(lastJd_) && firstJd_ >= -1e7 && lastJd_ <= 1e8 &&
          firstJd_ < lastJd_ && spanDays_ >= kMinSpanDays && spanDays_ <= kMaxSpanDays))
        return false;
    if (!(auKm_ > 1.49e8 && auKm_ < 1.50e8 && emrat_ > 80.0 && emrat_ < 82.0))
        return false;
    if (constantCount < 0 || constantCount > kMaxConstants)
        return false;

    std::size_t highest = 0;
    std::vector<std::pair<std::size_t, std::size_t>> blocks;  // [first, end) of each series
    for (int i = 0; i < 13; ++i) {
        const std::size_t at = i < 12 ? kPointerOffset + 12 * i : kLibrationOffset;
        for (int j = 0; j < 3; ++j)
            pointers_[i][j] = ReadInt(&header[at + 4 * j]);
        const int offset = pointers_[i][0], count = pointers_[i][1], parts = pointers_[i][2];
        if (offset == 0 && count == 0 && parts == 0)
            continue;
        if (offset < 3 || count < 1 || count > 50 || parts < 1 || parts > 64)
            return false;
        const int components = i == 11 ? 2 : 3;
        const std::size_t first = std::size_t(offset) - 1;
        const std::size_t end = first + std::size_t(count) * parts * components;
        blocks.emplace_back(first, end);
        highest = std::max(highest, end);
    }
    // Each series has coefficients of its own: overlapping layouts are refused.
    std::sort(blocks.begin(), blocks.end());
    for (std::size_t k = 1; k < blocks.size(); ++k)
        if (blocks[k].first < blocks[k - 1].second)
            return false;
    for (int i = 0; i < 11; ++i)
        if (pointers_[i][1] == 0)
            return false;  // every body series must be present
    coefficientCount_ = highest;
    recordBytes_ = coefficientCount_ * 8;
    if (recordBytes_ < kHeaderBytes)
        return false;

    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        return false;
    const long long fileBytes = static_cast<long long>(status.st_size);
    // All in 64 bits: the span is at least a day and the dates are bounded,
    // so the record count fits, and every record counted lies in the file.
    recordCount_ = fileBytes / static_cast<long long>(recordBytes_) - 2;
    if (recordCount_ < 1)
        return false;
    const double expectedRecords = (lastJd_ - firstJd_) / spanDays_;
    if (!(std::fabs(expectedRecords - std::round(expectedRecords)) <= 1e-6) || expectedRecords < 0.5)
        return false;
    recordCount_ = std::min<long long>(recordCount_, static_cast<long long>(std::llround(expectedRecords)));
    if ((recordCount_ + 2) * static_cast<long long>(recordBytes_) > fileBytes)
        return false;
    if (!TakeSpanFromRecords())
        return false;

    constantNames_.clear();
    for (int i = 0; i < constantCount; ++i) {
        std::string name(reinterpret_cast<const char*>(&header[kTitleBytes + 6 * i]), 6);
        name.erase(name.find_last_not_of(' ') + 1);
        constantNames_.push_back(name);
    }
    std::vector<unsigned char> values(std::size_t(constantCount) * 8);
    if (constantCount > 0 && !ReadAt(static_cast<long long>(recordBytes_), values.data(), values.size()))
        return false;
    constantValues_.resize(constantCount);
    for (int i = 0; i < constantCount; ++i)
        constantValues_[i] = ReadDouble(&values[8 * i]);
    recordCache_.Reset(coefficientCount_);
    return true;
}

bool JplFile::RecordDates(long long index, double& start, double& end) const
{
    unsigned char bytes[16];
    if (!ReadAt((index + 2) * static_cast<long long>(recordBytes_), bytes, sizeof bytes))
        return false;
    start = ReadDouble(bytes);
    end = ReadDouble(bytes + 8);
    return true;
}

bool JplFile::TakeSpanFromRecords()
{
    double firstStart = 0.0, firstEnd = 0.0, lastStart = 0.0, lastEnd = 0.0;
    if (!RecordDates(0, firstStart, firstEnd) || !RecordDates(recordCount_ - 1, lastStart, lastEnd))
        return false;
    const auto fits = [this](double start, double end, long long index) {
        return std::fabs(start - (firstJd_ + index * spanDays_)) <= 1e-6
            && std::fabs(end - start - spanDays_) <= 1e-6;
    };
    if (!fits(firstStart, firstEnd, 0) || !fits(lastStart, lastEnd, recordCount_ - 1))
        return false;
    firstJd_ = firstStart;
    lastJd_ = lastEnd;
    return true;
}

bool JplFile::Constant(const std::string& name, double& value) const
{
    for (std::size_t i = 0; i < constantNames_.size(); ++i) {
        if (constantNames_[i] == name) {
            value = constantValues_[i];
            return true;
        }
    }
    return false;
}

bool JplFile::ReadCoefficientArea()
{
    const std::size_t bytes = static_cast<std::size_t>(recordCount_) * recordBytes_;
    if (bytes > inMemoryBytes_)
        return true;  // read record by record
    std::vector<double> area(bytes / 8);
    // A file cut short since its size was taken is refused.
    if (!ReadAt(2 * static_cast<long long>(recordBytes_), area.data(), bytes))
        return false;
    area_ = std::move(area);
    areaRecordState_.assign(static_cast<std::size_t>(recordCount_), 0);
    return true;
}

bool JplFile::PlausibleRecord(const double* record, long long index) const
{
    const double expectedStart = firstJd_ + index * spanDays_;
    return std::fabs(record[0] - expectedStart) <= 1e-6 && std::fabs(record[1] - record[0] - spanDays_) <= 1e-6;
}

const double* JplFile::AreaRecord(long long index)
{
    double* record = &area_[static_cast<std::size_t>(index) * coefficientCount_];
    unsigned char& state = areaRecordState_[static_cast<std::size_t>(index)];
    if (state == 0) {
        if (swapBytes_) {
            for (std::size_t k = 0; k < coefficientCount_; ++k)
                record[k] = ReadDouble(reinterpret_cast<const unsigned char*>(&record[k]));
        }
        state = PlausibleRecord(record, index) ? 1 : 2;
    }
    return state == 1 ? record : nullptr;
}

const double* JplFile::RecordFor(double jdInteger, double jdFraction, double& offsetDays)
{
    const double fromStart = (jdInteger - firstJd_) + jdFraction;
    if (!(fromStart >= 0.0) || !(jdInteger + jdFraction <= lastJd_))
        return nullptr;
    long long index = static_cast<long long>(std::floor(fromStart / spanDays_));
    if (index >= recordCount_)
        index = recordCount_ - 1;  // the file's last instant belongs to its last record
    if (index < 0)
        return nullptr;
    const double* record = area_.empty() ? StreamRecord(index) : AreaRecord(index);
    if (!record)
        return nullptr;
    offsetDays = (jdInteger - record[0]) + jdFraction;
    return offsetDays >= -1e-9 && offsetDays <= spanDays_ + 1e-9 ? record : nullptr;
}

const double* JplFile::StreamRecord(long long index)
{
    if (const double* kept = recordCache_.Find(index))
        return kept;
    const int slot = recordCache_.Replaceable();
    double* record = recordCache_.Values(slot);
    // A file cut short since its open reads short here: no record.
    if (!ReadAt((index + 2) * static_cast<long long>(recordBytes_), record, recordBytes_))
        return nullptr;
    if (swapBytes_) {
        for (std::size_t k = 0; k < coefficientCount_; ++k)
            record[k] = ReadDouble(reinterpret_cast<const unsigned char*>(&record[k]));
    }
    if (!PlausibleRecord(record, index))
        return nullptr;
    recordCache_.Keep(slot, index);
    return record;
}

bool JplFile::SeriesState(JplSeries series, double jdInteger, double jdFraction, double state[6])
{
    std::fill(state, state + 6, 0.0);
    if (!open_)
        return false;
    double offsetDays = 0.0;
    const double* record = RecordFor(jdInteger, jdFraction, offsetDays);
    if (!record)
        return false;
    const auto& p = pointers_[static_cast<int>(series)];
    const int count = p[1], parts = p[2];
    const double partDays = spanDays_ / parts;
    int part = static_cast<int>(offsetDays / partDays);
    part = std::clamp(part, 0, parts - 1);
    const double x = 2.0 * (offsetDays - part * partDays) / partDays - 1.0;
    const double scale = 2.0 / partDays;
    const double* c = &record[std::size_t(p[0] - 1) + std::size_t(part) * count * 3];
    for (int axis = 0; axis < 3; ++axis) {
        double value, derivative;
        EvaluateChebyshev(c + axis * count, count, x, value, derivative);
        state[axis] = value;
        state[axis + 3] = derivative * scale;
    }
    // Coefficients that are NaN or infinite give no state.
    if (!std::all_of(state, state + 6, [](double v) { return std::isfinite(v); })) {
        std::fill(state, state + 6, 0.0);
        return false;
    }
    return true;
}

} // namespace ephemlib
