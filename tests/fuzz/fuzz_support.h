// What the harnesses share: a failed property aborts (which the fuzzing
// engine and the replay both report), and scratch files go to memory where
// the system has a memory file system, so that replays stay fast.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fuzz {

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A path of this process for a scratch file called `name`.
inline std::string ScratchPath(const std::string& name)
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        if (std::filesystem::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0)
            return shm;
        return std::filesystem::temp_directory_path();
    }();
    return (folder / ("kelvane-fuzz-" + std::to_string(::getpid()) + "-" + name)).string();
}

} // namespace fuzz
