// The text of a PDF file as pdftotext reads it (pages end with a form
// feed), for the printing tests.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace test_pdf {

// With `keepLayout`, the text keeps its place on the page.
inline QString PdfText(const QString& path, bool keepLayout = false)
{
    QStringList arguments;
    if (keepLayout)
        arguments << QStringLiteral("-layout");
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace test_pdf
