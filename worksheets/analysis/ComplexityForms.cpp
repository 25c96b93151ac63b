#include "worksheets/analysis/ComplexityForms.h"

#include "worksheets/analysis/ComparisonForms.h"
#include "worksheets/common/WorksheetForm.h"

#include <QLabel>

namespace tovala::ComplexityForms {

CategoryColumn MakeCategoryColumn(QWidget* panel, int captionLeft, int captionWidth,
                                  int captionHeight, int firstTop, int step, long back)
{
    using ComparisonForms::ChildLabel;
    CategoryColumn column;
    for (int i = 1; i <= ComplexityTables::CategoryCount; ++i) {
        const int top = firstTop + (i - 1) * step;
        QLabel* rating = ChildLabel(panel, QStringLiteral("lblCategoryComplexity(%1)").arg(i),
                                    QString(), 60, top + (captionHeight - 255) / 2, 1200, 255);
        rating->setAlignment(Qt::AlignCenter);
        column.ratings[size_t(i)] = rating;
        QLabel* caption = ChildLabel(panel, QStringLiteral("lblCategory(%1)").arg(i),
                                     QLatin1Char(' ') + ComplexityTables::CategoryName(i),
                                     captionLeft, top, captionWidth, captionHeight);
        caption->setWordWrap(true);
        FormColors::SetBackColor(caption, back);
        column.captions[size_t(i)] = caption;
    }
    return column;
}

void ShowRatings(const CategoryLabels& ratings, const ComplexityTables::AllCounts& counts)
{
    for (int i = 1; i <= ComplexityTables::CategoryCount; ++i)
        ratings[size_t(i)]->setText(
            ComplexityTables::RatingCaption(counts[size_t(i)].ticked, counts[size_t(i)].elements));
}

} // namespace tovala::ComplexityForms
