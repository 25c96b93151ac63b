#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

// The command-line tools the printing tests read their PDF and rich-text output with
// (poppler-utils, LibreOffice Writer), which the test command installs.
namespace pdftools {

// The path of a tool, "" when it is not installed.
inline QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// Runs a tool to its end, killing it after the timeout; its standard output.
inline QByteArray RunTool(const QString& program, const QStringList& arguments,
                          int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs))
        process.kill();
    return process.readAllStandardOutput();
}

// The number of pages of a PDF file, 0 when it cannot be read.
inline int PdfPages(const QString& pdf)
{
    const QByteArray info = RunTool(Tool("pdfinfo"), {pdf});
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(info)).captured(1).toInt();
}

// Converts a rich-text file to PDF with LibreOffice Writer (headless, with a profile of its own
// in the folder), into the folder; the path of the PDF, which does not exist when the
// conversion failed.
inline QString ConvertWithWriter(const QString& rtfPath, const QString& folder)
{
    const QString profile = QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString();
    const QString out = folder + QStringLiteral("/lo");
    RunTool(Tool("soffice"),
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), out,
             rtfPath},
            180000);
    return out + QLatin1Char('/') + QFileInfo(rtfPath).completeBaseName() + QStringLiteral(".pdf");
}

} // namespace pdftools
