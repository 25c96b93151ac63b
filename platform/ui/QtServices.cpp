/*
 * Carries the programs' questions and wishes to Qt: a request struct becomes a Qt dialog, and what
 * the person did becomes an Answer or a FileChoice. The dialogs that wait for an answer ask
 * TerminationRequested both before they open and after they return, so a program being ended gets
 * the declined or cancelled result. Progress works as a run held in m_run, from BeginProgress over
 * repeated Progress calls to EndProgress, one run at a time. The free functions at the end do the
 * text work and need no window.
 */
#include "platform/ui/QtServices.h"

#include "platform/printload/PrintLoad.h"
#include "platform/ui/Printer.h"
#include "platform/ui/TerminationHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <map>

namespace ui {

namespace {

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::OK:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    // Reached by a value outside the enumeration; the switch has no default label, so a compiler
    // can still warn when a new Answer is not handled.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Takes off one dot at most, so ".tvl" and "tvl" both give "tvl" and callers may write the
// extension either way.
QString withoutLeadingDot(const QString& ext)
{
    return ext.startsWith(QLatin1Char('.')) ? ext.mid(1) : ext;
}

FileChoice runFileDialog(const FileDialog& request, bool save)
{
    QFileDialog dialog(DialogParent(), request.title, request.folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save must accept a name that does not exist yet, so mustExist counts for opening alone.
    dialog.setFileMode(!save && request.mustExist ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1, the list from 0: with two filters, 2 selects the
        // second, while 0 or 3 selects none and leaves the dialog's own choice.
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters.at(index));
    }
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(withoutLeadingDot(request.defaultExt));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Callers that ask their own question about an existing file must not get a second one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.confirmOverwrite));

    FileChoice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.cancelled = false;
    // A name the dialog has already given its suffix contains a dot and passes through here
    // unchanged.
    choice.path = WithDefaultExtension(dialog.selectedFiles().constFirst(), request.defaultExt);
    return choice;
}

} // namespace

