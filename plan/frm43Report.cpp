/*
 * Lets the user tick report sections and chart colours, then previews, prints or saves the chosen
 * pages. The three output buttons share one path: SelectSections turns the ticks into m_selection
 * and hands it with the options to the single frmPreview instance, and the matching method then
 * runs that instance. The selection is taken at the click, so later ticks count from the next
 * click on. SelectSections must come first, since the output methods read no check boxes
 * themselves.
 */
#include "plan/frm43Report.h"

#include "frame/UIMode.h"
#include "frame/u91Trace.h"
#include "plan/PlanReport.h"
#include "plan/Reports.h"
#include "plan/frmPreview.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace marvik {

namespace {

// The check boxes' tops; the gaps group them by stage (1 to 4, 5 to 7, 8, 9 to 11).
constexpr int SectionTops[11] = {900, 1320, 1620, 1920, 2400, 2700, 3000, 3480, 3960, 4260, 4560};

} // namespace

frm43Report::frm43Report(QWidget* parent) : WorksheetForm(QStringLiteral("w43"), parent)
{
    SetHelpContextID(3430);
    // The form is the parent and so owns the button; that is why the constructor can keep the
    // buttons in local variables and drop them once they are connected.
    auto button = [this](const char* name, const QString& caption, int left, int top, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(widgets::RectFromTwips(left, top, width, 375));
        return b;
    };
    MakeLabel(QStringLiteral("Label1(2)"), QStringLiteral("Select the pages to print"), 780, 600,
              3000, 255);
    QPushButton* select = button("cmdSelect", QStringLiteral("Select All"), 4020, 540, 1215);
    QPushButton* clear = button("cmdClear", QStringLiteral("Clear All"), 5400, 540, 1215);
    // Section numbers start at 1 and index both the tops and the boxes: section 1 takes slot 0 at
    // top 900, section 5 slot 4 at 2400. Numbers must stay within 1 to 11, and a further section
    // needs a top of its own.
    for (const auto& section : PlanReport::Sections()) {
        auto* box = new QCheckBox(section.caption, this);
        box->setObjectName(QStringLiteral("chkSection(%1)").arg(section.number));
        box->setGeometry(widgets::RectFromTwips(780, SectionTops[section.number - 1], 2835, 255));
        box->setChecked(section.ticked);
        // The caption shows whole at the font in use.
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        m_chkSection[size_t(section.number - 1)] = box;
    }
    QGroupBox* colours = MakeFrame(this, QStringLiteral("Panel3D1(0)"),
                                   QStringLiteral("Chart Colors"), 5340, 2520, 2115, 1215);
    // The frame is the parent, so the tops count from its upper edge, and Qt keeps the radio
    // buttons exclusive among themselves.
    auto option = [colours](const char* name, const QString& caption, int top) {
        auto* o = new QRadioButton(caption, colours);
        o->setObjectName(QLatin1String(name));
        o->setGeometry(widgets::RectFromTwips(180, top, 1815, 255));
        return o;
    };
    m_optBWPatterns = option("optBWPatterns", QStringLiteral("B/W patterns"), 300);
    m_optColorPatterns = option("optColorPatterns", QStringLiteral("Colored patterns"), 600);
    m_optSolid = option("optSolid", QStringLiteral("Solid colors"), 900);
    m_optSolid->hide();
    m_optBWPatterns->setChecked(true);
    QPushButton* preview = button("cmdPreview", QStringLiteral("Pre&view"), 3060, 5100, 1335);
    QPushButton* print = button("cmdPrint", QStringLiteral("&Print"), 4560, 5100, 1335);
    QPushButton* setup =
        button("cmdPrinterSetup", QStringLiteral("Printer Setup"), 6060, 5100, 1335);
    QPushButton* save = button("cmdSave", QStringLiteral("Save to File..."), 7560, 5100, 1335);
    preview->setDefault(true);

    connect(select, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(preview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(setup, &QPushButton::clicked, this, [this] { cmdPrinterSetup_Click(); });
}

void frm43Report::Setup()
{
    BeginSetup();
}

// Solid is what remains when neither pattern button is checked. The count comes from m_selection,
// so that must be current before this is called.
reports::ReportOptions frm43Report::Options() const
{
    reports::ReportOptions options;
    options.graphColors = m_optBWPatterns->isChecked()      ? reports::GraphColors::BWPatterns
                          : m_optColorPatterns->isChecked() ? reports::GraphColors::ColorPatterns
                                                            : reports::GraphColors::Solid;
    options.sectionsToPrintCount = m_selection.count;
    return options;
}

// Changes the ticks alone; the selection held by the preview stays as it is until an output button
// is clicked.
void frm43Report::cmdSelect_Click()
{
    for (QCheckBox* box : m_chkSection)
        box->setChecked(true);
}

void frm43Report::cmdClear_Click()
{
    for (QCheckBox* box : m_chkSection)
        box->setChecked(false);
}

void frm43Report::cmdPreview_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdPreview_Click"));
    SelectSections();
    PreviewSelectedSections();
}

void frm43Report::cmdPrint_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdPrint_Click"));
    SelectSections();
    PrintSelectedSections();
}

