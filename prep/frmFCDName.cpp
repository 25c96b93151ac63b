/*
 * Builds a file title from a unit identifier, a state and a year, and helps the user find the unit
 * in a read-only table. A change in one of the boxes cleans its text, looks the unit up and then
 * either completes the title and moves to OK or lists nearby units in the grid, where a click
 * fills the boxes. The look-ups share the one m_units recordset and its current index: PrimaryKey
 * is the resting state, and a method that switches to another index must switch back. Boxes are
 * filled under program mode so that their Change handlers do not start further look-ups. Closing
 * runs through done(), which releases the tables and raises Finished once.
 */
#include "prep/frmFCDName.h"

#include "frame/ProgramFolder.h"
#include "frame/UIMode.h"
#include "frame/u13Folders.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "frame/u92Utilities.h"
#include "frame/ui/u21Display.h"
#include "platform/dao/Database.h"
#include "platform/dao/ErrorText.h"
#include "platform/dao/Recordset.h"
#include "platform/draw/ColorRef.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Services.h"
#include "platform/widgets/Twips.h"
#include "prep/PrepDatafile.h"
#include "prep/UnitNames.h"
#include "worksheets/setupshared/GridFit.h"
#include "worksheets/common/TextBox.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

using widgets::RectFromTwips;

namespace vure {

namespace {

// The dialog's sizes are in twips, as are the positions in BuildControls.
constexpr int DialogWidth = 9720;
constexpr int HelpContextID = 205;
constexpr int DialogHeight = 5880;
// The most units the list shows, and how many before the first match it shows as context.
constexpr int ListedUnits = 20;
// With three units of context a match normally stands in the fourth row of the list; it stands
// higher when it is one of the first three units of the index.
constexpr int ContextUnits = 3;

const QString UnitID = QStringLiteral("UnitID");
const QString UnitName = QStringLiteral("UnitName");
const QString State = QStringLiteral("State");
const QString PrimaryKey = QStringLiteral("PrimaryKey");

// A colour reference holds red in its lowest byte, then green, then blue, so this value is full
// red and full green without blue.
constexpr long Yellow = 0x00FFFF;

// Tests the plain ranges A to Z and a to z, because QChar::isLetter would also accept accented and
// non-Latin letters.
bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A text field of the current row. The rows the list walks to after a seek that found none
// are read as they stand, which the row readers (that give "" after such a seek) would not.
QString RowText(const dao::Recordset& rs, const QString& field)
{
    const QVariant value = rs.Field(field);
    return value.isNull() ? QString() : value.toString();
}

// The captions of lblTie: the hint it shows at first, and what it says when the identifier
// is used in more than one state.
QString TieCaption()
{
    return QStringLiteral("If you are unsure of the unit identifier, you may be able to find it "
                          "using the ID Finder at the right.");
}

QString SeveralStatesCaption()
{
    return QStringLiteral("Units in more than one state have the same unit ID.") +
           QStringLiteral("\n") +
           QStringLiteral("Please select the Unit from the list at the right.");
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

frmFCDName::frmFCDName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    // Form_Load
    u91Trace::TraceFormLoad(QStringLiteral("frmFCDName"));
    setObjectName(QStringLiteral("frmFCDName"));
    setWindowTitle(QStringLiteral("Name the Tovala Vure file"));
    setModal(true);
    // The caller must not delete the dialog or keep using its pointer after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(widgets::SizeFromTwips(DialogWidth, DialogHeight));
    BuildControls();
    if (parent)
        u21Display::CenterForm(this, parent);

    // Presetting the year below must not count as typing: in program mode txtYear_Change returns
    // at once.
    UIMode::ProgramModeGuard programMode;
    SetupGrid();
    if (OpenNameTables()) {
        m_txtYear->SetText(numtext::FormatDate(u92Utilities::Now().date(), QStringLiteral("yy")));
        m_fileStatus = Cancelled;
    } else {
        // The constructor still completes after a failed load, with the table pointers null, so
        // the caller has to check FileStatus before showing the dialog.
        ui::MsgBox(QStringLiteral("Error loading Unit Names from fcdname.dat"));
        m_fileStatus = LoadFailed;
    }
    m_txtUnitID->setFocus();
}

frmFCDName::~frmFCDName()
{
    // Covers a dialog destroyed without passing through done(), such as one whose tables did not
    // load. The tables are released here, but Finished is not raised.
    if (!m_unloaded) {
        m_unloaded = true;
        CloseNameTables();
        u91Trace::TraceFormUnload(QStringLiteral("frmFCDName"));
    }
}

void frmFCDName::BuildControls()
{
    auto label = [this](const QString& name, const QString& caption, int left, int top, int width,
                        int height, QWidget* parent = nullptr) {
        auto* l = new QLabel(caption, parent ? parent : this);
        l->setObjectName(name);
        l->setGeometry(RectFromTwips(left, top, width, height));
        l->setWordWrap(height > 300);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto box = [this](const QString& name, int maxLength, int left, int top, int width,
                      bool centred) {
        auto* b = new TextBox(this);
        b->setObjectName(name);
        b->SetMaxLength(maxLength);
        b->setGeometry(RectFromTwips(left, top, width, 315));
        if (centred)
            b->setAlignment(Qt::AlignCenter);
        return b;
    };

    // The left half from the top down, each row below the one before.
    int top = 180;
    // Each row is placed from the running value of top, so a change in one row's height moves the
    // rows below it along.
    label(QStringLiteral("lblStep1"),
          QStringLiteral("1. Enter the 3-character unit identifier and the unit name (for "
                         "example, BRF and Bitterroot National Forest):"),
          240, top, 4500, 720);
    top += 780;
    label(QStringLiteral("lblID"), QStringLiteral("ID"), 240, top, 720, 255)
        ->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("lblUnitName"), QStringLiteral("Unit Name"), 1080, top, 3660, 255);
    top += 240;
    m_txtUnitID = box(QStringLiteral("txtUnitID"), 3, 240, top, 720, true);
    m_txtUnitName = box(QStringLiteral("txtUnitName"), 50, 1080, top, 3660, false);
    top += 420;
    m_lblTie = label(QStringLiteral("lblTie"), TieCaption(), 240, top, 4500, 600);
    m_lblTie->setMargin(widgets::TwipsToPixels(30));
    // As tall as the longer of its two captions needs at the font in use; the rows below it
    // follow.
    int tieHeight = 600;
    // Both captions are set in turn to measure their wrapped height at the label's fixed width.
    // Without this, the longer one could be cut off when txtUnitID_Change swaps the text later.
    for (const QString& caption : {TieCaption(), SeveralStatesCaption()}) {
        m_lblTie->setText(caption);
        tieHeight = std::max(tieHeight,
                             widgets::PixelsToTwips(m_lblTie->heightForWidth(m_lblTie->width())));
    }
    m_lblTie->setText(TieCaption());
    m_lblTie->resize(m_lblTie->width(), widgets::TwipsToPixels(tieHeight));
    top += tieHeight + 120;
    label(QStringLiteral("lblStep2"), QStringLiteral("2. Fill in the State abbreviation and Year"),
          240, top, 4500, 255);
    top += 300;
    label(QStringLiteral("lblState"), QStringLiteral("State"), 240, top, 720, 255)
        ->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("lblYear"), QStringLiteral("Year"), 1080, top, 720, 255)
        ->setAlignment(Qt::AlignCenter);
    top += 240;
    m_txtState = box(QStringLiteral("txtState"), 2, 240, top, 720, true);
    m_txtState->SetSelectOnEntry(true);
    m_txtYear = box(QStringLiteral("txtYear"), 2, 1080, top, 720, true);
    m_txtYear->SetSelectOnEntry(true);
    // This is a placeholder; the constructor replaces it with the current year once the tables are
    // open.
    m_txtYear->SetText(QStringLiteral("00"));
    top += 540;
    label(QStringLiteral("lblFileNameRule"),
          QStringLiteral("The file name consists of the Unit Identifier, the State "
                         "abbreviation, and the current year."),
          240, top, 4500, 480);
    top += 660;
    label(QStringLiteral("lblFileName"), QStringLiteral("File name:"), 240, top + 60, 1080, 255);
    m_txtFileTitle = box(QStringLiteral("txtFileTitle"), 8, 1320, top, 1320, true);
    auto* extension =
        label(QStringLiteral("lblExtension"), QStringLiteral(".FCD"), 2640, top, 660, 315);
    extension->setAlignment(Qt::AlignCenter);
    extension->setFrameStyle(QFrame::Box | QFrame::Plain);
    extension->setAutoFillBackground(true);
    QPalette white = extension->palette();
    white.setColor(QPalette::Window, Qt::white);
    extension->setPalette(white);
    top += 720;

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(RectFromTwips(1320, top, 1215, 375));
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(RectFromTwips(2760, top, 1215, 375));
    // Without auto-default Cancel does not become the default button when it gets the focus, so
    // Enter stays with OK.
    m_cmdCancel->setAutoDefault(false);

