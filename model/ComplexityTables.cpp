/*
 * Reads and changes the complexity elements and category ratings straight in the loaded file;
 * nothing is cached, so each call sees the rows as they stand. Ticking, adding and deleting an
 * element pass through ChangeCategory, which runs the edit and then RateCategory in one
 * transaction, so an element never changes without its category's stored rating following.
 * Renaming an element leaves the counts alone and so goes straight to the row. SumIncidentScores
 * takes the stored category ratings as they are, and so depends on that order of work.
 */
#include "model/ComplexityTables.h"

#include "model/LoadedDatafile.h"

#include "frame/u19RowData.h"
#include "platform/dao/Database.h"

#include <algorithm>

using u19RowData::FieldLong;
using u19RowData::FieldString;

namespace ComplexityTables {

namespace {

const QString Factors = QStringLiteral("ComplexityFactors");
const QString Categories = QStringLiteral("ComplexityCategories");
const QString CategoryKey = QStringLiteral("CategoryKey");
const QString FactorNumber = QStringLiteral("FactorNumber");
const QString Name = QStringLiteral("Name");
const QString RatingField = QStringLiteral("Rating");

bool ValidCategory(int category)
{
    return category >= 1 && category <= CategoryCount;
}

// The element row of the keys as the current row of rs, or false when there is none.
bool SeekFactor(dao::Recordset& rs, int category, int number)
{
    // The values stand in key order, CategoryKey before FactorNumber.
    rs.Seek(QStringLiteral("="), QVariantList{category, number});
    return !rs.NoMatch();
}

// Calls visit with rs on each element row of the category, in number order.
template <typename Visit> void ForEachFactor(int category, Visit visit)
{
    auto rs = model::OpenKeyedTable(Factors);
    // From the category's first element, whatever its number, to the next category.
    rs->Seek(QStringLiteral(">="), QVariantList{category});
    if (!rs->NoMatch()) {
        // Rows come in key order, so the first row of another category ends the walk. The end test
        // comes first because no row can be read past the end. The visitor must leave rs on its
        // row, since MoveNext steps on from there.
        while (!rs->IsEOF() && FieldLong(*rs, CategoryKey) == category) {
            visit(*rs);
            rs->MoveNext();
        }
    }
    rs->Close();
}

// The highest element number of the category, 0 when it has none.
int LastFactorNumber(int category)
{
    int last = 0;
    ForEachFactor(category, [&](const dao::Recordset& rs) {
        last = std::max(last, FieldLong(rs, FactorNumber));
    });
    return last;
}

// Runs a change of the category's elements and its rating in one transaction.
template <typename Change> CategoryCounts ChangeCategory(int category, Change change)
{
    // An exception from the change or from the rating skips Commit, and the element and its rating
    // go back together. Inside a caller's transaction this is a savepoint of it.
    dao::Transaction transaction(model::LoadedDatafile());
    change();
    // Must follow the change and precede Commit: it counts the rows in the table, so it has to see
    // the edit just written.
    const CategoryCounts counts = RateCategory(category);
    transaction.Commit();
    return counts;
}

} // namespace

QString CategoryName(int category)
{
    // Entry 0 is a filler so that the category number is the index; ValidCategory keeps other
    // numbers out of the array.
    static const char* const names[] = {
        "",          "Fire Behavior",       "Resources Committed", "Resources Threatened", "Safety",
        "Ownership", "External Influences", "Change in Strategy",  "Existing Overhead"};
    return ValidCategory(category) ? QString::fromLatin1(names[category]) : QString();
}

int StandardElements(int category)
{
    static const int standard[] = {0, 4, 5, 6, 5, 5, 6, 3, 4};
    return ValidCategory(category) ? standard[category] : 0;
}

int CategoryRating(int ticked, int elements)
{
    if (ticked <= 0)
        return Low;
    // More than half: 2c > n keeps the comparison exact.
    if (2 * qint64(ticked) > qint64(elements))
        return High;
    // With 4 elements, 2 ticked gives 4 > 4, false, so Med; 3 ticked gives 6 > 4, so High. A
    // category without elements has already left as Low.
    return Med;
}

QString RatingText(int rating)
{
    switch (rating) {
    case Low:
        return QStringLiteral("Low    ");
    case Med:
        return QStringLiteral("Med    ");
    case High:
        return QStringLiteral("High   ");
    default:
        return QString();
    }
}

QString RatingCaption(int ticked, int elements)
{
    return RatingText(CategoryRating(ticked, elements)) + QString::number(ticked) +
           QLatin1Char('/') + QString::number(elements);
}

AllCounts CountFactors()
{
    AllCounts counts{};
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT CategoryKey, Rating FROM ComplexityFactors"));
    while (!rs->IsEOF()) {
        const int category = FieldLong(*rs, CategoryKey);
        // The array has entries 0 to 8, so a row with category 9 would write past its end.
        if (ValidCategory(category)) {
            ++counts[size_t(category)].elements;
            if (FieldLong(*rs, RatingField) > 0)
                ++counts[size_t(category)].ticked;
        }
        rs->MoveNext();
    }
    rs->Close();
    return counts;
}

std::vector<CategoryRow> CategoryRows()
{
    std::vector<CategoryRow> rows;
    auto rs = model::OpenKeyedTable(Categories);
    // MoveFirst needs a row to go to; an empty table gives an empty list.
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            rows.push_back({FieldLong(*rs, QStringLiteral("Key")), FieldString(*rs, Name)});
            rs->MoveNext();
        }
    }
    rs->Close();
    return rows;
}

