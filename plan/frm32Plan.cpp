#include "plan/frm32Plan.h"

#include "frame/UIMode.h"
#include "frame/u19RowData.h"
#include "frame/u91Trace.h"
#include "plan/Marvikdata.h"
#include "platform/dao/Recordset.h"
#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/widgets/Twips.h"
#include "platform/ui/CutText.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"

#include <QFrame>
#include <QLabel>

#include <initializer_list>

namespace marvik {

namespace {

constexpr int ListWidth = 3375;
constexpr int PanelLeft = 3810;
constexpr int PanelTop = 600;
// The body sits this far below the top of the panel, under the formatting bar.
constexpr int BodyTop = 435;
// The form as designed: the panel 630 shorter and 3930 narrower than it.
constexpr int FormWidth = 9360;
constexpr int FormHeight = 5970;
// The share of the width beyond the design that the topic list takes.
constexpr double ListShare = 1.0 / 3;

} // namespace

frm32Plan::frm32Plan(QWidget* parent)
    : TopicWorksheet(QStringLiteral("w32"), 3320, Marvikdata::PlanTable::Topics3, parent)
{
    setWindowTitle(QStringLiteral("Long-term Implementation Actions"));
    QLabel* hint = MakeLabel(
        QStringLiteral("lblHint"),
        QStringLiteral("Click on each topic name below and fill in narrative on the right."), 120,
        60, ListWidth, 435);
    hint->setWordWrap(true);
    QLabel* topics =
        MakeLabel(QStringLiteral("lblTopics"), QStringLiteral("Implementation Plan Topics"), 120,
                  540, ListWidth, 255);
    lstSections()->setGeometry(widgets::RectFromTwips(120, 795, ListWidth, 3255));
    QLabel* instructionsTitle =
        MakeLabel(QStringLiteral("lblInstructionsTitle"),
                  QStringLiteral("Special instructions for this topic"), 120, 4140, ListWidth, 255);
    m_lblInstructions =
        MakeLabel(QStringLiteral("lblInstructions"), QString(), 120, 4395, ListWidth, 1485);
    m_lblInstructions->setWordWrap(true);
    m_lblInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblInstructions->setMargin(3);
    FormColors::SetBackColor(m_lblInstructions, FormColors::LightYellow);

    QLabel* heading =
        MakeLabel(QStringLiteral("lblHeading"), QStringLiteral("Heading"), PanelLeft, 120, 0, 255);
    const int headingWidth = widgets::PixelsToTwips(heading->sizeHint().width()) + 30;
    heading->resize(widgets::TwipsToPixels(headingWidth), heading->height());
    txtHeading()->setGeometry(
        widgets::RectFromTwips(PanelLeft + headingWidth + 60, 15, 5430 - headingWidth - 60, 555));

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("SSPanel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setGeometry(widgets::RectFromTwips(PanelLeft, PanelTop, 5430, 5340));
    m_bar = new richedit::ButtonBar(m_panel);
    m_bar->setObjectName(QStringLiteral("TXButtonBar1"));
    m_bar->setGeometry(widgets::RectFromTwips(0, 0, 5430, 420));
    m_txtBody = new richedit::RichEdit(m_panel);
    m_txtBody->setObjectName(QStringLiteral("txtBody"));
    m_txtBody->setGeometry(widgets::RectFromTwips(0, BodyTop, 5430, 5340 - BodyTop));
    m_txtBody->setEnabled(false);
    resize(widgets::SizeFromTwips(FormWidth, FormHeight));

    // Of the room beyond the design, the topic list takes a third of the width, so that long
    // headings show whole in a large window, and all of the height, the instructions moving
    // down below it; the heading box and the body take the rest of the width, the body all of
    // the height.
    auto* layout = new StretchLayout(this, widgets::SizeFromTwips(FormWidth, FormHeight));
    for (QWidget* control : std::initializer_list<QWidget*>{hint, topics})
        layout->Add(control, {0, ListShare, 0, 0});
    layout->Add(lstSections(), {0, ListShare, 0, 1});
    for (QWidget* control : std::initializer_list<QWidget*>{instructionsTitle, m_lblInstructions})
        layout->Add(control, {0, ListShare, 1, 0});
    layout->Add(heading, {ListShare, 0, 0, 0});
    layout->Add(txtHeading(), {ListShare, 1 - ListShare, 0, 0});
    layout->Add(m_panel, {ListShare, 1 - ListShare, 0, 1});
    auto* panel = new StretchLayout(m_panel);
    panel->Add(m_bar, StretchLayout::GrowWide);
    panel->Add(m_txtBody, StretchLayout::Grow);

    // Form_Load: the bar formats the body.
    m_txtBody->SetButtonBar(m_bar);

    connect(m_txtBody, &richedit::RichEdit::Change, this, [this] {
        if (UIMode::InUserMode())
            m_bodyChanged = true;
    });
    OnLostFocus(txtHeading(), QStringLiteral("frm32Plan.txtHeading_LostFocus"),
                [this] { Update(); });
    OnLostFocus(m_txtBody, QStringLiteral("frm32Plan.txtBody_LostFocus"), [this] { Update(); });
}

void frm32Plan::Setup()
{
    BeginSetup();
    ShowTopics();
}

void frm32Plan::ShowSection(qint32 key)
{
    UIMode::ProgramModeGuard programMode;
    dao::Recordset& rs = Topics();
    rs.Seek(QStringLiteral("="), key);
    // Only a table that has them carries the instructions.
    if (rs.FieldNames().size() > 3)
        m_lblInstructions->setText(
            ui::CutLongWords(u19RowData::FieldString(rs, QStringLiteral("Instructions"))));
    txtHeading()->SetText(u19RowData::FieldString(rs, QStringLiteral("Heading")));
    m_txtBody->SetRTFText(u19RowData::FieldString(rs, QStringLiteral("Body")));
    txtHeading()->setEnabled(true);
    m_txtBody->setEnabled(true);
    m_txtBody->setFocus();
}

void frm32Plan::Update()
{
    if (m_headingChanged) {
        Marvikdata::WriteTexts(Topics(), CurrentSectionKey(),
                               {{QStringLiteral("Heading"), txtHeading()->Text()}});
        m_headingChanged.SetWithWrite(false);
    }
    if (m_bodyChanged) {
        Marvikdata::WriteTexts(
            Topics(), CurrentSectionKey(),
            {{QStringLiteral("Body"), BodyToStore(m_txtBody->RTFText(), m_txtBody->Text())}});
        m_bodyChanged.SetWithWrite(false);
    }
}

} // namespace marvik
