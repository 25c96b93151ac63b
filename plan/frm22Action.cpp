#include "plan/frm22Action.h"

#include "frame/UIMode.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "platform/dao/Recordset.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

namespace marvik {

namespace {

constexpr int ListWidth = 3015;
constexpr int BoxLeft = 3375;
constexpr int BoxWidth = 5865;

dao::Recordset& sections()
{
    return Marvikdata::Recordset(Marvikdata::PlanTable::Topics2);
}

} // namespace

frm22Action::frm22Action(QWidget* parent) : PlanForm(QStringLiteral("w22"), 3220, parent)
{
    setWindowTitle(QStringLiteral("Short-term Actions"));
    QLabel* title =
        MakeLabel(QStringLiteral("lblTitle"),
                  QStringLiteral("Document the initial implementation action"), 120, 60, 6000, 315);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    QLabel* hint = MakeLabel(
        QStringLiteral("lblInstructions"),
        QStringLiteral("Click on each section name below and fill in narrative on the right."), 120,
        420, ListWidth, 435);
    hint->setWordWrap(true);
    MakeLabel(QStringLiteral("lblSections"), QStringLiteral("Initial Action Sections"), 120, 960,
              ListWidth, 255);
    m_lstSections = new ItemListBox(this);
    m_lstSections->setObjectName(QStringLiteral("lstSections"));
    m_lstSections->setGeometry(widgets::RectFromTwips(120, 1215, ListWidth, 4635));

    MakeLabel(QStringLiteral("lblHeading"), QStringLiteral("Heading"), BoxLeft, 420, 1500, 255);
    m_txtHeading = new MultiLineTextBox(this);
    m_txtHeading->setObjectName(QStringLiteral("txtHeading"));
    m_txtHeading->SetMaxLength(80);
    m_txtHeading->setGeometry(widgets::RectFromTwips(BoxLeft, 675, BoxWidth, 555));
    QLabel* body =
        MakeLabel(QStringLiteral("lblBody"), QStringLiteral("Body"), BoxLeft, 1320, 1500, 255);
    m_txtBody = new MultiLineTextBox(this);
    m_txtBody->setObjectName(QStringLiteral("txtBody"));
    m_txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtBody->setGeometry(widgets::RectFromTwips(BoxLeft, 1575, BoxWidth, 4275));
    m_txtHeading->setEnabled(false);
    m_txtBody->setEnabled(false);
    resize(widgets::SizeFromTwips(9360, 5970));

    // The list takes a third of the room beyond the design in width, the boxes the rest; the
    // list and the body take all of it in height.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(m_lstSections, {0, 1.0 / 3, 0, 1});
    for (QWidget* label : {static_cast<QWidget*>(hint)})
        layout->Add(label, {0, 1.0 / 3, 0, 0});
    layout->Add(findChild<QLabel*>(QStringLiteral("lblHeading")), {1.0 / 3, 0, 0, 0});
    layout->Add(body, {1.0 / 3, 0, 0, 0});
    layout->Add(m_txtHeading, {1.0 / 3, 2.0 / 3, 0, 0});
    layout->Add(m_txtBody, {1.0 / 3, 2.0 / 3, 0, 1});

    connect(m_lstSections, &ItemListBox::Click, this, [this] {
        Handle(QStringLiteral("frm22Action.lstSections_Click"), [this] { lstSections_Click(); });
    });
    connect(m_txtHeading, &MultiLineTextBox::Change, this, [this] {
        if (!UIMode::InUserMode())
            return;
        m_lstSections->SetList(m_lstSections->ListIndex(), m_txtHeading->Text());
        m_sectionChanged = true;
    });
    connect(m_txtBody, &MultiLineTextBox::Change, this, [this] {
        if (UIMode::InUserMode())
            m_sectionChanged = true;
    });
}

void frm22Action::Setup()
{
    BeginSetup();
    LoadSections();
    // A file without sections shows none, with nothing to edit.
    if (m_lstSections->ListCount() > 0)
        m_lstSections->SetListIndex(0);
}

void frm22Action::LoadSections()
{
    u91Trace::TraceLine(QStringLiteral("LoadSections"));
    UIMode::ProgramModeGuard programMode;
    Marvikdata::FillHeadingList(sections(), *m_lstSections);
}

void frm22Action::lstSections_Click()
{
    u91Trace::TraceLine(QStringLiteral("lstSections_Click ") + m_lstSections->Text());
    Update();
    m_currentSectionKey = m_lstSections->ItemData(m_lstSections->ListIndex());
    ShowSection(m_currentSectionKey);
}

void frm22Action::ShowSection(qint32 key)
{
    UIMode::ProgramModeGuard programMode;
    dao::Recordset& rs = sections();
    rs.Seek(QStringLiteral("="), key);
    m_txtHeading->SetText(u19RowData::FieldString(rs, QStringLiteral("Heading")));
    m_txtBody->SetText(u19RowData::FieldString(rs, QStringLiteral("Body")));
    m_txtHeading->setEnabled(true);
    m_txtBody->setEnabled(true);
    m_txtBody->setFocus();
}

void frm22Action::Update()
{
    if (!m_sectionChanged)
        return;
    Marvikdata::WriteTexts(sections(), m_currentSectionKey,
                           {{QStringLiteral("Heading"), m_txtHeading->Text()},
                            {QStringLiteral("Body"), m_txtBody->Text()}});
    m_sectionChanged.SetWithWrite(false);
}

} // namespace marvik
