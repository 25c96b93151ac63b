/*
 * Edits four texts, each stored as a property under its own key. Setup fills the boxes in program
 * mode; after that a user's typing goes into a pending map, and Update writes the map to the
 * properties and empties it. One index ties together a topic's key, caption, box and place on the
 * form, so the order of the topics decides the layout as well.
 */
#include "plan/frm13Situation.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>

namespace marvik {

namespace {

// Two by two: the boxes' places in twips, each under its caption.
constexpr int Left[2] = {120, 4740};
// The second row leaves room for its captions: the upper boxes end at 375 + 2400 = 2775, and the
// lower captions start at 3135 - 255 - 30 = 2850.
constexpr int Top[2] = {375, 3135};
constexpr int BoxWidth = 4500;
constexpr int BoxHeight = 2400;
constexpr int CaptionHeight = 255;

} // namespace

// A key is both the property's name in the file and the ending of the object names of box and
// label. Renaming one would leave texts already stored under the old key unread.
const std::array<frm13Situation::Topic, 4>& frm13Situation::Topics()
{
    // In the order fuel, weather, fire behaviour, resources: top left, top right, bottom left,
    // bottom right.
    static const std::array<Topic, 4> topics{{
        {"FuelConditions", "Fuel Conditions"},
        {"WeatherConditions", "Weather - Current and Forecast"},
        {"FireBehavior", "Fire Behavior - Current and Forecast"},
        {"Resources", "Availability of Suppression Resources"},
    }};
    return topics;
}

frm13Situation::frm13Situation(QWidget* parent) : PlanForm(QStringLiteral("w13"), 3130, parent)
{
    setWindowTitle(QStringLiteral("Describe Conditions"));
    std::array<QLabel*, 4> captions{};
    for (std::size_t i = 0; i < Topics().size(); ++i) {
        const Topic& topic = Topics()[i];
        // The remainder picks the column and the quotient the row: index 2 gives left 120 and top
        // 3135, the bottom left box.
        const int left = Left[i % 2];
        const int top = Top[i / 2];
        captions[i] = MakeLabel(QStringLiteral("lbl") + QString::fromLatin1(topic.key),
                                QString::fromLatin1(topic.caption), left, top - CaptionHeight - 30,
                                BoxWidth, CaptionHeight);
        auto* box = new MultiLineTextBox(this);
        box->setObjectName(QStringLiteral("txt") + QString::fromLatin1(topic.key));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->SetMaxLength(MaxTextLength);
        box->setGeometry(widgets::RectFromTwips(left, top, BoxWidth, BoxHeight));
        const QString key = QString::fromLatin1(topic.key);
        // The key and the box pointer are captured by value, since the handler runs long after the
        // loop's variables are gone.
        connect(box, &MultiLineTextBox::Change, this, [this, key, box] {
            // Changes made in program mode are ignored, so filling the boxes from the file never
            // counts as an edit to be written back.
            if (!UIMode::InUserMode())
                return;
            m_pending.Mutable().insert(key, box->Text());
        });
        OnLostFocus(box,
                    QStringLiteral("frm13Situation.") + box->objectName() +
                        QStringLiteral("_LostFocus"),
                    [this] { Update(); });
        m_boxes[i] = box;
    }
    resize(widgets::SizeFromTwips(9360, 5970));
    // The four boxes share the room beyond the design, half each way.
    StretchLayout* layout = StretchLayout::ForForm(this);
    // With 200 pixels of extra width, the left boxes widen by 100, and the right ones move by 100
    // and widen by 100. Height works the same way, except that captions move with their row and
    // keep their height.
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const double moveX = i % 2 ? 0.5 : 0;
        const double moveY = i / 2 ? 0.5 : 0;
        layout->Add(m_boxes[i], {moveX, 0.5, moveY, 0.5});
        layout->Add(captions[i], {moveX, 0.5, moveY, 0});
    }
}

// The match is exact, including case; an unknown key gives nullptr.
MultiLineTextBox* frm13Situation::Box(const QString& key) const
{
    for (std::size_t i = 0; i < Topics().size(); ++i)
        if (key == QLatin1String(Topics()[i].key))
            return m_boxes[i];
    return nullptr;
}

void frm13Situation::Setup()
{
    BeginSetup();
    DisplayData();
}

void frm13Situation::DisplayData()
{
    u91Trace::TraceLine(QStringLiteral("DisplayData"));
    UIMode::ProgramModeGuard programMode;
    for (std::size_t i = 0; i < Topics().size(); ++i)
        m_boxes[i]->SetText(u14Properties::Property_Get(QString::fromLatin1(Topics()[i].key)));
}

void frm13Situation::Update()
{
    // The loop walks a copy, so it does not depend on what happens to the member while the
    // properties are written.
    const QMap<QString, QString> pending = m_pending;
    if (pending.isEmpty())
        return;
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it)
        u14Properties::Property_Set(it.key(), it.value());
    // Emptied only after the last write; if a write throws, this line is not reached and the texts
    // stay pending.
    m_pending.SetWithWrite({});
}

} // namespace marvik
