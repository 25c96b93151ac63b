#pragma once

#include "PlanningFixture.h"

#include "frame/ui/a3Tovalaforms.h"
#include "tests/support/FitChecks.h"

#include <QApplication>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The walk of a fit test through the worksheets of the main window, as the user picks them
// from its menus (header only: each test program that includes it links the frame and the
// worksheets).
namespace worksheetfit {

// A worksheet of a fit test, its place on the tab strips, and how it uses a larger window.
struct Sheet
{
    int section;
    int tab;
    const char* id;
    bool wide; // the worksheet takes the extra width
    bool tall; // and the extra height
    // Controls that take the room there is and may still cut, at any size.
    QSet<QString> full = {};
    // Drop-down lists whose entries may be longer than they are (the chosen one shows whole).
    QSet<QString> longEntries = {};
};

// Puts the worksheet on screen as the user picks it from the Section and Worksheet menus.
inline QWidget* ShowFromMenus(tovala::frm0_Tovala& window, const Sheet& sheet)
{
    window.mnuSection_Click(sheet.section);
    window.mnuWorksheet_Click(sheet.tab);
    EXPECT_EQ(a3Tovalaforms::CurrentWorksheet.toStdString(), sheet.id);
    return a3Tovalaforms::CurrentForm();
}

// Each worksheet at the smallest window and at a large one: it fits, the large window being
// the roomy one (fitchecks::ExpectWorksheetFits), and the room the large window gives is taken
// up. states, when given, walks a form through the states it shows in turn, calling back
// the checks in each.
inline void ExpectWorksheetsFit(
    tovala::frm0_Tovala& window, const QSize& smallest, const QSize& large,
    const std::vector<Sheet>& sheets,
    const std::function<void(const Sheet&, QWidget*, const std::function<void()>&)>& states = {})
{
    QMap<QString, QSize> smallestRoom;
    for (const QSize& size : {smallest, large}) {
        window.resize(size);
        QApplication::processEvents();
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(testing::Message()
                         << sheet.id << " at " << size.width() << "x" << size.height());
            QWidget* form = ShowFromMenus(window, sheet);
            ASSERT_NE(form, nullptr);
            const auto check = [&] {
                fitchecks::ExpectWorksheetFits(form, size == large, sheet.full, sheet.longEntries);
            };
            if (states)
                states(sheet, form, check);
            else
                check();
            const QString id = QString::fromLatin1(sheet.id);
            if (size == large)
                fitchecks::ExpectTheRoomUsed(smallestRoom.value(id), fitchecks::FreeRoom(form),
                                             sheet.wide, sheet.tall);
            else
                smallestRoom.insert(id, fitchecks::FreeRoom(form));
        }
    }
}

} // namespace worksheetfit
