#pragma once

#include "platform/print/PreviewWindow.h"
#include "reports/ReportRun.h"
#include "reports/ReportSections.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>

class QWidget;

namespace print {
class PrinterControl;
}

namespace tovala {

// The preview form "Print Preview": the report printer control every run of the report goes
// to, and its window with the pages, "Save to File", "Print Page", "Print Report" and "Close".
// It is made by the first run, stays (hidden after Close, keeping its document) until the main
// window goes, and keeps the selection and options its document was made with, so that its
// "Print Report" and "Save to File" produce that document again also after the worksheet that
// made it was left.
class frmPreview : public QObject
{
    Q_OBJECT
public:
    // The preview form of the main window the widget belongs to, made on first use.
    static frmPreview& Load(QWidget* owner);
    // The preview form, nullptr before the first run and after the main window went.
    static frmPreview* Loaded();
    // Unloads it with its document (the main window's closing does it by ownership).
    static void Unload();
    ~frmPreview() override;

    print::PrinterControl& VSPrinter1() { return *m_control; }
    print::PreviewWindow* Window() const { return m_window; }

    // A run into the control, which the preview keeps as its document's selection.
    bool Run(const reports::SectionSelection& selection, const reports::ReportOptions& options,
             reports::ReportOutput output, const QString& path = {});
    // Shows the window from the document's first page, not modal.
    void Show();
    const reports::SectionSelection& Selection() const { return m_selection; }

    // The window's size for a screen of that size (twips): 15840 high when the screen is taller
    // than 16640, else the screen's height less 800; 12240 wide, or the screen's width when
    // that is less.
    static QSize WindowSize(QSize screenTwips);

private:
    explicit frmPreview(QWidget* mainWindow);
    void cmdSave_Click();
    void cmdPrintReport_Click();

    std::unique_ptr<print::PrinterControl> m_control;
    QPointer<print::PreviewWindow> m_window;
    reports::SectionSelection m_selection;
    reports::ReportOptions m_options;
};

} // namespace tovala
