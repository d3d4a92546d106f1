#include "platform/profile_settings.h"

#include <QFile>
#include <QSettings>

namespace {

QString PathOf(const QString& group, const QString& key)
{
    return group + QLatin1Char('/') + key;
}

class IniProfileSettings : public ProfileSettings {
public:
    IniProfileSettings()
        : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("Kelvane8"),
                                                QStringLiteral("Kelvane")))
    {
        fileName_ = settings_->fileName();
    }

    std::optional<QString> read(const QString& group, const QString& key) const override
    {
        if (!settings_)
            return std::nullopt;
        const QVariant value = settings_->value(PathOf(group, key));
        if (!value.isValid())
            return std::nullopt;
        return value.toString();
    }

    void write(const QString& group, const QString& key, const QString& value) override
    {
        if (settings_)
            settings_->setValue(PathOf(group, key), value);
    }

    bool flush() override
    {
        if (!settings_)
            return false;
        settings_->sync();
        return settings_->status() == QSettings::NoError;
    }

    bool removeAll() override
    {
        if (settings_) {
            settings_->sync();
            settings_.reset();  // nothing may write the file again
        }
        return !QFile::exists(fileName_) || QFile::remove(fileName_);
    }

    QString location() const override { return fileName_; }

private:
    std::unique_ptr<QSettings> settings_;
    QString fileName_;
};

} // namespace

QString ProfileSettings::readString(const QString& group, const QString& key,
                                    const QString& fallback) const
{
    return read(group, key).value_or(fallback);
}

int ProfileSettings::readInt(const QString& group, const QString& key, int fallback) const
{
    const std::optional<QString> text = read(group, key);
    if (!text)
        return fallback;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? value : fallback;
}

void ProfileSettings::writeInt(const QString& group, const QString& key, int value)
{
    write(group, key, QString::number(value));
}

std::unique_ptr<ProfileSettings> OpenUserProfile()
{
    return std::make_unique<IniProfileSettings>();
}

std::optional<QString> MemoryProfileSettings::read(const QString& group, const QString& key) const
{
    const QString path = PathOf(group, key);
    for (const auto& [name, value] : values_) {
        if (name == path)
            return value;
    }
    return std::nullopt;
}

void MemoryProfileSettings::write(const QString& group, const QString& key, const QString& value)
{
    writes.push_back({group, key, value});
    const QString path = PathOf(group, key);
    for (auto& [name, stored] : values_) {
        if (name == path) {
            stored = value;
            return;
        }
    }
    values_.emplace_back(path, value);
}

bool MemoryProfileSettings::flush()
{
    ++flushCount;
    return !failFlush;
}

bool MemoryProfileSettings::removeAll()
{
    values_.clear();
    removed = true;
    return true;
}

QString MemoryProfileSettings::location() const
{
    return QStringLiteral("(memory)");
}
