// The text of an INI settings file in the form QSettings reads: one
// "[group]" section per group, "key=value" lines, values quoted and escaped
// where QSettings would otherwise read them as something else (a list at a
// ',', a comment at a ';', trimmed blanks, a '@' type prefix).
#pragma once

#include <QString>

#include <map>

// Groups by name, each holding its values by key; the group "" holds the
// values outside any group.
using IniGroups = std::map<QString, std::map<QString, QString>>;

// The file's text (UTF-8, lines ending with LF).
std::string IniFileText(const IniGroups& groups);

// A value as it stands after the '=' of its line.
QString IniValueText(const QString& value);
