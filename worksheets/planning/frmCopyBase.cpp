/*
 * Holds what the two copy dialogs share: the fields naming the outcome to be set up, the grid of
 * outcomes that have a list to copy, and the OK and Cancel buttons. Setup must follow
 * construction; it stores the target, collects the candidates and shows them in the grid. From
 * then on the grid row points into m_candidates, and entering a cell lets the derived dialog
 * update its OK button. An answer of either kind ends in Finish, which records the result before
 * it closes the dialog and emits Finished.
 */
#include "worksheets/planning/frmCopyBase.h"

#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "frame/ui/u21Display.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/c68SRUseList.h"
#include "model/g51Alternatives.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/CutText.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/WorksheetForm.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tovala {

namespace {

// The dialogs' size in twips.
constexpr int DialogWidth = 6480;
constexpr int DialogHeight = 4680;
// The back colour of the three fields naming the outcome set up.
constexpr long FieldColour = 0xE0FFFF;

// Design widths in twips, in the same order as the headings below. SetupGrid loops over both
// arrays, so they must keep the same length.
const int kGridWidths[] = {2100, 1500, 780, 660, 660};
const char* const kGridHeaders[] = {"Alternative", "Outcome", "Acres", "Contain", "Control"};

} // namespace

frmCopyBase::frmCopyBase(const QString& name, const QString& caption, const QString& heading,
                         const QString& listHeading, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(widgets::SizeFromTwips(DialogWidth, DialogHeight));

    auto label = [this](const QString& object, const QString& text, int left, int top, int width) {
        auto* control = new QLabel(text, this);
        control->setObjectName(object);
        control->setTextFormat(Qt::PlainText);
        Place(control, left, top, width, 255);
        return control;
    };
    label(QStringLiteral("Label1(1)"), heading, 120, 120, 3000);
    label(QStringLiteral("Label1(2)"), QStringLiteral("Alternative"), 120, 420, 2700)
        ->setAlignment(Qt::AlignHCenter);
    label(QStringLiteral("Label1(4)"), QStringLiteral("Outcome"), 2940, 420, 1740)
        ->setAlignment(Qt::AlignHCenter);
    label(QStringLiteral("Label1(3)"), QStringLiteral("Size"), 4800, 420, 1320)
        ->setAlignment(Qt::AlignHCenter);
    m_lblListHeading = label(QStringLiteral("Label1(0)"), listHeading, 120, 1140, 3000);

    auto field = [this](const QString& object, int left, int width) {
        auto* control = new QLabel(this);
        control->setObjectName(object);
        // Plain text, so an ampersand in a name shows as typed.
        control->setTextFormat(Qt::PlainText);
        control->setAlignment(Qt::AlignCenter);
        FormColors::SetBackColor(control, FieldColour);
        Place(control, left, 690, width, 315);
        return control;
    };
    m_lblAlternative = field(QStringLiteral("lblAlternative"), 120, 2700);
    m_lblOutcome = field(QStringLiteral("lblOutcome"), 2940, 1740);
    m_lblSize = field(QStringLiteral("lblSize"), 4800, 1320);

    // The grid gets no position here; each derived constructor places it, above or below its own
    // choices.
    m_grid = new grid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdOK->setAutoDefault(true);
    Place(m_cmdOK, 1560, 4140, 1335, 375);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Keeps Enter with OK: a button with auto-default set would take over as the default when it
    // receives the focus.
    m_cmdCancel->setAutoDefault(false);
    Place(m_cmdCancel, 3300, 4140, 1335, 375);

    // The call is virtual, so the derived dialog's own answer handling runs.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_grid, &grid::FlexGrid::EnterCell, this, [this] { UpdateOK(); });

    // Form_Load
    u91Trace::TraceFormLoad(name);
    if (Shell* shell = Shell::Instance())
        u21Display::CenterForm(this, shell->Window());
}

void frmCopyBase::Place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(widgets::RectFromTwips(left, top, width, height));
}

void frmCopyBase::Setup(const QString& alternativeText, const std::shared_ptr<c53Outcome>& outcome)
{
    u91Trace::TraceFormLoad(objectName() + QStringLiteral(".Setup"));
    // Must be set before CollectSRLists, which leaves this outcome out. With a null outcome the
    // name and size fields are blank and nothing is left out.
    m_target = outcome;
    ui::ShowNameIn(m_lblAlternative, alternativeText);
    m_lblOutcome->setText(outcome ? outcome->OutcomeName() : QString());
    m_lblSize->setText(outcome ? outcome->FireSize() : QString());
    SetupGrid();
    CollectSRLists();
    ShowSRListsForCopying();
}

