/*
 * Runs outside command-line programs to count a PDF's pages and turn rich text into PDF; both jobs
 * look the program up by name, then read its standard output or the file it leaves, so failure
 * shows as 0 or an empty string.
 */
#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace pdftools {

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

QByteArray RunTool(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not start; the output is then empty.
    if (!process.waitForFinished(timeoutMs))
        process.kill();
    return process.readAllStandardOutput();
}

int PdfPages(const QString& pdf)
{
    const QByteArray info = RunTool(Tool("pdfinfo"), {pdf});
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    // Without a match the capture is empty and toInt gives 0; "Pages:   12" gives 12.
    return pages.match(QString::fromUtf8(info)).captured(1).toInt();
}

QString ConvertWithWriter(const QString& rtf, const QString& workFolder)
{
    const QDir work(workFolder);
    const QString profile =
        QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    RunTool(Tool("soffice"),
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
             work.filePath(QStringLiteral("lo")), rtf},
            180000);
    // Only the last suffix is dropped: "a.b.rtf" is looked for as "lo/a.b.pdf".
    const QString pdf = work.filePath(QStringLiteral("lo/") + QFileInfo(rtf).completeBaseName() +
                                      QStringLiteral(".pdf"));
    // RunTool passes on no exit code, so the file's presence decides.
    return QFile::exists(pdf) ? pdf : QString();
}

} // namespace pdftools
