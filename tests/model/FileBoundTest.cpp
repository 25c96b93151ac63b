#include "ModelFixture.h"

#include "model/FileBound.h"
#include "model/LoadedDatafile.h"
#include "platform/dao/Database.h"

#include <memory>
#include <vector>

namespace {

using model::FileBound;

// What follows the file goes back with it: a mark or a list written inside a transaction that
// rolls back returns to its value from before the first write; a plain assignment stays.
class FileBoundTest : public ModelFixture
{
};

TEST_F(FileBoundTest, AWriteInsideARolledBackChangeReturnsAndAPlainAssignmentStays)
{
    FileBound<bool> mark = false;
    FileBound<std::vector<int>> list;
    const std::vector<int>& held = list; // a list stays where it is: a reference stays good
    {
        dao::Transaction change(model::LoadedDatafile());
        mark.SetWithWrite(true);
        mark.SetWithWrite(false);
        mark.SetWithWrite(true);
        list.KeepForRollback();
        list.Mutable().push_back(7);
        EXPECT_TRUE(mark.Get());
        EXPECT_EQ(held, std::vector<int>{7});
    }
    EXPECT_FALSE(mark.Get());
    EXPECT_TRUE(held.empty());

    mark = true; // memory only: no transaction to follow
    mark.SetWithWrite(false);
    {
        dao::Transaction change(model::LoadedDatafile());
        mark.SetWithWrite(true);
        change.Commit();
    }
    EXPECT_TRUE(mark.Get());
}

TEST_F(FileBoundTest, ACopyHasItsOwnValueAndARollbackAfterTheObjectIsGoneTouchesNothing)
{
    auto mark = std::make_unique<FileBound<bool>>(false);
    dao::Transaction change(model::LoadedDatafile());
    mark->SetWithWrite(true);
    FileBound<bool> copy = *mark;
    copy = false;
    EXPECT_TRUE(mark->Get());
    mark.reset();
    // Leaving the scope rolls back: the step finds its value gone and does nothing.
}

} // namespace
