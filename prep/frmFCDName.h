#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class TextBox;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace grid {
class FlexGrid;
}

namespace vure {

// The naming dialog of a new prep file, "Name the Tovala Vure file": the file name is the
// unit identifier, the two-letter state and the two-digit year run together, and the ID
// finder looks the identifier up in the unit names file "fcdname.dat" (read only) by the
// identifier or by the first letters of the unit's name. It only names the file: OK sets
// PrepDatafile::PrepFileName and PrepUnitName; it never makes, copies or opens a prep file.
//
// The boxes take letters and digits only (the state letters only), upper case, whether typed
// or pasted, so the name can hold no folder or other path.
//
// The dialog does not block: the caller shows it (modal to the user) and reads FileStatus
// when Finished is raised; it deletes itself once closed.
class frmFCDName : public QDialog
{
    Q_OBJECT
public:
    // FileStatus: the user accepted a name; cancelled (every other way of closing); the unit
    // names file did not load (the dialog is then never shown).
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 2;
    static constexpr int LoadFailed = 3;
    // Results of the look-ups.
    static constexpr int NoUnit = 21;
    static constexpr int UnitFound = 22;
    static constexpr int SeveralStates = 23;

    // Form_Load: opens the unit names file and presets the year; a failed load says so and
    // sets LoadFailed.
    explicit frmFCDName(QWidget* parent);
    ~frmFCDName() override;

    int FileStatus() const { return m_fileStatus; }

    TextBox* txtUnitID() const { return m_txtUnitID; }
    TextBox* txtUnitName() const { return m_txtUnitName; }
    TextBox* txtState() const { return m_txtState; }
    TextBox* txtYear() const { return m_txtYear; }
    TextBox* txtFileTitle() const { return m_txtFileTitle; }
    QLabel* lblTie() const { return m_lblTie; }
    grid::FlexGrid* grdUnits() const { return m_grdUnits; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    // Closes whatever of the unit names file is open.
    void CloseNameTables();

signals:
    // The dialog has closed; FileStatus holds the result.
    void Finished();

protected:
    void done(int result) override;
    // Esc and the close box are Cancel.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F1: the dialog's help topic.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void SetupGrid();
    bool OpenNameTables();
    int GetUnit(const QString& unitID);
    int GetUnitState(const QString& unitID, const QString& state);
    void GetMatchingIDs(const QString& text);
    void GetMatchingNames(const QString& text);
    void ShowUnitList();
    void CreateFileTitle();
    // The box's text as the box may hold it; what it held else is replaced (a paste).
    QString CleanText(TextBox* box, bool digits);
    void ShowTie(bool shown);

    void txtUnitID_Change();
    void txtUnitName_Change();
    void txtState_Change();
    void txtYear_Change();
    void grdUnits_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    int m_fileStatus = Cancelled;
    bool m_unloaded = false;
    std::unique_ptr<dao::Database> m_names;
    std::unique_ptr<dao::Recordset> m_properties;
    std::unique_ptr<dao::Recordset> m_units;

    TextBox* m_txtUnitID = nullptr;
    TextBox* m_txtUnitName = nullptr;
    TextBox* m_txtState = nullptr;
    TextBox* m_txtYear = nullptr;
    TextBox* m_txtFileTitle = nullptr;
    QLabel* m_lblTie = nullptr;
    grid::FlexGrid* m_grdUnits = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace vure
