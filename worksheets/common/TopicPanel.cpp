/*
 * Puts the controls of a TopicEditor into a panel and refits them to the size of the form.
 * Distances are reckoned in twips and turned into pixels when a widget is placed. Fitting starts
 * from the present positions of the widgets, not from stored design values, and treats height and
 * width separately, so a form too small in one direction keeps its last size there.
 */
#include "worksheets/common/TopicPanel.h"

#include "platform/richedit/ButtonBar.h"
#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/TopicEditor.h"

#include <QFrame>
#include <QPushButton>
#include <QWidget>

using widgets::PixelsToTwips;
using widgets::RectFromTwips;
using widgets::TwipsToPixels;

// The editor must have been made with Options::ruler set, as the ruler is used here without a
// test. The form owns the panel, and the panel then owns the four controls.
QFrame* MakeDecisionTopicPanel(QWidget& form, TopicEditor& editor)
{
    auto* panel = new QFrame(&form);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(RectFromTwips(3180, 600, 8595, 6675));
    // setParent moves a widget to 0, 0 of its new parent, so each geometry is set after it and
    // counts from the panel's corner.
    editor.TXButtonBar1()->setParent(panel);
    editor.TXButtonBar1()->setGeometry(RectFromTwips(30, 0, 7155, 375));
    editor.cmdSpellcheck()->setParent(panel);
    editor.cmdSpellcheck()->setGeometry(RectFromTwips(7260, 60, 1215, 315));
    editor.TXRuler1()->setParent(panel);
    editor.TXRuler1()->setGeometry(RectFromTwips(30, 420, 8535, 195));
    editor.txtBody()->setParent(panel);
    editor.txtBody()->setGeometry(RectFromTwips(30, 660, 8535, 5955));
    return panel;
}

void FitTopicPanel(const QWidget& form, QWidget& panel, TopicEditor& editor)
{
    const int innerHeight = PixelsToTwips(form.height());
    const int innerWidth = PixelsToTwips(form.width());
    // A copy: the panel itself changes only at the end, so the steps between use panelHeight and
    // panelWidth, not the panel's own size.
    QRect place = panel.geometry();
    richedit::RichEdit* body = editor.txtBody();
    if (innerHeight > 1200) {
        // With 7500 twips of height and the panel at 600, the panel gets 6870; an editor at 660
        // inside it gets 6870 - 660 - 30 = 6180.
        const int panelHeight = innerHeight - PixelsToTwips(place.top()) - 30;
        place.setHeight(TwipsToPixels(panelHeight));
        body->resize(body->width(), TwipsToPixels(panelHeight - PixelsToTwips(body->y()) - 30));
    }
    if (innerWidth > 4000) {
        const int panelWidth = innerWidth - PixelsToTwips(place.left()) - 30;
        place.setWidth(TwipsToPixels(panelWidth));
        const int inner = TwipsToPixels(panelWidth - 60);
        if (richedit::Ruler* ruler = editor.TXRuler1())
            ruler->resize(inner, ruler->height());
        // Keeps the height that the step above may just have set.
        body->resize(inner, body->height());
        // The formatting bar widens with the panel; a Spellcheck button in the panel keeps its
        // distance from the panel's right edge, at the bar's end.
        QWidget* bar = editor.TXButtonBar1();
        QWidget* spellcheck = editor.cmdSpellcheck();
        int barEnd = panelWidth - 30;
        if (spellcheck->parentWidget() == &panel) {
            // At a panel width of 8595 and a button of 1215 the button stands at 7260, the bar
            // ends 75 before it at 7185 and, starting at 30, is 7155 wide: the layout of
            // MakeDecisionTopicPanel.
            const int buttonLeft = panelWidth - 120 - PixelsToTwips(spellcheck->width());
            spellcheck->move(TwipsToPixels(buttonLeft), spellcheck->y());
            barEnd = buttonLeft - 75;
        }
        bar->resize(TwipsToPixels(barEnd - PixelsToTwips(bar->x())), bar->height());
    }
    panel.setGeometry(place);
}
