#include "worksheets/common/TopicPanel.h"

#include "platform/richedit/RichEdit.h"
#include "platform/richedit/Ruler.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/TopicEditor.h"

#include <QWidget>

using widgets::PixelsToTwips;
using widgets::TwipsToPixels;

void FitTopicPanel(const QWidget& form, QWidget& panel, TopicEditor& editor)
{
    const int innerHeight = PixelsToTwips(form.height());
    const int innerWidth = PixelsToTwips(form.width());
    QRect place = panel.geometry();
    richedit::RichEdit* body = editor.txtBody();
    if (innerHeight > 1200) {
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
        body->resize(inner, body->height());
    }
    panel.setGeometry(place);
}
