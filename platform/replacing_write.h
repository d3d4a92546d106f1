// A file written beside its target and renamed over it once complete
// (flushed to the disk, with the rights of the file it replaces), so a
// failed write leaves the earlier file intact. A target that is a symbolic
// link stays a link: the file it names is replaced, unless another user
// may have planted the link (see ForeignLinkTarget). Every step that fails
// gives the system's errno, taken where it failed. No Qt here: the
// computations write their files through it too.
#pragma once

#include "core/seams/scoped_install.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

// The steps of a replacing write, for tests that make one of them fail.
enum class WriteStep { Create, Write, Sync, Close, Rename };

// Decides, for each step, whether it fails: the errno it fails with, or 0.
class WriteFaults {
public:
    virtual ~WriteFaults() = default;
    virtual int ErrnoAt(WriteStep step) = 0;
};

// Installs faults (nullptr: none) and returns the ones it replaces.
WriteFaults* InstallWriteFaults(WriteFaults* faults);
using ScopedWriteFaults = ScopedInstall<WriteFaults, &InstallWriteFaults>;

// One step failing with one errno, every time.
class FailingWriteStep : public WriteFaults {
public:
    FailingWriteStep(WriteStep step, int error) : step_(step), error_(error) {}
    int ErrnoAt(WriteStep step) override { return step == step_ ? error_ : 0; }

private:
    WriteStep step_;
    int error_;
};

// Begin's failure (not an errno) for a target that is there and may not be
// written: its owner's write bit is off, which stops root too, or this
// process has no right to write it. Renaming over it would replace it
// whatever its rights, so it is refused before anything is written.
inline constexpr int ReadOnlyTarget = -1;
// Begin's failure for a target that is there and is no regular file (a
// device, a pipe, a folder, or a link to one): it is never replaced.
inline constexpr int NotRegularTarget = -2;
// Begin's failure for a path on which a link may not be followed: a link of
// another user in a folder that is sticky and writable by all (the
// system's temporary folder), where that user does not own the folder. It
// may have been put there to make this user's write replace a file of that
// user's choosing; the kernel's protected symlinks refuse to follow it, and
// so does the write, whether or not the system has them turned on. Every
// other link, in the file's folders too, is followed.
inline constexpr int ForeignLinkTarget = -3;

// "<path> is read-only; it is left as it was."
std::string ReadOnlyText(const std::string& path);

// "<link> is a link owned by another user; nothing was written."
std::string ForeignLinkText(const std::string& link);

// The system's text of an errno, such as "No space left on device".
std::string SystemErrorText(int error);

// Writes all the bytes to the descriptor, going on after an interrupted or
// short write: 0 once every byte is written, else the errno of the write
// that failed (EIO for one that wrote nothing).
int WriteAllBytes(int fd, std::string_view bytes);

// Whether no process of that id is alive any more (one of another user
// that is alive counts as alive).
bool ProcessHasEnded(pid_t pid);

// Whether the entry at `path` is a leftover of `owner`, a process that has
// ended: the entry itself (a link is not followed) is of the file type
// `type` (S_IFREG, S_IFDIR) and this user's, so that another user's file of
// such a name in a folder both may write stays.
bool IsLeftoverOfEndedProcess(const std::string& path, unsigned type, pid_t owner);

// Removes from the folder the temporary files that replacing writes left
// when their process ended before finishing (killed, crashed, stopped at
// exit): this user's regular files named "<target>.kelvane-tmp-<pid>-<n>-<n>"
// whose process is no longer alive. Those of a live process, which may be
// writing still, another user's, a link or a folder of such a name stay,
// and so does every other file, whatever its name looks like
// ("report.tmp-2024-06-01"). Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

// One replacing write, step by step. Each step returns 0 or the errno it
// failed with; after a failure the temporary file is gone and every later
// step fails with the same errno. Dropped without Commit, the temporary
// file is removed and the target stays as it was.
class ReplacingWrite {
public:
    ReplacingWrite() = default;
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;
    ~ReplacingWrite();

    // Creates the temporary file (exclusively, mode 0600) beside the file
    // the target names; a target that may not be written fails with
    // ReadOnlyTarget, one whose links do not end (loop1 -> loop2 -> loop1)
    // with ELOOP, one with a link of another user on its way with
    // ForeignLinkTarget, one that goes on after a file ("notes.txt/../x")
    // with ENOTDIR, every link left as it was. The temporary files of earlier writes of that target
    // whose process has ended (killed while writing) are removed first, as
    // RemoveStaleTemporaries removes them, and nothing else.
    [[nodiscard]] int Begin(const std::string& target);

    // Writes the bytes at the current position.
    [[nodiscard]] int Write(std::string_view bytes);

    // Moves the position to offset bytes from the start (to patch what was
    // written before).
    [[nodiscard]] int Seek(std::uint64_t offset);

    // Gives the file the rights of the one it replaces, syncs, closes and
    // renames it over the target, then syncs the folder so the rename too
    // is on the disk.
    [[nodiscard]] int Commit();

    // Removes the temporary file; the target stays as it was.
    void Abandon();

    // The errno of the step that failed (0 while none did).
    int Failure() const { return failure_; }

    // The link that Begin refused with ForeignLinkTarget (as reached on the
    // way to the target), else empty.
    const std::string& RefusedLink() const { return refusedLink_; }

private:
    int Fail(int error);
    // 0 while the file is open and no step failed, else the errno to fail with.
    int Blocked();

    std::string replaced_;
    std::string temporary_;
    std::string refusedLink_;
    int fd_ = -1;
    int failure_ = 0;
};
