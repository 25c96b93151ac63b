/*
 * Holds the single preview form, whose printer control the plan report is produced into. SetRun
 * stores a selection and options, and the production methods hand both to PlanReport, so SetRun
 * has to come before a run for its choices to count. The window is built on demand around that
 * same control, and its save and print handlers lead back into the form. Both of those go through
 * RunStep, which turns a failure into an ended document, a log entry and a message.
 */
#include "plan/frmPreview.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "plan/PlanReport.h"
#include "plan/Reports.h"
#include "platform/dao/ErrorText.h"
#include "platform/print/ReportPrinter.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace marvik {

namespace {

// Created by Instance and deleted by Unload, which also sets it back to null so that the next
// Instance call builds a new form rather than returning a dangling pointer.
frmPreview* g_form = nullptr;

// Clears the export settings of the control and of the run when the scope ends, however.
class ExportScope
{
public:
    // Holds references, so the printer and the options must outlive the scope; SaveToFile declares
    // its options before the scope for this reason.
    ExportScope(print::ReportPrinter& printer, reports::ReportOptions& options, const QString& path)
        : m_printer(printer), m_options(options)
    {
        m_options.exportRTF = true;
        m_printer.SetExportFile(path);
        m_printer.SetExportFormat(5);
    }
    ~ExportScope()
    {
        // Runs during stack unwinding too, so an exception from the report cannot leave the file
        // path set and send the next run into the same file.
        m_printer.SetExportFile(QString());
        m_options.exportRTF = false;
    }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;

private:
    print::ReportPrinter& m_printer;
    reports::ReportOptions& m_options;
};

// The window of the form: placed and sized as a page where the screen allows, tracing its
// loading, unloading and resizing.
class PreviewForm : public print::PreviewWindow
{
public:
    PreviewForm(print::PrinterControl& control, QWidget* owner)
        : print::PreviewWindow(control, owner)
    {
        u91Trace::TraceFormLoad(QStringLiteral("frmPreview"));
        setObjectName(QStringLiteral("frmPreview"));
        setWindowFlag(Qt::Window);
        setWindowTitle(QStringLiteral("Print Preview"));
        // The top-left corner of the screen, a page wide and a page high where it allows.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            const int screenWidth = area.width() * widgets::TwipsPerPixel;
            const int screenHeight = area.height() * widgets::TwipsPerPixel;
            // The sizes are twips, 1440 to the inch, so 12240 by 15840 is a page of 8.5 by 11
            // inches.
            const int width = std::min(12240, screenWidth);
            // A screen of up to 16640 twips leaves 800 free, and the two cases meet there: 16640 -
            // 800 = 15840. The std::max below keeps the window at least one pixel high on a very
            // low screen.
            const int height = screenHeight > 16640 ? 15840 : screenHeight - 800;
            move(area.topLeft());
            resize(width / widgets::TwipsPerPixel,
                   std::max(widgets::TwipsPerPixel, height) / widgets::TwipsPerPixel);
        }
        // The buttons are looked up by object name in the base window; if a name is not found,
        // only the trace line is lost. Connecting to pressed writes the trace before the button's
        // clicked signal is emitted.
        if (auto* printPage = findChild<QPushButton*>(QStringLiteral("cmdPrintPage")))
            connect(printPage, &QPushButton::pressed, this,
                    [] { u91Trace::TraceLine(QStringLiteral("cmdPage_Click")); });
        if (auto* close = findChild<QPushButton*>(QStringLiteral("cmdClose")))
            connect(close, &QPushButton::pressed, this,
                    [] { u91Trace::TraceLine(QStringLiteral("cmdClose_Click")); });
    }
    ~PreviewForm() override { u91Trace::TraceFormUnload(QStringLiteral("frmPreview")); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        u91Trace::TraceLine(QStringLiteral("Form_Resize: frmPreview"));
        print::PreviewWindow::resizeEvent(event);
    }
};

} // namespace

// The two specific error types come before std::exception so that their own wording is used.
// Reporting stands after the catch blocks, so the three kinds of failure share one cleanup, and
// the document is ended before the message box is shown.
bool frmPreview::RunStep(const QString& step, const std::function<void()>& action)
{
    QString failure;
    try {
        action();
        return true;
    } catch (const reports::ReportError& error) {
        failure = error.Text();
    } catch (const print::PrintError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = dao::ErrorText(error);
    }
    // What the run made is neither printed nor written; its pages stay for the preview.
    m_control.KillDocument();
    u91Trace::TraceError(step + QStringLiteral(": ") + failure);
    ui::MsgBox(failure, ui::Buttons::OK, {}, ui::Icon::Critical);
    return false;
}

frmPreview& frmPreview::Instance()
{
    if (!g_form)
        g_form = new frmPreview();
    return *g_form;
}

frmPreview* frmPreview::Loaded()
{
    return g_form;
}

void frmPreview::Unload()
{
    delete g_form;
    g_form = nullptr;
}

frmPreview::frmPreview() = default;

frmPreview::~frmPreview()
{
    // The window works on m_control, so it is deleted here, before the members are destroyed. The
    // pointer is null if the owner has already deleted the window.
    delete m_window.data();
}

print::PreviewWindow& frmPreview::Window()
{
    // QPointer turns null when the main window deletes the preview window as its child, so this
    // test also covers a window that has gone, and a new one gets its handlers connected again.
    if (!m_window) {
        QWidget* owner = Shell::Instance() ? Shell::Instance()->Window() : nullptr;
        m_window = new PreviewForm(m_control, owner);
        m_window->SetSaveHandler([this] { cmdSave_Click(); });
        m_window->SetPrintReportHandler([this] { cmdPrint_Click(); });
    }
    return *m_window;
}

void frmPreview::Show()
{
    print::PreviewWindow& window = Window();
    window.show();
    window.raise();
    window.ShowDocument();
}

void frmPreview::SetRun(const reports::SectionSelection& selection,
                        const reports::ReportOptions& options)
{
    m_selection = selection;
    m_options = options;
    // The kept options never carry the export flag; SaveToFile sets it on a copy, so a later print
    // from the same options is not taken for an export.
    m_options.exportRTF = false;
}

void frmPreview::ProduceSelectedSections()
{
    PlanReport::ProduceSelectedSections(m_control, m_selection, m_options);
}

void frmPreview::SaveToFile(const QString& path)
{
    reports::ReportOptions options = m_options;
    ExportScope exporting(m_control, options, path);
    PlanReport::ProduceSelectedSections(m_control, m_selection, options);
}

void frmPreview::cmdSave_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdSave_Click"));
    const QString path = Reports::GetExportPath();
    // An empty path ends the command before program mode is entered and before the control is
    // touched.
    if (path.isEmpty())
        return;
    UIMode::ProgramModeGuard hourglass;
    // Lets pending repaints through before the long run, while clicks and key presses stay queued
    // and cannot start a second run inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    RunStep(QStringLiteral("cmdSave_Click"), [&] { SaveToFile(path); });
}

void frmPreview::cmdPrint_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdPrint_Click"));
    UIMode::ProgramModeGuard hourglass;
    // The control may still be in preview mode from the last run, and ProduceSelectedSections uses
    // whatever mode it finds.
    m_control.SetPreviewMode(false);
    RunStep(QStringLiteral("cmdPrint_Click"), [&] { ProduceSelectedSections(); });
}

} // namespace marvik
