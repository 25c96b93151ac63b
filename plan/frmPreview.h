#pragma once

#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterControl.h"
#include "reports/ReportOptions.h"
#include "reports/ReportSections.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace marvik {

// The plan program's preview form "Print Preview": a window of its own beside the main window
// (owned by it, so it closes with it), made on first use and then only hidden, with the report
// printer control VSPrinter1 that every run of the plan report writes into. It keeps the
// selection and options of the last run, so that its "Print Report" and "Save to File" produce
// what was last previewed, printed or saved, also after the report worksheet was left. It sets
// no header on new pages: the plan report prints its own.
class frmPreview
{
public:
    // The form, made on first use.
    static frmPreview& Instance();
    // The form when it has been made, else nullptr.
    static frmPreview* Loaded();
    // Deletes the form and its window (tests).
    static void Unload();

    print::PrinterControl& VSPrinter1() { return m_control; }
    // The window, made (hidden) when it is not there (the main window's end deletes it).
    print::PreviewWindow& Window();
    // Shows the window with the document from its first page.
    void Show();

    // The selection and options of the run to come, kept for the form's own buttons.
    void SetRun(const reports::SectionSelection& selection, const reports::ReportOptions& options);
    const reports::SectionSelection& Selection() const { return m_selection; }
    // Produces the kept selection into the control in the mode it is set to (errors pass).
    void ProduceSelectedSections();
    // Produces the kept selection into the rich-text file at path, and nothing else: no page
    // goes to the printer. The control's export settings are cleared again however the run
    // ends (errors pass).
    void SaveToFile(const QString& path);

    // Runs a step of a production run: a failure ends the control's document without output (no
    // file is written, nothing printed), is written to the error log and shown in a message box;
    // the caller's own guards release program mode. False when it failed.
    bool RunStep(const QString& step, const std::function<void()>& action);

    // The buttons: "Save to File" asks for the file and saves; "Print Report" prints the kept
    // selection; both show an error in a message box.
    void cmdSave_Click();
    void cmdPrint_Click();

    frmPreview(const frmPreview&) = delete;
    frmPreview& operator=(const frmPreview&) = delete;

private:
    frmPreview();
    ~frmPreview();

    print::PrinterControl m_control;
    QPointer<print::PreviewWindow> m_window;
    reports::SectionSelection m_selection;
    reports::ReportOptions m_options;
};

} // namespace marvik