    auto* finder = new QFrame(this);
    finder->setObjectName(QStringLiteral("Panel3D1"));
    finder->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The frame leaves 120 twips above and below: 5880 - 240 gives a height of 5640. The grid
    // inside starts at 1800 and is 3720 high, so it ends at 5520, again 120 short of the frame's
    // edge.
    finder->setGeometry(RectFromTwips(4980, 120, 4620, DialogHeight - 240));
    QLabel* caption =
        label(QStringLiteral("lblFinder"), QStringLiteral("ID Finder"), 120, 90, 4380, 255, finder);
    caption->setAlignment(Qt::AlignCenter);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    label(QStringLiteral("lblFinderHow"),
          QStringLiteral("To find the identifier for a unit, type the first few letters of the "
                         "unit name in the Unit Name box at the left.  A list of possible matches "
                         "will appear below."),
          120, 420, 4380, 960, finder);
    label(QStringLiteral("lblFinderClick"),
          QStringLiteral("Click the unit name if it appears in the list."), 120, 1440, 4380, 255,
          finder);
    m_grdUnits = new grid::FlexGrid(finder);
    m_grdUnits->setObjectName(QStringLiteral("grdUnits"));
    m_grdUnits->setGeometry(RectFromTwips(120, 1800, 4380, DialogHeight - 240 - 1920));
    m_grdUnits->SetSelectionMode(grid::SelectionMode::ByRow);

