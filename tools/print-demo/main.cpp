// The preview window on the sample report: page navigation, zoom, "Print Page" and "Print
// Report" on the printer (a PDF file with "--pdf <file>"), and "Save to File" as rich text,
// asked through the save dialog. "--screenshot <file>" saves a picture of the window after
// "--page <n>" and "--zoom <percent>" are applied and the buttons named by "--click <name>"
// were clicked, and ends; "--save-to <file>" answers the save dialog with that file.

#include "SampleReport.h"

#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterControl.h"
#include "platform/ui/Printer.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/ui/Services.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>

#include <memory>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char* name) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    if (const QString pdf = option("--pdf"); !pdf.isEmpty()) {
        ui::printer().setOutputFormat(QPrinter::PdfFormat);
        ui::printer().setOutputFileName(pdf);
    }
    print::PrinterControl control;
    print::PreviewWindow window(control);
    auto produce = [&] { sample::WriteSampleReport(control); };
    window.SetPrintReportHandler([&] {
        control.SetPreviewMode(false);
        produce();
        control.SetPreviewMode(true);
    });
    window.SetSaveHandler([&] {
        ui::FileDialog dialog;
        dialog.title = QStringLiteral("Save as RTF File");
        dialog.fileName = QStringLiteral("sample.rtf");
        dialog.defaultExt = QStringLiteral("rtf");
        dialog.filter = QStringLiteral("RTF files (*.rtf)|*.rtf|All Files (*.*)|*.*");
        const ui::FileChoice choice = ui::services().ShowSave(dialog);
        if (choice.cancelled)
            return;
        control.SetExportFile(choice.path);
        control.SetExportFormat(5);
        produce();
        control.SetExportFile(QString());
    });
    control.SetPreviewMode(true);
    produce();
    window.ShowDocument();
    window.show();
    if (const QString page = option("--page"); !page.isEmpty())
        window.Pane()->ShowPage(page.toLong());
    if (const QString zoom = option("--zoom"); !zoom.isEmpty()) {
        auto* box = window.findChild<QComboBox*>(QStringLiteral("cboZoom"));
        box->setCurrentIndex(box->findText(zoom + QLatin1Char('%')));
    }
    std::unique_ptr<ui::ScopedFakeServices> answers;
    if (const QString file = option("--save-to"); !file.isEmpty()) {
        answers = std::make_unique<ui::ScopedFakeServices>();
        answers->QueueFile(file);
    }
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--click"))
            if (auto* button = window.findChild<QPushButton*>(args[i + 1]))
                button->click();
    if (const QString shot = option("--screenshot"); !shot.isEmpty()) {
        QTimer::singleShot(500, [&] {
            window.grab().save(shot);
            app.quit();
        });
    }
    return app.exec();
}
