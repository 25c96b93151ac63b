#include "reports/ReportRun.h"

#include "frame/u91Trace.h"
#include "platform/dao/ErrorText.h"
#include "platform/print/LayoutEngine.h"
#include "platform/print/PrinterControl.h"
#include "platform/ui/Services.h"

namespace reports {

namespace {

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
