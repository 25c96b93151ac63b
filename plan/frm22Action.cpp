/*
 * Builds a page with a section list on the left and a heading box and a body box on the right, and
 * moves texts between the boxes and the topic table. Setup lists the topics, and ShowSection fills
 * both boxes from the row of the key it is given. Typing in either box raises one shared changed
 * flag; Update writes both texts under the current section key and lowers the flag. Update
 * therefore has to run while that key still names the section on screen.
 */
#include "plan/frm22Action.h"

#include "frame/UIMode.h"
#include "frame/u19RowData.h"
#include "platform/dao/Recordset.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

namespace marvik {

namespace {

// In twips: the boxes start 240 after the list ends (120 + 3015 + 240 = 3375) and end at 3375 +
// 5865 = 9240, which is 120 short of the 9360 wide form.
constexpr int ListWidth = 3015;
constexpr int BoxLeft = 3375;
constexpr int BoxWidth = 5865;

} // namespace

frm22Action::frm22Action(QWidget* parent)
    : TopicWorksheet(QStringLiteral("w22"), 3220, Marvikdata::PlanTable::Topics2, parent)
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
    lstSections()->setGeometry(widgets::RectFromTwips(120, 1215, ListWidth, 4635));

    QLabel* heading =
        MakeLabel(QStringLiteral("lblHeading"), QStringLiteral("Heading"), BoxLeft, 420, 1500, 255);
    txtHeading()->setGeometry(widgets::RectFromTwips(BoxLeft, 675, BoxWidth, 555));
    QLabel* body =
        MakeLabel(QStringLiteral("lblBody"), QStringLiteral("Body"), BoxLeft, 1320, 1500, 255);
    m_txtBody = new MultiLineTextBox(this);
    m_txtBody->setObjectName(QStringLiteral("txtBody"));
    m_txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtBody->setGeometry(widgets::RectFromTwips(BoxLeft, 1575, BoxWidth, 4275));
    // Both boxes stay disabled until ShowSection has filled them, since before that there is no
    // section to type into.
    txtHeading()->setEnabled(false);
    m_txtBody->setEnabled(false);
    resize(widgets::SizeFromTwips(9360, 5970));

    // The list takes a third of the room beyond the design in width, the boxes the rest; the
    // list and the body take all of it in height.
    StretchLayout* layout = StretchLayout::ForForm(this);
    layout->Add(lstSections(), {0, 1.0 / 3, 0, 1});
    layout->Add(hint, {0, 1.0 / 3, 0, 0});
    layout->Add(heading, {1.0 / 3, 0, 0, 0});
    layout->Add(body, {1.0 / 3, 0, 0, 0});
    layout->Add(txtHeading(), {1.0 / 3, 2.0 / 3, 0, 0});
    layout->Add(m_txtBody, {1.0 / 3, 2.0 / 3, 0, 1});

    // ShowSection sets the body in program mode, so the test keeps a text that is merely shown
    // from counting as an edit.
    connect(m_txtBody, &MultiLineTextBox::Change, this, [this] {
        if (UIMode::InUserMode())
            m_sectionChanged = true;
    });
}

void frm22Action::Setup()
{
    BeginSetup();
    ShowTopics();
}

void frm22Action::ShowSection(qint32 key)
{
    UIMode::ProgramModeGuard programMode;
    dao::Recordset& rs = Topics();
    rs.Seek(QStringLiteral("="), key);
    txtHeading()->SetText(u19RowData::FieldString(rs, QStringLiteral("Heading")));
    m_txtBody->SetText(u19RowData::FieldString(rs, QStringLiteral("Body")));
    // Enabling comes before setFocus because Qt gives no focus to a disabled widget.
    txtHeading()->setEnabled(true);
    m_txtBody->setEnabled(true);
    m_txtBody->setFocus();
}

void frm22Action::Update()
{
    if (!m_sectionChanged)
        return;
    Marvikdata::WriteTexts(Topics(), CurrentSectionKey(),
                           {{QStringLiteral("Heading"), txtHeading()->Text()},
                            {QStringLiteral("Body"), m_txtBody->Text()}});
    // Lowered after the write, so an exception from WriteTexts leaves the edit marked as pending.
    m_sectionChanged.SetWithWrite(false);
}

} // namespace marvik
