/*
 * Replaces the topic bodies of the open data file with those of another file, or writes the topics
 * out as one RTF document; StageIIITopics does the data work, while this worksheet sets the order
 * of the steps and talks to the user. An import reads the source into memory, closes it, asks for
 * consent and then writes; a success queues a switch to another worksheet. An export builds its
 * document in memory before it asks for a path. Both need a loaded file, and a failure is traced
 * and shown before the click ends.
 */
#include "plan/frm33Export.h"

#include "frame/UIMode.h"
#include "frame/u12tvlFiles.h"
#include "frame/u13Folders.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "plan/StageIIITopics.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/SourceDatabase.h"
#include "platform/ui/Services.h"
#include "platform/text/WholeFile.h"
#include "platform/widgets/IndexTab.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace marvik {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString ImportFailed = QStringLiteral("Errors were encountered.  You may need to use cut "
                                            "and paste to transfer the information.");

// Switches the worksheet strip to the long-term plan topics, once the import's click has
// returned: the switch unloads this worksheet.
void showTopicsLater()
{
    // The search goes from the shell to its tab window to the strip named vsTab2; if one of them
    // is absent, the import still stands and the user stays on this worksheet.
    Shell* shell = Shell::Instance();
    QWidget* tabs = shell ? shell->TabWindow() : nullptr;
    auto* strip = tabs ? tabs->findChild<widgets::IndexTab*>(QStringLiteral("vsTab2")) : nullptr;
    if (!strip)
        return;
    // The queued call runs from the event loop. Called directly, it would unload the form while
    // cmdImport_Click was still on the stack. The strip is the context object, so Qt drops the
    // call if the strip is destroyed first.
    QMetaObject::invokeMethod(
        strip, [strip] { strip->SetCurrTab(2); }, Qt::QueuedConnection);
}

// Writes the whole document to the file, or leaves the file as it was; the reason on failure.
bool writeWhole(const QString& path, const QByteArray& document, QString& reason)
{
    // An empty reason means success. The assignment also clears whatever the caller's string held
    // before.
    reason = text::WriteWholeFile(path, document);
    return reason.isEmpty();
}

} // namespace

frm33Export::frm33Export(QWidget* parent) : PlanForm(QStringLiteral("w33"), 3330, parent)
{
    setWindowTitle(QStringLiteral("Finish Marvik"));
    const struct
    {
        // Left edge in twips. The notes share one top and a width of 2355, so the first ends at
        // 1740 + 2355 = 4095, which leaves 945 before the second at 5040.
        int left;
        const char* text;
    } notes[] = {
        {1740, "To import Stage III text from another Marvik, click the Import button.  Any "
               "existing text will be replaced.  You can also use cut and paste to copy text "
               "from another document."},
        {5040, "To export Stage III text to an external word processor, click the Export "
               "button.  The file will be saved in Rich Text Format (RTF), which can be read by "
               "most word processors."},
    };
    StretchLayout* layout = nullptr;
    // Holds just the two notes until their heights are settled, so the height loops below don't
    // touch the buttons; these join afterwards for the layout.
    std::vector<QWidget*> controls;
    for (int i = 0; i < 2; ++i) {
        QLabel* note =
            MakeLabel(QStringLiteral("Label2(%1)").arg(i), QString::fromLatin1(notes[i].text),
                      notes[i].left, 1200, 2355, 1755);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        note->setMargin(4);
        FormColors::SetBackColor(note, FormColors::LightYellow);
        controls.push_back(note);
    }
    // Both notes as tall as the longer one needs at the font in use.
    int noteHeight = controls[0]->height();
    for (QWidget* note : controls)
        noteHeight = std::max(noteHeight, note->heightForWidth(note->width()));
    for (QWidget* note : controls)
        note->resize(note->width(), noteHeight);
    // The buttons sit at 3360 or 240 twips below the notes, whichever is lower on the form. A note
    // of 1755 twips gives 1200 + 1755 + 240 = 3195, so 3360 stands; one of 2400 gives 3840 and
    // pushes the buttons down.
    const int buttonTop = std::max(3360, 1200 + widgets::PixelsToTwips(noteHeight) + 240);
    m_cmdImport = new QPushButton(QStringLiteral("Import"), this);
    m_cmdImport->setObjectName(QStringLiteral("cmdImport"));
    m_cmdImport->setGeometry(widgets::RectFromTwips(2460, buttonTop, 1035, 375));
    m_cmdExport = new QPushButton(QStringLiteral("Export"), this);
    m_cmdExport->setObjectName(QStringLiteral("cmdExport"));
    m_cmdExport->setGeometry(widgets::RectFromTwips(5700, buttonTop, 1035, 375));
    // Each button wide enough for its caption at the font in use.
    for (QPushButton* button : {m_cmdImport, m_cmdExport})
        button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
    controls.push_back(m_cmdImport);
    controls.push_back(m_cmdExport);
    resize(widgets::SizeFromTwips(9360, 5970));
    layout = StretchLayout::ForForm(this);
    for (QWidget* control : controls)
        layout->Add(control, {0.5, 0, 0.5, 0});
    connect(m_cmdImport, &QPushButton::clicked, this, &frm33Export::cmdImport_Click);
    connect(m_cmdExport, &QPushButton::clicked, this, &frm33Export::cmdExport_Click);
}

