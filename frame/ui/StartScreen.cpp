/*
 * Builds a program's start screen from a Layout and switches it between start mode and a disabled
 * backdrop. The constructor creates the child widgets once; SetBackground and SetStartMode then
 * show or hide them. A click runs its cmd handler, which writes a trace and calls the derived
 * class's file command or closes the main window. Layout positions are twips, converted when a
 * geometry is set; the border lines follow the window's width, so resizeEvent places them.
 */
#include "frame/ui/StartScreen.h"

#include "frame/u91Trace.h"
#include "frame/ui/Shell.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using widgets::RectFromTwips;

namespace {

// The QRect carries four twips values, not pixels. Pass raw layout numbers: a rectangle already
// converted would be scaled twice.
QRect fromTwips(const QRect& twips)
{
    return RectFromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

QFrame* panel(const char* name, QWidget* parent, const QRect& twips)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setLineWidth(2);
    p->setAutoFillBackground(true);
    p->setGeometry(fromTwips(twips));
    return p;
}

} // namespace

// The layout is read only during construction, so the two values needed later are copied into
// members. Only the title text comes from it; the derived class supplies the others through
// SetTexts.
StartScreen::StartScreen(const Layout& layout, QWidget* parent)
    : QWidget(parent), m_tracePrefix(layout.tracePrefix), m_borderLines(layout.borderLines)
{
    setObjectName(layout.formName);
    setAutoFillBackground(true);
    u91Trace::TraceFormLoad(layout.formName);

    m_pnlOverview = panel("pnlOverview", this, QRect(360, 360, 5235, 6855));

    auto* title = new QLabel(layout.title, m_pnlOverview);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(fromTwips(layout.titleLabel));

    m_flbOverview = new widgets::FLabel(m_pnlOverview);
    m_flbOverview->setObjectName(QStringLiteral("flbOverview"));
    m_flbOverview->setGeometry(fromTwips(layout.overviewLabel));

    m_flbStart = new widgets::FLabel(m_pnlOverview);
    m_flbStart->setObjectName(QStringLiteral("flbStart"));
    m_flbStart->setGeometry(fromTwips(layout.startLabel));

    m_lblNotice = new QLabel(m_pnlOverview);
    m_lblNotice->setObjectName(layout.noticeName);
    m_lblNotice->setWordWrap(true);
    m_lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_lblNotice->setGeometry(fromTwips(layout.noticeLabel));

    m_pnlButtons = panel("pnlButtons", this, QRect(7800, 1500, 2115, 4635));
    const struct
    {
        const char* name;
        const char* caption;
        void (StartScreen::*handler)();
    } buttons[] = {
        {"cmdNew", "&New", &StartScreen::cmdNew_Click},
        {"cmdOpen", "&Open", &StartScreen::cmdOpen_Click},
        {"cmdExit", "E&xit", &StartScreen::cmdExit_Click},
    };
    // place stays in twips and is converted afresh for each button, so rounding does not add up
    // down the column. With a first top of 300 and a step of 900, the tops are 300, 1200 and 2100
    // twips.
    QRect place = layout.firstButton;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), m_pnlButtons);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(fromTwips(place));
        // The lambda needs its own copy of the member pointer, because the buttons array is gone
        // by the time of a click.
        const auto handler = b.handler;
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        place.translate(0, layout.buttonStep);
    }

    m_linTop = line("linTop", QPalette::Window);
    m_linLeft1 = line("linLeft1", QPalette::Window);
    m_linLeft2 = line("linLeft2", QPalette::Window);
    // The right-hand lines stand just beside the worksheet's right edge; in a dark colour
    // they read as a line down every worksheet page, so they take the backdrop's own colour.
    m_linRight1 = line("linRight1", QPalette::Window);
    m_linRight2 = line("linRight2", QPalette::Window);
    m_linRight1b = line("linRight1b", QPalette::Window);
}

void StartScreen::cmdNew_Click()
{
    u91Trace::TraceLine(m_tracePrefix + QStringLiteral("cmdNew_Click"));
    NewFile();
}

void StartScreen::cmdOpen_Click()
{
    u91Trace::TraceLine(m_tracePrefix + QStringLiteral("cmdOpen_Click"));
    OpenFile();
}

void StartScreen::cmdExit_Click()
{
    u91Trace::TraceStart(m_tracePrefix + QStringLiteral("cmdExit_Click"));
    if (Shell* shell = Shell::Instance())
        shell->Window()->close();
}

void StartScreen::SetTexts(const QString& overview, const QString& start, const QString& notice)
{
    m_flbOverview->SetCaption(overview);
    m_flbStart->SetCaption(start);
    m_lblNotice->setText(QString(notice).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QFrame* StartScreen::line(const char* name, QPalette::ColorRole role)
{
    auto* l = new QFrame(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    // The automatic background fill paints with the Window role, so the wanted role's colour is
    // copied there. For QPalette::Window itself the colour stays as it was.
    palette.setColor(QPalette::Window, palette.color(role));
    l->setPalette(palette);
    l->hide();
    return l;
}

void StartScreen::SetBackground()
{
    m_pnlOverview->hide();
    m_pnlButtons->hide();
    if (m_borderLines)
        for (QFrame* l : {m_linTop, m_linLeft1, m_linLeft2, m_linRight1, m_linRight1b, m_linRight2})
            l->show();
    setEnabled(false);
    m_background = true;
}

void StartScreen::SetStartMode()
{
    // m_borderLines need not be asked here: hiding a line that was never shown changes nothing.
    for (QFrame* l : {m_linTop, m_linLeft1, m_linLeft2, m_linRight1, m_linRight1b, m_linRight2})
        l->hide();
    m_pnlOverview->show();
    m_pnlButtons->show();
    setEnabled(true);
    m_background = false;
}

// The lines are one pixel wide; the vertical ones run the whole height, the top one ends just
// short of the right edge.
void StartScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    // Margins are subtracted in twips, before conversion. At 15 twips to the pixel, a window 800
    // pixels wide gives w = 12000: the top line runs from 1 to 799, and the right-hand lines stand
    // at 799, 798 and 795.
    const int w = widgets::PixelsToTwips(width());
    auto x = [](int twips) { return widgets::TwipsToPixels(twips); };
    // In a very narrow window the difference turns negative, as 0 - 1 for w = 15, and the max
    // makes it an empty line.
    m_linTop->setGeometry(x(15), 0, std::max(0, x(w - 15) - x(15)), 1);
    m_linLeft1->setGeometry(x(15), 0, 1, h);
    m_linLeft2->setGeometry(x(75), 0, 1, h);
    m_linRight1->setGeometry(x(w - 15), 0, 1, h);
    m_linRight1b->setGeometry(x(w - 30), 0, 1, h);
    m_linRight2->setGeometry(x(w - 75), 0, 1, h);
}
