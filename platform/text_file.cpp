#include "platform/text_file.h"

#include "platform/text_encoding.h"

#include <QFile>
#include <QSaveFile>

std::optional<std::string> ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return FileBytesToUtf8(file.readAll());
}

bool WriteFileReplacing(const QString& path, const std::string& bytes, QString* error)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size()))
            == static_cast<qint64>(bytes.size())
        && file.commit();
    if (!written) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return written;
}