// Adds one button per answer of the set and finds the answer again by the button clicked. The text
// is cut here too, since a caller such as ShowHelp comes straight to this method and not through
// ui::MsgBox, which cuts it as well.
Answer QtServices::MsgBox(const Message& message)
{
    // The messages break their lines the Windows way, with CR LF.
    QString text = ShownMessageText(message.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(messageIcon(message.icon), MessageTitle(message), text, QMessageBox::NoButton,
                    DialogParent());
    // Messages quote names the person typed; those must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    // Keyed by the button itself, because the box reports a click as a pointer; a null pointer
    // matches no entry and so leads to the declined answer.
    std::map<QAbstractButton*, Answer> answerOf;
    const Answer preferred = DefaultAnswer(message);
    for (Answer answer : ButtonAnswers(message.buttons)) {
        QPushButton* button = box.addButton(standardButton(answer));
        answerOf[button] = answer;
        if (answer == preferred)
            box.setDefaultButton(button);
    }
    // While the program is being ended no one is there to answer: the question is declined.
    if (TerminationRequested())
        return DeclinedAnswer(message.buttons);
    box.exec();
    const auto found = answerOf.find(box.clickedButton());
    if (found != answerOf.end() && !TerminationRequested())
        return found->second;
    // Closed without a button, or by the end of the program: what Escape would have given.
    return DeclinedAnswer(message.buttons);
}

// The first check is needed because TerminationHandler declines just the dialogs visible when the
// signal is handled; one opened later would wait for a person. The second drops a path chosen
// while the program was being told to end.
FileChoice QtServices::ShowOpen(const FileDialog& dialog)
{
    if (TerminationRequested())
        return {};
    const FileChoice choice = runFileDialog(dialog, false);
    return TerminationRequested() ? FileChoice{} : choice;
}

FileChoice QtServices::ShowSave(const FileDialog& dialog)
{
    if (TerminationRequested())
        return {};
    const FileChoice choice = runFileDialog(dialog, true);
    return TerminationRequested() ? FileChoice{} : choice;
}

bool QtServices::ShowPrinter()
{
    if (TerminationRequested())
        return false;
    // The order matters: SetUp runs the dialog, and termination is asked after it, so a setup
    // confirmed while the program is being ended still reports false.
    return printsupport::Loaded().SetUp(printer(), DialogParent()) && !TerminationRequested();
}

bool QtServices::StartProgram(const QString& program, const QStringList& arguments)
{
    // Detached, the other program goes on running when this one ends; true tells that it started,
    // not how it fared.
    return QProcess::startDetached(program, arguments);
}

QString QtServices::ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtServices::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtServices::SetPointer(Pointer pointer)
{
    const bool hourglass = pointer == Pointer::Hourglass;
    // Qt keeps override cursors on a stack, while EnterBusy asks for the hourglass at every level.
    // Without this test, two nested entries would push two cursors and the single return to
    // Default would pop one, leaving the wait cursor on.
    if (hourglass == m_hourglass)
        return;
    m_hourglass = hourglass;
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// What one run keeps between BeginProgress and EndProgress. Its dialog belongs to the parent
// window, which may delete it first; the QPointer then turns null instead of dangling.
struct QtServices::Run
{
    QString title;
    QElapsedTimer started;
    QElapsedTimer painted;
    QPointer<QProgressDialog> dialog;
};

namespace {

// A run this long shows its dialog; shorter ones show none.
constexpr qint64 ProgressAfterMs = 1000;
// The dialog is repainted at most this often.
constexpr qint64 RepaintEveryMs = 50;

// The dialog stays for as long as its run: closed from its title bar it would unblock the
// program's windows while the run still reads the data file, and the main window could close.
class RunDialog : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    // Escape comes here, and so does the decline that TerminationHandler sends to visible dialogs;
    // neither may take the dialog away, so EndProgress deletes it instead.
    void reject() override {}
};

} // namespace

QtServices::QtServices() = default;
// Defined here, after Run is complete, because the unique_ptr to it cannot delete an incomplete
// type.
QtServices::~QtServices() = default;

void QtServices::BeginProgress(const QString& title)
{
    // A run still open is ended first, or its dialog would stay on screen with nothing left that
    // points to it.
    EndProgress();
    m_run = std::make_unique<Run>();
    m_run->title = title;
    m_run->started.start();
}

// Called as often as the run likes: calls without a run or within its first second return at once,
// and later ones are thinned by the repaint interval.
void QtServices::Progress(const QString& text)
{
    if (!m_run || m_run->started.elapsed() < ProgressAfterMs)
        return;
    // Null on the first call past the limit, and again if the parent window took the dialog with
    // it; either way a new one is made.
    if (!m_run->dialog) {
        // Over the main window, also while the preview window is the active one.
        QWidget* over = MainWindow() ? MainWindow() : DialogParent();
        // With minimum and maximum both 0 the bar shows activity without a share done, as the
        // length of the run is not known.
        auto* dialog = new RunDialog(text, QString(), 0, 0, over);
        dialog->setObjectName(QStringLiteral("dlgProgress"));
        dialog->setWindowTitle(m_run->title);
        dialog->setWindowModality(Qt::ApplicationModal);
        // The wait has already been done by ProgressAfterMs, so the dialog's own delay is switched
        // off.
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setCancelButton(nullptr);
        dialog->show();
        m_run->dialog = dialog;
        // An invalid timer lets the check below pass, so a new dialog is painted at once.
        m_run->painted.invalidate();
    }
    // A text that comes too early is dropped, not queued: after a repaint, one at 30 ms is skipped
    // and one at 60 ms is shown.
    if (m_run->painted.isValid() && m_run->painted.elapsed() < RepaintEveryMs)
        return;
    m_run->dialog->setLabelText(text);
    // The run goes on when this returns: no input is taken meanwhile, so nothing can start a
    // second run or change what this one reads.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Started after the events are handled, so the interval counts from the end of the painting
    // and slow painting cannot fill the whole run.
    m_run->painted.start();
}

void QtServices::EndProgress()
{
    if (!m_run)
        return;
    // Run does not own the dialog, so it is deleted here before the run goes; deleting a null
    // pointer does nothing.
    delete m_run->dialog.data();
    m_run.reset();
}

void QtServices::ShowHelp(const QString& helpFile, int context)
{
    Message message;
    message.text = HelpNotInstalledText(helpFile, context);
    message.icon = Icon::Information;
    MsgBox(message);
}

QStringList QtNameFilters(const QString& filter)
{
    // Matches one group of parentheses at the end, so "Data (old) (*.x)" keeps "Data (old)" and
    // the patterns are not shown twice.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Steps through pairs of description and patterns; the bound leaves out a last description
    // that has no partner.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& part : parts.at(i + 1).split(QLatin1Char(';'))) {
            const QString pattern = part.trimmed();
            if (pattern == QLatin1String("*.*"))
                patterns << QStringLiteral("*");
            else if (!pattern.isEmpty())
                patterns << pattern;
        }
        if (patterns.isEmpty())
            continue;
        QString description = parts.at(i).trimmed();
        description.remove(trailingPatterns);
        const QString shown = patterns.join(QLatin1Char(' '));
        // A pair without a description shows its bare patterns, so "|*.a;*.b" gives "*.a *.b".
        result << (description.isEmpty()
                       ? shown
                       : description + QStringLiteral(" (") + shown + QLatin1Char(')'));
    }
    return result;
}

QString WithDefaultExtension(const QString& path, const QString& defaultExt)
{
    const QString ext = withoutLeadingDot(defaultExt);
    if (path.isEmpty() || ext.isEmpty())
        return path;
    // Looks at the file name alone, so a dot in a folder does not count: "/data.d/report" with
    // "tvl" becomes "/data.d/report.tvl", while "report.old" stays as it is.
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + ext;
}

QString HelpNotInstalledText(const QString& helpFile, int context)
{
    // The file name is put in last, so a "%1" or "%2" inside it is not taken for a place to fill.
    const QString asked =
        context == 0
            ? QStringLiteral("the contents of the help file \"%1\"").arg(helpFile)
            : QStringLiteral("topic %1 of the help file \"%2\"").arg(context).arg(helpFile);
    return QStringLiteral("Help is not installed, so %1 cannot be shown.").arg(asked);
}

} // namespace ui
