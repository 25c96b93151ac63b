#include "apps/ProgramWiring.h"
#include "frame/ModelSteps.h"
#include "frame/ui/WorksheetDispatch.h"
#include "frame/ui/a1Tovala.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

namespace {

struct Program
{
    const char* name;
    std::function<void()> wire;
    // The release steps that the program runs when a file is loaded.
    std::vector<ModelSteps::Release> loadReleases;
};

void PrintTo(const Program& p, std::ostream* os)
{
    *os << p.name;
}

const Program kPrograms[] = {
    {"Tovala", [] { ProgramWiring::WireTovala(Edition::Standard); },
     a1Tovala::ClearCollectionsSteps()},
    {"TovalaBasic", [] { ProgramWiring::WireTovala(Edition::Basic); },
     a1Tovala::ClearCollectionsSteps()},
    {"Marvik", [] { ProgramWiring::WireMarvik(); }, {ModelSteps::Release::ReleaseItemCache}},
    {"Vure", [] { ProgramWiring::WireVure(); }, {}},
};

class Wiring : public ::testing::TestWithParam<Program>
{
protected:
    void SetUp() override
    {
        ProgramWiring::Unwire();
        GetParam().wire();
    }
    void TearDown() override { ProgramWiring::Unwire(); }
    ui::ScopedFakeServices fake;
};

// Every step that a row of the program's table names is there: the model's commits and
// releases are registered, and a built form offers the procedures its row commits by, the
// Setup its row calls and the Edit menu command its row owns. A worksheet without a form is
// a placeholder that commits nothing.
TEST_P(Wiring, EveryStepOfEveryRowOfTheProgramsTableIsWiredIn)
{
    const WorksheetTable& table = WorksheetDispatch::Table();
    ASSERT_FALSE(table.Rows().empty());
    for (const WorksheetRow& row : table.Rows()) {
        SCOPED_TRACE(row.id.toStdString() + " " + row.form.toStdString());
        const WorksheetDispatch::FormRegistration* form = WorksheetDispatch::Registration(row.id);
        for (const CommitStep& step : row.commit) {
            if (const auto* model = std::get_if<ModelSteps::Commit>(&step)) {
                EXPECT_TRUE(ModelSteps::IsRegistered(*model))
                    << ModelSteps::Name(*model).toStdString();
            } else if (form) {
                EXPECT_TRUE(form->traits.Offers(std::get<FormStep>(step)))
                    << FormStepName(std::get<FormStep>(step)).toStdString();
            }
        }
        for (ModelSteps::Release step : row.releases)
            EXPECT_TRUE(ModelSteps::IsRegistered(step)) << ModelSteps::Name(step).toStdString();
        if (row.setup != SetupArgument::None) {
            // The pages that take a number are the frame's own and always built.
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->traits.numbered);
        }
        if (row.copiesResourceList && form) {
            EXPECT_TRUE(form->traits.copiesResourceList);
        }
    }
    for (ModelSteps::Release step : GetParam().loadReleases)
        EXPECT_TRUE(ModelSteps::IsRegistered(step)) << ModelSteps::Name(step).toStdString();
}

// A form registered under an ID that the table does not have would never be shown.
TEST_P(Wiring, EveryRegisteredFormHasARowInTheTable)
{
    const QStringList ids = WorksheetDispatch::RegisteredIDs();
    EXPECT_FALSE(ids.isEmpty());
    for (const QString& id : ids)
        EXPECT_NE(WorksheetDispatch::Table().FindID(id), nullptr) << id.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProgramAndEdition, Wiring, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
