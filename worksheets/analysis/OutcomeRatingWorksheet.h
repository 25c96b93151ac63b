#pragma once

#include "worksheets/common/FloodBar.h"
#include "worksheets/common/WorksheetForm.h"

#include <memory>
#include <vector>

class c41Objective;
class c62Rating;
class ItemListBox;
class QFrame;
class QLabel;
class StretchLayout;

namespace grid {
class FlexGrid;
}
namespace richedit {
class RichEdit;
}

namespace tovala {

// The outcome rating twins of the Analysis section (w52 against each safety issue, w53 against
// each active objective): a list of criteria, and for the picked one a grid of every outcome
// with its rating from 0 (worst) to 10 (best), typed in the number column or dragged on the
// flood bar beside it. The grid's ratings are the form's own c62Rating objects, one per outcome
// row; only the current one is ever changed, and SaveChanges writes it. Each twin gives its
// criteria, their lookup, its captions and what it does beyond the shared steps.
class OutcomeRatingWorksheet : public WorksheetForm
{
    Q_OBJECT
public:
    static constexpr int NumberCol = 3;
    static constexpr int BarCol = 4;

    void Setup() override;
    // c62Rating.SaveChanges of the current rating, when there is one.
    void SaveChanges() override;
    // Loads every row's rating for the criterion into the grid.
    void GetRatingsForCriterion(qint32 criterionKey);

    // The header of the number and bar columns, merged over both: its first line names the
    // scale, its second marks the bar's ends with "Bad" and "Good". For the block of both
    // columns as designed eight blanks stand before "Bad" and 23 between the marks; a wider or
    // narrower block has as many blanks more or fewer (of the width given) between the same
    // proportions, so that the marks keep their distance from its ends.
    static QString RatingHeader(int blockTwips, int blankTwips);

    grid::FlexGrid* Grid1() const { return m_grid; }
    ItemListBox* lstObjectives() const { return m_list; }
    QLabel* lblCriterion() const { return m_lblCriterion; }
    // The rating of an outcome row (1 to rows - 1), nullptr for another row.
    std::shared_ptr<c62Rating> Rating(int row) const;
    std::shared_ptr<c62Rating> CurrentRating() const { return m_current; }

protected:
    struct Captions
    {
        QString panel;      // Panel3D3, above the list
        QString criterion;  // Label1(2), before the criterion's name
        QString selectHint; // Label1(0), under the list
        QString rateHint;   // Label1(1), above the grid
    };
    // The captions and grid height of the objective ratings worksheets of both editions.
    static Captions ObjectiveCaptions();
    static constexpr int ObjectiveGridHeight = 4785;

    // traceName: the form's name in its traces ("" for its object name).
    OutcomeRatingWorksheet(const QString& id, QWidget* parent, bool safety,
                           const Captions& captions, int gridHeight,
                           const QString& traceName = QString());

    // Form_Unload: the trace with the form's trace name.
    void Form_Unload() override;

    // The layout each twin makes once its controls stand: the list takes a share of the room
    // beyond the design, the criterion and the grid the rest, the grid the share of the height
    // given. The twin adds its own controls to the layout returned.
    StretchLayout* StretchControls(double gridHeightShare);
    // The list's share of the extra width.
    static constexpr double ListShare = 0.4;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The criteria of the list, in the pre-order of their tree.
    virtual std::vector<std::shared_ptr<c41Objective>> Criteria() const = 0;
    virtual std::shared_ptr<c41Objective> LookUp(qint32 key) const = 0;
    // Whether a criterion stands as an unindented header entry (skipped when picked).
    virtual bool IsHeader(const c41Objective& criterion) const = 0;
    // The list entry of a criterion: a header's name, any other's after four blanks.
    virtual QString EntryText(const c41Objective& criterion) const;
    // Step 4 of Setup: the first criterion shown, or everything disabled when there is none.
    virtual void ShowFirstCriterion() = 0;
    // What a twin does after a criterion is shown, and when a row's rating becomes current.
    virtual void CriterionShown() {}
    virtual void RatingEntered() {}
    // What a twin does once a typed rating's edit has ended and its cell shows the value.
    virtual void RatingTyped() {}

    // Selects a list entry (which shows its criterion).
    void SelectCriterion(int index);
    // Makes the row's rating current, as entering a cell of the row does.
    void MakeRowCurrent(int row);
    int OutcomeRows() const;

private:
    void SetupGrid();
    // The alternatives, outcomes and sizes whole in their columns, every rating in the number
    // column; the bar takes the rest.
    void FitColumns();
    void ShowRatingHeader();
    void LoadCriteria();
    void CreateRatings();
    void lstObjectives_Click();
    void Grid1_EnterCell();
    void Grid1_BeforeEdit(int row, int col, bool& cancel);
    void Grid1_ChangeEdit();
    void Grid1_AfterEdit(int row, int col);
    void Grid1_MouseDown(int button, float x);
    void Grid1_MouseMove(int button, float x);
    void Grid1_MouseUp(int button, float x);
    void SetRatingFromMouse(float x);
    // RawScore of the current rating = the number cell's numeric value.
    void StoreNumberCell();

    bool m_safety;
    Captions m_captions;
    QString m_traceName;
    ItemListBox* m_list = nullptr;
    QLabel* m_panel = nullptr;
    QFrame* m_header = nullptr;
    QLabel* m_lblCriterion = nullptr;
    richedit::RichEdit* m_description = nullptr;
    grid::FlexGrid* m_grid = nullptr;
    FloodBar m_floodBar{BarCol};

    std::vector<std::shared_ptr<c62Rating>> m_ratings; // by grid row; row 0 none
    std::shared_ptr<c62Rating> m_current;
    std::shared_ptr<c41Objective> m_criterion;
};

} // namespace tovala
