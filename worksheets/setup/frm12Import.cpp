/*
 * Leads the user through an import in four panels that share one place on the form: pick a file,
 * pick areas, pick zones, see what the data file now holds. Setup starts at the first panel or,
 * when ImportFCD is already set, at the last. cmdNext1_Click opens the chosen file in m_prep and
 * fills both choice lists from it; m_prep then stays open until another file is chosen or the form
 * unloads. cmdFinish_Click turns the selections into an ImportChoice and hands it to
 * PrepImport::Run, which does the writing.
 */
#include "worksheets/setup/frm12Import.h"

#include "frame/UIMode.h"
#include "frame/u13Folders.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "model/g13RMAs.h"
#include "model/g33FMZs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/setupshared/GridFit.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using grid::FlexGrid;
using widgets::RectFromTwips;

namespace tovala {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The step panels' place and size, in twips.
constexpr int PanelLeft = 3600;
constexpr int PanelTop = 1080;
constexpr int PanelWidth = 5535;
constexpr int PanelHeight = 3015;
// Inside a panel: the width of its controls and the row of its buttons.
constexpr int InnerWidth = PanelWidth - 240;
// Buttons are 375 high, so they end at 2895, 120 above the panel's lower edge at 3015; the
// controls keep the same 120 at the left and right.
constexpr int ButtonTop = 2520;
constexpr int ButtonWidth = 1455;
// The file name column at least.
constexpr int FileNameWidth = 1320;

// Builds object names such as "Label1(12)". StretchControls looks one label up by such a name, so
// both places must use the same number.
QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

QLabel* PanelLabel(QWidget* panel, const QString& name, const QString& caption, int top, int height,
                   bool bold = false)
{
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    // The height decides about wrapping: a heading of 255 stays on one line, the 630 high note
    // wraps.
    label->setWordWrap(height > 300);
    label->setGeometry(RectFromTwips(120, top, InnerWidth, height));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Only the horizontal place differs between buttons; top, width and height are the same on each
// panel that uses this.
QPushButton* PanelButton(QWidget* panel, const QString& name, const QString& caption, int left)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(RectFromTwips(left, ButtonTop, ButtonWidth, 375));
    return button;
}

// A list in which a click selects an entry or cancels its selection, any number of them.
QListWidget* ToggleList(QWidget* panel, const QString& name, int top, int height)
{
    auto* list = new ItemListBox(panel);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setGeometry(RectFromTwips(120, top, InnerWidth, height));
    return list;
}

// Creating the item with the list as its parent appends it and makes the list its owner. The
// number under UserRole is the area's key or the location's code, which ChooseImport reads back.
void AddEntry(QListWidget* list, const QString& text, qint32 data)
{
    auto* entry = new QListWidgetItem(text, list);
    entry->setData(Qt::UserRole, data);
}

} // namespace

