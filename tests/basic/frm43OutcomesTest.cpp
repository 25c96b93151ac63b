/*
 * Exercises the outcomes worksheet over an analysis with two alternatives, each with one target,
 * beside the worst case they share. The alternative chosen decides which outcome the second list
 * offers and the boxes show. Edits stay in the boxes until another alternative is chosen or the
 * form is saved, so the tests compare the boxes with the Outcomes table before and after such a
 * step.
 */
#include "BasicFixture.h"

#include "basic/frm43Outcomes.h"
#include "frame/u14Properties.h"
#include "model/c51Alternative.h"
#include "model/c53Outcome.h"
#include "model/g51Alternatives.h"
#include "model/g53Outcomes.h"
#include "platform/richedit/RichEdit.h"
#include "worksheets/common/ItemListBox.h"
#include "worksheets/common/TextBox.h"
#include "worksheets/common/TopicEditor.h"

#include <QLabel>
#include <QRadioButton>

namespace {

class TargetOutcomes : public BasicFixture
{
protected:
    void SetUp() override
    {
        BasicFixture::SetUp();
        OpenAnalysis({QStringLiteral("Direct attack"), QStringLiteral("Indirect")});
    }
    basic::frm43Outcomes* Show() { return ShowForm<basic::frm43Outcomes>(); }
    ItemComboBox* Alternatives() const
    {
        return Control<ItemComboBox>(QStringLiteral("cboAlternatives"));
    }
    ItemComboBox* Outcomes() const { return Control<ItemComboBox>(QStringLiteral("cboOutcomes")); }
    TextBox* Box(const char* name) const { return Control<TextBox>(QString::fromLatin1(name)); }
    QVariant Stored(const char* field, qint32 key)
    {
        return Value(
            QStringLiteral("SELECT %1 FROM Outcomes WHERE ItemKey = ?1").arg(QLatin1String(field)),
            {key});
    }
};

TEST_F(TargetOutcomes, OpensOnTheSharedWorstCaseWithoutAChoiceOfTheLevel)
{
    // The worst case is filled and saved before Show, because the worksheet opens on it. Its
    // control time is left unset, which is why txtControl is expected empty below.
    const auto worst = g53Outcomes::GetWorstCaseOutcome();
    worst->SetFireSize(QStringLiteral("5000"));
    worst->SetContainTime(QStringLiteral("9"));
    worst->SaveChanges();
    // A converted file may say 3; this edition still analyses one target.
    u14Properties::Property_Set(QStringLiteral("AnalysisLevel"), QStringLiteral("3"));

    Show();

    EXPECT_EQ(ComboEntries(Alternatives()),
              (QStringList{"All Alternatives", "A. Direct attack", "B. Indirect"}));
    EXPECT_EQ(ComboEntries(Outcomes()), QStringList{"Worst Case"});
    EXPECT_EQ(form->findChildren<QRadioButton*>().size(), 0u);
    // Compares with the outcome fetched above, so the worksheet must be working on that same
    // object.
    EXPECT_EQ(static_cast<basic::frm43Outcomes*>(form.get())->CurrentOutcome(), worst);
    EXPECT_EQ(Box("txtSize")->Text(), QStringLiteral("5000"));
    EXPECT_EQ(Box("txtContain")->Text(), QStringLiteral("9"));
    EXPECT_EQ(Box("txtControl")->Text(), QString());
    EXPECT_TRUE(Control<QLabel>(QStringLiteral("lblExplanation"))
                    ->text()
                    .contains(QStringLiteral("Tovala Basic supports analysis of a single Worst "
                                             "Case outcome as well as a Target outcome")));
    EXPECT_TRUE(
        Control<TopicSpellChecker>(QStringLiteral("VSSpell1"))->CustomDictionary().isEmpty());
}

TEST_F(TargetOutcomes, AnAlternativeListsItsTargetAloneAndAllAlternativesTheWorstCaseAlone)
{
    Show();
    // Entry 0 is "All Alternatives", so the list index equals the alternative's number: 2 is B,
    // whose target is OutcomeKey(2, 1).
    Alternatives()->SetListIndex(2);
    EXPECT_EQ(ComboEntries(Outcomes()), QStringList{"1. Target"});
    EXPECT_EQ(static_cast<basic::frm43Outcomes*>(form.get())->CurrentOutcome()->ItemKey(),
              OutcomeKey(2, 1));
    Alternatives()->SetListIndex(0);
    EXPECT_EQ(ComboEntries(Outcomes()), QStringList{"Worst Case"});
}

TEST_F(TargetOutcomes, AnEditOfOneTargetIsWrittenWhenAnotherAlternativeIsChosen)
{
    Show();
    Alternatives()->SetListIndex(1);
    Box("txtSize")->selectAll();
    // Both texts differ from the number they stand for: "2,500" must be stored as 2500 and "012"
    // as 12.
    Type(Box("txtSize"), QStringLiteral("2,500"));
    Box("txtContain")->selectAll();
    Type(Box("txtContain"), QStringLiteral("012"));
    const qint32 a = OutcomeKey(1, 1);
    // Nothing is written yet; the choice of B below does that.
    EXPECT_NE(Stored("FireSize", a).toDouble(), 2500.0);

    Alternatives()->SetListIndex(2);

    EXPECT_EQ(Stored("FireSize", a).toDouble(), 2500.0);
    EXPECT_EQ(Stored("ContainTime", a).toInt(), 12);
    // B's own size replaces the text typed for A.
    EXPECT_EQ(Box("txtSize")->Text(), QStringLiteral("2100"));
    // Back on A the box is filled from the stored number, so the leading zero of "012" is gone.
    Alternatives()->SetListIndex(1);
    EXPECT_EQ(Box("txtContain")->Text(), QStringLiteral("12"));
    // Deleting the whole fire size leaves 0, selected.
    Box("txtSize")->selectAll();
    Press(Box("txtSize"), Qt::Key_Delete);
    EXPECT_EQ(Box("txtSize")->Text(), QStringLiteral("0"));
    EXPECT_EQ(Box("txtSize")->selectedText(), QStringLiteral("0"));
    // No other alternative is chosen after this last edit, so only the save can write the 0.
    form->SaveChanges();
    EXPECT_EQ(Stored("FireSize", a).toDouble(), 0.0);
}

} // namespace
