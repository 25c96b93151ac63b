#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace ui {

// The answers and button sets of a message box, numbered as the programs' own code knows them.
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };

struct Message
{
    QString text;
    QString title; // empty: the program's title
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1, 2 or 3: which button of the set is the default
};

// An open or save dialog. The filter has the "Text (*.x)|*.x|All (*.*)|*.*" form.
struct FileDialog
{
    QString title;
    QString folder;     // the folder it opens in
    QString fileName;   // the name proposed
    QString defaultExt; // added to a typed name without one, e.g. "tvl"
    QString filter;
    int filterIndex = 1;
    bool mustExist = false;        // open: the file must exist
    bool confirmOverwrite = false; // save: ask before replacing an existing file
};

// What the dialog gave back: the chosen path, or cancelled.
struct FileChoice
{
    bool cancelled = true;
    QString path;
};

enum class Pointer { Default, Hourglass };

// Every place where the programs meet the person or the desktop: message boxes, file and
// printer dialogs, starting another program, the clipboard, the mouse pointer and help.
// The programs use the Qt implementation; tests install a scripted fake.
class Services
{
public:
    virtual ~Services() = default;

    virtual Answer MsgBox(const Message& message) = 0;
    virtual FileChoice ShowOpen(const FileDialog& dialog) = 0;
    virtual FileChoice ShowSave(const FileDialog& dialog) = 0;
    // The printer setup dialog; false when cancelled.
    virtual bool ShowPrinter() = 0;
    // Starts a program with its arguments, no shell between; false when it cannot be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    virtual QString ClipboardText() = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
    // Help by help file and context number (0: the contents).
    virtual void ShowHelp(const QString& helpFile, int context) = 0;
    // A long run on the one UI thread tells how far it got: BeginProgress as it starts (the
    // title names the run), Progress as it goes ("12 pages done"), EndProgress when it ends,
    // however it ends. Once a run has taken about a second the programs show a dialog over the
    // main window with the latest text; it takes no clicks, and no input reaches the program's
    // windows while it runs.
    virtual void BeginProgress(const QString& title) = 0;
    virtual void Progress(const QString& text) = 0;
    virtual void EndProgress() = 0;
};

// Begins a run's progress and ends it with the scope, however the scope is left.
class ProgressScope
{
public:
    explicit ProgressScope(const QString& title);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
};

// The services in force: the installed ones, else the fallback ones.
Services& services();
// Installs services (not owned); nullptr goes back to the fallback ones.
void setServices(Services* services);
// The services a caller installed, nullptr while the fallback ones are in force.
Services* installedServices();
// The services in force while none are installed (not owned): the Qt ones unless set; nullptr
// goes back to them. The test programs put ones here that never wait for a person, so a test
// that scripts no services is told at once which dialog it met.
void setFallbackServices(Services* services);

// The hourglass while the program is busy. Every EnterBusy sets it (again); ExitBusy closes one
// EnterBusy and puts the default pointer back when the last one closes. Program mode, the load
// of a file, a report run and the long writes all count on this one depth, so that the end of
// an inner busy stretch never takes the hourglass from an outer one. An ExitBusy without an
// open EnterBusy does nothing.
void EnterBusy();
void ExitBusy();
int BusyDepth();

// The hourglass for the guard's lifetime, however the scope ends; guards nest.
class BusyPointer
{
public:
    BusyPointer() { EnterBusy(); }
    ~BusyPointer() { ExitBusy(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Shorthand for the common message box.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::OK, const QString& title = {},
              Icon icon = Icon::None, int defaultButton = 1);

// The text a message box shows of a message: every word (a run without a blank or a line break)
// longer than a name can be cut to ui::MaxShownLength characters, and the whole to at most
// MaxMessageLength, each cut ending in an ellipsis. A name a file gave, however long, then
// costs a message box no more than a name the person typed.
constexpr qsizetype MaxMessageLength = 4000;
QString ShownMessageText(const QString& text);

// The window every message box and dialog of the program opens over, centred on it and modal
// to it: the modal dialog in front, whose question it is; else the program's main window,
// shown or not yet; else the active window. A box that follows a file dialog or another
// dialog so opens over the main window, not wherever the desktop puts a box without a parent.
QWidget* DialogParent();
// The program's main window, set by the main window as it is made; nullptr while none is.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// The program's title, used by message boxes that name none ("Tovala", "Marvik" ...).
// Until set, the application name.
QString ProgramTitle();
void SetProgramTitle(const QString& title);

// The title a message box shows: its own, else the program's.
QString MessageTitle(const Message& message);
// The answers of a button set, in the order of its buttons (button 1 first).
std::vector<Answer> ButtonAnswers(Buttons buttons);
// The answer of the message's default button; the first button when the number is out of range.
Answer DefaultAnswer(const Message& message);
// What Escape gives, a box closed without a button: Cancel where the set has it, else its last
// button (No, Ignore, or OK alone).
Answer DeclinedAnswer(Buttons buttons);

} // namespace ui