// Builds the controls once and reads no data; Setup fills them and decides which panel shows. The
// panels, the note and the two buttons below the panels start hidden.
frm12Import::frm12Import(QWidget* parent) : WorksheetForm(QStringLiteral("w12"), parent)
{
    QLabel* title =
        MakeLabel(IndexedName("Label1", 12), QStringLiteral("Importing from a Tovala Vure file"),
                  240, 240, 8895, 375);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title->setFont(titleFont);

    struct Guide
    {
        int index;
        const char* caption;
        int top;
    };
    // The index goes only into the object name; the order on the form comes from the top value, so
    // Label1(0) stands below Label1(2).
    const Guide guides[] = {
        {2, "1. Select a Tovala Vure file.", PanelTop},
        {0, "2. Select Resource Management Areas that may be affected by the fire", 1620},
        {6, "3. Select Fire Management Zones that may be affected by the fire", 2400},
        {11, "4. Click the Import button to copy the selected data.", 3180},
    };
    for (const Guide& guide : guides) {
        QLabel* label = MakeLabel(IndexedName("Label1", guide.index),
                                  QString::fromLatin1(guide.caption), 240, guide.top, 3120, 630);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_lblSRML = MakeLabel(QStringLiteral("lblSRML"),
                          QStringLiteral("The Suppression Resources List is also imported from "
                                         "the file."),
                          240, 3960, 3120, 630);
    m_lblSRML->setWordWrap(true);
    m_lblSRML->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblSRML->hide();

    // The step number is used directly as the index, so slot 0 is not filled here. The four panels
    // get the same rectangle, which is why only one may be visible at a time.
    for (int step = 1; step <= 4; ++step) {
        auto* panel = new QFrame(this);
        panel->setObjectName(IndexedName("pnlStep", step));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(RectFromTwips(PanelLeft, PanelTop, PanelWidth, PanelHeight));
        panel->hide();
        m_pnlStep[size_t(step)] = panel;
    }

    QFrame* step1 = m_pnlStep[1];
    PanelLabel(step1, IndexedName("Label1", 8), QStringLiteral("1. Select a Tovala Vure file"), 120,
               255, true);
    m_grdFCD = new FlexGrid(step1);
    m_grdFCD->setObjectName(QStringLiteral("grdFCD"));
    m_grdFCD->setGeometry(RectFromTwips(120, 480, InnerWidth, 1920));
    m_cmdNext1 = PanelButton(step1, QStringLiteral("cmdNext1"), QStringLiteral("Next Step"),
                             PanelWidth - 120 - ButtonWidth);

    // Steps 2 and 3: a heading, the note on choosing, the list, and the two step buttons.
    struct ChoiceStep
    {
        int step;
        int headingIndex;
        const char* heading;
        int noteIndex;
        const char* what;
        const char* list;
        const char* next;
        const char* nextCaption;
    };
    // Steps 2 and 3 have the same layout and differ only in these values. The step number also
    // selects which member, m_lstRMA or m_lstFMZ, receives the list.
    const ChoiceStep choices[] = {
        {2, 9, "2. Select Resource Management Areas", 5, "RMAs", "lstRMA", "CmdNext2", "Next Step"},
        {3, 10, "3. Select Fire Management Zones", 1, "FMZs", "lstFMZ", "CmdFinish", "Import"},
    };
    // Indexed by step number like the panels, so only slots 2 and 3 are filled and the others stay
    // null.
    std::array<QPushButton*, 4> previous{};
    std::array<QPushButton*, 4> next{};
    for (const ChoiceStep& c : choices) {
        QFrame* panel = m_pnlStep[size_t(c.step)];
        PanelLabel(panel, IndexedName("Label1", c.headingIndex), QString::fromLatin1(c.heading),
                   120, 255, true);
        PanelLabel(panel, IndexedName("Label1", c.noteIndex),
                   QStringLiteral("Click on a name to select it.  Click on it again to cancel the "
                                  "selection.  You may select any number of %1.")
                       .arg(QLatin1String(c.what)),
                   420, 630);
        QListWidget* list = ToggleList(panel, QString::fromLatin1(c.list), 1080, 1320);
        (c.step == 2 ? m_lstRMA : m_lstFMZ) = list;
        // The left edge is 5535 - 240 - 2 * 1455 = 2385, so this button ends at 3840 and leaves a
        // gap of 120 before the next button at 3960.
        previous[size_t(c.step)] =
            PanelButton(panel, IndexedName("CmdPrevious", c.step), QStringLiteral("Previous Step"),
                        PanelWidth - 240 - 2 * ButtonWidth);
        next[size_t(c.step)] =
            PanelButton(panel, QString::fromLatin1(c.next), QString::fromLatin1(c.nextCaption),
                        PanelWidth - 120 - ButtonWidth);
    }
    QPushButton* next2 = next[2];
    QPushButton* finish = next[3];

    QFrame* step4 = m_pnlStep[4];
    PanelLabel(step4, IndexedName("Label1", 4),
               QStringLiteral("Resource  Management Areas that have been imported"), 120, 255);
    m_lstRMAList = new ItemListBox(step4);
    m_lstRMAList->setObjectName(QStringLiteral("lstRMAList"));
    m_lstRMAList->setGeometry(RectFromTwips(120, 375, InnerWidth, 1095));
    PanelLabel(step4, IndexedName("Label1", 7),
               QStringLiteral("Fire Management Zones that have been imported"), 1560, 255);
    m_lstFMZList = new ItemListBox(step4);
    m_lstFMZList->setObjectName(QStringLiteral("lstFMZList"));
    m_lstFMZList->setGeometry(RectFromTwips(120, 1815, InnerWidth, 1095));

    // This button and the delete button are children of the form, not of a panel: they sit below
    // the panels at 1080 + 3015 + 120 = 4215, and ShowStep does not hide them.
    m_cmdMore = new QPushButton(QStringLiteral("Import additional RMAs/FMZs"), this);
    m_cmdMore->setObjectName(QStringLiteral("cmdMore"));
    m_cmdMore->setGeometry(RectFromTwips(PanelLeft, PanelTop + PanelHeight + 120, 2895, 375));
    m_cmdMore->hide();
    m_cmdDeleteFMZ = new QPushButton(QStringLiteral("Delete FMZ"), this);
    m_cmdDeleteFMZ->setObjectName(QStringLiteral("cmdDeleteFMZ"));
    // The left edge 3600 + 5535 - 1455 = 7680 lines the button's right side up with that of the
    // panels.
    m_cmdDeleteFMZ->setGeometry(RectFromTwips(PanelLeft + PanelWidth - ButtonWidth,
                                              PanelTop + PanelHeight + 120, ButtonWidth, 375));
    m_cmdDeleteFMZ->hide();

    // Has to follow the creation of the controls, because it searches the panels for their labels.
    StretchControls(next2, finish, previous[2], previous[3]);

    // Sends a click through Handle together with the handler's name. The lambda keeps only the
    // pointer to that name, which is valid because the callers pass string literals, and these
    // live as long as the program.
    auto handle = [this](QPushButton* button, const char* handler, void (frm12Import::*click)()) {
        connect(button, &QPushButton::clicked, this, [this, handler, click] {
            Handle(QStringLiteral("frm12Import.") + QString::fromLatin1(handler),
                   [this, click] { (this->*click)(); });
        });
    };
    handle(m_cmdNext1, "cmdNext1_Click", &frm12Import::cmdNext1_Click);
    handle(next2, "cmdNext2_Click", &frm12Import::cmdNext2_Click);
    for (int step : {2, 3})
        connect(previous[size_t(step)], &QPushButton::clicked, this,
                [this, step] { cmdPrevious_Click(step); });
    handle(finish, "cmdFinish_Click", &frm12Import::cmdFinish_Click);
    handle(m_cmdMore, "cmdMore_Click", &frm12Import::cmdMore_Click);
    handle(m_cmdDeleteFMZ, "cmdDeleteFMZ_Click", &frm12Import::cmdDeleteFMZ_Click);
}

frm12Import::~frm12Import() = default;

// The four shares of a control read as left, width, top and height, each a part of the extra room.
// A corner button {1, 0, 1, 0} thus moves with the lower right corner and keeps its size.
void frm12Import::StretchControls(QPushButton* next2, QPushButton* finish, QPushButton* previous2,
                                  QPushButton* previous3)
{
    // The step panels and their lists take the room beyond the design, the buttons under them
    // moving along; the guide on the left keeps its place.
    constexpr double Tall = 1;
    StretchLayout* layout = StretchLayout::ForForm(this);
    for (int step = 1; step <= 4; ++step)
        layout->Add(m_pnlStep[size_t(step)], {0, 1, 0, Tall});
    layout->Add(m_cmdMore, {0, 0, Tall, 0});
    layout->Add(m_cmdDeleteFMZ, {1, 0, Tall, 0});
    const StretchLayout::Share corner{1, 0, 1, 0};
    auto panel = [](QWidget* step) {
        auto* inside = new StretchLayout(step);
        // Only direct children are taken, so labels inside a list or grid are left alone.
        for (QLabel* label : step->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            inside->Add(label, StretchLayout::GrowWide);
        return inside;
    };
    StretchLayout* step1 = panel(m_pnlStep[1]);
    step1->Add(m_grdFCD, StretchLayout::Grow);
    step1->Add(m_cmdNext1, corner);
    StretchLayout* step2 = panel(m_pnlStep[2]);
    step2->Add(m_lstRMA, StretchLayout::Grow);
    step2->Add(previous2, corner);
    step2->Add(next2, corner);
    StretchLayout* step3 = panel(m_pnlStep[3]);
    step3->Add(m_lstFMZ, StretchLayout::Grow);
    step3->Add(previous3, corner);
    step3->Add(finish, corner);
    StretchLayout* step4 = panel(m_pnlStep[4]);
    // The two lists share the extra height. With 400 more, the upper list grows by 200, the label
    // and the lower list move down by 200, and the lower list grows by 200.
    step4->Add(m_lstRMAList, {0, 1, 0, 0.5});
    // The panel lambda has already added this label with GrowWide; this entry gives it the
    // downward move as well. The lookup depends on the name set in the constructor.
    step4->Add(m_pnlStep[4]->findChild<QLabel*>(IndexedName("Label1", 7)), {0, 1, 0.5, 0});
    step4->Add(m_lstFMZList, {0, 1, 0.5, 0.5});
}

// Chooses the starting panel by ImportFCD, which a completed run sets to the file's name. The mode
// guard lives to the end of the function and so covers the filling of grid and lists.
void frm12Import::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    SetupFCDGrid();
    // Needed even when step 4 comes first, because cmdMore_Click returns to step 1 without reading
    // the folder again.
    DisplayFCDFiles();
    if (u14Properties::Property_Get(QStringLiteral("ImportFCD")).isEmpty()) {
        ShowStep(1);
        // The note tells only what the import will do: a data file that has resource uses
        // keeps its list.
        m_lblSRML->setVisible(PrepImport::MasterListDue());
    } else {
        ShowImported();
        ShowStep(4);
        m_cmdMore->show();
        m_lblSRML->hide();
    }
}

void frm12Import::Form_Unload()
{
    // The prep file is still open after a finished import as well as after an abandoned one, so it
    // is closed here.
    if (m_prep.IsOpen())
        m_prep.DBPrep_Close();
    WorksheetForm::Form_Unload();
}

void frm12Import::SetupFCDGrid()
{
    m_grdFCD->SetCols(2);
    m_grdFCD->SetFixedCols(0);
    m_grdFCD->SetFixedRows(1);
    // Only the heading row for now; DisplayFCDFiles sets the count once the files are known.
    m_grdFCD->SetRows(1);
    m_grdFCD->SetColWidth(0, FileNameWidth);
    m_grdFCD->SetColWidth(1, FileNameWidth);
    m_grdFCD->SetStretchCol(1);
    // The row of the file that "Next Step" opens stands out as the chosen one.
    m_grdFCD->SetSelectionMode(grid::SelectionMode::ByRow);
    for (int c = 0; c < 2; ++c) {
        m_grdFCD->SetColAlignment(c, grid::Alignment::LeftCenter);
        m_grdFCD->SetFixedAlignment(c, grid::Alignment::LeftCenter);
    }
    m_grdFCD->SetTextMatrix(0, 0, QStringLiteral("File Name"));
    m_grdFCD->SetTextMatrix(0, 1, QStringLiteral("Unit Name"));
}

void frm12Import::DisplayFCDFiles()
{
    u91Trace::TraceLine(QStringLiteral("frmImport.DisplayFCDFiles"));
    m_files = BuildFCDFileList(u13Folders::CostsPath() + QStringLiteral("/"));
    const int n = int(m_files.size());
    // One row more than files, for the heading: file i - 1 goes into row i until the sort below
    // reorders the rows.
    m_grdFCD->SetRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        m_grdFCD->SetTextMatrix(i, 0, m_files[size_t(i - 1)].fileName);
        // A file that cannot be imported shows why in place of its unit name.
        const PrepFileEntry& entry = m_files[size_t(i - 1)];
        // A row with a problem can still be selected; cmdNext1_Click goes on only if OpenFCDFile
        // reports Opened.
        m_grdFCD->SetTextMatrix(i, 1,
                                entry.problem.isEmpty()
                                    ? entry.unitName
                                    : QStringLiteral("Cannot be imported: ") + entry.problem);
    }
    // Every file name whole; the unit names take the rest of the grid.
    m_grdFCD->SetColWidth(0, setupshared::ColumnWidthForTexts(*m_grdFCD, 0, FileNameWidth));
    // Without files only the heading row exists, so there is nothing for the button to open.
    if (n < 1) {
        m_cmdNext1->setEnabled(false);
        return;
    }
    m_cmdNext1->setEnabled(true);
    m_grdFCD->Select(1, 0);
    // After this the rows no longer follow the order of m_files, so a row number must not be used
    // as an index into it; cmdNext1_Click takes the file name from the grid instead.
    m_grdFCD->Sort(grid::SortOrder::StringNoCaseAscending, 0);
    // Leaves the first file in alphabetical order selected, so that "Next Step" works without a
    // click in the grid.
    m_grdFCD->Select(1, 0);
}

