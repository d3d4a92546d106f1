// A file written beside its target and moved over it only once complete:
// a temporary file created exclusively (mode 0600) in the target's folder,
// flushed to the disk, given the rights of the file it replaces and renamed
// over it. Until Commit succeeds the target is untouched; every failure,
// and a file dropped without Commit, removes the temporary file.
#pragma once

#include <fstream>
#include <string>

class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Removes the temporary file when it was not committed.
    ~ReplacingFile();

    // Creates the temporary file for the target. True, with the reason, when
    // it cannot be created.
    [[nodiscard]] bool Open(const std::string& target, std::string* reason = nullptr);

    // The stream to write (binary).
    std::ostream& Stream() { return stream_; }

    // Flushes, syncs and renames over the target. True, with the reason and
    // the temporary file removed, when any step or an earlier write failed.
    [[nodiscard]] bool Commit(std::string* reason = nullptr);

    // Drops the temporary file; the target stays as it was.
    void Abandon();

private:
    std::string target_;
    std::string temporary_;
    std::fstream stream_;
};
