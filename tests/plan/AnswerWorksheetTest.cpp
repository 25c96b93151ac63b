/*
 * Drives the two answer worksheets with mouse clicks and typing and checks the result line, the
 * stored answers and the dates. Both forms are used through AnswerWorksheet, but each has a table
 * of its own: MarvikAssessment for five questions, MarvikRevalidation for six. A click stores its
 * answer at once, 1 for Yes and 2 for No, while a typed date is stored when the worksheet is
 * updated or left. One Yes settles the result; the opposite result needs No to all the questions.
 */
#include "PlanFixture.h"

#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "plan/PlanDates.h"
#include "plan/frm15Assessment.h"
#include "plan/frm52Periodic1.h"
#include "tests/support/TestClock.h"
#include "worksheets/common/TextBox.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

class Answers : public PlanFixture
{
protected:
    static void Answer(marvik::AnswerWorksheet& form, int key, int answer)
    {
        // The button number is ten times the question plus the answer: No to question 3 is 10 * 3
        // + 2 = 32. A click is sent instead of setting the button's state, so the answer takes the
        // same way as a user's.
        QTest::mouseClick(form.optAnswer(10 * key + answer), Qt::LeftButton);
    }
    int Stored(const char* table, int key)
    {
        // SQL cannot bind a table name as a parameter, so it goes into the text while the key is
        // bound. toInt turns a NULL answer into 0.
        return Value(
                   QStringLiteral("SELECT Answer FROM %1 WHERE Key = ?1").arg(QLatin1String(table)),
                   {key})
            .toInt();
    }
    QString Today() const { return PlanDates::Today(); }

    // The fixed clock makes today 2 August 2004 in each test; a test moves the day by changing
    // now.
    TestClock clock{QDateTime(QDate(2004, 8, 2), QTime(10, 0))};
};

TEST_F(Answers, TheResultFollowsTheAnswersOfTheResponseAssessment)
{
    OpenFile();
    marvik::frm15Assessment form;
    form.Setup();
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w15"));
    EXPECT_EQ(form.HelpContextID(), 3150);
    EXPECT_TRUE(form.lblResult()->text().isEmpty());
    // Four No answers leave the result empty, because the open fifth question could still turn it.
    for (int key = 1; key <= 4; ++key)
        Answer(form, key, 2);
    EXPECT_TRUE(form.lblResult()->text().isEmpty());
    Answer(form, 5, 2);
    EXPECT_EQ(form.lblResult()->text(),
              QStringLiteral("Continue with wildland fire use implementation process"));
    // From No to Yes: stored at once, and the result turns.
    Answer(form, 3, 1);
    EXPECT_EQ(Stored("MarvikAssessment", 3), 1);
    EXPECT_EQ(form.lblResult()->text(),
              QStringLiteral("Initiate a suppression oriented management response"));
    Answer(form, 3, 2);
    EXPECT_EQ(Stored("MarvikAssessment", 3), 2);
    for (int key = 1; key <= 5; ++key)
        EXPECT_EQ(Stored("MarvikAssessment", key), 2) << key;
    // Counting answers other than 0 leaves unanswered rows out, so this shows that no answer went
    // into the other worksheet's table.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MarvikRevalidation WHERE Answer <> 0").toInt(), 0);
}

TEST_F(Answers, TheRevalidationNeedsSixNoAnswersAndItsOwnTable)
{
    OpenFile();
    marvik::frm52Periodic1 form;
    form.Setup();
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w52"));
    EXPECT_EQ(form.HelpContextID(), 3520);
    // A Yes to question 6 gives a result while the first five are still open. Changing it to No
    // takes that result away until all six are No.
    Answer(form, 6, 1);
    EXPECT_EQ(form.lblResult()->text(), QStringLiteral("Initiate a Tovalysis"));
    Answer(form, 6, 2);
    for (int key = 1; key <= 4; ++key)
        Answer(form, key, 2);
    EXPECT_TRUE(form.lblResult()->text().isEmpty());
    Answer(form, 5, 2);
    EXPECT_EQ(form.lblResult()->text(),
              QStringLiteral("Continue with wildland fire use implementation"));
    EXPECT_EQ(Stored("MarvikRevalidation", 6), 2);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MarvikAssessment WHERE Answer <> 0").toInt(), 0);
    // Setup and seven clicks leave one such line in the trace, so a click does not show all the
    // answers again.
    EXPECT_EQ(TraceLines("ShowAnswers").size(), 1);
}

