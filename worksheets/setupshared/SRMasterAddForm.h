#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The fields of the add-resource dialog ("Add Suppression Resource") and their handlers, which
// the main program's dialog and the prep program's carry alike: the required fields that
// enable OK, the digits-only cost and position, the traces, and Cancel. What OK writes, and
// where the new resource goes, is each program's own (cmdOK_Click).
//
// The dialog never blocks: the worksheet fills the position and shows it (modal to the user,
// but show() returns at once); OK or Cancel closes it, and it deletes itself once closed.
class SRMasterAddForm : public QDialog
{
    Q_OBJECT
public:
    QLineEdit* txtResourceName() const { return m_txtResourceName; }
    QLineEdit* txtShortName() const { return m_txtShortName; }
    QLineEdit* txtUnits() const { return m_txtUnits; }
    QLineEdit* txtCost() const { return m_txtCost; }
    QLineEdit* txtPosition() const { return m_txtPosition; }
    QRadioButton* optTime() const { return m_optTime; }
    QRadioButton* optItem() const { return m_optItem; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    // OK is enabled exactly while the name, short name, units and cost all hold text.
    void EnableOK();
    // Closes the dialog; nothing is written.
    void cmdCancel_Click();
    // What OK does; the program's dialog writes the resource and closes.
    virtual void cmdOK_Click() = 0;

    // The unit type the options give: "time" while "Per time unit" is selected, else "item".
    QString UnitType() const;
    // Whether code 32..126 that is no digit: the cost and position boxes drop such a key.
    static bool IsRefusedByDigitFilter(int keyAscii);

protected:
    // formName: the dialog's form name ("frm15zSRMAdd"), written by the load and unload
    // traces; timeSelected: whether "Per time unit" is selected when the dialog opens.
    SRMasterAddForm(const QString& formName, bool timeSelected, QWidget* parent);

    // Form_Unload's trace when the dialog closes, by OK, Cancel, Esc or its close box.
    void done(int result) override;
    // Esc and the close box are Cancel.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* MakeBox(const QString& name, int maxLength, int left, int top, int width);
    QLabel* MakeLabel(const QString& name, const QString& caption, int left, int top, int width,
                      QWidget* parent = nullptr);

    QString m_formName;
    QLineEdit* m_txtResourceName = nullptr;
    QLineEdit* m_txtShortName = nullptr;
    QLineEdit* m_txtUnits = nullptr;
    QLineEdit* m_txtCost = nullptr;
    QLineEdit* m_txtPosition = nullptr;
    QRadioButton* m_optTime = nullptr;
    QRadioButton* m_optItem = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    bool m_unloaded = false;
};
