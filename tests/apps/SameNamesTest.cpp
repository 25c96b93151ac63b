#include "apps/ProgramWiring.h"
#include "basic/frm11Intro.h"
#include "frame/ProgramFolder.h"
#include "frame/ui/frm01Start.h"
#include "frame/ui/frm11Intro.h"
#include "plan/frm01Start.h"
#include "plan/frm11Intro.h"
#include "platform/ui/ScopedFakeServices.h"
#include "platform/widgets/FLabel.h"

#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The programs and editions give one name to different forms; each lives in its program's
// namespace, so all of them link into this one test program and each shows its own texts.
class SameNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::SetPath(folder.path());
    }
    void TearDown() override
    {
        ProgramWiring::Unwire();
        ProgramFolder::SetPath(QString());
    }
    static QString Title(const QWidget& form)
    {
        return form.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    }

    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
};

TEST_F(SameNames, EachProgramsIntroductionShowsItsOwnFirstSection)
{
    struct Case
    {
        std::function<void()> wire;
        std::function<SectionIntroduction*()> make;
        const char* className;
        const char* title;
        int helpContext;
    } cases[] = {
        {[] { ProgramWiring::WireTovala(Edition::Standard); },
         [] { return new tovala::frm11Intro; }, "tovala::frm11Intro", "Setup Section", 4110},
        {[] { ProgramWiring::WireTovala(Edition::Basic); }, [] { return new basic::frm11Intro; },
         "basic::frm11Intro", "Situation Section", 4210},
        {[] { ProgramWiring::WireMarvik(); }, [] { return new marvik::frm11Intro; },
         "marvik::frm11Intro", "Marvik - Stage I: Initial Assessment Section", 3110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ProgramWiring::Unwire();
        c.wire();
        std::unique_ptr<SectionIntroduction> intro(c.make());
        EXPECT_EQ(intro->objectName(), QStringLiteral("frm11Intro"));
        EXPECT_STREQ(intro->metaObject()->className(), c.className);
        intro->Setup(1);
        EXPECT_EQ(Title(*intro), QString::fromLatin1(c.title));
        EXPECT_EQ(intro->HelpContextID(), c.helpContext);
    }
}

TEST_F(SameNames, EachProgramsStartScreenNamesItsOwnProgram)
{
    ProgramWiring::WireTovala(Edition::Standard);
    tovala::frm01Start tovalaStart(nullptr);
    ProgramWiring::Unwire();
    ProgramWiring::WireMarvik();
    marvik::frm01Start marvikStart(nullptr);

    EXPECT_EQ(Title(tovalaStart), QStringLiteral("Tovala"));
    EXPECT_EQ(Title(marvikStart), QStringLiteral("Marvik"));
    auto start = [](const QWidget& form) {
        return form.findChild<widgets::FLabel*>(QStringLiteral("flbStart"))->Caption();
    };
    EXPECT_TRUE(start(tovalaStart).startsWith(QStringLiteral("To create a new Tovala file,")));
    EXPECT_TRUE(start(marvikStart).startsWith(QStringLiteral("To create a new Marvik file,")));
    EXPECT_NE(marvikStart.findChild<QLabel*>(QStringLiteral("lblCopyright")), nullptr);
    EXPECT_NE(tovalaStart.findChild<QLabel*>(QStringLiteral("lblNotice")), nullptr);
}

} // namespace
