// Text read from disk: UTF-8 when the bytes are valid UTF-8, otherwise
// Latin-1 (files written by older versions of the program on Windows).
#pragma once

#include <QByteArray>

#include <string>

// The text of a file's bytes as UTF-8; a leading UTF-8 byte-order mark is
// dropped.
std::string FileBytesToUtf8(const QByteArray& bytes);
