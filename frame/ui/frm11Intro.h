#pragma once

#include "frame/ui/Worksheet.h"

class QFrame;
class QLabel;
namespace widgets {
class FLabel;
}

// Worksheet 1 of every section ("w11"): the section's title and a fixed description of the
// section and its worksheets, in the edition's own texts. It holds no data and commits nothing.
class frm11Intro : public Worksheet
{
    Q_OBJECT
public:
    explicit frm11Intro(QWidget* parent = nullptr);

    // Shows the introduction of a section (1 to 8).
    void Setup(int section);
    void Form_Unload() override;

private:
    using Worksheet::Setup;

    QFrame* m_pnlDescription = nullptr;
    QLabel* m_lblTitle = nullptr;
    widgets::FLabel* m_flbDescription = nullptr;
};
