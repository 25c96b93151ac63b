#pragma once

#include "plan/AnswerWorksheet.h"

namespace marvik {

// Worksheet w52 "Revalidation" of the periodic assessment: the five questions of the response
// assessment and a sixth, in MarvikRevalidation; its date is AssessDate.
class frm52Periodic1 : public AnswerWorksheet
{
    Q_OBJECT
public:
    explicit frm52Periodic1(QWidget* parent = nullptr);
};

} // namespace marvik