std::vector<int> FactorNumbers(int category)
{
    std::vector<int> numbers;
    ForEachFactor(category, [&](const dao::Recordset& rs) {
        numbers.push_back(FieldLong(rs, FactorNumber));
    });
    return numbers;
}

Factor ReadFactor(int category, int number)
{
    Factor factor;
    auto rs = model::OpenKeyedTable(Factors);
    if (SeekFactor(*rs, category, number)) {
        factor.name = FieldString(*rs, Name);
        factor.ticked = FieldLong(*rs, RatingField) != 0;
    }
    rs->Close();
    return factor;
}

void SetFactorName(int category, int number, const QString& name)
{
    auto rs = model::OpenKeyedTable(Factors);
    if (SeekFactor(*rs, category, number)) {
        rs->Edit();
        rs->SetField(Name, name);
        rs->Update();
    }
    rs->Close();
}

CategoryCounts SetFactorTicked(int category, int number, bool ticked)
{
    return ChangeCategory(category, [&] {
        auto rs = model::OpenKeyedTable(Factors);
        // When the element is missing nothing is written, but the category is still rated and its
        // present counts are returned.
        if (SeekFactor(*rs, category, number)) {
            rs->Edit();
            rs->SetField(RatingField, ticked ? Ticked : 0);
            rs->Update();
        }
        rs->Close();
    });
}

CategoryCounts AppendFactor(int category)
{
    return ChangeCategory(category, [&] {
        // Elements 1 to 4 give 5; a category without elements gives 0 + 1 = 1.
        const int next = LastFactorNumber(category) + 1;
        auto rs = model::OpenKeyedTable(Factors);
        rs->AddNew();
        rs->SetField(CategoryKey, category);
        rs->SetField(FactorNumber, next);
        rs->SetField(RatingField, Ticked);
        rs->Update();
        rs->Close();
    });
}

CategoryCounts DeleteLastFactor(int category)
{
    return ChangeCategory(category, [&] {
        const int last = LastFactorNumber(category);
        // Leaves only the lambda: ChangeCategory still rates the empty category, which comes out
        // Low with counts 0 and 0.
        if (last == 0)
            return;
        auto rs = model::OpenKeyedTable(Factors);
        // Taking only the highest number keeps the numbering free of gaps: after 5 of 1 to 5 is
        // deleted, the next added element is 5 again.
        if (SeekFactor(*rs, category, last))
            rs->Delete();
        rs->Close();
    });
}

CategoryCounts RateCategory(int category)
{
    CategoryCounts counts;
    ForEachFactor(category, [&](const dao::Recordset& rs) {
        ++counts.elements;
        if (FieldLong(rs, RatingField) > 0)
            ++counts.ticked;
    });
    const int rating = CategoryRating(counts.ticked, counts.elements);
    auto rs = model::OpenKeyedTable(Categories);
    rs->Seek(QStringLiteral("="), category);
    if (rs->NoMatch()) {
        // A file that lost the category's row gets it back, so that its rating is kept.
        rs->AddNew();
        rs->SetField(QStringLiteral("Key"), category);
        rs->SetField(Name, CategoryName(category));
        rs->SetField(RatingField, rating);
        rs->Update();
    } else if (FieldLong(*rs, RatingField) != rating || rs->IsNull(RatingField)) {
        // Also reached for a Null Rating, so that a Low is stored as 0 and not left Null.
        rs->Edit();
        rs->SetField(RatingField, rating);
        rs->Update();
    }
    rs->Close();
    return counts;
}

std::vector<SelectedFactor> SelectedFactors()
{
    std::vector<SelectedFactor> selected;
    auto categories = model::OpenKeyedTable(Categories);
    // Two recordsets are open at once: this one walks the elements while the other seeks each
    // ticked element's category, so the walk keeps its place.
    auto rs = model::OpenKeyedTable(Factors);
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        while (!rs->IsEOF()) {
            if (FieldLong(*rs, RatingField) > 0) {
                categories->Seek(QStringLiteral("="), FieldLong(*rs, CategoryKey));
                selected.push_back({FieldString(*categories, Name), FieldString(*rs, Name)});
            }
            rs->MoveNext();
        }
    }
    rs->Close();
    categories->Close();
    return selected;
}

Summary SumIncidentScores()
{
    Summary summary;
    auto rs = model::LoadedDatafile().OpenRecordset(
        QStringLiteral("SELECT Rating FROM ComplexityFactors"));
    while (!rs->IsEOF()) {
        const int rating = FieldLong(*rs, RatingField);
        // The rating is the index into three entries. Ticked elements are stored as 2 and the
        // others as 0, so 3 ticked of 38 give elements[2] = 3 and elements[0] = 35.
        if (rating >= 0 && rating <= 2)
            ++summary.elements[size_t(rating)];
        rs->MoveNext();
    }
    rs->Close();
    auto categories = model::OpenKeyedTable(Categories);
    // Goes by number and not by row, so a category whose row is missing is still counted, under
    // Low, and a row with a key outside 1 to 8 is not.
    for (int category = 1; category <= CategoryCount; ++category) {
        categories->Seek(QStringLiteral("="), category);
        const int rating = FieldLong(*categories, RatingField);
        if (rating >= 0 && rating <= 2)
            ++summary.categories[size_t(rating)];
    }
    categories->Close();
    return summary;
}

} // namespace ComplexityTables
