// The binary minor-planet file, little-endian, no padding:
//   header (36 bytes): u32 tag 0x20010418, i32 count, f64 epoch, f64 start,
//   f64 end, i32 integrated;
//   then count records: i32 number, i32 name length n, n name bytes (UTF-8;
//   older files Latin-1), f64 H, f64 G, f64 diameter, and the state table in
//   the matrix archive form (i32 rows, i32 columns = 6, rows x 6 f64).
// Every size read from a file is checked against the bytes the file has left
// before anything is allocated for it.
#pragma once

#include "core/math/binary_stream.h"
#include "minorplanets/file/minor_planet_set.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

inline constexpr std::uint32_t MinorPlanetFileTag = 0x20010418;
inline constexpr std::int64_t MinorPlanetHeaderBytes = 36;

// The most bytes a minor-planet file may hold: more than a set whose state
// tables take MaxIntegratedTableBytes, every body with a name of 19
// characters of 4 bytes, can take. A larger file is not read.
inline constexpr std::uint64_t LargestMinorPlanetFile = std::uint64_t {8} << 30;

// An open minor-planet file being read: the stream and the bytes it has left.
// It is read in large blocks, the values taken from the block in memory.
class MinorPlanetFileInput {
public:
    // Measures the bytes between the stream's position and its end.
    explicit MinorPlanetFileInput(std::istream& file);

    // Bytes left, or -1 when the stream cannot tell its size.
    std::int64_t BytesLeft() const { return bytesLeft_; }
    bool ReadInt32(std::int32_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool ReadDouble(double& value);
    // Reads count doubles (or count raw bytes); refused, reading nothing, when
    // they do not fit in the bytes left.
    bool ReadDoubles(double* out, std::int64_t count);
    bool ReadBytes(std::string& out, std::int64_t count);

private:
    bool Take(std::int64_t bytes);

    std::int64_t bytesLeft_;
    BinaryReader reader_;
};

// Reads one record. True when it is refused: number 0 and no name (a name
// length of 0, or a name of zero bytes only),
// a negative or oversized name length, columns other than 6, fewer than one
// row, a table that does not fit, or an early end; a state that no position
// can be carried from (a value that is not a finite number, a position at
// the Sun's centre); reason (when given) then says why in words.
[[nodiscard]] bool ReadMinorPlanetRecord(MinorPlanetFileInput& file, MinorPlanetRecord& record,
                                         std::string* reason = nullptr);

// Reads a whole file into the set. True when the file is refused (reason,
// when given, says why): for a damaged record, for an epoch, start or end
// that is not a finite number or lies outside the dates the program
// computes with, for an integration flag other than 0 or 1, for rows the
// header does not give (a set that is not integrated has start and end 0
// and one row per body, an integrated one a row every 20 days from start to
// end), for an integrated set whose epoch is not on that 20-day grid, and
// for bytes after the last record the header counts, and for a header
// whose bodies' state tables would take more than MaxIntegratedTableBytes
// (checked before anything is allocated for them). The set is then left
// exactly as it was. Otherwise the set's header and records are replaced by
// the file's.
[[nodiscard]] bool ReadMinorPlanetFile(MinorPlanetSet& set, std::istream& file,
                                       std::string* reason = nullptr);

// The name as the set keeps it: the bytes up to the first zero byte, as
// UTF-8 (Latin-1 when they are not valid UTF-8), cut to its first 19
// characters.
std::string MinorPlanetNameFromBytes(std::string_view bytes);

// Whether the reader would refuse the file of the record, or of the whole
// set, written as it stands: true, with the reader's reason when asked. A
// writer checks before it writes, so that it never replaces a file with
// one the program cannot load.
[[nodiscard]] bool CheckMinorPlanetRecord(const MinorPlanetRecord& record, std::string* reason = nullptr);
[[nodiscard]] bool CheckMinorPlanetSet(const MinorPlanetSet& set, std::string* reason = nullptr);

// Writes the header with the given count (the set's records are not looked
// at), and one record, each name as its UTF-8 bytes. True when the stream
// failed.
[[nodiscard]] bool WriteMinorPlanetHeader(std::ostream& file, const MinorPlanetSet& set, std::int32_t count);
[[nodiscard]] bool WriteMinorPlanetRecord(std::ostream& file, const MinorPlanetRecord& record);

// Writes the header (count = number of records) and every record in order,
// each name as its UTF-8 bytes. True when the stream failed.
[[nodiscard]] bool WriteMinorPlanetFile(std::ostream& file, const MinorPlanetSet& set);
