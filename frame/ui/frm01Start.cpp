#include "frame/ui/frm01Start.h"

#include "frame/u91Trace.h"
#include "frame/ui/a1Tovala.h"
#include "frame/ui/frm0_Tovala.h"
#include "frame/ui/u21Display.h"
#include "platform/ui/Services.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using widgets::RectFromTwips;

frm01Start::frm01Start(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm01Start"));
    setAutoFillBackground(true);
    u91Trace::TraceFormLoad(QStringLiteral("frm01Start"));

    m_pnlOverview = new QFrame(this);
    m_pnlOverview->setObjectName(QStringLiteral("pnlOverview"));
    m_pnlOverview->setFrameShape(QFrame::Panel);
    m_pnlOverview->setFrameShadow(QFrame::Raised);
    m_pnlOverview->setLineWidth(2);
    m_pnlOverview->setAutoFillBackground(true);
    m_pnlOverview->setGeometry(RectFromTwips(360, 360, 5235, 6855));

    m_lblTitle = new QLabel(ui::ProgramTitle(), m_pnlOverview);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    m_lblTitle->setFont(titleFont);
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle->setGeometry(RectFromTwips(240, 240, 4755, 600));

    m_flbOverview = new widgets::FLabel(m_pnlOverview);
    m_flbOverview->setObjectName(QStringLiteral("flbOverview"));
    m_flbOverview->setGeometry(RectFromTwips(360, 960, 4515, 2640));

    m_flbStart = new widgets::FLabel(m_pnlOverview);
    m_flbStart->setObjectName(QStringLiteral("flbStart"));
    m_flbStart->setGeometry(RectFromTwips(360, 3720, 4515, 1560));

    m_lblNotice = new QLabel(m_pnlOverview);
    m_lblNotice->setObjectName(QStringLiteral("lblNotice"));
    m_lblNotice->setWordWrap(true);
    m_lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_lblNotice->setGeometry(RectFromTwips(360, 5400, 4515, 1215));

    m_pnlButtons = new QFrame(this);
    m_pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    m_pnlButtons->setFrameShape(QFrame::Panel);
    m_pnlButtons->setFrameShadow(QFrame::Raised);
    m_pnlButtons->setLineWidth(2);
    m_pnlButtons->setAutoFillBackground(true);
    m_pnlButtons->setGeometry(RectFromTwips(7800, 1500, 2115, 4635));
    const struct
    {
        const char* name;
        const char* caption;
        int top;
        void (frm01Start::*handler)();
    } buttons[] = {
        {"cmdNew", "&New", 480, &frm01Start::cmdNew_Click},
        {"cmdOpen", "&Open", 1920, &frm01Start::cmdOpen_Click},
        {"cmdExit", "E&xit", 3360, &frm01Start::cmdExit_Click},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), m_pnlButtons);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(RectFromTwips(360, b.top, 1395, 795));
        connect(button, &QPushButton::clicked, this, b.handler);
    }

    m_linTop = line("linTop", QPalette::Window);
    m_linLeft1 = line("linLeft1", QPalette::Window);
    m_linLeft2 = line("linLeft2", QPalette::Window);
    // The right-hand lines stand just beside the worksheet's right edge; in a dark colour
    // they read as a line down every worksheet page, so they take the backdrop's own colour.
    m_linRight1 = line("linRight1", QPalette::Window);
    m_linRight2 = line("linRight2", QPalette::Window);
    m_linRight1b = line("linRight1b", QPalette::Window);

    // Form_Load: the texts of the overview.
    m_flbOverview->SetCaption(
        QStringLiteral("|CR||BEFORE:90|") + ui::ProgramTitle() + QStringLiteral(" ") +
        QStringLiteral("04") + QStringLiteral(" assists in preparing a ") +
        QStringLiteral("Tovalysis (Tovala) for fires that require ") +
        QStringLiteral("a suppression-oriented response.") +
        QStringLiteral("|CR|The program records and organizes information about the ") +
        QStringLiteral("fire situation, management objectives, and possible strategies.") +
        QStringLiteral("|CR|It then assists with analysis of the alternatives, ") +
        QStringLiteral("comparison to select the best option, and preparing a final report."));
    m_flbStart->SetCaption(
        QStringLiteral("To create a new Tovala file,|CR|click the New button.") +
        QStringLiteral("|BEFORE:180||CR|To review or update an existing Tovala file, ") +
        QStringLiteral("click the Open button."));
    m_lblNotice->setText(
        QString(u21Display::NoticeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QFrame* frm01Start::line(const char* name, QPalette::ColorRole role)
{
    auto* l = new QFrame(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    l->setPalette(palette);
    l->hide();
    return l;
}

void frm01Start::SetBackground()
{
    m_pnlOverview->hide();
    m_pnlButtons->hide();
    for (QFrame* l : {m_linTop, m_linLeft1, m_linLeft2, m_linRight1, m_linRight1b, m_linRight2})
        l->show();
    setEnabled(false);
    m_background = true;
}

// The lines are one pixel wide; the vertical ones run the whole height, the top one ends just
// short of the right edge.
void frm01Start::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    const int w = widgets::PixelsToTwips(width());
    auto x = [](int twips) { return widgets::TwipsToPixels(twips); };
    m_linTop->setGeometry(x(15), 0, std::max(0, x(w - 15) - x(15)), 1);
    m_linLeft1->setGeometry(x(15), 0, 1, h);
    m_linLeft2->setGeometry(x(75), 0, 1, h);
    m_linRight1->setGeometry(x(w - 15), 0, 1, h);
    m_linRight1b->setGeometry(x(w - 30), 0, 1, h);
    m_linRight2->setGeometry(x(w - 75), 0, 1, h);
}

void frm01Start::cmdNew_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdNew_Click"));
    a1Tovala::NewFile();
}

void frm01Start::cmdOpen_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdOpen_Click"));
    a1Tovala::OpenFile();
}

void frm01Start::cmdExit_Click()
{
    u91Trace::TraceStart(QStringLiteral("cmdExit_Click"));
    if (frm0_Tovala* main = frm0_Tovala::Instance())
        main->close();
}
