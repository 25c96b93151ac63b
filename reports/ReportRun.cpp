#include "reports/ReportRun.h"

#include "frame/u91Trace.h"
#include "platform/dao/ErrorText.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/ui/Services.h"

namespace reports {

namespace {

// The run's progress in the progress dialog, for as long as the run lasts: the pages laid out,
// then the page being printed.
class ProgressOfRun
{
public:
    ProgressOfRun(print::PrinterControl& control, ReportOutput output)
        : m_control(control), m_scope(Title(output))
    {
        m_control.SetProgressHandler([](const print::PrinterControl::Progress& progress) {
            ui::services().Progress(Text(progress));
        });
    }
    ~ProgressOfRun() { m_control.SetProgressHandler({}); }
    ProgressOfRun(const ProgressOfRun&) = delete;
    ProgressOfRun& operator=(const ProgressOfRun&) = delete;

    static QString Title(ReportOutput output)
    {
        switch (output) {
        case ReportOutput::Preview:
            return QStringLiteral("Preview Report");
        case ReportOutput::Print:
            return QStringLiteral("Print Report");
        case ReportOutput::File:
            break;
        }
        return QStringLiteral("Save Report to File");
    }
    static QString Text(const print::PrinterControl::Progress& progress)
    {
        if (progress.toPrint > 0)
            return QStringLiteral("Printing page %1 of %2")
                .arg(progress.printing)
                .arg(progress.toPrint);
        return progress.laidOut == 1 ? QStringLiteral("1 page done")
                                     : QStringLiteral("%1 pages done").arg(progress.laidOut);
    }

private:
    print::PrinterControl& m_control;
    ui::ProgressScope m_scope;
};

void Fail(print::PrinterControl& control, const QString& text)
{
    control.KillDocument();
    control.SetExportFile(QString());
    u91Trace::TraceError(QStringLiteral("ProduceSelectedSections: ") + text);
}

} // namespace

bool RunReport(print::PrinterControl& control, const SectionSelection& selection,
               ReportOptions options, ReportOutput output, const QString& path)
{
    QString failure;
    {
        ui::BusyPointer hourglass;
        ProgressOfRun progress(control, output);
        switch (output) {
        case ReportOutput::Preview:
            control.SetPreviewMode(true);
            break;
        case ReportOutput::Print:
            control.SetPreviewMode(false);
            break;
        case ReportOutput::File:
            options.exportRTF = true;
            control.SetExportFile(path);
            control.SetExportFormat(5);
            break;
        }
        try {
            ProduceSelectedSections(control, selection, options);
            control.SetExportFile(QString());
            return true;
        } catch (const ReportError& error) {
            failure = error.Text();
        } catch (const print::PrintError& error) {
            failure = error.message();
        } catch (const std::exception& error) {
            failure = QStringLiteral("The report could not be produced: ") + dao::ErrorText(error);
        }
        Fail(control, failure);
    }
    ui::MsgBox(failure, ui::Buttons::OK, {}, ui::Icon::Critical);
    return false;
}

} // namespace reports
