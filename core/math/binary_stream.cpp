#include "core/math/binary_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <istream>
#include <ostream>

namespace {

static_assert(sizeof(double) == 8, "IEEE double expected");

template <typename T>
T SwapBytes(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) {
        unsigned char t = bytes[i];
        bytes[i] = bytes[sizeof(T) - 1 - i];
        bytes[sizeof(T) - 1 - i] = t;
    }
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <typename T>
T FromLittleEndian(T value) {
    if constexpr (std::endian::native == std::endian::little) {
        return value;
    } else {
        return SwapBytes(value);
    }
}

template <typename T>
T ToLittleEndian(T value) {
    return FromLittleEndian(value);
}

}  // namespace

BinaryReader::BinaryReader(std::istream& in, std::size_t readAhead) : in_(in), readAhead_(readAhead) {}

bool BinaryReader::ReadRaw(void* out, std::size_t size) {
    char* to = static_cast<char*>(out);
    while (ok_ && size > 0) {
        if (blockNext_ == blockEnd_) {
            if (size >= readAhead_) {
                in_.read(to, static_cast<std::streamsize>(size));
                ok_ = static_cast<std::size_t>(in_.gcount()) == size;
                return ok_;
            }
            block_.resize(readAhead_);
            in_.read(block_.data(), static_cast<std::streamsize>(readAhead_));
            blockNext_ = 0;
            blockEnd_ = static_cast<std::size_t>(in_.gcount());
            if (blockEnd_ == 0) {
                ok_ = false;
            }
            continue;
        }
        const std::size_t taken = std::min(size, blockEnd_ - blockNext_);
        std::memcpy(to, block_.data() + blockNext_, taken);
        blockNext_ += taken;
        to += taken;
        size -= taken;
    }
    return ok_;
}

template <typename T>
bool BinaryReader::ReadValue(T& value) {
    T raw{};
    if (!ReadRaw(&raw, sizeof raw)) {
        return false;
    }
    value = FromLittleEndian(raw);
    return true;
}

bool BinaryReader::ReadInt32(std::int32_t& value) {
    return ReadValue(value);
}

bool BinaryReader::ReadUInt32(std::uint32_t& value) {
    return ReadValue(value);
}

bool BinaryReader::ReadDouble(double& value) {
    return ReadValue(value);
}

bool BinaryReader::ReadDoubles(double* out, std::size_t count) {
    if (!ReadRaw(out, count * sizeof(double))) {
        return false;
    }
    if constexpr (std::endian::native != std::endian::little) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = FromLittleEndian(out[i]);
        }
    }
    return true;
}

bool BinaryReader::ReadBytes(std::string& out, std::size_t count) {
    out.assign(count, '\0');
    if (count == 0) {
        return ok_;
    }
    if (!ReadRaw(out.data(), count)) {
        out.clear();
        return false;
    }
    return true;
}

std::int64_t BinaryReader::Remaining() {
    if (!ok_) {
        return 0;
    }
    const std::istream::pos_type here = in_.tellg();
    if (here == std::istream::pos_type(-1)) {
        in_.clear();
        return -1;
    }
    in_.seekg(0, std::ios::end);
    const std::istream::pos_type end = in_.tellg();
    in_.clear();
    in_.seekg(here);
    if (end == std::istream::pos_type(-1) || !in_) {
        in_.clear();
        in_.seekg(here);
        return -1;
    }
    return static_cast<std::int64_t>(end - here) + static_cast<std::int64_t>(blockEnd_ - blockNext_);
}

BinaryWriter::BinaryWriter(std::ostream& out) : out_(out) {}

bool BinaryWriter::WriteRaw(const void* data, std::size_t size) {
    if (!ok_) {
        return false;
    }
    out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out_) {
        ok_ = false;
    }
    return ok_;
}

bool BinaryWriter::WriteInt32(std::int32_t value) {
    const std::int32_t raw = ToLittleEndian(value);
    return WriteRaw(&raw, sizeof raw);
}

bool BinaryWriter::WriteUInt32(std::uint32_t value) {
    const std::uint32_t raw = ToLittleEndian(value);
    return WriteRaw(&raw, sizeof raw);
}

bool BinaryWriter::WriteDouble(double value) {
    const double raw = ToLittleEndian(value);
    return WriteRaw(&raw, sizeof raw);
}

bool BinaryWriter::WriteDoubles(const double* values, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        return WriteRaw(values, count * sizeof(double));
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            if (!WriteDouble(values[i])) {
                return false;
            }
        }
        return true;
    }
}

bool BinaryWriter::WriteBytes(const std::string& bytes) {
    return WriteRaw(bytes.data(), bytes.size());
}
