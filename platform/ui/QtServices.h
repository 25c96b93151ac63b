#pragma once

#include "platform/ui/Services.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace ui {

// The services as the person at the desktop meets them: Qt message boxes, file and printer
// dialogs, QProcess, the system clipboard and the override cursor.
class QtServices : public Services
{
public:
    QtServices();
    ~QtServices() override;
    Answer MsgBox(const Message& message) override;
    FileChoice ShowOpen(const FileDialog& dialog) override;
    FileChoice ShowSave(const FileDialog& dialog) override;
    // Sets up the shared printer (ui::printer()) that the reports print on.
    bool ShowPrinter() override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    QString ClipboardText() override;
    void SetClipboardText(const QString& text) override;
    // Sets the pointer state; setting the state already in force does nothing. The counting of
    // nested busy stretches is the program mode's, not this function's.
    void SetPointer(Pointer pointer) override;
    // No help file ships with this build, so this says which help was asked for.
    void ShowHelp(const QString& helpFile, int context) override;
    // A modal dialog over the main window, shown once the run has taken a second, without a
    // cancel button; the program repaints while it shows but takes no input.
    void BeginProgress(const QString& title) override;
    void Progress(const QString& text) override;
    void EndProgress() override;

private:
    bool m_hourglass = false;
    struct Run;
    std::unique_ptr<Run> m_run;
};

// The printer setup dialog on the printer: it chooses the printer, its paper and orientation,
// and prints nothing, so it confirms with OK and asks for no pages or copies. It is made by the
// print support library (platform/printsupport), which the programs load when they first print.
std::unique_ptr<QPrintDialog> MakePrinterSetupDialog(QPrinter& printer, QWidget* parent);

// The filter of a file dialog, "Text (*.x)|*.x|All (*.*)|*.*", as Qt name filters:
// {"Text (*.x)", "All (*)"}. Each description keeps its words and shows the patterns of its
// pair; ";" between patterns becomes a blank and "*.*" becomes "*" (every file, also one
// without an extension). A description without its pattern is dropped.
QStringList QtNameFilters(const QString& filter);

// The path with ".ext" added when its file name has no extension of its own.
QString WithDefaultExtension(const QString& path, const QString& defaultExt);

// The text shown in place of help: which help file and topic were asked for.
QString HelpNotInstalledText(const QString& helpFile, int context);

} // namespace ui