void frmCopyBase::SetupGrid()
{
    m_grid->SetRows(1);
    m_grid->SetCols(5);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    int widths[5] = {};
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        m_grid->SetColAlignment(c, grid::Alignment::CenterCenter);
        m_grid->SetFixedAlignment(c, grid::Alignment::CenterCenter);
        m_grid->SetTextMatrix(0, c, QString::fromLatin1(kGridHeaders[c]));
        // No column is narrower than its heading at the font in use.
        widths[c] = std::max(kGridWidths[c], m_grid->TextWidth(0, c));
        total += widths[c];
    }
    // What the headings need beyond the design comes off the alternatives' column, as far as
    // its own heading allows; it takes any room left over.
    const int inside = (m_grid->contentsRect().width() -
                        m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) *
                       widgets::TwipsPerPixel;
    // The room for a vertical scroll bar is already taken off. If the columns add up to 6000 twips
    // and 5900 fit, the first column shrinks from 2100 to 2000, provided its heading needs no more
    // than that.
    if (total > inside)
        widths[0] = std::max(m_grid->TextWidth(0, 0), widths[0] - (total - inside));
    for (int c = 0; c < 5; ++c)
        m_grid->SetColWidth(c, widths[c]);
    m_grid->SetStretchCol(0);
}

void frmCopyBase::CollectSRLists()
{
    // Setup can run again on the same dialog without listing candidates twice.
    m_candidates.clear();
    for (const auto& alternative : *g51Alternatives::GetAlternatives()) {
        // Outcomes are numbered from 1 to 3 within an alternative; a number without an outcome is
        // skipped, as is an outcome with an empty list.
        for (qint32 i = 1; i <= 3; ++i) {
            const std::shared_ptr<c53Outcome> outcome = alternative->Outcome(i);
            if (!outcome || outcome->SRUseList()->SRUseCount() == 0)
                continue;
            // Copying a list onto itself is no way to set it up or update it.
            if (m_target && outcome->ItemKey() == m_target->ItemKey())
                continue;
            m_candidates.push_back({outcome, alternative->Label()});
        }
    }
}

void frmCopyBase::ShowSRListsForCopying()
{
    // Row 0 is the header, so candidate i of the vector appears in row i + 1. CurrentCandidate
    // relies on this order.
    m_grid->SetRows(1 + int(m_candidates.size()));
    int r = 0;
    for (const Candidate& candidate : m_candidates) {
        ++r;
        m_grid->SetTextMatrix(r, 0, candidate.label);
        m_grid->SetTextMatrix(r, 1, candidate.outcome->OutcomeName());
        m_grid->SetTextMatrix(r, 2, candidate.outcome->FireSize());
        m_grid->SetTextMatrix(r, 3, candidate.outcome->ContainTime());
        m_grid->SetTextMatrix(r, 4, candidate.outcome->ControlTime());
    }
    // After the loop r is the last candidate's row, which is therefore preselected. With no
    // candidates it is 0, the header, and CurrentCandidate returns nullptr.
    m_grid->Select(r, 0);
    // Called directly, so that the OK button is right even if the selection did not move and no
    // cell was entered.
    UpdateOK();
}

std::shared_ptr<c53Outcome> frmCopyBase::CurrentCandidate() const
{
    const int r = m_grid->Row();
    // The header and an out-of-range row give no candidate. Row 1 maps to entry 0.
    if (r < 1 || r > int(m_candidates.size()))
        return nullptr;
    return m_candidates[size_t(r - 1)].outcome;
}

void frmCopyBase::cmdCancel_Click()
{
    // An answer already given is not overwritten by a later cancel, nor is Finished emitted again
    // for it.
    if (m_finished)
        return;
    u91Trace::TraceLine(objectName() + QStringLiteral(".cmdCancel_Click"));
    Finish(StatusCancel, m_selectedOutcome);
}

// Qt brings Escape and the window's close button here, so both count as Cancel and also emit
// Finished.
void frmCopyBase::reject()
{
    cmdCancel_Click();
}

void frmCopyBase::Finish(qint32 status, const std::shared_ptr<c53Outcome>& chosen)
{
    // The result is stored before the dialog closes, because slots run by done() or Finished may
    // read it straight away.
    m_finished = true;
    m_copyStatus = status;
    m_selectedOutcome = chosen;
    // Form_Unload
    u91Trace::TraceFormUnload(objectName());
    QDialog::done(status == StatusCancel ? QDialog::Rejected : QDialog::Accepted);
    emit Finished();
}

} // namespace tovala
