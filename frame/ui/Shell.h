#pragma once

#include <QString>

class QAction;
class QWidget;

// The main window of a program as its dispatch, its tab strips and its worksheets see it:
// frm0_Tovala, frm0_Marvik and frm0_Prep each implement it, and nothing below a program's own
// frame windows reaches a main window any other way. The navigation state (the section and
// worksheet on screen) and the program's worksheet table belong to the dispatch
// (WorksheetDispatch); program mode is the shared UIMode.
class Shell
{
public:
    // The main window of the running program, nullptr while none exists.
    static Shell* Instance();

    // The main window itself, for dialogs that centre on it.
    virtual QWidget* Window() = 0;
    // The client area in which the start screen, the tab strips and the worksheets sit.
    virtual QWidget* ClientArea() const = 0;
    // The tab-strip window docked at the bottom of the client area; nullptr while the program
    // has none.
    virtual QWidget* TabWindow() const = 0;

    // The caption after the program's title and the file's name (the fire name, "New").
    virtual void SetTitleBar(const QString& text) = 0;
    // Check marks of the Section and Worksheet menus: item n checked, the others not.
    virtual void SectionMenu_Check(int n) = 0;
    virtual void WorksheetMenu_Check(int n) = 0;
    // Worksheet menu item n, whose caption and visibility the tab strips set per section;
    // nullptr for an item the menu lacks.
    virtual QAction* WorksheetMenuItem(int n) const = 0;
    virtual void EnableEditMenu() = 0;
    virtual void DisableEditMenu() = 0;
    // Shows or hides Edit menu item n (the resource-use worksheet's item 8); an item the
    // program's menu lacks is left alone.
    virtual void SetEditMenuItemVisible(int n, bool visible) = 0;

protected:
    // The newest shell is the instance until it is destroyed.
    Shell();
    virtual ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
};
