// A file written through a stream beside its target and moved over it only
// once complete, by the platform's replacing write: until Commit succeeds
// the target is untouched; every failure, and a file dropped without
// Commit, removes the temporary file. Each failure names the system's
// reason, taken at the step that failed ("No space left on device").
#pragma once

#include "platform/replacing_write.h"

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

class ReplacingFile {
public:
    ReplacingFile() : stream_(&buffer_) {}
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Removes the temporary file when it was not committed.
    ~ReplacingFile() = default;

    // Creates the temporary file for the target. True, with the reason, when
    // it cannot be created or the target may not be written ("<target> is
    // read-only; it is left as it was.", "<link> is a link owned by another
    // user; nothing was written.").
    [[nodiscard]] bool Open(const std::string& target, std::string* reason = nullptr);

    // The stream to write (binary; seekp moves back to patch).
    std::ostream& Stream() { return stream_; }

    // Flushes, syncs and renames over the target. True, with the reason and
    // the temporary file removed, when any step or an earlier write failed.
    [[nodiscard]] bool Commit(std::string* reason = nullptr);

    // Drops the temporary file; the target stays as it was.
    void Abandon();

    // What a write that failed says: the target, the system's reason when
    // one was taken, and that the earlier file is unchanged.
    std::string FailureMessage() const;

private:
    // Buffers the stream's bytes into the replacing write.
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(ReplacingWrite& write);
        // Writes out what is buffered: 0 or the errno.
        int Drain();
        // Forgets what is buffered; the next byte goes to the file's start.
        void Reset();

    protected:
        int_type overflow(int_type c) override;
        int sync() override;
        pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    private:
        ReplacingWrite& write_;
        std::array<char, 1 << 16> bytes_{};
        std::streamoff position_ = 0;  // of the buffer's first byte in the file
    };

    std::string target_;
    ReplacingWrite write_;
    Buffer buffer_{write_};
    std::ostream stream_;
};
