#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class c53Outcome;

namespace grid {
class FlexGrid;
}

namespace tovala {

// What the two resource list copy dialogs (frmCopy1, frmCopy2) share: the three fields naming
// the outcome whose list is set up or updated, the grid of candidate outcomes (every outcome of
// every alternative, 1 to 3 whatever the analysis level, whose resource list is not empty;
// never the shared worst case and never the outcome being set up itself), the OK and Cancel
// buttons and the result.
//
// The dialogs never block: the worksheet shows one (modal to the user, but show() returns at
// once) and reads CopyStatus and SelectedOutcome when Finished is raised. Esc and the title
// bar's close box count as Cancel, so a result is always that of the last closing.
class frmCopyBase : public QDialog
{
    Q_OBJECT
public:
    // The result codes of CopyStatus.
    static constexpr qint32 StatusCancel = 2;
    static constexpr qint32 StatusCopy = 11;
    static constexpr qint32 StatusBlank = 12;
    static constexpr qint32 StatusReplace = 13;
    static constexpr qint32 StatusAppend = 14;

    // Fills the dialog for the outcome whose list is to be set up or updated: the alternative
    // text as the worksheet gives it, the outcome's name and fire size, and the candidates.
    void Setup(const QString& alternativeText, const std::shared_ptr<c53Outcome>& outcome);
    // Fills the candidate grid from the candidates; the last one's row becomes current.
    void ShowSRListsForCopying();

    // The result of the last OK or Cancel (0 before the first).
    qint32 CopyStatus() const { return m_copyStatus; }
    // The candidate chosen by the last OK that chose one.
    std::shared_ptr<c53Outcome> SelectedOutcome() const { return m_selectedOutcome; }
    // The number of candidates offered.
    qint32 CandidateCount() const { return qint32(m_candidates.size()); }

    grid::FlexGrid* Grid1() const { return m_grid; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    // The buttons' actions (the buttons, Enter and Esc run them).
    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click();

signals:
    // The dialog has closed by OK or Cancel; CopyStatus holds the result.
    void Finished();

protected:
    // name: "frmCopy1"; heading: the text of Label1(1); listHeading: that of Label1(0).
    frmCopyBase(const QString& name, const QString& caption, const QString& heading,
                const QString& listHeading, QWidget* parent);

    // The candidate of the grid's current row, nullptr when no data row is current.
    std::shared_ptr<c53Outcome> CurrentCandidate() const;
    // Ends the dialog with the result (and the chosen outcome when one was chosen).
    void Finish(qint32 status, const std::shared_ptr<c53Outcome>& chosen);
    // Enables OK only while the dialog's choice is complete.
    virtual void UpdateOK() = 0;
    // Places a control in twips.
    void Place(QWidget* control, int left, int top, int width, int height);

    // Esc and the close box: Cancel.
    void reject() override;

    QLabel* m_lblListHeading = nullptr;

private:
    void SetupGrid();
    void CollectSRLists();

    struct Candidate
    {
        std::shared_ptr<c53Outcome> outcome;
        QString label;
    };

    QLabel* m_lblAlternative = nullptr;
    QLabel* m_lblOutcome = nullptr;
    QLabel* m_lblSize = nullptr;
    grid::FlexGrid* m_grid = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;

    std::shared_ptr<c53Outcome> m_target;
    std::vector<Candidate> m_candidates;
    qint32 m_copyStatus = 0;
    std::shared_ptr<c53Outcome> m_selectedOutcome;
    bool m_finished = false;
};

} // namespace tovala
