#pragma once

#include "frame/ui/Worksheet.h"

#include <QString>
#include <exception>
#include <functional>

class QGroupBox;
class QLabel;
class QWidget;

// The worksheet side of the protocol every worksheet form follows: it traces its
// loading ("Load frm22General") when it is made and its unloading when the frame unloads it,
// and its Setup begins with BeginSetup (the trace "<form>.Setup", then the frame's placing,
// CurrentWorksheet, Worksheet menu check and Edit menu state from the worksheet table).
// Everything a form fills by code runs inside program mode, and every handler that writes data
// first asks UIMode::InUserMode.
class WorksheetForm : public Worksheet
{
    Q_OBJECT
public:
    WorksheetForm(const QString& id, QWidget* parent);
    // For a form whose load trace names it by an earlier name ("Load frmCostPerAcre").
    WorksheetForm(const QString& id, QWidget* parent, const QString& loadTraceName);

    // Form_Unload: the trace only; nothing is saved here.
    void Form_Unload() override;

protected:
    // Steps 1 to 5 of every Setup; the controls then stand where the room the frame gave the
    // form puts them.
    void BeginSetup();
    // The same for a form whose traces name it by an earlier name ("frmRatings.Setup").
    void BeginSetup(const QString& traceName);
    // The main window's title bar after the data file's name; nothing without a main window.
    static void SetTitleBar(const QString& text);
    // A label of the forms: the caption, placed in twips. It shows every text as the characters
    // it is, never as markup: a label may show a name or a text from the file.
    QLabel* MakeLabel(const QString& name, const QString& caption, int left, int top, int width,
                      int height);
    // A frame with its caption on its border, placed in twips in the parent.
    static QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                                int left, int top, int width, int height);
    // Runs an event handler that reads or writes the data file: an error stops the handler and
    // is shown in a message box and written to the error log under the handler's name, so
    // that it never runs on into the event loop.
    static void Handle(const QString& handler, const std::function<void()>& action);
};

// The colours of the forms, as the controls take them (&H00BBGGRR).
namespace FormColors {
// The instruction and reference panels' light yellow.
constexpr long LightYellow = 0xC0FFFF;
// The group rows of the tree grids.
constexpr long LightGreen = 0xC0FFC0;

// A widget's background in one of these colours (for labels: with a single border).
void SetBackColor(QWidget* widget, long colour);
} // namespace FormColors
