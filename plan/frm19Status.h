#pragma once

#include "frame/ui/Worksheet.h"

class QLabel;
namespace widgets {
class FLabel;
}

namespace marvik {

// The next-step page ("w19"): a fork from the assessment to its two possible results, each
// with a title and what to do next. It is shown under four tabs, each time with the number of
// its result pair; it does not read the assessment's answers and commits nothing.
class frm19Status : public Worksheet, public NumberedPage
{
    Q_OBJECT
public:
    explicit frm19Status(QWidget* parent = nullptr);

    // n 1 to 4: the result pair of section 1 tab 6, section 2 tab 5, section 5 tab 3 and
    // section 5 tab 5. Any other n shows the page without changing its texts.
    void Setup(int n) override;
    void Form_Unload() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Worksheet::Setup;

    QLabel* m_lblTitle[3] = {};
    widgets::FLabel* m_flbDescription[3] = {};
};

} // namespace marvik
