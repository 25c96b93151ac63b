#pragma once

#include "plan/frm0_Marvik.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

class Worksheet;

// Types text into a widget key by key, as the user does; presses one key.
void Type(QWidget* widget, const QString& text);
void Press(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Shows a form in an active window of its own, so that the focus moves as the user moves it;
// false where the platform gives no focus.
bool ShowActive(QWidget* form);

// The template of the build ("TVL.new"), or one generated here when the build has not made it.
QString PlanTemplatePath();

// The plan program in a program folder of its own with scripted services and Marvik's wiring;
// the folder holds the template "TVL.new" and "Fire.tvl", a copy of it. A case either opens the
// file itself (OpenFile: the data file and the plan's tables, as every open does) and works on
// forms it makes, or starts the main window on the file (StartWindow) and moves between
// worksheets as the user does.
class PlanFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens Fire.tvl (upgrading the template's layout), records its path and opens the plan's
    // tables; drops the item cache as a load does.
    void OpenFile();
    // Closes the plan's tables and the file.
    void CloseFile();
    // The main window started with the command-line tail (Fire.tvl by default).
    void StartWindow();
    void StartWindow(const QString& commandTail);
    // Section and worksheet tab through the main window's menus; the form then on screen.
    Worksheet* ShowWorksheet(int section, int tab);
    // Closes the main window as the user's exit does.
    void ExitProgram();

    // A statement and a query on the open data file.
    void Exec(const QString& sql, const QVariantList& params = {});
    QVariant Value(const QString& sql, const QVariantList& params = {});
    // A query on a closed file (Fire.tvl unless named).
    QVariant ClosedFileValue(const QString& sql, const QVariantList& params = {},
                             const QString& file = {});
    // The lines of the trace log that contain the text, without their time.
    QStringList TraceLines(const QString& containing) const;

    template <typename T> T* Find(const QString& name) const;

    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<marvik::frm0_Marvik> window;
};

template <typename T> T* PlanFixture::Find(const QString& name) const
{
    return window ? window->findChild<T*>(name) : nullptr;
}
