#pragma once

#include "platform/ui/Services.h"

#include <QString>
#include <QStringList>

class QPrinter;
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// Scripted services for tests: records every request and answers from queues, so no test ever
// waits for a person. A message box with an empty answer queue gets the default answer (unless
// set, the box's own default button) and counts as unexpected; a file dialog with an empty
// queue is cancelled and counts as unexpected. In strict mode every unexpected request is also
// a failure: it is added to Failures() and passed to the failure handler, if any (a test can
// route it to ADD_FAILURE).
class FakeServices : public Services
{
public:
    enum class DialogKind { Open, Save };
    // The window a box or dialog would have opened over (DialogParent), for comparison only,
    // and whether that window was on screen then.
    struct Parent
    {
        const QWidget* window = nullptr;
        bool shown = false;
    };
    struct DialogRequest
    {
        DialogKind kind = DialogKind::Open;
        FileDialog dialog;
        Parent parent;
    };
    struct ProgramStart
    {
        QString program;
        QStringList arguments;
    };
    struct HelpCall
    {
        QString helpFile;
        int context = 0;
    };

    Answer MsgBox(const Message& message) override;
    FileChoice ShowOpen(const FileDialog& dialog) override;
    FileChoice ShowSave(const FileDialog& dialog) override;
    bool ShowPrinter() override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    QString ClipboardText() override;
    void SetClipboardText(const QString& text) override;
    void SetPointer(Pointer pointer) override;
    void ShowHelp(const QString& helpFile, int context) override;
    void BeginProgress(const QString& title) override;
    void Progress(const QString& text) override;
    void EndProgress() override;

    // Scripting.
    void QueueAnswer(Answer answer);
    void QueueAnswers(std::initializer_list<Answer> answers);
    // The answer to a message box when the queue is empty; std::nullopt: its default button.
    void SetDefaultAnswer(std::optional<Answer> answer);
    void QueueFile(const FileChoice& choice);
    // Shorthands: a chosen path, and a cancel.
    void QueueFile(const QString& path);
    void QueueCancel();
    void SetPrinterResult(bool accepted);
    // The printer dialog fails with this error (std::runtime_error) instead of being shown;
    // "" for none.
    void SetPrinterError(const QString& error);
    // What the person picks in the printer setup dialog: applied to the program's printer
    // (ui::printer()) when the dialog is accepted, as the real dialog changes it.
    void SetPrinterChoice(std::function<void(QPrinter&)> choice);
    void SetStartProgramResult(bool started);
    // The clipboard's text as another program left it; not recorded as a use.
    void PresetClipboard(const QString& text);
    void SetStrict(bool strict);
    void SetFailureHandler(std::function<void(const QString&)> handler);

    // Records.
    const std::vector<Message>& Messages() const { return m_messages; }
    // The window each message box would have opened over.
    const std::vector<Parent>& MessageParents() const { return m_messageParents; }
    // The texts of all messages, in order.
    QStringList MessageTexts() const;
    // Messages that found the answer queue empty.
    const std::vector<Message>& UnexpectedMessages() const { return m_unexpectedMessages; }
    const std::vector<DialogRequest>& Dialogs() const { return m_dialogs; }
    int UnexpectedDialogs() const { return m_unexpectedDialogs; }
    int PrinterDialogs() const { return m_printerDialogs; }
    const std::vector<ProgramStart>& ProgramStarts() const { return m_programStarts; }
    int ClipboardReads() const { return m_clipboardReads; }
    // Every text put on the clipboard, in order.
    const QStringList& ClipboardWrites() const { return m_clipboardWrites; }
    const std::vector<Pointer>& PointerChanges() const { return m_pointerChanges; }
    Pointer CurrentPointer() const { return m_pointer; }
    const std::vector<HelpCall>& HelpCalls() const { return m_helpCalls; }
    // The runs that told their progress, in order, each with every text it told; whether one is
    // going on now.
    struct ProgressRun
    {
        QString title;
        QStringList texts;
        bool ended = false;
    };
    const std::vector<ProgressRun>& ProgressRuns() const { return m_progressRuns; }
    bool InProgress() const { return !m_progressRuns.empty() && !m_progressRuns.back().ended; }
    // Called with every progress text as it is told, while the run goes on (a test can look at
    // the program then).
    void SetProgressHandler(std::function<void(const QString&)> handler);
    // One line per request, in order ("MsgBox: ...", "ShowOpen: ...", "Pointer: Hourglass" ...),
    // for tests of the order in which things happen.
    const QStringList& Log() const { return m_log; }
    const QStringList& Failures() const { return m_failures; }
    // Answers still queued: a test can check that every scripted answer was asked for.
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }
    int PendingFiles() const { return static_cast<int>(m_files.size()); }

private:
    FileChoice nextFile(DialogKind kind, const FileDialog& dialog);
    void fail(const QString& what);

    std::deque<Answer> m_answers;
    std::optional<Answer> m_defaultAnswer;
    std::deque<FileChoice> m_files;
    bool m_printerResult = true;
    QString m_printerError;
    std::function<void(QPrinter&)> m_printerChoice;
    bool m_startProgramResult = true;
    bool m_strict = false;
    std::function<void(const QString&)> m_failureHandler;
    QString m_clipboard;
    Pointer m_pointer = Pointer::Default;

    std::vector<Message> m_messages;
    std::vector<Parent> m_messageParents;
    std::vector<Message> m_unexpectedMessages;
    std::vector<DialogRequest> m_dialogs;
    int m_unexpectedDialogs = 0;
    int m_printerDialogs = 0;
    std::vector<ProgramStart> m_programStarts;
    int m_clipboardReads = 0;
    QStringList m_clipboardWrites;
    std::vector<Pointer> m_pointerChanges;
    std::vector<HelpCall> m_helpCalls;
    std::vector<ProgressRun> m_progressRuns;
    std::function<void(const QString&)> m_progressHandler;
    QStringList m_log;
    QStringList m_failures;
};

} // namespace ui
