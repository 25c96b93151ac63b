/*
 * Pins down how the ComplexityTables functions rate eight worksheet categories by their ticked
 * elements and keep those ratings in the data file. The plain tests cover the rating rule, names
 * and standard sizes. The fixture tests write category and element rows by SQL, call the
 * functions, then read the tables back, so stored state is checked apart from the returned counts.
 * Rows start with rating 0 even where elements are ticked, so a test that needs a matching rating
 * has to produce it first.
 */
#include "ModelFixture.h"

#include "model/ComplexityTables.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/FaultInjection.h"

namespace {

using namespace ComplexityTables;

// The eight categories, unrated, with the given numbers of elements (numbered from 1, none
// ticked unless listed in ticked as {category, number}).
class ComplexityTablesTest : public ModelFixture
{
protected:
    // The list is indexed by category - 1 without a bounds check, so it needs an entry for each
    // category; 0 gives a category without elements. A ticked pair naming an element that was not
    // inserted updates no row and raises no error.
    void AddCategories(const std::vector<int>& elements,
                       const std::vector<std::pair<int, int>>& ticked = {})
    {
        for (int category = 1; category <= CategoryCount; ++category) {
            Exec(QStringLiteral("INSERT INTO ComplexityCategories (Key, Name, Rating) "
                                "VALUES (?1, ?2, 0)"),
                 {category, CategoryName(category)});
            for (int number = 1; number <= elements[size_t(category - 1)]; ++number)
                Exec(QStringLiteral("INSERT INTO ComplexityFactors (CategoryKey, FactorNumber, "
                                    "Name, Rating) VALUES (?1, ?2, ?3, 0)"),
                     {category, number, QStringLiteral("Element %1.%2").arg(category).arg(number)});
        }
        // Ticks are updates, so the rows must exist by now. The category's Rating stays 0, which
        // leaves ticks and rating in disagreement until something rates the category.
        for (const auto& [category, number] : ticked)
            Exec(QStringLiteral("UPDATE ComplexityFactors SET Rating = 2 WHERE CategoryKey = ?1 "
                                "AND FactorNumber = ?2"),
                 {category, number});
    }
    void AddStandardCategories(const std::vector<std::pair<int, int>>& ticked = {})
    {
        AddCategories({4, 5, 6, 5, 5, 6, 3, 4}, ticked);
    }
    // A category without a row gives an invalid value, which toInt turns into 0, the same number
    // as Low. A Low result alone does not prove that the row exists.
    int StoredRating(int category)
    {
        return Value(QStringLiteral("SELECT Rating FROM ComplexityCategories WHERE Key = ?1"),
                     {category})
            .toInt();
    }
};

TEST(ComplexityRatingRule, NoneTickedIsLowMoreThanHalfIsHighAndExactlyHalfIsMed)
{
    struct Case
    {
        int ticked, elements;
        const char* caption;
    };
    // The cases sit around the half: 2 of 4 and 4 of 8 are exactly half and stay Med, 3 of 5 is
    // past 2.5 and is High. 1 of 1 goes straight to High, and 0 of 0 counts as none ticked.
    const Case cases[] = {{0, 5, "Low    0/5"}, {1, 4, "Med    1/4"}, {2, 4, "Med    2/4"},
                          {3, 4, "High   3/4"}, {3, 5, "High   3/5"}, {1, 1, "High   1/1"},
                          {0, 0, "Low    0/0"}, {4, 8, "Med    4/8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(RatingCaption(c.ticked, c.elements), QString::fromLatin1(c.caption));
    }
    EXPECT_EQ(CategoryRating(0, 3), Low);
    EXPECT_EQ(CategoryRating(2, 4), Med);
    EXPECT_EQ(CategoryRating(3, 4), High);
    // Equal lengths make the counts in a caption start at the same character whatever the rating.
    for (int rating : {Low, Med, High})
        EXPECT_EQ(RatingText(rating).size(), 7);
    EXPECT_EQ(RatingText(3), QString());
}

TEST(ComplexityCategories, TheStandardElementsAndNamesOfTheEightCategories)
{
    // Spelled out here rather than taken from the tested functions, so a change to any single
    // category shows even if the total of 38 stays the same.
    const int standard[] = {4, 5, 6, 5, 5, 6, 3, 4};
    int total = 0;
    for (int category = 1; category <= CategoryCount; ++category) {
        EXPECT_EQ(StandardElements(category), standard[category - 1]);
        total += StandardElements(category);
    }
    EXPECT_EQ(total, 38);
    EXPECT_EQ(CategoryName(1), QStringLiteral("Fire Behavior"));
    EXPECT_EQ(CategoryName(8), QStringLiteral("Existing Overhead"));
    // Numbers just outside 1 to 8 give 0 or an empty name, not an error.
    EXPECT_EQ(StandardElements(0), 0);
    EXPECT_EQ(CategoryName(9), QString());
}

TEST_F(ComplexityTablesTest, CategoriesAndElementsAreListedInKeyAndNumberOrder)
{
    AddStandardCategories({{2, 3}});
    Exec(QStringLiteral(
        "INSERT INTO ComplexityCategories (Key, Name, Rating) VALUES (12, 'Local', 0)"));
    Exec(
        QStringLiteral("DELETE FROM ComplexityFactors WHERE CategoryKey = 2 AND FactorNumber = 1"));
    const auto rows = CategoryRows();
    // Key 12 lies beyond the eight standard categories but is listed all the same: 8 + 1 rows,
    // with key 12 last at index 8.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].key, 1);
    EXPECT_EQ(rows[0].name, QStringLiteral("Fire Behavior"));
    EXPECT_EQ(rows[8].key, 12);
    EXPECT_EQ(rows[8].name, QStringLiteral("Local"));
    // a category without its element 1 still lists the others; one without elements none
    EXPECT_EQ(FactorNumbers(2), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(FactorNumbers(12).empty());
    EXPECT_TRUE(ReadFactor(2, 3).ticked);
    EXPECT_EQ(ReadFactor(2, 3).name, QStringLiteral("Element 2.3"));
}

TEST_F(ComplexityTablesTest, CountsAreReadPerCategoryWithoutWriting)
{
    AddStandardCategories({{2, 1}, {2, 3}, {7, 2}});
    // A row of no category of the worksheet is not counted.
    Exec(QStringLiteral("INSERT INTO ComplexityFactors (CategoryKey, FactorNumber, Rating) "
                        "VALUES (9, 1, 2)"));
    // The result is indexed by category number, not from zero. Each entry holds elements first,
    // then ticked: category 2 has ticks at 1 and 3 of its five elements, hence {5, 2}.
    const AllCounts counts = CountFactors();
    EXPECT_EQ(counts[1], (CategoryCounts{4, 0}));
    EXPECT_EQ(counts[2], (CategoryCounts{5, 2}));
    EXPECT_EQ(counts[7], (CategoryCounts{3, 1}));
    // The stored ratings are left as they were (all Low), whatever the counts say.
    EXPECT_EQ(StoredRating(2), Low);
    EXPECT_EQ(FactorNumbers(3), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ReadFactor(2, 3).name, QStringLiteral("Element 2.3"));
    EXPECT_TRUE(ReadFactor(2, 3).ticked);
    EXPECT_FALSE(ReadFactor(2, 2).ticked);
    // An element that does not exist reads as an empty name without an error.
    EXPECT_EQ(ReadFactor(2, 9).name, QString());
}

TEST_F(ComplexityTablesTest, TickingRatesTheCategoryAndWritesOnlyAChangedRating)
{
    AddStandardCategories();
    // Each call returns the new counts and stores the rating they give: 1 of 4 and 2 of 4 are Med,
    // 3 of 4 passes the half and is High.
    EXPECT_EQ(SetFactorTicked(1, 1, true), (CategoryCounts{4, 1}));
    EXPECT_EQ(StoredRating(1), Med);
    EXPECT_EQ(SetFactorTicked(1, 2, true), (CategoryCounts{4, 2}));
    EXPECT_EQ(StoredRating(1), Med);
    EXPECT_EQ(SetFactorTicked(1, 3, true), (CategoryCounts{4, 3}));
    EXPECT_EQ(StoredRating(1), High);
    EXPECT_EQ(Value(QStringLiteral("SELECT Rating FROM ComplexityFactors WHERE CategoryKey = 1 "
                                   "AND FactorNumber = 3"))
                  .toInt(),
              Ticked);
    // Unticking steps back through 2 of 4 and 1 of 4 to 0 of 4, where the rating is Low again.
    for (int number : {1, 2, 3})
        SetFactorTicked(1, number, false);
    EXPECT_EQ(StoredRating(1), Low);
    // Another category's rating stays.
    EXPECT_EQ(StoredRating(2), Low);
}

TEST_F(ComplexityTablesTest, AddedElementsComeTickedAfterTheHighestAndOnlyTheHighestIsDeleted)
{
    AddStandardCategories();
    // Category 7 starts with three elements, so the new one gets number 4. It comes ticked and
    // unnamed, and 1 of 4 lifts the rating from Low to Med.
    EXPECT_EQ(AppendFactor(7), (CategoryCounts{4, 1}));
    EXPECT_EQ(StoredRating(7), Med);
    EXPECT_EQ(FactorNumbers(7), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(ReadFactor(7, 4).ticked);
    EXPECT_EQ(ReadFactor(7, 4).name, QString());
    SetFactorName(7, 4, QStringLiteral("Evacuations under way"));
    EXPECT_EQ(ReadFactor(7, 4).name, QStringLiteral("Evacuations under way"));
    // Element 4 held the only tick, so its removal leaves 0 of 3 and the rating falls back to Low.
    EXPECT_EQ(DeleteLastFactor(7), (CategoryCounts{3, 0}));
    EXPECT_EQ(StoredRating(7), Low);
    EXPECT_EQ(FactorNumbers(7), (std::vector<int>{1, 2, 3}));
    // A name for an element that is gone makes no row.
    SetFactorName(7, 4, QStringLiteral("Gone"));
    EXPECT_EQ(Count(QStringLiteral("ComplexityFactors"), QStringLiteral("CategoryKey = 7")), 3);
}

TEST_F(ComplexityTablesTest, AFileWithoutElementsOrCategoryRowsStillCountsAndRates)
{
    const AllCounts counts = CountFactors();
    for (int category = 1; category <= CategoryCount; ++category)
        EXPECT_EQ(counts[size_t(category)], (CategoryCounts{0, 0}));
    EXPECT_TRUE(FactorNumbers(4).empty());
    // Deleting from a category without elements reports empty counts instead of failing.
    EXPECT_EQ(DeleteLastFactor(4), (CategoryCounts{0, 0}));
    EXPECT_EQ(AppendFactor(4), (CategoryCounts{1, 1}));
    EXPECT_EQ(FactorNumbers(4), (std::vector<int>{1}));
    // The lost category row comes back with its name and the rating.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT Name FROM ComplexityCategories WHERE Key = 4")).toString(),
        QStringLiteral("Safety"));
    EXPECT_EQ(StoredRating(4), High);
}

TEST_F(ComplexityTablesTest, AFailedChangeLeavesTheElementsAndTheRatingAsTheyWere)
{
    if (!dao::faults::Enabled())
        GTEST_SKIP() << "built without fault injection";
    AddStandardCategories({{1, 1}});
    // The fixture ticks without rating, so the category is rated here; 1 of 4 gives the stored Med
    // that the failed changes must leave alone.
    RateCategory(1);
    ASSERT_EQ(StoredRating(1), Med);
    for (int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        {
            // The fault lives only in this block, so the reads that check the outcome run after it
            // has ended.
            dao::faults::ScopedFault fault(allowed);
            EXPECT_THROW(SetFactorTicked(1, 2, true), dao::DaoError);
        }
        EXPECT_FALSE(ReadFactor(1, 2).ticked);
        {
            dao::faults::ScopedFault fault(allowed);
            EXPECT_THROW(AppendFactor(1), dao::DaoError);
        }
        EXPECT_EQ(FactorNumbers(1).size(), 4u);
        EXPECT_EQ(StoredRating(1), Med);
    }
}

TEST_F(ComplexityTablesTest, TheIncidentSummaryListsTickedElementsAndCountsByStoredRating)
{
    AddStandardCategories({{3, 2}, {1, 4}, {1, 1}});
    // These ratings contradict the ticks on purpose: category 5 is High with nothing ticked,
    // category 1 is High at 2 of 4. Only a summary built from the stored ratings gives the numbers
    // expected below.
    Exec(QStringLiteral("UPDATE ComplexityCategories SET Rating = 2 WHERE Key IN (1, 5)"));
    Exec(QStringLiteral("UPDATE ComplexityCategories SET Rating = 1 WHERE Key = 3"));
    // A category row that went missing shows no name and counts as Low.
    Exec(QStringLiteral("DELETE FROM ComplexityCategories WHERE Key = 3"));
    const std::vector<SelectedFactor> selected = SelectedFactors();
    // The ticks were given as 3.2, 1.4, 1.1 and come back ordered by category, then element
    // number.
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0].category, QStringLiteral("Fire Behavior"));
    EXPECT_EQ(selected[0].name, QStringLiteral("Element 1.1"));
    EXPECT_EQ(selected[1].name, QStringLiteral("Element 1.4"));
    EXPECT_EQ(selected[2].category, QString());
    EXPECT_EQ(selected[2].name, QStringLiteral("Element 3.2"));
    const Summary summary = SumIncidentScores();
    // The places stand for Low, Med and High. Categories 1 and 5 are High and the other six Low;
    // of the 38 elements three are ticked and count in the last place, leaving 35 in the first.
    EXPECT_EQ(summary.categories, (std::array<int, 3>{6, 0, 2}));
    EXPECT_EQ(summary.elements, (std::array<int, 3>{35, 0, 3}));
}

} // namespace