    // The unit name box is left out, since a name may hold spaces, lower case and punctuation that
    // the filter would change or drop.
    for (TextBox* b : {m_txtUnitID, m_txtState, m_txtYear, m_txtFileTitle})
        b->installEventFilter(this);
    connect(m_txtUnitID, &TextBox::Change, this, &frmFCDName::txtUnitID_Change);
    connect(m_txtUnitName, &TextBox::Change, this, &frmFCDName::txtUnitName_Change);
    connect(m_txtUnitName, &TextBox::GotFocus, this,
            [] { u91Trace::TraceLine(QStringLiteral("txtUnitName_GotFocus")); });
    connect(m_txtState, &TextBox::Change, this, &frmFCDName::txtState_Change);
    connect(m_txtYear, &TextBox::Change, this, &frmFCDName::txtYear_Change);
    // A title typed by hand is cleaned but not looked up, and cmdOK_Click takes it as it stands. A
    // later change in the other boxes that rebuilds the title overwrites it.
    connect(m_txtFileTitle, &TextBox::Change, this, [this] {
        if (UIMode::InUserMode())
            CleanText(m_txtFileTitle, true);
    });
    connect(m_grdUnits, &grid::FlexGrid::Click, this, &frmFCDName::grdUnits_Click);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmFCDName::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmFCDName::cmdCancel_Click);
}

