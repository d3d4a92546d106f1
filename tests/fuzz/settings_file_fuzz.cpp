// Fuzz harness of the settings file. The bytes are a settings file as the
// user's folder may hold it. The program reads it, writes every value back
// in its own form, and that file reads back through QSettings as exactly
// the values read, all of them texts.
#include "tests/fuzz/fuzz_support.h"
#include "platform/profile_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

using fuzz::Check;

namespace {

// A new name for every run: QSettings keeps what it read of a file and may
// take a rewritten file of the same size and time for the one it read.
QString ScratchPath(const char* name)
{
    static unsigned long long run = 0;
    return QString::fromStdString(fuzz::ScratchPath(std::to_string(++run) + name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = ScratchPath("in.ini");
    const QString output = ScratchPath("out.ini");
    {
        QFile file(input);
        Check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const std::unique_ptr<ProfileSettings> read = OpenProfileFile(input);
    // QSettings decodes a value "@Variant(...)" as it loads the file, and a
    // corrupted one asks it for gigabytes; the program reads such values as
    // texts. Its keys cannot be listed through QSettings then: the read
    // alone is the test.
    if (std::string_view(reinterpret_cast<const char*>(data), size).find("@Variant(") != std::string_view::npos) {
        QFile::remove(input);
        return 0;
    }
    const QSettings original(input, QSettings::IniFormat);
    const std::unique_ptr<ProfileSettings> copy = OpenProfileFile(output);
    QStringList keys;
    for (const QString& fullKey : original.allKeys()) {
        const qsizetype slash = fullKey.indexOf(QLatin1Char('/'));
        if (slash <= 0 || fullKey.indexOf(QLatin1Char('/'), slash + 1) >= 0)
            continue;  // the program's values are all one level deep in a group
        const QString group = fullKey.left(slash);
        const QString key = fullKey.mid(slash + 1);
        // QSettings lists a line "=value" as an empty key, which does not
        // read back through it; the program writes no such key.
        if (key.isEmpty())
            continue;
        const std::optional<QString> value = read->read(group, key);
        Check(value.has_value());
        copy->write(group, key, *value);
        keys << fullKey;
    }
    Check(copy->flush() == FileResult::Done);
    const QSettings back(output, QSettings::IniFormat);
    for (const QString& fullKey : keys) {
        const qsizetype slash = fullKey.indexOf(QLatin1Char('/'));
        const QVariant value = back.value(fullKey);
        Check(value.typeId() == QMetaType::QString);
        Check(value.toString() == read->read(fullKey.left(slash), fullKey.mid(slash + 1)));
    }
    QFile::remove(input);
    QFile::remove(output);
    return 0;
}
