// Printing into a file is a write like every other of the program: the
// pages go to a scratch file first and replace the chosen file only once
// they are complete, so that a full disk or a folder that may not be
// written is said, the earlier file stays as it was and no half-written
// file is left behind.
#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;

// Paints through `paint` (which returns false when it could not print, having
// said why). When the printer prints into a PDF file, `paint` prints into a
// scratch file and its bytes then replace the file the printer names; a
// failure is told to the user. True when the pages were printed.
[[nodiscard]] bool PrintReplacingFile(QPrinter& printer, const std::function<bool(QPrinter&)>& paint);

// Ends the painter's pages; when the printer cannot finish them the user is
// told. False then.
[[nodiscard]] bool EndPrintedPages(QPainter& painter);

// "<path> could not be written:\n<reason>".
QString PrintedFileFailureText(const QString& path, const QString& reason);
