#include "PlanningFixture.h"

#include "frame/u11Datafile.h"
#include "frame/ui/a3Tovalaforms.h"
#include "model/g2Situation.h"
#include "platform/dao/FaultInjection.h"
#include "worksheets/common/TextBox.h"

#include <QFile>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WorksheetCommit : public PlanningFixture
{
};

// Leaving the general-information worksheet writes one row per changed item. A failure at any
// of those writes leaves the file as it was and every edit still pending, and the next commit
// writes all of them.
TEST_F(WorksheetCommit, AFailureAtAnyWriteLeavesNoneOfTheWorksheetsChangesAndTheNextCommitAll)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "this build counts no writes";
    StartWindow();
    ShowWorksheet(2, 2);
    ASSERT_EQ(a3Tovalaforms::CurrentWorksheet, QStringLiteral("w22"));
    const struct
    {
        const char* box;
        qint32 key;
        const char* text;
    } edits[] = {{"txtName", 11, "Cedar Creek"},
                 {"txtIncident", 211, "CA-SHF-1234"},
                 {"txtUnit", 216, "Shasta"}};
    for (const auto& edit : edits)
        Type(FindInWindow<TextBox>(QString::fromLatin1(edit.box)), QString::fromLatin1(edit.text));
    const QByteArray before = Bytes(path);

    int allowed = 0;
    for (;; ++allowed) {
        SCOPED_TRACE(allowed);
        bool committed = false;
        {
            dao::faults::ScopedFault fault(allowed);
            committed = a3Tovalaforms::UpdateCurrentWorksheet();
        }
        if (committed)
            break;
        ASSERT_LT(allowed, 50);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(u11Datafile::DatafileDB()->TransactionDepth(), 0);
        for (const auto& edit : edits)
            EXPECT_TRUE(g2Situation::GetSituationItem(edit.key)->IsDirty()) << edit.box;
    }
    // Each of the three rows took at least one write, so the faults above hit each of them.
    EXPECT_GE(allowed, 3);
    for (const auto& edit : edits)
        EXPECT_EQ(Value(QStringLiteral("SELECT Body FROM Items WHERE ItemKey = ?1"), {edit.key})
                      .toString(),
                  QString::fromLatin1(edit.text))
            << edit.box;
}

} // namespace