// Expects a step from 1 to 4, which it uses as an index. It changes only the panels: callers show
// or hide the note and the buttons below the panels themselves.
void frm12Import::ShowStep(int step)
{
    for (int s = 1; s <= 4; ++s) {
        if (s != step)
            m_pnlStep[size_t(s)]->hide();
    }
    QFrame* panel = m_pnlStep[size_t(step)];
    // Puts the panel back at the design top and keeps its horizontal place.
    panel->move(panel->x(), widgets::TwipsToPixels(PanelTop));
    panel->show();
    m_step = step;
}

// Fills the lists from g13RMAs and g33FMZs, not from the choice just made. With zones present the
// first is selected, so the delete button has an entry to act on; without any, the button is
// hidden.
void frm12Import::ShowImported()
{
    g13RMAs::FillRMAList(*m_lstRMAList);
    if (g33FMZs::FMZCount() > 0) {
        g33FMZs::FillFMZList(*m_lstFMZList);
        m_lstFMZList->SetListIndex(0);
        m_cmdDeleteFMZ->show();
    } else {
        m_lstFMZList->Clear();
        m_cmdDeleteFMZ->hide();
    }
}

void frm12Import::cmdNext1_Click()
{
    const int row = m_grdFCD->Row();
    u91Trace::TraceLine(QStringLiteral("frmImport.cmdNext1_Click ") + QString::number(row));
    // Row 0 is the heading, so only rows from 1 on name a file.
    if (row <= 0)
        return;
    // The user may come back to step 1 and pick again while the earlier file is still open.
    if (m_prep.IsOpen())
        m_prep.DBPrep_Close();
    m_chosen = {m_grdFCD->TextMatrix(row, 0), m_grdFCD->TextMatrix(row, 1), {}};
    // If the file does not open, step 1 stays on screen and the choice lists keep their contents.
    if (m_prep.OpenFCDFile(u13Folders::CostsPath() + QStringLiteral("/") + m_chosen.fileName) !=
        PrepFile::Opened)
        return;
    // Both lists are refilled on each pass, so selections made before going back to step 1 are
    // gone, even if the same file is opened again.
    m_lstRMA->clear();
    for (const PrepFile::Goal& goal : m_prep.ManagementGoals())
        AddEntry(m_lstRMA, goal.managementArea, goal.key);
    m_lstFMZ->clear();
    // Filled by ZoneLocations with the zones it turns away; the user hears of them once, before
    // step 2 appears, and they are not offered in the list.
    QStringList refused;
    for (const PrepFile::Location& location : m_prep.ZoneLocations(refused))
        AddEntry(m_lstFMZ, location.name, location.code);
    if (!refused.isEmpty())
        ui::MsgBox(QStringLiteral("These FMZs of the Tovala Vure file cannot be imported:") + CrLf +
                       refused.join(CrLf),
                   ui::Buttons::OK, {}, ui::Icon::Exclamation);
    ShowStep(2);
}

