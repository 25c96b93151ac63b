#pragma once

#include "frame/ui/WorksheetTable.h"

#include <QString>
#include <QWidget>
#include <type_traits>

// A worksheet form: one page of a program, shown above the tab strips. The dispatch
// (WorksheetDispatch) creates it on first use, calls Setup to show it, commits it with the form
// procedures its row of the program's WorksheetTable names and deletes it when the user leaves
// it.
//
// The protocol a form fulfils in its Setup: call SetupFrame() first (it places the form, sets
// CurrentWorksheet, checks the form's Worksheet menu item and switches the Edit menu as the
// table says), then fill the controls inside program mode (UIMode::ProgramModeGuard).
// The commit procedures write only what is pending and may be called any number of times.
// A commit that fails throws; the dispatch shows the error and keeps the worksheet on screen.
// A form that commits by a procedure overrides it: the defaults throw ModelSteps::MissingStep,
// so a table naming a procedure the form lacks is an error the user sees, never a lost edit.
class Worksheet : public QWidget
{
    Q_OBJECT
public:
    // id: the worksheet ID ("w22"); the object name is the form's name from the table.
    explicit Worksheet(const QString& id, QWidget* parent = nullptr);

    QString WorksheetID() const { return m_id; }

    virtual void Setup() {}
    virtual void SaveChanges();
    virtual void Update();
    virtual void UpdateTable();
    virtual void FMZ_Update();
    // Undoes what Setup changed in the frame; called by the dispatch just before it deletes the
    // form (the resource-use worksheet hides Edit menu item 8 here).
    virtual void Form_Unload() {}

    // Runs one of the form procedures above.
    void Run(FormStep step);

    // The help topic of the page, passed to the help on F1 and Help > Current Worksheet.
    int HelpContextID() const { return m_helpContextID; }
    void SetHelpContextID(int context) { m_helpContextID = context; }

protected:
    // The frame's part of every Setup: PositionWorksheet, CurrentWorksheet = the ID, the check
    // mark of the form's Worksheet menu item and the Edit menu state, all from its table row.
    void SetupFrame();

private:
    [[noreturn]] void missing(FormStep step) const;

    QString m_id;
    int m_helpContextID = 0;
};

// A page whose Setup takes a number: the section introductions (the section) and pages shown
// under several tabs (which of their texts to show).
class NumberedPage
{
public:
    virtual ~NumberedPage() = default;
    virtual void Setup(int n) = 0;
};

// The form procedures a form class offers, known at build time: a procedure counts when the
// class (or a base below Worksheet) declares it.
template <typename Form> constexpr bool Offers(FormStep step)
{
    static_assert(std::is_base_of_v<Worksheet, Form>);
    switch (step) {
    case FormStep::SaveChanges:
        return !std::is_same_v<decltype(&Form::SaveChanges), void (Worksheet::*)()>;
    case FormStep::Update:
        return !std::is_same_v<decltype(&Form::Update), void (Worksheet::*)()>;
    case FormStep::UpdateTable:
        return !std::is_same_v<decltype(&Form::UpdateTable), void (Worksheet::*)()>;
    case FormStep::FMZ_Update:
        return !std::is_same_v<decltype(&Form::FMZ_Update), void (Worksheet::*)()>;
    }
    return false;
}
