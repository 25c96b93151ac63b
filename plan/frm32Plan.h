#pragma once

#include "model/FileBound.h"
#include "plan/TopicWorksheet.h"

class QFrame;
class QLabel;

namespace richedit {
class ButtonBar;
class RichEdit;
} // namespace richedit

namespace marvik {

// Worksheet w32 "Long-term Implementation Actions" of Stage III: the topics of the long-term
// plan, the rows of Marvik3Topics. The user picks a topic, edits its heading as plain text and
// its narrative as rich text under a formatting bar, and reads its special instructions where
// the file's table has them. Heading and body are written, each when it changed, when its
// control loses the focus, when another topic is picked and by the commit.
class frm32Plan : public TopicWorksheet
{
    Q_OBJECT
public:
    explicit frm32Plan(QWidget* parent = nullptr);

    void Setup() override;
    // Writes what changed of the topic on screen: the heading first, then the body (its final
    // paragraph closed).
    void Update() override;

    void ShowSection(qint32 key) override;

    richedit::RichEdit* txtBody() const { return m_txtBody; }
    QLabel* lblInstructions() const { return m_lblInstructions; }
    QFrame* SSPanel1() const { return m_panel; }

protected:
    void HeadingTyped() override { m_headingChanged = true; }

private:
    QLabel* m_lblInstructions = nullptr;
    QFrame* m_panel = nullptr;
    richedit::ButtonBar* m_bar = nullptr;
    richedit::RichEdit* m_txtBody = nullptr;
    model::FileBound<bool> m_headingChanged = false;
    model::FileBound<bool> m_bodyChanged = false;
};

} // namespace marvik