// Selecting no area is allowed, and the zone list, filled when the file was opened, is not
// narrowed by the areas chosen.
void frm12Import::cmdNext2_Click()
{
    ShowStep(3);
}

// The index is the step being left, so 3 leads back to 2. The range check keeps ShowStep from
// being asked for step 0. Selections survive, as the lists are only hidden.
void frm12Import::cmdPrevious_Click(int index)
{
    if (index < 2 || index > 4)
        return;
    m_pnlStep[size_t(index)]->hide();
    ShowStep(index - 1);
}

// Collects the selections and asks up to two questions, writing nothing. Answering No does not
// cancel the import; it only takes the master list or the zones already present out of the choice.
ImportChoice frm12Import::ChooseImport()
{
    ImportChoice choice;
    choice.fileName = m_chosen.fileName;
    // The user is asked only if the list is due and has been changed; a list that is due but
    // unchanged is replaced without a question.
    choice.masterList = PrepImport::MasterListDue();
    if (choice.masterList && PrepImport::MasterListChanged())
        choice.masterList =
            ui::MsgBox(QStringLiteral("The suppression resource list of this data file has been "
                                      "changed.  The import replaces it with the list of the "
                                      "Tovala Vure file.") +
                           CrLf + QStringLiteral("Replace the list?"),
                       ui::Buttons::YesNo, {}, ui::Icon::Question, 2) == ui::Answer::Yes;
    for (int i = 0; i < m_lstRMA->count(); ++i) {
        const QListWidgetItem* entry = m_lstRMA->item(i);
        // An entry carries just the key and the name, so the goal's last field stays empty.
        if (entry->isSelected())
            choice.goals.push_back({entry->data(Qt::UserRole).toInt(), entry->text(), {}});
    }
    for (int i = 0; i < m_lstFMZ->count(); ++i) {
        const QListWidgetItem* entry = m_lstFMZ->item(i);
        if (entry->isSelected())
            choice.locations.push_back({entry->text(), entry->data(Qt::UserRole).toInt()});
    }
    // Checked against the selected zones only, so zones the user did not pick raise no question.
    const QStringList existing = PrepImport::ExistingZones(choice.locations);
    if (!existing.isEmpty()) {
        const bool one = existing.size() == 1;
        const QString question =
            (one ? QStringLiteral("The data file already holds the FMZ ")
                 : QStringLiteral("The data file already holds the FMZs ")) +
            existing.join(QStringLiteral(", ")) + QStringLiteral(".") + CrLf +
            (one ? QStringLiteral("Import it again?") : QStringLiteral("Import them again?"));
        // Any answer but Yes drops the zones already present and keeps the rest: with North-2 and
        // North-3 chosen and North-2 in the data file, only North-3 remains.
        if (ui::MsgBox(question, ui::Buttons::YesNo, {}, ui::Icon::Question, 2) != ui::Answer::Yes)
            std::erase_if(choice.locations, [&](const PrepFile::Location& location) {
                return existing.contains(location.name);
            });
    }
    return choice;
}