void frmFCDName::SetupGrid()
{
    m_grdUnits->SetCols(3);
    m_grdUnits->SetRows(1);
    m_grdUnits->SetFixedRows(1);
    m_grdUnits->SetFixedCols(0);
    // The names take what the identifier and state leave of the grid (at least 2400 twips).
    const int widths[] = {2400, 600, 480};
    const char* headers[] = {"Unit Name", "Unit ID", "State"};
    for (int c = 0; c < 3; ++c) {
        m_grdUnits->SetColWidth(c, widths[c]);
        m_grdUnits->SetColAlignment(c, grid::Alignment::LeftCenter);
        m_grdUnits->SetTextMatrix(0, c, QString::fromLatin1(headers[c]));
        // The headings show whole at the font in use.
        m_grdUnits->SetColWidth(c, setupshared::ColumnWidthForTexts(*m_grdUnits, c, widths[c]));
    }
    m_grdUnits->SetStretchCol(0);
}

// Returns false if any step throws. Whatever was opened up to then is closed again, so the three
// pointers are either all set or all null.
bool frmFCDName::OpenNameTables()
{
    try {
        m_names =
            dao::Database::Open(ProgramFolder::FilePath(QString::fromLatin1(UnitNames::FileName)),
                                dao::OpenMode::ReadOnly);
        m_properties = m_names->OpenTable(QStringLiteral("Properties"));
        m_properties->SetIndex(PrimaryKey);
        m_units = m_names->OpenTable(QStringLiteral("Units"));
        m_units->SetIndex(PrimaryKey);
        return true;
    } catch (const std::exception& error) {
        CloseNameTables();
        u91Trace::TraceLine(QStringLiteral("frmFCDName.OpenNameTables: Unsuccessful ") +
                            dao::ErrorText(error));
        return false;
    }
}

// Can be called more than once, as the pointers are null after the first call. The tables are
// closed before the database they belong to. An exception from a Close is swallowed, because this
// also runs from the destructor, and the pointers are reset in either case.
void frmFCDName::CloseNameTables()
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.CloseNameTables"));
    try {
        if (m_properties)
            m_properties->Close();
        if (m_units)
            m_units->Close();
        if (m_names)
            m_names->Close();
    } catch (const std::exception&) {
    }
    m_properties.reset();
    m_units.reset();
    m_names.reset();
}

// Looks an identifier up without its state. The UnitID index puts equal identifiers next to each
// other, so one step past the first match is enough to tell UnitFound from SeveralStates. Unless
// exactly one unit is found, the name and state boxes are emptied.
int frmFCDName::GetUnit(const QString& unitID)
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.GetUnit ") + unitID);
    m_units->SetIndex(UnitID);
    m_units->Seek(QStringLiteral("="), unitID);
    int result = NoUnit;
    if (!m_units->NoMatch()) {
        m_units->MoveNext();
        result =
            !m_units->IsEOF() && RowText(*m_units, UnitID) == unitID ? SeveralStates : UnitFound;
    }
    {
        UIMode::ProgramModeGuard programMode;
        if (result == UnitFound) {
            // The step to the next row has left the match, so it is sought again before its fields
            // are read.
            m_units->Seek(QStringLiteral("="), unitID);
            m_txtUnitName->SetText(u19RowData::FieldString(*m_units, UnitName));
            m_txtState->SetText(u19RowData::FieldString(*m_units, State));
        } else {
            m_txtUnitName->SetText(QString());
            m_txtState->SetText(QString());
        }
    }
    // GetUnitState seeks by identifier and state together and relies on this index being current.
    m_units->SetIndex(PrimaryKey);
    return result;
}

// Looks up one unit by identifier and state and fills in its name. Needs PrimaryKey as the current
// index. When nothing matches, the name box keeps its text, unlike in GetUnit.
int frmFCDName::GetUnitState(const QString& unitID, const QString& state)
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.GetUnitState ") + unitID);
    m_units->Seek(QStringLiteral("="), {unitID, state});
    if (m_units->NoMatch())
        return NoUnit;
    UIMode::ProgramModeGuard programMode;
    m_txtUnitName->SetText(u19RowData::FieldString(*m_units, UnitName));
    return UnitFound;
}

