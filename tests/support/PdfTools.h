#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The outside tools the report tests read their PDF and rich-text files with (poppler's
// pdfinfo, pdftotext and pdftoppm, LibreOffice's soffice); scripts/install-deps --tests
// installs them.
namespace pdftools {

// The full path of a tool on the PATH, "" when it is not installed.
QString Tool(const char* name);
// Runs a program to its end (killed after the timeout); its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000);
// The number of pages of a PDF file (pdfinfo); 0 when it cannot be read.
int PdfPages(const QString& pdf);

// Converts a rich-text file to PDF with LibreOffice Writer, headless, with a profile of its own
// in the work folder; the PDF's path in the folder "lo" there, "" when Writer wrote none.
QString ConvertWithWriter(const QString& rtf, const QString& workFolder);

} // namespace pdftools