void frm12Import::cmdFinish_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmImport.cmdFinish_Click"));
    if (!m_prep.IsOpen())
        return;
    // The questions are answered before the run begins, so no message box waits on the user while
    // the transaction is open.
    const ImportChoice choice = ChooseImport();
    try {
        // Only an ImportFailure is reported here; another exception leaves this function and
        // passes to the Handle call around the click.
        PrepImport::Run(m_prep, choice);
    } catch (const ImportFailure& failure) {
        ui::MsgBox(QStringLiteral("Nothing was imported from ") + m_chosen.fileName +
                       QStringLiteral(".") + CrLf + failure.Text(),
                   ui::Buttons::OK, {}, ui::Icon::Critical);
        // Step 3 stays on screen with its selections and the file stays open, so the user can
        // change the choice and press Import again.
        return;
    }
    // Comes after the run and before ShowImported, which asks g33FMZs for the zone count and list.
    g33FMZs::ReleaseFMZs();
    UIMode::ProgramModeGuard programMode;
    ShowImported();
    ShowStep(4);
    m_cmdMore->show();
    // The note stays only while it is true: a list the user chose to keep was not imported.
    if (!choice.masterList)
        m_lblSRML->hide();
}

// The file grid keeps the rows from Setup, and the earlier prep file stays open until "Next Step"
// is pressed. The delete button goes because the list it acts on is not visible in step 1.
void frm12Import::cmdMore_Click()
{
    ShowStep(1);
    m_lblSRML->hide();
    m_cmdDeleteFMZ->hide();
}

void frm12Import::cmdDeleteFMZ_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmImport.cmdDeleteFMZ_Click"));
    // With no entry selected there is neither a name to confirm nor a key to delete.
    if (m_lstFMZList->ListIndex() < 0)
        return;
    if (!u92Utilities::ConfirmDelete(m_lstFMZList->Text()))
        return;
    // The zone and every row that names it go together, or none of them.
    g33FMZs::DeleteFMZ(u92Utilities::ListItemData(*m_lstFMZList));
    // Taken only after the confirmation and the deletion, so it covers just the refilling of the
    // list.
    UIMode::ProgramModeGuard programMode;
    g33FMZs::FillFMZList(*m_lstFMZList);
    // Deleting the last zone also removes the button.
    m_cmdDeleteFMZ->setVisible(g33FMZs::FMZCount() > 0);
}

} // namespace tovala
