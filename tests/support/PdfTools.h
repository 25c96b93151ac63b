#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>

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

// Converts rich-text files to PDF with LibreOffice Writer, in one start of it (each start takes
// seconds): headless, with a profile of its own in the folder, so that tests running side by
// side share none. The paths of the PDFs, in the order of the files, in the folder's "lo"; one
// does not exist where its conversion failed.
inline QStringList ConvertWithWriter(const QStringList& rtfPaths, const QString& folder)
{
    const QString profile = QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString();
    const QString out = folder + QStringLiteral("/lo");
    RunTool(Tool("soffice"),
            QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                        QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                        QStringLiteral("pdf"), QStringLiteral("--outdir"), out} +
                rtfPaths,
            180000 + 20000 * int(rtfPaths.size()));
    QStringList pdfs;
    for (const QString& rtf : rtfPaths)
        pdfs << out + QLatin1Char('/') + QFileInfo(rtf).completeBaseName() + QStringLiteral(".pdf");
    return pdfs;
}

inline QString ConvertWithWriter(const QString& rtfPath, const QString& folder)
{
    return ConvertWithWriter(QStringList{rtfPath}, folder).front();
}

// The text of each page of a PDF as laid out on the page (pdftotext -layout); empty pages at
// the end dropped.
inline QStringList PdfPageTexts(const QString& pdf)
{
    QStringList pages = QString::fromUtf8(RunTool(Tool("pdftotext"), {QStringLiteral("-layout"),
                                                                      pdf, QStringLiteral("-")}))
                            .split(QChar('\f'));
    while (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The first words of a page's text below its page header (a first line that ends with
// "Page 7" or "Page ___").
inline QStringList FirstWords(const QString& page, int count)
{
    QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& line) { return line.trimmed().isEmpty(); }),
                lines.end());
    static const QRegularExpression header(QStringLiteral("Page\\s+(\\d+|_+)\\s*$"));
    if (!lines.isEmpty() && header.match(lines.front()).hasMatch())
        lines.removeFirst();
    return lines.join(QLatin1Char(' '))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .mid(0, count);
}

// How the pages of a rich text converted by Writer compare with the printed ones.
struct PageMatch
{
    int printed = 0;
    int written = 0;
    // Pages that begin with the same words in both.
    int matching = 0;
    // One line for each page that does not: its number and the words of both.
    QStringList differences;
};

inline PageMatch ComparePages(const QString& printedPdf, const QString& writtenPdf, int words = 8)
{
    const QStringList printed = PdfPageTexts(printedPdf);
    const QStringList written = PdfPageTexts(writtenPdf);
    PageMatch match{int(printed.size()), int(written.size()), 0, {}};
    for (qsizetype p = 0; p < std::max(printed.size(), written.size()); ++p) {
        const QStringList ours = FirstWords(printed.value(p), words);
        const QStringList theirs = FirstWords(written.value(p), words);
        if (ours == theirs)
            ++match.matching;
        else
            match.differences << QStringLiteral("page %1: printed \"%2\", Writer \"%3\"")
                                     .arg(p + 1)
                                     .arg(ours.join(QLatin1Char(' ')),
                                          theirs.join(QLatin1Char(' ')));
    }
    return match;
}

} // namespace pdftools