void frm43Report::cmdSave_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdSave_Click"));
    SelectSections();
    SaveSelectedSections();
}

void frm43Report::cmdPrinterSetup_Click()
{
    // A cancel, or a dialog that cannot be shown, changes nothing.
    ui::services().ShowPrinter();
}

void frm43Report::SelectSections()
{
    // Slot order is section order, so ticks[0] belongs to section 1. With sections 1 and 3 ticked
    // the list starts true, false, true.
    std::vector<bool> ticks;
    for (QCheckBox* box : m_chkSection)
        ticks.push_back(box->isChecked());
    m_selection = reports::SelectSections(ticks);
    // m_selection has to be assigned before this line, because Options reads its count.
    frmPreview::Instance().SetRun(m_selection, Options());
}

// Produces the pages in preview mode and opens the window afterwards, if the step reports success.
void frm43Report::PreviewSelectedSections()
{
    u91Trace::TraceStart(QStringLiteral("PreviewSelectedSections ") +
                         QString::number(m_selection.count));
    frmPreview& preview = frmPreview::Instance();
    bool produced = false;
    {
        UIMode::ProgramModeGuard programMode;
        preview.VSPrinter1().SetPreviewMode(true);
        produced = preview.RunStep(QStringLiteral("PreviewSelectedSections"),
                                   [&] { preview.ProduceSelectedSections(); });
    }
    // Stands outside the block above, so program mode has ended by the time the window appears.
    if (produced)
        preview.Show();
    u91Trace::TraceFinished(QStringLiteral("PreviewSelectedSections"));
}

// Uses the same page production as the preview; the preview mode, switched off before the step
// starts, makes the difference. No window follows, so the step's result isn't needed.
void frm43Report::PrintSelectedSections()
{
    u91Trace::TraceStart(QStringLiteral("PrintSelectedSections ") +
                         QString::number(m_selection.count));
    frmPreview& preview = frmPreview::Instance();
    {
        UIMode::ProgramModeGuard programMode;
        preview.VSPrinter1().SetPreviewMode(false);
        preview.RunStep(QStringLiteral("PrintSelectedSections"),
                        [&] { preview.ProduceSelectedSections(); });
    }
    u91Trace::TraceFinished(QStringLiteral("PrintSelectedSections"));
}

void frm43Report::SaveSelectedSections()
{
    u91Trace::TraceStart(QStringLiteral("SaveSelectedSections ") +
                         QString::number(m_selection.count));
    // The path is asked for before program mode begins. An empty one skips the saving, yet the
    // trace still gets its closing entry to match the start.
    const QString path = Reports::GetExportPath();
    if (!path.isEmpty()) {
        UIMode::ProgramModeGuard programMode;
        frmPreview& preview = frmPreview::Instance();
        preview.RunStep(QStringLiteral("SaveSelectedSections"), [&] { preview.SaveToFile(path); });
    }
    u91Trace::TraceFinished(QStringLiteral("SaveSelectedSections"));
}

} // namespace marvik
