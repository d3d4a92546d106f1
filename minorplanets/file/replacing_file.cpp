/*
 * Routes an ostream into a ReplacingWrite through a 64 KiB put area: Buffer collects bytes, Drain
 * hands them to the write, and position_ records the file offset of the buffer's first byte so
 * tellp and a backward seekp work. Open begins the write, and Commit flushes and commits only when
 * neither the stream nor the write has failed. Failed commits and each new Open go through
 * Abandon, which also resets the buffer and the stream's state so the object can be opened again.
 */
#include "minorplanets/file/replacing_file.h"

#include <cerrno>

ReplacingFile::Buffer::Buffer(ReplacingWrite& write) : write_(write)
{
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

int ReplacingFile::Buffer::Drain()
{
    // With nothing pending, Drain still reports write_.Failure(), so a flush after an earlier
    // failed write returns that error.
    const std::streamsize pending = pptr() - pbase();
    const int error = pending > 0 ? write_.Write(std::string_view(pbase(), static_cast<size_t>(pending)))
                                  : write_.Failure();
    // position_ plus the bytes in the put area stays equal to the stream's offset.
    position_ += pending;
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    return error;
}

void ReplacingFile::Buffer::Reset()
{
    position_ = 0;
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

ReplacingFile::Buffer::int_type ReplacingFile::Buffer::overflow(int_type c)
{
    if (Drain() != 0)
        return traits_type::eof();
    // Called with eof, overflow only drains.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int ReplacingFile::Buffer::sync()
{
    return Drain() == 0 ? 0 : -1;
}

ReplacingFile::Buffer::pos_type ReplacingFile::Buffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                               std::ios_base::openmode which)
{
    // The stream's offset: with position_ 65536 and 10 bytes buffered, here is 65546.
    const std::streamoff here = position_ + (pptr() - pbase());
    if (direction == std::ios_base::cur)
        return seekpos(pos_type(here + offset), which);
    if (direction == std::ios_base::beg)
        return seekpos(pos_type(offset), which);
    return pos_type(off_type(-1));  // the end is not tracked
}

ReplacingFile::Buffer::pos_type ReplacingFile::Buffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    const std::streamoff target = position;
    if (!(which & std::ios_base::out) || target < 0)
        return pos_type(off_type(-1));
    // tellp arrives here through seekoff(0, cur), so asking for the position neither drains nor
    // moves the file.
    if (target == position_ + (pptr() - pbase()))
        return position;  // where the stream already is (tellp)
    // Buffered bytes are written at the old position before the file offset moves.
    if (Drain() != 0 || write_.Seek(static_cast<std::uint64_t>(target)) != 0)
        return pos_type(off_type(-1));
    position_ = target;
    return position;
}

bool ReplacingFile::Open(const std::string& target, std::string* reason)
{
    Abandon();
    target_ = target;
    if (const int error = write_.Begin(target)) {
        if (reason != nullptr)
            *reason = error == ReadOnlyTarget ? ReadOnlyText(target)
                : error == ForeignLinkTarget  ? ForeignLinkText(write_.RefusedLink())
                                              : target + " cannot be written: " + SystemErrorText(error);
        // True reports failure, as Commit does.
        return true;
    }
    return false;
}

bool ReplacingFile::Commit(std::string* reason)
{
    stream_.flush();
    // The stream's failbit records a failed overflow or sync even if Failure later reads 0.
    const bool streamFailed = !stream_;
    int error = write_.Failure();
    if (error == 0 && !streamFailed)
        error = write_.Commit();
    if (error == 0 && !streamFailed)
        return false;
    Abandon();
    if (reason != nullptr)
        *reason = FailureMessage();
    return true;
}

void ReplacingFile::Abandon()
{
    write_.Abandon();
    buffer_.Reset();
    stream_.clear();
}

std::string ReplacingFile::FailureMessage() const
{
    const int error = write_.Failure();
    // Zero means only the stream saw the failure, so no system reason is given.
    if (error == 0)
        return target_ + " could not be written completely; the earlier file is unchanged.";
    return target_ + " could not be written completely: " + SystemErrorText(error) +
           "; the earlier file is unchanged.";
}
