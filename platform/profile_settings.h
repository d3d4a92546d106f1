// The user's profile: named values in groups, kept in the INI file
// $XDG_CONFIG_HOME/Kelvane8/Kelvane.ini. Code that reads or writes settings
// goes through this interface, so tests can run against a memory store.
// QSettings only reads the file; the program writes it whole, through the
// same replacing write as the worksheets, so a failed write keeps the old
// file and is reported.
#pragma once

#include "platform/file_result.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The most bytes a settings file may hold: a larger one is not read.
inline constexpr std::uint64_t LargestSettingsFile = std::uint64_t {4} << 20;

class ProfileSettings {
public:
    virtual ~ProfileSettings() = default;

    // The stored text, or nothing when the value is absent.
    [[nodiscard]] virtual std::optional<QString> read(const QString& group, const QString& key) const = 0;
    virtual void write(const QString& group, const QString& key, const QString& value) = 0;
    // Puts every written value on disk; when that failed, flushError() says
    // why.
    virtual FileResult flush() = 0;
    virtual QString flushError() const { return {}; }
    // Removes the whole profile (the settings file) once written.
    virtual FileResult removeAll() = 0;
    // Where the values live, for messages.
    virtual QString location() const = 0;
    // Why the stored values could not be read (the file is there but cannot
    // be opened, is no regular file, is larger than LargestSettingsFile,
    // cannot be read whole, or no whole scratch copy of it can be made in
    // the system's temporary folder); empty when they were read or there
    // were none. The profile then starts
    // empty, and flush() leaves the file as it is.
    virtual QString readRefusal() const { return {}; }

    QString readString(const QString& group, const QString& key, const QString& fallback) const;
    // A value that is absent or not a whole number gives the fallback.
    int readInt(const QString& group, const QString& key, int fallback) const;
    void writeInt(const QString& group, const QString& key, int value);
};

// The user's profile of the program, in INI form.
std::unique_ptr<ProfileSettings> OpenUserProfile();
// The same over a given INI file.
std::unique_ptr<ProfileSettings> OpenProfileFile(const QString& path);

// A profile kept in memory that records every write in order.
class MemoryProfileSettings : public ProfileSettings {
public:
    struct Write {
        QString group;
        QString key;
        QString value;
    };

    [[nodiscard]] std::optional<QString> read(const QString& group, const QString& key) const override;
    void write(const QString& group, const QString& key, const QString& value) override;
    FileResult flush() override;
    FileResult removeAll() override;
    QString location() const override;

    std::vector<Write> writes;  // in the order they happened
    int flushCount = 0;
    bool removed = false;
    bool failFlush = false;     // makes flush() report a failure

private:
    std::vector<std::pair<QString, QString>> values_;  // "group/key" -> value
};