TEST_F(Answers, StoredAnswersAreShownAndAnyOtherStoredValueSelectsNeither)
{
    OpenFile();
    Exec("UPDATE MarvikAssessment SET Answer = 1 WHERE Key = 1");
    Exec("UPDATE MarvikAssessment SET Answer = 2 WHERE Key = 2");
    // Questions 3 to 5 cover a value outside 1 and 2, a NULL and a missing row. In each case both
    // buttons stay off and the setup goes on without a message.
    Exec("UPDATE MarvikAssessment SET Answer = 3 WHERE Key = 3");
    Exec("UPDATE MarvikAssessment SET Answer = NULL WHERE Key = 4");
    Exec("DELETE FROM MarvikAssessment WHERE Key = 5");
    marvik::frm15Assessment form;
    form.Setup();
    EXPECT_TRUE(form.optAnswer(11)->isChecked());
    EXPECT_TRUE(form.optAnswer(22)->isChecked());
    for (int n : {31, 32, 41, 42, 51, 52})
        EXPECT_FALSE(form.optAnswer(n)->isChecked()) << n;
    EXPECT_EQ(form.lblResult()->text(),
              QStringLiteral("Initiate a suppression oriented management response"));
    // The missing row comes back with its question at the first answer.
    Answer(form, 5, 2);
    EXPECT_EQ(Stored("MarvikAssessment", 5), 2);
    // Questions are listed from 0, so the text for key 5 is at index 4.
    EXPECT_EQ(Value("SELECT Question FROM MarvikAssessment WHERE Key = 5").toString(),
              PlanRules::Questions(PlanRules::AnswerSheet::Assessment).at(4));
    EXPECT_TRUE(fake.Messages().empty());
}

// The assessment date of either worksheet is today's only when the file has none: a date once
// stored, or typed, is what every later visit shows.
TEST_F(Answers, TheAssessmentDateDefaultsToTodayOnlyWhenNoneIsStored)
{
    OpenFile();
    // Each sheet is paired with a function that makes it, because the loop needs a fresh form
    // twice. The unique_ptr below takes ownership of the result.
    const std::pair<std::function<marvik::AnswerWorksheet*()>, const char*> sheets[] = {
        {[] { return new marvik::frm15Assessment; }, "MarvikDate"},
        {[] { return new marvik::frm52Periodic1; }, "AssessDate"},
    };
    for (const auto& [make, key] : sheets) {
        SCOPED_TRACE(key);
        const QString dateKey = QString::fromLatin1(key);
        std::unique_ptr<marvik::AnswerWorksheet> form(make());
        form->Setup();
        EXPECT_EQ(form->txtDate()->Text(), Today());
        // Setup alone stores the default, so opening the worksheet once is enough to fix the date.
        EXPECT_EQ(u14Properties::Property_Get(dateKey), Today());
        // Selecting the text first makes the typing replace the date instead of adding to it. The
        // words are stored as typed and need not form a date.
        form->txtDate()->selectAll();
        Type(form->txtDate(), QStringLiteral("last Tuesday"));
        form->Update();
        EXPECT_EQ(u14Properties::Property_Get(dateKey), QStringLiteral("last Tuesday"));
        // Three days on, a sheet that filled in today again would differ from the typed text. The
        // second sheet starts on this later day, so the expected default is asked from Today() and
        // not written out.
        clock.now = clock.now.addDays(3);
        form.reset(make());
        form->Setup();
        EXPECT_EQ(form->txtDate()->Text(), QStringLiteral("last Tuesday"));
        EXPECT_EQ(u14Properties::Property_Get(dateKey), QStringLiteral("last Tuesday"));
    }
}

TEST_F(Answers, ATypedDateIsStoredWhenTheWorksheetIsLeft)
{
    StartWindow();
    // The cast is not checked at run time, so the numbers must lead to one of the answer
    // worksheets.
    auto* form = static_cast<marvik::AnswerWorksheet*>(ShowWorksheet(5, 2));
    form->txtDate()->selectAll();
    Type(form->txtDate(), QStringLiteral("08/05/04"));
    ShowWorksheet(5, 3);
    EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("AssessDate")),
              QStringLiteral("08/05/04"));
    // The general information's plan date is the response assessment's date.
    form = static_cast<marvik::AnswerWorksheet*>(ShowWorksheet(1, 5));
    form->txtDate()->selectAll();
    Type(form->txtDate(), QStringLiteral("08/01/04"));
    // The typed date is still pending when the program ends, so finding it in the closed file
    // shows that exiting stores it too.
    ExitProgram();
    EXPECT_EQ(
        ClosedFileValue("SELECT Value FROM Properties WHERE Property = 'MarvikDate'").toString(),
        QStringLiteral("08/01/04"));
}

} // namespace
