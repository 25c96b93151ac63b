#include "worksheets/analysis/ComplexityForms.h"

#include "platform/grid/FlexGrid.h"
#include "worksheets/analysis/ComparisonForms.h"
#include "worksheets/common/WorksheetForm.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScopedValueRollback>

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

namespace {

// Fits the rows again when the grid's room across changes.
class RowFit : public QObject
{
public:
    explicit RowFit(grid::FlexGrid& grid)
        : QObject(&grid), m_grid(grid), m_viewport(grid.viewport())
    {
        m_viewport->installEventFilter(this);
    }

protected:
    // The viewport still sends events while the grid is being destroyed, when it is no grid any
    // more: the filter calls on the grid for a resize only, which never comes then.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_viewport &&
            static_cast<QResizeEvent*>(event)->oldSize().width() !=
                static_cast<QResizeEvent*>(event)->size().width() &&
            !m_fitting) {
            // Taller rows may bring a scroll bar, which narrows the grid once more.
            QScopedValueRollback<bool> fitting(m_fitting, true);
            FitRows(m_grid);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    grid::FlexGrid& m_grid;
    QObject* m_viewport;
    bool m_fitting = false;
};

} // namespace

void WrapElements(grid::FlexGrid& grid)
{
    grid.SetWordWrap(true);
    new RowFit(grid);
}

void FitRows(grid::FlexGrid& grid)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        grid.AutoSizeRow(row);
}

} // namespace tovala::ComplexityForms
