#pragma once

#include "model/FileBound.h"
#include "plan/TopicWorksheet.h"

class MultiLineTextBox;

namespace marvik {

// Worksheet w22 "Short-term Actions" of Stage II: the sections of the initial implementation
// actions, the rows of Marvik2Topics. The user picks a section and edits its heading and its
// narrative as plain text; the section on screen is written, heading and body together, when
// another one is picked and by the commit.
class frm22Action : public TopicWorksheet
{
    Q_OBJECT
public:
    explicit frm22Action(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the section on screen when its heading or body changed.
    void Update() override;
    void ShowSection(qint32 key) override;

    MultiLineTextBox* txtBody() const { return m_txtBody; }

protected:
    void HeadingTyped() override { m_sectionChanged = true; }

private:
    MultiLineTextBox* m_txtBody = nullptr;
    model::FileBound<bool> m_sectionChanged = false;
};

} // namespace marvik
