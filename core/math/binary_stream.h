// Little-endian binary reading and writing over standard streams, for the
// program's own binary files. A reader or writer remembers its first failure:
// once a read comes up short (or a write fails) every later call fails too,
// so a caller may check once after a group of reads.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class BinaryReader {
public:
    // With readAhead, the stream is read in blocks of that many bytes and
    // the values taken from the block in memory (the stream is then ahead
    // of the reader); a read at least a block long goes straight to its
    // place.
    explicit BinaryReader(std::istream& in, std::size_t readAhead = 0);

    bool ReadInt32(std::int32_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool ReadDouble(double& value);
    // Reads count doubles into out[0 .. count-1].
    bool ReadDoubles(double* out, std::size_t count);
    // Reads count raw bytes.
    bool ReadBytes(std::string& out, std::size_t count);

    // Bytes left to read before the end of the stream, or -1 when the
    // stream cannot tell (it is not seekable).
    std::int64_t Remaining();

    bool Ok() const { return ok_; }

private:
    bool ReadRaw(void* out, std::size_t size);
    template <typename T>
    bool ReadValue(T& value);

    std::istream& in_;
    bool ok_ = true;
    std::size_t readAhead_ = 0;
    std::vector<char> block_;
    std::size_t blockNext_ = 0;
    std::size_t blockEnd_ = 0;
};

class BinaryWriter {
public:
    explicit BinaryWriter(std::ostream& out);

    bool WriteInt32(std::int32_t value);
    bool WriteUInt32(std::uint32_t value);
    bool WriteDouble(double value);
    bool WriteDoubles(const double* values, std::size_t count);
    bool WriteBytes(const std::string& bytes);

    bool Ok() const { return ok_; }

private:
    bool WriteRaw(const void* data, std::size_t size);

    std::ostream& out_;
    bool ok_ = true;
};
