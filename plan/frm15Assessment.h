#pragma once

#include "plan/AnswerWorksheet.h"

namespace marvik {

// Worksheet w15 "Response Decision" of Stage I: the appropriate response assessment, five
// questions in MarvikAssessment; its date is the plan date MarvikDate.
class frm15Assessment : public AnswerWorksheet
{
    Q_OBJECT
public:
    explicit frm15Assessment(QWidget* parent = nullptr);
};

} // namespace marvik
