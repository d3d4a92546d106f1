#include "platform/sound_file_url.h"

#include "platform/file_name_text.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SoundFileUrl::~SoundFileUrl()
{
    if (held_ >= 0)
        ::close(held_);
}

QUrl SoundFileUrl::Of(const QString& path)
{
    const std::string bytes = FileNameBytes(path);
    if (QFile::encodeName(path).toStdString() == bytes)
        return QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
    if (held_ < 0 || heldName_ != bytes) {
        const int opened = ::open(bytes.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (opened < 0)
            return {};
        struct stat status { };
        if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(opened);
            return {};
        }
        // The earlier file is let go only now, so that the new one never
        // takes its number, and with it the name the player knows it by.
        if (held_ >= 0)
            ::close(held_);
        held_ = opened;
        heldName_ = bytes;
    }
    return QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(held_));
}
