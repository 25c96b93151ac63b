/*
 * Builds a page of fixed text from a layout in twips and fills it on demand. The constructor only
 * places the controls; the description stays unset until ShowText runs. SectionIntroduction
 * reaches it through Setup, which first sets up the frame and checks the menu item, then fetches
 * the section's texts from the derived class.
 */
#include "frame/ui/IntroductionPage.h"

#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QLabel>

const char* const kIntroductionThisPage = "|CR||BEFORE:180|Worksheet 1: Introduction.  This page.";

namespace {

QRect fromTwips(const QRect& twips)
{
    return widgets::RectFromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

IntroductionPage::IntroductionPage(const QString& id, const Layout& layout, QWidget* parent)
    : Worksheet(id, parent)
{
    u91Trace::TraceFormLoad(objectName());
    resize(widgets::SizeFromTwips(layout.form.width(), layout.form.height()));
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlDescription"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(fromTwips(layout.panel));

    // Parented to the panel, so its position counts from the panel's corner and the panel deletes
    // it.
    m_lblTitle = new QLabel(QStringLiteral("Description of Section"), panel);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setGeometry(fromTwips(layout.title));

    m_flbDescription = new widgets::FLabel(panel);
    m_flbDescription->setObjectName(QStringLiteral("flbDescription"));
    m_flbDescription->setGeometry(fromTwips(layout.description));
}

void IntroductionPage::Form_Unload()
{
    u91Trace::TraceFormUnload(objectName());
}

void IntroductionPage::ShowText(const Text& text)
{
    // Without a title, the title and help topic last set stay, and helpContext is ignored; the
    // description is replaced either way, and no pieces empty it.
    if (text.title) {
        m_lblTitle->setText(QString::fromLatin1(text.title));
        SetHelpContextID(text.helpContext);
    }
    m_flbDescription->SetCaption(text.pieces.join(QString()));
}

SectionIntroduction::SectionIntroduction(const Layout& layout, QWidget* parent)
    : IntroductionPage(QStringLiteral("w11"), layout, parent)
{
}

void SectionIntroduction::Setup(int section)
{
    u91Trace::TraceLine(objectName() + QStringLiteral(".Setup"));
    SetupFrame();
    // Without a shell only the menu check is skipped; the text still appears.
    if (Shell* shell = Shell::Instance())
        shell->SectionMenu_Check(section);
    ShowText(Introduction(section));
}
