#pragma once

#include "frame/ui/frm0_Tovala.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/TipOver.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

// A program folder of its own with scripted services, edition "Standard", the data model's
// commits and releases and this group's worksheets registered with the frame, and a data file
// "Fire.tvl" made from the data-file template. A case either opens the file itself (OpenFile)
// and works on forms it makes, or starts the main window with the file (StartWindow) and moves
// between worksheets as the user does.
class PlanningFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens Fire.tvl through the frame's open (which upgrades the template's layout) and drops
    // every cache of the data model, as a file load does.
    void OpenFile();
    // Starts the main window with Fire.tvl on its command line.
    void StartWindow();
    // Picks the section and the worksheet tab through the main window's menus.
    void ShowWorksheet(int section, int tab);
    // Closes the main window, as the user's exit does (commit, close the file).
    void ExitProgram();

    // Runs a statement on the open data file.
    void Exec(const QString& sql, const QVariantList& params = {});
    // The first column of the first row of a query on the open data file; invalid when none.
    QVariant Value(const QString& sql, const QVariantList& params = {});
    // The same on Fire.tvl after the program closed it.
    QVariant ClosedFileValue(const QString& sql, const QVariantList& params = {});
    // The lines of the trace log that contain the text, without the time before them.
    QStringList TraceLines(const QString& containing) const;

    template <typename T> T* FindInWindow(const QString& name) const
    {
        return window ? window->findChild<T*>(name) : nullptr;
    }

    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<tovala::frm0_Tovala> window;
};

// Shows a form in an active window of the size, so that clicks give its controls the focus;
// false where the platform gives no focus.
bool ShowActive(QWidget* form, const QSize& size);
// Types text into a widget key by key, as the user does.
void Type(QWidget* widget, const QString& text);
// Presses one key in a widget.
void Press(QWidget* widget, int qtKey);