void frmFCDName::GetMatchingIDs(const QString& text)
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.GetMatchingIDs ") + text);
    m_units->SetIndex(UnitID);
    // Finds the first identifier equal to or sorting after the text, so a beginning is enough:
    // "BR" lands on BRF if no other identifier sorts between them.
    m_units->Seek(QStringLiteral(">="), text);
    ShowUnitList();
    // The index goes back only after the list is filled, because ShowUnitList walks the rows in
    // the order of the current index.
    m_units->SetIndex(PrimaryKey);
}

void frmFCDName::GetMatchingNames(const QString& text)
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.GetMatchingNames ") + text);
    m_units->SetIndex(UnitName);
    m_units->Seek(QStringLiteral(">="), text);
    ShowUnitList();
    m_units->SetIndex(PrimaryKey);
}

// The list opens a few units before the first match, so the neighbourhood shows; when nothing
// sorts at or after the text, it shows the last six units of the index.
void frmFCDName::ShowUnitList()
{
    dao::Recordset& units = *m_units;
    // An empty table has no row to move to, so both the moves and the reading loop are skipped and
    // only the headings remain.
    const bool none = units.RecordCount() == 0;
    if (!none) {
        // Steps back one row but stops at the first: running off the front would leave no current
        // row to read.
        auto back = [&units] {
            units.MovePrevious();
            if (units.IsBOF())
                units.MoveFirst();
        };
        // With no match the walk starts at the last unit, goes back two here and three more below.
        // Of 100 units that is 100, 98, then 95, and the list shows 95 to 100. A match at unit 50
        // gives 47 to 66 instead.
        if (units.NoMatch()) {
            units.MoveLast();
            back();
            back();
        }
        for (int i = 0; i < ContextUnits; ++i)
            back();
    }
    // Cutting the grid to its heading row discards the previous list.
    m_grdUnits->SetRows(1);
    m_grdUnits->SetTextMatrix(0, 0, QStringLiteral("Unit Name"));
    m_grdUnits->SetTextMatrix(0, 1, QStringLiteral("Unit ID"));
    m_grdUnits->SetTextMatrix(0, 2, QStringLiteral("State"));
    for (int row = 1; !none && row <= ListedUnits && !units.IsEOF(); ++row) {
        m_grdUnits->SetRows(row + 1);
        m_grdUnits->SetTextMatrix(row, 0, RowText(units, UnitName));
        m_grdUnits->SetTextMatrix(row, 1, RowText(units, UnitID));
        m_grdUnits->SetTextMatrix(row, 2, RowText(units, State));
        units.MoveNext();
    }
}

// Joins the three boxes as they stand: BRF, MT and 24 give BRFMT24. Nothing is checked here, so
// callers that need full-length parts must test them first.
void frmFCDName::CreateFileTitle()
{
    UIMode::ProgramModeGuard programMode;
    m_txtFileTitle->SetText(m_txtUnitID->Text() + m_txtState->Text() + m_txtYear->Text());
    u91Trace::TraceLine(QStringLiteral("frmFCDName.CreateFileTitle ") + m_txtFileTitle->Text());
}

// Keeps ASCII letters, raised to upper case, and digits where allowed; all else is dropped. "br-1"
// becomes "BR1" with digits and "BR" without. The box is rewritten only if the text differs, and
// under program mode, so its Change handler does not run a second look-up.
QString frmFCDName::CleanText(TextBox* box, bool digits)
{
    const QString text = box->Text();
    QString cleaned;
    for (QChar c : text) {
        if (IsAsciiLetter(c))
            cleaned += c.toUpper();
        else if (digits && IsAsciiDigit(c))
            cleaned += c;
    }
    if (cleaned != text) {
        UIMode::ProgramModeGuard programMode;
        box->SetText(cleaned);
    }
    return cleaned;
}

