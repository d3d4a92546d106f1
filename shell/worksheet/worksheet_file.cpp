#include "shell/worksheet/worksheet_file.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

std::string WorksheetFileLine(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += separator;
        line += cells[i];
    }
    line += "\r\n";
    return line;
}

FileResult SaveWorksheetFile(const QString& path, const std::string& text, QString* error)
{
    return WriteFileReplacing(path, text, error);
}

FileResult AppendWorksheetFile(const QString& path, const std::string& text, QString* error)
{
    std::string bytes;
    if (QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            if (error)
                *error = old.errorString();
            return FileResult::Failed;
        }
        const QByteArray earlier = old.readAll();
        bytes.assign(earlier.constData(), static_cast<std::size_t>(earlier.size()));
    }
    bytes += text;
    return WriteFileReplacing(path, bytes, error);
}