void frm33Export::Setup()
{
    BeginSetup();
}

// Runs the import from the choice of file to the switch of worksheet. Each early return comes
// before WriteImport, so a cancel, a refused file or a "No" leaves the topics as they were.
void frm33Export::cmdImport_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdImport_Click"));
    const QString path = u12tvlFiles::ShowOpenDialog();
    if (path.isEmpty() || !FileLoaded())
        return;
    StageIIITopics::Import import;
    try {
        std::unique_ptr<dao::SourceDatabase> other = StageIIITopics::OpenSource(path);
        // The inner try closes the source when reading throws, then passes the error on to the
        // outer handler, which reports it.
        try {
            import = StageIIITopics::ReadImport(
                *other, u14Properties::Property_Get(QStringLiteral("DataFormatID")));
        } catch (...) {
            other->Close();
            throw;
        }
        // The bodies are in memory by now, so the source need not stay open while the question
        // below waits for an answer.
        other->Close();
        if (import.kind == StageIIITopics::Import::Kind::Refused) {
            ui::MsgBox(QStringLiteral("Cannot import from this file.  Try using cut and paste to "
                                      "transfer the information."));
            return;
        }
        if (import.unmatched > 0)
            u91Trace::TraceWarning(QStringLiteral("Import: %1 topics of %2 have no topic of the "
                                                  "same key here")
                                       .arg(import.unmatched)
                                       .arg(path));
        // The bodies on this file go for good: the user says so first.
        const ui::Answer answer = ui::MsgBox(
            QStringLiteral("The Stage III text of this file will be replaced by the text of ") +
                u13Folders::FileNameOnly(path) + QStringLiteral(".") + CrLf +
                QStringLiteral("Do you want to import it?"),
            ui::Buttons::YesNo, {}, ui::Icon::Question, 2);
        if (answer != ui::Answer::Yes)
            return;
        StageIIITopics::WriteImport(import.bodies);
    } catch (const std::exception& error) {
        // Reached from opening, reading or writing alike. The path and the exact error go to the
        // trace, while the user gets the general advice to cut and paste.
        u91Trace::TraceError(QStringLiteral("cmdImport_Click ") + path + QStringLiteral(": ") +
                             dao::ErrorText(error));
        ui::MsgBox(ImportFailed);
        u91Trace::TraceWarning(QStringLiteral("Import unsuccessful"));
        return;
    }
    showTopicsLater();
}

// Builds the document first and asks for the path second, so a file without topics or a failed
// read is reported before the user has picked a name.
void frm33Export::cmdExport_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdExport_Click"));
    if (!FileLoaded())
        return;
    QByteArray document;
    try {
        // The guard lives inside the try block, so it is released before the handler shows its
        // message box.
        UIMode::ProgramModeGuard programMode;
        document = StageIIITopics::ExportDocument();
    } catch (const std::exception& error) {
        u91Trace::TraceError(QStringLiteral("cmdExport_Click: ") + dao::ErrorText(error));
        ui::MsgBox(QStringLiteral("The Stage III topics could not be read for the export.") + CrLf +
                       dao::ErrorText(error),
                   ui::Buttons::OK, {}, ui::Icon::Exclamation);
        return;
    }
    if (document.isEmpty()) {
        ui::MsgBox(QStringLiteral("This file has no Stage III topics to export."));
        return;
    }
    const QString path = SaveRTFDialog();
    if (path.isEmpty())
        return;
    QString reason;
    bool written = false;
    {
        // This block ends the guard's life once the file is written; the failure message below
        // then appears outside program mode.
        UIMode::ProgramModeGuard programMode;
        written = writeWhole(path, document, reason);
    }
    if (!written) {
        u91Trace::TraceError(QStringLiteral("cmdExport_Click ") + path + QStringLiteral(": ") +
                             reason);
        ui::MsgBox(QStringLiteral("The Stage III topics could not be saved as ") + path +
                       QStringLiteral(".") + CrLf + reason,
                   ui::Buttons::OK, {}, ui::Icon::Exclamation);
    }
}

// The existing file is only looked for here, not touched; the replacement happens later in
// writeWhole. The caller can't tell a cancel from a refused overwrite, and treats both as the end
// of the export.
QString frm33Export::SaveRTFDialog()
{
    u91Trace::TraceLine(QStringLiteral("frm33Export.SaveRTFDialog"));
    ui::FileDialog dialog;
    dialog.title = QStringLiteral("Save As Rich Text File (RTF)");
    dialog.folder = u13Folders::DataPath();
    dialog.fileName = QStringLiteral("Marvik.rtf");
    dialog.filter = QStringLiteral("Rich Text File (*.rtf)|*.rtf");
    dialog.filterIndex = 1;
    const ui::FileChoice choice = ui::services().ShowSave(dialog);
    if (choice.cancelled || choice.path.isEmpty())
        return QString();
    if (!QFileInfo::exists(choice.path))
        return choice.path;
    const ui::Answer answer =
        ui::MsgBox(QStringLiteral("The file already exists.  Do you want to overwrite it?"),
                   ui::Buttons::YesNo, QStringLiteral("Delete"), ui::Icon::Critical, 2);
    return answer == ui::Answer::Yes ? choice.path : QString();
}

} // namespace marvik