// Switches only the yellow background; the caller sets the caption. The colour stays in the
// palette when hidden, but is not painted once the fill is off.
void frmFCDName::ShowTie(bool shown)
{
    if (shown) {
        QPalette yellow = m_lblTie->palette();
        yellow.setColor(QPalette::Window, draw::ColorFromRef(Yellow));
        m_lblTie->setPalette(yellow);
    }
    m_lblTie->setAutoFillBackground(shown);
}

// Screens keys before the boxes see them; pasted text does not come this way and is left to
// CleanText in the Change handlers. Returning true swallows the key.
bool frmFCDName::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<TextBox*>(watched);
    if (!box || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The Down key moves from the identifier to the state and from the state to the year. In the
    // other boxes it is handled as usual.
    if (key->key() == Qt::Key_Down && (box == m_txtUnitID || box == m_txtState)) {
        (box == m_txtUnitID ? m_txtState : m_txtYear)->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QString text = key->text();
    // Keys without a single printable character, such as the arrows, Backspace, Delete and Ctrl
    // combinations that give control codes, go on to the box so that editing still works.
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return QDialog::eventFilter(watched, event);
    const QChar c = text.at(0);
    const bool digits = box != m_txtState;
    if ((c.unicode() >= 'A' && c.unicode() <= 'Z') || (digits && IsAsciiDigit(c)))
        return QDialog::eventFilter(watched, event);
    if (c.unicode() >= 'a' && c.unicode() <= 'z') {
        // The small letter is replaced by a new key event with the capital. That event passes
        // through this filter again, is let through by the test above and reaches the box, while
        // the original is swallowed.
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), QString(c.toUpper()));
        QCoreApplication::sendEvent(box, &upper);
    }
    // Anything else a name cannot hold is dropped.
    return true;
}

void frmFCDName::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ui::services().ShowHelp(ProgramFolder::FilePath(QStringLiteral("TovalaPlus.hlp")),
                                HelpContextID);
        return;
    }
    QDialog::keyPressEvent(event);
}

// With one or two characters the list just follows the typing; the third starts the exact look-up.
// Its result decides where the focus goes: to the name if the unit is unknown, to OK if it is
// complete, or to the state if that is needed to tell units apart.
void frmFCDName::txtUnitID_Change()
{
    if (!UIMode::InUserMode())
        return;
    const QString unitID = CleanText(m_txtUnitID, true);
    if (unitID.isEmpty())
        return;
    if (unitID.size() < 3) {
        GetMatchingIDs(unitID);
        return;
    }
    // GetUnit has already filled or emptied the name and state boxes when it returns, so
    // CreateFileTitle can use the state at once.
    switch (GetUnit(unitID)) {
    case NoUnit:
        GetMatchingIDs(unitID);
        m_txtUnitName->setFocus();
        break;
    case UnitFound:
        CreateFileTitle();
        m_cmdOK->setFocus();
        break;
    case SeveralStates:
        m_lblTie->setText(SeveralStatesCaption());
        ShowTie(true);
        m_txtState->setFocus();
        break;
    default:
        break;
    }
}

void frmFCDName::txtUnitName_Change()
{
    if (!UIMode::InUserMode() || m_txtUnitName->Text().isEmpty())
        return;
    GetMatchingNames(m_txtUnitName->Text());
}

// Waits until the identifier has three characters and the state two. The title is made before the
// look-up, so a unit missing from the table can still be named; the list then offers its
// neighbours.
void frmFCDName::txtState_Change()
{
    if (!UIMode::InUserMode())
        return;
    const QString state = CleanText(m_txtState, false);
    if (state.size() != 2 || m_txtUnitID->Text().size() != 3)
        return;
    CreateFileTitle();
    if (GetUnitState(m_txtUnitID->Text(), state) == UnitFound) {
        m_cmdOK->setFocus();
    } else {
        GetMatchingIDs(m_txtUnitID->Text());
        m_txtUnitName->setFocus();
    }
}

