#pragma once

#include "frame/Edition.h"
#include "frame/ModelSteps.h"
#include "frame/ui/WorksheetDispatch.h"
#include "frame/ui/frm0_Tovala.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// What the recording worksheets and release steps did, in order ("Setup w22",
// "SaveChanges w22", "Unload w22", "release g51Alternatives.ReleaseAlternatives" ...).
QStringList& EventLog();

// A worksheet form that records its protocol calls; its commit throws while FailCommit is set.
class RecordingWorksheet : public Worksheet
{
    Q_OBJECT
public:
    explicit RecordingWorksheet(const QString& id, QWidget* parent);
    void Setup() override;
    void SaveChanges() override;
    void Update() override;
    void Form_Unload() override;

    static bool FailCommit;
};

// A resource-use worksheet stand-in that counts Edit menu item 8's command.
class ResourceUseWorksheet : public Worksheet, public ResourceListCopier
{
    Q_OBJECT
public:
    explicit ResourceUseWorksheet(QWidget* parent) : Worksheet(QStringLiteral("w45"), parent) {}
    void Setup() override { SetupFrame(); }
    void SaveChanges() override {}
    void CopySRListToCurrentList() override { ++copies; }
    int copies = 0;
};

// A main window in a program folder of its own, with scripted services and the frame's
// registrations reset. Forms of the worksheets named in RecordedWorksheets record their calls;
// every release step of the data model and the group commits record theirs.
class FrameFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the edition, program title, worksheet table and introduction the way each
    // program's wiring does.
    void UseEdition(Edition edition);
    // Creates the main window and runs its start-up with the command-line tail.
    void StartProgram(const QString& commandTail = {});
    // A data file of the current format in the temporary folder, stamped for the edition.
    QString MakeDatafile(const QString& name, const QString& stamp = QStringLiteral("Standard"));
    // Starts with the file loaded (the program's start-up with the path).
    void StartWithDatafile(const QString& name = QStringLiteral("Fire.tvl"));
    // Skips the test unless the template has been generated; copies it into the program folder.
    bool CopyTemplate();

    // The lines of the trace log that contain one of the texts, in order.
    QStringList TraceLines(const QStringList& containing) const;
    QString ProgramPath(const QString& name) const;

    template <typename T> T* Find(const QString& name) const;
    QWidget* Client() const;

    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
    std::unique_ptr<tovala::frm0_Tovala> window;
    QStringList recorded;
};

template <typename T> T* FrameFixture::Find(const QString& name) const
{
    return window ? window->findChild<T*>(name) : nullptr;
}
