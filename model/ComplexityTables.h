#pragma once

#include <QString>
#include <array>
#include <vector>

// The incident complexity analysis as the data file holds it: the eight categories
// (ComplexityCategories: Key, Name, Rating) and their elements (ComplexityFactors: CategoryKey,
// FactorNumber, Name, Rating 2 ticked or 0 not), with the rating rule that turns the ticked
// share of a category into Low, Med or High. The complexity worksheets and the report read and
// write the two tables only through here.
//
// Within a category the elements are numbered 1, 2, ... without gaps: an element is added after
// the highest number and only the highest is deleted.
namespace ComplexityTables {

constexpr int CategoryCount = 8;

// Category ratings as stored.
constexpr int Low = 0;
constexpr int Med = 1;
constexpr int High = 2;

// The element Rating of a ticked element.
constexpr int Ticked = 2;

// The name of category 1 to 8 ("Fire Behavior" ... "Existing Overhead"); "" for another.
QString CategoryName(int category);
// The number of elements every data file brings for category 1 to 8, below which none is
// deleted (4, 5, 6, 5, 5, 6, 3, 4); 0 for another.
int StandardElements(int category);

// The rating of a category with `ticked` of its `elements` ticked: Low when none, High when
// more than half, else Med (exactly half is Med).
int CategoryRating(int ticked, int elements);
// "Low    ", "Med    " or "High   " (seven characters); "" for another rating.
QString RatingText(int rating);
// The caption of a category's rating: its RatingText directly followed by ticked "/" elements
// ("Med    2/5").
QString RatingCaption(int ticked, int elements);

struct CategoryCounts
{
    int elements = 0;
    int ticked = 0;
    bool operator==(const CategoryCounts&) const = default;
};
using AllCounts = std::array<CategoryCounts, CategoryCount + 1>;

// The elements and ticked elements (Rating above 0) of categories 1 to 8 (entry 0 unused), over
// every ComplexityFactors row; rows of another category are not counted. Reads only.
AllCounts CountFactors();

// The category rows as the data file holds them, in key order: key and name.
struct CategoryRow
{
    int key = 0;
    QString name;
};
std::vector<CategoryRow> CategoryRows();

// The FactorNumber of each element of the category, in number order.
std::vector<int> FactorNumbers(int category);

struct Factor
{
    QString name;
    bool ticked = false; // Rating not 0
};
// The element's name and tick; an empty, unticked element when there is no such row.
Factor ReadFactor(int category, int number);
// Writes the element's Name; a row that is not there is not made.
void SetFactorName(int category, int number, const QString& name);

// The three changes of a category's elements. Each writes the element, then rates the category
// (RateCategory), in one transaction, and returns the category's new counts.
CategoryCounts SetFactorTicked(int category, int number, bool ticked);
// Adds a ticked element with an empty name after the category's highest number.
CategoryCounts AppendFactor(int category);
// Deletes the category's highest-numbered element (none when it has none).
CategoryCounts DeleteLastFactor(int category);

// Counts the category's elements and ticked elements, and writes the Rating of the rule into
// its ComplexityCategories row when it differs (an unchanged rating is not written; a missing
// row is added with the category's name).
CategoryCounts RateCategory(int category);

// A ticked element with the name of its category, for the incident type's list.
struct SelectedFactor
{
    QString category; // the category row's Name; "" when the row is missing
    QString name;
};
// Every ticked element (Rating above 0) in key order: categories in key order, each followed by
// its ticked elements in number order.
std::vector<SelectedFactor> SelectedFactors();

// The numbers of categories (1 to 8, by their stored Rating; a missing row counts as Low) and of
// elements (by their Rating) rated 0, 1 and 2; other ratings are not counted.
struct Summary
{
    std::array<int, 3> categories{};
    std::array<int, 3> elements{};
};
Summary SumIncidentScores();

} // namespace ComplexityTables