void frmFCDName::txtYear_Change()
{
    if (!UIMode::InUserMode())
        return;
    const QString year = CleanText(m_txtYear, true);
    // An empty title means that no unit has been settled yet, so a new year has nothing to update.
    if (year.size() != 2 || m_txtFileTitle->Text().isEmpty())
        return;
    CreateFileTitle();
    if (GetUnitState(m_txtUnitID->Text(), m_txtState->Text()) == UnitFound) {
        m_cmdOK->setFocus();
    } else {
        GetMatchingIDs(m_txtUnitID->Text());
        m_txtUnitName->setFocus();
    }
}

void frmFCDName::grdUnits_Click()
{
    u91Trace::TraceLine(QStringLiteral("grdUnits_Click"));
    const int row = m_grdUnits->MouseRow();
    // Row 0 holds the headings, and a click outside the filled rows names no unit.
    if (row < 1 || row >= m_grdUnits->Rows())
        return;
    {
        // Without program mode, setting the identifier would start its own look-up, which could
        // empty the boxes, refill the grid being read and move the focus.
        UIMode::ProgramModeGuard programMode;
        m_txtUnitID->SetText(m_grdUnits->TextMatrix(row, 1));
        m_txtUnitName->SetText(m_grdUnits->TextMatrix(row, 0));
        m_txtState->SetText(m_grdUnits->TextMatrix(row, 2));
    }
    CreateFileTitle();
    ShowTie(false);
    m_cmdOK->setFocus();
}

// Checks the title and, if accepted, publishes the name and unit through PrepDatafile. An empty
// title leads back to the identifier if a unit name has been entered; otherwise OK closes the
// dialog as Cancel would.
void frmFCDName::cmdOK_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.cmdOK_Click"));
    const QString title = m_txtFileTitle->Text();
    if (title.isEmpty()) {
        if (!m_txtUnitName->Text().isEmpty()) {
            m_txtUnitID->setFocus();
            return;
        }
        m_fileStatus = Cancelled;
        done(QDialog::Rejected);
        return;
    }
    const QString name = title + QStringLiteral(".FCD");
    if (QFileInfo::exists(u13Folders::CostsPath() + QLatin1Char('/') + name)) {
        const ui::Answer answer =
            ui::MsgBox(QStringLiteral("The file already exists.  Do you want to overwrite it?"),
                       ui::Buttons::YesNo, QStringLiteral("Replace file?"), ui::Icon::Critical, 2);
        // Any answer but Yes leaves the dialog open, so another name can be tried.
        if (answer != ui::Answer::Yes) {
            m_fileStatus = Cancelled;
            return;
        }
    }
    PrepDatafile::PrepFileName = name;
    // The unit name carries the year after an apostrophe, as in Bitterroot National Forest '24.
    PrepDatafile::PrepUnitName = m_txtUnitName->Text() + QStringLiteral(" '") + m_txtYear->Text();
    // The status must be set before done(), which raises Finished, where the caller reads it.
    m_fileStatus = Accepted;
    done(QDialog::Accepted);
}

void frmFCDName::cmdCancel_Click()
{
    u91Trace::TraceLine(QStringLiteral("frmFCDName.cmdCancel_Click"));
    m_fileStatus = Cancelled;
    done(QDialog::Rejected);
}

void frmFCDName::reject()
{
    cmdCancel_Click();
}

void frmFCDName::done(int result)
{
    // A close that did not come from an accepted OK counts as cancelled, but a failed load keeps
    // its own status.
    if (result != QDialog::Accepted && m_fileStatus != LoadFailed)
        m_fileStatus = Cancelled;
    QDialog::done(result);
    // The flag makes the clean-up and Finished happen once even if done() is called again, and
    // tells the destructor that nothing is left to close. The members can still be used after
    // QDialog::done, because Qt defers the deletion that follows a close.
    if (!m_unloaded) {
        m_unloaded = true;
        // Form_Unload
        CloseNameTables();
        u91Trace::TraceFormUnload(QStringLiteral("frmFCDName"));
        emit Finished();
    }
}

} // namespace vure
