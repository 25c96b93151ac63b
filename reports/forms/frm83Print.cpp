/*
 * Lets the user tick report sections and pick the graph colours, then has frmPreview run the
 * report to the screen, the printer or an RTF file. Each of the three buttons first calls
 * SelectSections, which copies the ticks into m_selection. The methods that start a run, and
 * Options, read that copy and not the boxes, so SelectSections has to come first. The section
 * boxes are made from reports::ReportSections and kept in its order, which also ties a tick to its
 * section.
 */
#include "reports/forms/frm83Print.h"

#include "frame/u91Trace.h"
#include "frame/u11Datafile.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "reports/ReportRun.h"
#include "reports/ReportUtilities.h"
#include "reports/forms/frmPreview.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tovala {

using widgets::RectFromTwips;

namespace {

// All in twips. The boxes end at 4200, which leaves 960 before the column of buttons at 5160.
constexpr int BoxLeft = 1200;
constexpr int BoxWidth = 3000;
constexpr int ButtonLeft = 5160;
constexpr int ButtonWidth = 1695;
constexpr int OptionsWidth = 2295;

} // namespace

frm83Print::frm83Print(QWidget* parent) : WorksheetForm(QStringLiteral("w83"), parent)
{
    const bool basic = u11Datafile::ProgramEdition() == Edition::Basic;
    // The rest of the layout is counted from this value, so the whole form moves with it: the
    // label above the boxes lies at 840 in the basic edition and at 540 otherwise.
    const int firstTop = basic ? 1200 : 900;
    MakeLabel(QStringLiteral("lblSelect"), QStringLiteral("Select the pages to print"), BoxLeft,
              firstTop - 360, BoxWidth, 255);
    const auto& sections = reports::ReportSections();
    for (const auto& section : sections) {
        auto* box = new QCheckBox(section.caption, this);
        box->setObjectName(QStringLiteral("chkSection(%1)").arg(section.number));
        // The row follows from the section's number: from a first top of 900, section 1 lies at
        // 900 and section 3 at 1500.
        box->setGeometry(
            RectFromTwips(BoxLeft, firstTop + 300 * (section.number - 1), BoxWidth, 285));
        box->setChecked(section.ticked);
        // The place in this vector is what chkSection and SelectSections go by, so the sections
        // must come in the order of their numbers, starting at 1.
        m_chkSection.push_back(box);
    }
    if (basic) {
        // The basic edition's form keeps two boxes that nothing reads.
        for (const auto& [n, caption] : {std::pair{12, QStringLiteral("Comparison Matrix")},
                                         std::pair{13, QStringLiteral("Comparison Graph")}}) {
            // Not added to m_chkSection, so Select All, Clear All and the selection pass it over.
            auto* box = new QCheckBox(caption, this);
            box->setObjectName(QStringLiteral("chkSection(%1)").arg(n));
            box->hide();
        }
    }
    // Follows the number of sections: twelve of them from 900 end at 4500, and the two buttons
    // below lie at 4620.
    const int boxesBottom = firstTop + 300 * static_cast<int>(sections.size());
    auto* selectAll = new QPushButton(QStringLiteral("Select All"), this);
    selectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    selectAll->setGeometry(RectFromTwips(BoxLeft, boxesBottom + 120, 1335, 375));
    auto* clearAll = new QPushButton(QStringLiteral("Clear All"), this);
    clearAll->setObjectName(QStringLiteral("cmdClearAll"));
    clearAll->setGeometry(RectFromTwips(BoxLeft + 1455, boxesBottom + 120, 1335, 375));

    auto* preview = new QPushButton(QStringLiteral("Pre&view"), this);
    preview->setObjectName(QStringLiteral("cmdPreview"));
    preview->setGeometry(RectFromTwips(ButtonLeft, firstTop, ButtonWidth, 375));
    preview->setDefault(true);
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint4"));
    print->setGeometry(RectFromTwips(ButtonLeft, firstTop + 540, ButtonWidth, 375));
    auto* setup = new QPushButton(QStringLiteral("Printer &Setup"), this);
    setup->setObjectName(QStringLiteral("cmdSetup"));
    setup->setGeometry(RectFromTwips(ButtonLeft, firstTop + 1080, ButtonWidth, 375));
    auto* save = new QPushButton(QStringLiteral("Save to File..."), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setGeometry(RectFromTwips(ButtonLeft, firstTop + 1800, ButtonWidth, 375));
    MakeLabel(QStringLiteral("lblSave"),
              QStringLiteral("Choose this option to export the selected pages to an RTF file, "
                             "which can then be imported into a word processor."),
              ButtonLeft + ButtonWidth + 180, firstTop + 1800, 3600, 900)
        ->setWordWrap(true);

    m_graphColors =
        MakeFrame(this, QStringLiteral("pnlGraphColors"), QStringLiteral("Graph Colors"),
                  ButtonLeft, firstTop + 2760, OptionsWidth, 1275);
    // The three radio buttons have the frame as their parent, which makes them exclude one
    // another, and their positions count from the frame's corner.
    m_optBWPatterns = new QRadioButton(QStringLiteral("B/W patterns"), m_graphColors);
    m_optBWPatterns->setObjectName(QStringLiteral("optBWPatterns"));
    m_optBWPatterns->setGeometry(RectFromTwips(120, 300, OptionsWidth - 240, 285));
    m_optColorPatterns = new QRadioButton(QStringLiteral("Colored patterns"), m_graphColors);
    m_optColorPatterns->setObjectName(QStringLiteral("optColorPatterns"));
    m_optColorPatterns->setGeometry(RectFromTwips(120, 600, OptionsWidth - 240, 285));
    m_optSolid = new QRadioButton(QStringLiteral("Solid colors"), m_graphColors);
    m_optSolid->setObjectName(QStringLiteral("optSolid"));
    m_optSolid->setGeometry(RectFromTwips(120, 900, OptionsWidth - 240, 285));
    // One button is checked from the start, so there is a choice even if the user never touches
    // the group.
    m_optBWPatterns->setChecked(true);
    QLabel* note = MakeLabel(
        QStringLiteral("lblGraphColors"),
        QStringLiteral("Note: These options apply to printing and previewing, but do not apply "
                       "when exporting to an RTF file.  The graphs are always exported using "
                       "solid colors."),
        ButtonLeft + OptionsWidth + 180, firstTop + 2820, 3600, 1035);
    note->setWordWrap(true);
    // The hidden buttons keep the default set above, so GraphColors gives BWPatterns here.
    if (basic) {
        m_graphColors->hide();
        note->hide();
    }

    connect(selectAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(clearAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    // The ticks are read afresh at each click, so changes made since the last run count.
    connect(preview, &QPushButton::clicked, this, [this] {
        u91Trace::TraceLine(QStringLiteral("cmdPreview_Click"));
        SelectSections();
        PreviewSelectedSections();
    });
    connect(print, &QPushButton::clicked, this, [this] {
        u91Trace::TraceLine(QStringLiteral("cmdPrint4_Click"));
        SelectSections();
        PrintSelectedSections();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        u91Trace::TraceLine(QStringLiteral("cmdSave_Click"));
        SelectSections();
        SaveSelectedSections();
    });
    // Errors of the printer setup, a cancel among them, are passed over.
    connect(setup, &QPushButton::clicked, this, [] { ui::services().ShowPrinter(); });
}

void frm83Print::Setup()
{
    // Ticks and graph colours aren't reset here, so the user's choices aren't undone by this
    // method.
    BeginSetup();
}

QCheckBox* frm83Print::chkSection(int n) const
{
    // Numbers start at 1, so box n is at index n - 1. For 0, or a number past the last section,
    // the result is nullptr, which the caller must check for.
    if (n < 1 || n > static_cast<int>(m_chkSection.size()))
        return nullptr;
    return m_chkSection[static_cast<size_t>(n - 1)];
}

reports::GraphColors frm83Print::GraphColors() const
{
    if (m_optSolid->isChecked())
        return reports::GraphColors::Solid;
    if (m_optColorPatterns->isChecked())
        return reports::GraphColors::ColorPatterns;
    return reports::GraphColors::BWPatterns;
}

reports::ReportOptions frm83Print::Options() const
{
    reports::ReportOptions options;
    options.graphColors = GraphColors();
    // Taken from the last SelectSections, not from the boxes. The page header depends on it: 8
    // sections give a page number, 7 give the blank to fill in. The kind of output isn't set here
    // but passed to Run by itself.
    options.sectionsToPrintCount = m_selection.count;
    return options;
}

void frm83Print::SetAll(bool ticked)
{
    for (QCheckBox* box : m_chkSection)
        box->setChecked(ticked);
}

void frm83Print::SelectSections()
{
    std::vector<bool> ticks;
    // Entry 0 stands for section 1, entry 1 for section 2, and so on; unticked sections keep their
    // place as false.
    for (const QCheckBox* box : m_chkSection)
        ticks.push_back(box->isChecked());
    m_selection = reports::SelectSections(ticks);
}

void frm83Print::PreviewSelectedSections()
{
    u91Trace::TraceStart(QStringLiteral("PreviewSelectedSections ") +
                         QString::number(m_selection.count));
    frmPreview& preview = frmPreview::Load(this);
    // The window is shown only when Run reports true; otherwise the method ends with nothing on
    // screen from here.
    if (preview.Run(m_selection, Options(), reports::ReportOutput::Preview))
        preview.Show();
    u91Trace::TraceFinished(QStringLiteral("PreviewSelectedSections"));
}

void frm83Print::PrintSelectedSections()
{
    u91Trace::TraceStart(QStringLiteral("PrintSelectedSections ") +
                         QString::number(m_selection.count));
    // The same form does the printing, but this method doesn't show it, and the result of Run
    // isn't used.
    frmPreview::Load(this).Run(m_selection, Options(), reports::ReportOutput::Print);
    u91Trace::TraceFinished(QStringLiteral("PrintSelectedSections"));
}

void frm83Print::SaveSelectedSections()
{
    u91Trace::TraceStart(QStringLiteral("SaveSelectedSections ") +
                         QString::number(m_selection.count));
    // Asked before the run starts, so a cancel costs nothing: the empty path skips the run and
    // only the closing trace line follows.
    const QString path = ReportUtilities::GetRTFFileName();
    if (!path.isEmpty()) {
        // Lets waiting events such as repaints be handled after the dialog closes and before the
        // run begins. User input is held back, so a click can't start a second run in between.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        frmPreview::Load(this).Run(m_selection, Options(), reports::ReportOutput::File, path);
    }
    u91Trace::TraceFinished(QStringLiteral("SaveSelectedSections"));
}

} // namespace tovala
