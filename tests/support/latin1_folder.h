// A folder whose name is not UTF-8: "caf\xe9", as an older system names it
// in Latin-1, made inside a given folder and removed with all it holds at
// the end (by the bytes of its name, which Qt's own removal cannot name).
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

class Latin1Folder {
public:
    // `inside` is the bytes of an existing folder's name.
    explicit Latin1Folder(const std::string& inside) : path_(inside + "/caf\xe9")
    {
        std::error_code error;
        made_ = std::filesystem::create_directory(path_, error);
    }
    ~Latin1Folder()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    Latin1Folder(const Latin1Folder&) = delete;
    Latin1Folder& operator=(const Latin1Folder&) = delete;

    bool made() const { return made_; }
    // The bytes of its name.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool made_ = false;
};

} // namespace testing_support
