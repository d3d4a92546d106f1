// Files larger than the machine's memory for tests of the readers' bounds:
// their first bytes are given, the rest is a hole that takes no room on the
// disk (made by ftruncate).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

// 200 GB, or twice the memory where that is more.
inline std::uint64_t MoreThanTheMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageBytes = ::sysconf(_SC_PAGESIZE);
    const std::uint64_t memory = pages > 0 && pageBytes > 0
        ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageBytes)
        : 0;
    return std::max<std::uint64_t>(std::uint64_t {200} << 30, 2 * memory);
}

// Makes (or replaces) the file: the head, then zeros up to `size` bytes.
// False when the file could not be made.
inline bool MakeSparseFile(const std::string& path, std::uint64_t size, std::string_view head = {})
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool made = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size())
        && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    return ::close(fd) == 0 && made;
}

// A sparse file of MoreThanTheMemoryBytes().
inline bool MakeFileLargerThanTheMemory(const std::string& path, std::string_view head = {})
{
    return MakeSparseFile(path, MoreThanTheMemoryBytes(), head);
}

} // namespace testing_support
