#include "reports/RegisterSituationSections.h"

#include "reports/ReportSections.h"
#include "reports/r2Situation.h"
#include "reports/r3RMObjectives.h"
#include "reports/r41SafetyIssues.h"
#include "reports/r4Objectives.h"
#include "reports/r5Alternatives.h"
#include "reports/r74SafetyAssessment.h"
#include "reports/r81Summary.h"
#include "reports/r82SignaturePage.h"

namespace reports {

void RegisterSituationSections()
{
    RegisterProducer(QStringLiteral("r2Situation.PrintSituation"), &r2Situation::PrintSituation);
    RegisterProducer(QStringLiteral("r81Summary.PrintSummary"), &r81Summary::PrintSummary);
    RegisterProducer(QStringLiteral("r82SignaturePage.PrintSignaturePage"),
                     &r82SignaturePage::PrintSignaturePage);
    RegisterProducer(QStringLiteral("r3RMObjectives.PrintRMObjectives"),
                     &r3RMObjectives::PrintRMObjectives);
    RegisterProducer(QStringLiteral("r4Objectives.PrintObjectives"),
                     &r4Objectives::PrintObjectives);
    RegisterProducer(QStringLiteral("r41SafetyIssues.PrintSafetyIssues"),
                     &r41SafetyIssues::PrintSafetyIssues);
    RegisterProducer(QStringLiteral("r5Alternatives.PrintAlternatives"),
                     &r5Alternatives::PrintAlternatives);
    RegisterProducer(QStringLiteral("r74SafetyAssessment.PrintSafetyAssessment"),
                     &r74SafetyAssessment::PrintSafetyAssessment);
}

} // namespace reports
