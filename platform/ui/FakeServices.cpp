/*
 * Stands in for the real dialogs, clipboard, printer and help: a request is recorded and logged,
 * then answered from what was scripted beforehand. Message boxes draw on one queue, and open and
 * save dialogs share another, so replies must be queued in the order the requests will come. A box
 * or file dialog that finds its queue empty is counted as unexpected and reported through fail,
 * yet still gets a reply, so the calling code runs on. Progress runs form a list whose last entry
 * is the current one.
 */
#include "platform/ui/FakeServices.h"

#include <stdexcept>

#include "platform/ui/Printer.h"

#include <QWidget>

namespace ui {

namespace {
QString pointerName(Pointer pointer)
{
    return pointer == Pointer::Hourglass ? QStringLiteral("Hourglass") : QStringLiteral("Default");
}

FakeServices::Parent currentParent()
{
    // Visibility is read now because the window may be hidden or gone when the record is looked
    // at; with no window the test stops before the pointer is used.
    const QWidget* window = DialogParent();
    return {window, window && window->isVisible()};
}
} // namespace

Answer FakeServices::MsgBox(const Message& message)
{
    // Both lists grow together, so entry i of one belongs to entry i of the other. An unexpected
    // message is in this list too.
    m_messages.push_back(message);
    m_messageParents.push_back(currentParent());
    m_log << QStringLiteral("MsgBox: ") + message.text;
    if (!m_answers.empty()) {
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    m_unexpectedMessages.push_back(message);
    fail(QStringLiteral("unexpected message box: \"%1\"").arg(message.text));
    return m_defaultAnswer.value_or(DefaultAnswer(message));
}

FileChoice FakeServices::ShowOpen(const FileDialog& dialog)
{
    return nextFile(DialogKind::Open, dialog);
}

FileChoice FakeServices::ShowSave(const FileDialog& dialog)
{
    return nextFile(DialogKind::Save, dialog);
}

FileChoice FakeServices::nextFile(DialogKind kind, const FileDialog& dialog)
{
    const QString name =
        kind == DialogKind::Open ? QStringLiteral("ShowOpen") : QStringLiteral("ShowSave");
    m_dialogs.push_back({kind, dialog, currentParent()});
    m_log << name + QStringLiteral(": ") + dialog.title;
    if (m_files.empty()) {
        ++m_unexpectedDialogs;
        fail(QStringLiteral("unexpected %1 dialog: \"%2\"").arg(name, dialog.title));
        return {};
    }
    // Copied before pop_front, which destroys the queue's front element.
    const FileChoice choice = m_files.front();
    m_files.pop_front();
    return choice;
}

bool FakeServices::ShowPrinter()
{
    ++m_printerDialogs;
    m_log << QStringLiteral("ShowPrinter");
    // Thrown after counting and logging, so a dialog that failed still shows in both records.
    if (!m_printerError.isEmpty())
        throw std::runtime_error(m_printerError.toStdString());
    // A refused dialog leaves the printer as it was, even when a choice is set.
    if (m_printerResult && m_printerChoice)
        m_printerChoice(printer());
    return m_printerResult;
}

bool FakeServices::StartProgram(const QString& program, const QStringList& arguments)
{
    m_programStarts.push_back({program, arguments});
    // Joined with blanks, the log line cannot tell one argument "b c" from two, "b" and "c";
    // ProgramStarts keeps them apart.
    m_log << QStringLiteral("StartProgram: ") +
                 (QStringList{program} + arguments).join(QLatin1Char(' '));
    return m_startProgramResult;
}

QString FakeServices::ClipboardText()
{
    ++m_clipboardReads;
    m_log << QStringLiteral("ClipboardText");
    return m_clipboard;
}

void FakeServices::SetClipboardText(const QString& text)
{
    m_clipboard = text;
    m_clipboardWrites << text;
    m_log << QStringLiteral("SetClipboardText: ") + text;
}

void FakeServices::SetPointer(Pointer pointer)
{
    m_pointer = pointer;
    m_pointerChanges.push_back(pointer);
    m_log << QStringLiteral("Pointer: ") + pointerName(pointer);
}

void FakeServices::ShowHelp(const QString& helpFile, int context)
{
    m_helpCalls.push_back({helpFile, context});
    m_log << QStringLiteral("ShowHelp: %1 %2").arg(helpFile).arg(context);
}

// Runs are kept apart from the log (ProgressRuns), whose lines tests compare as they stand.
void FakeServices::BeginProgress(const QString& title)
{
    // The new run is added even after this failure. The earlier one then keeps ended false, since
    // EndProgress marks only the last run.
    if (InProgress())
        fail(QStringLiteral("BeginProgress while a run is in progress: ") + title);
    m_progressRuns.push_back({title, {}, false});
}

void FakeServices::Progress(const QString& text)
{
    if (!InProgress()) {
        fail(QStringLiteral("Progress outside a run: ") + text);
        return;
    }
    // Stored before the handler is called, so the handler finds this text in ProgressRuns.
    m_progressRuns.back().texts << text;
    if (m_progressHandler)
        m_progressHandler(text);
}

void FakeServices::EndProgress()
{
    // Ending with no run under way changes nothing and is not a failure.
    if (InProgress())
        m_progressRuns.back().ended = true;
}

void FakeServices::SetProgressHandler(std::function<void(const QString&)> handler)
{
    m_progressHandler = std::move(handler);
}

void FakeServices::QueueAnswer(Answer answer)
{
    m_answers.push_back(answer);
}

void FakeServices::QueueAnswers(std::initializer_list<Answer> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

void FakeServices::SetDefaultAnswer(std::optional<Answer> answer)
{
    m_defaultAnswer = answer;
}

void FakeServices::QueueFile(const FileChoice& choice)
{
    m_files.push_back(choice);
}

void FakeServices::QueueFile(const QString& path)
{
    // The first member tells whether the dialog was cancelled, so false here means the path was
    // chosen.
    m_files.push_back({false, path});
}

void FakeServices::QueueCancel()
{
    m_files.push_back({true, {}});
}

void FakeServices::SetPrinterResult(bool accepted)
{
    m_printerResult = accepted;
}

void FakeServices::SetPrinterError(const QString& error)
{
    m_printerError = error;
}

void FakeServices::SetPrinterChoice(std::function<void(QPrinter&)> choice)
{
    m_printerChoice = std::move(choice);
}

void FakeServices::SetStartProgramResult(bool started)
{
    m_startProgramResult = started;
}

void FakeServices::PresetClipboard(const QString& text)
{
    // Leaves the write list and the log alone; the next ClipboardText returns this text.
    m_clipboard = text;
}

void FakeServices::SetStrict(bool strict)
{
    m_strict = strict;
}

void FakeServices::SetFailureHandler(std::function<void(const QString&)> handler)
{
    m_failureHandler = std::move(handler);
}

QStringList FakeServices::MessageTexts() const
{
    QStringList texts;
    for (const Message& message : m_messages)
        texts << message.text;
    return texts;
}

void FakeServices::fail(const QString& what)
{
    if (!m_strict)
        return;
    // Listed before the handler is called, so the failure stays on record even if the handler
    // throws.
    m_failures << what;
    if (m_failureHandler)
        m_failureHandler(what);
}

} // namespace ui
