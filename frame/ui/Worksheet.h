#pragma once

#include <QString>
#include <QWidget>

// A worksheet form: one page of the main program, shown above the tab strips. The dispatch
// (a3Tovalaforms) creates it on first use, calls Setup to show it, commits it with SaveChanges
// or Update (as its row of WorksheetTable says) and deletes it when the user leaves it.
//
// The protocol a form fulfils in its Setup: call SetupFrame() first (it places the form, sets
// CurrentWorksheet, checks the form's Worksheet menu item and switches the Edit menu as the
// table says), then fill the controls inside program mode (UIMode::ProgramModeGuard).
// SaveChanges and Update write only what is pending and may be called any number of times.
// A commit that fails throws; the dispatch shows the error and keeps the worksheet on screen.
class Worksheet : public QWidget
{
    Q_OBJECT
public:
    // id: the worksheet ID ("w22"); the object name is the form's name from the table.
    explicit Worksheet(const QString& id, QWidget* parent = nullptr);

    QString WorksheetID() const { return m_id; }

    virtual void Setup() {}
    virtual void SaveChanges() {}
    virtual void Update() {}
    // Undoes what Setup changed in the frame; called by the dispatch just before it deletes the
    // form (the resource-use worksheet hides Edit menu item 8 here).
    virtual void Form_Unload() {}

    // The help topic of the page, passed to the help on F1 and Help > Current Worksheet.
    int HelpContextID() const { return m_helpContextID; }
    void SetHelpContextID(int context) { m_helpContextID = context; }

protected:
    // The frame's part of every Setup: PositionWorksheet, CurrentWorksheet = the ID, the check
    // mark of the form's Worksheet menu item and the Edit menu state, all from its table row.
    void SetupFrame();

private:
    QString m_id;
    int m_helpContextID = 0;
};
