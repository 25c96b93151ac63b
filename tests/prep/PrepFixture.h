#pragma once

#include "platform/dao/Database.h"
#include "platform/ui/ScopedFakeServices.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

// A program folder of the prep program for one test: its Costs folder, the template "FCD.new"
// and the unit names file "fcdname.dat" as the build makes them, the program wired as its main
// wires it and scripted services in force. Cases that work on a prep file load one made from
// the template, as New makes it, with its six recordsets open.
class PrepFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of a file in the Costs folder.
    QString CostsFile(const QString& name) const;
    QString TraceLog() const;
    // The trace lines that contain the text.
    QStringList TraceLines(const QString& containing) const;

    // Copies the template to the Costs folder under the name and loads it: open, recordsets
    // open, DatabaseLoaded.
    void LoadNewFile(const QString& name = QStringLiteral("TST05.FCD"));
    // The loaded file.
    dao::Database& Db() const;
    // The one value of a query on the loaded file (an invalid QVariant when it has no row).
    QVariant Value(const QString& sql, const QVariantList& params = {}) const;
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) const;

    ui::ScopedFakeServices fake;
    QTemporaryDir folder;
};

// Makes a prep file at path from the template and changes it as a case needs (closed again).
void MakePrepFile(const QString& path, const std::function<void(dao::Database&)>& change = {});
// Sets the Properties row DataFormatID of an open prep file (removes it for "").
void SetFormatLabel(dao::Database& db, const QString& label);

// A fixture for one worksheet form of the prep program on a file made from the template: Show
// makes the form, shows it (at the size when one is given, for grids that take the room) and
// runs its Setup as the dispatch does; the form goes before the file is closed.
template <typename Form> class PrepFormFixture : public PrepFixture
{
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        LoadNewFile();
    }
    void TearDown() override
    {
        form.reset();
        PrepFixture::TearDown();
    }
    void Show(int width = 0, int height = 0)
    {
        form = std::make_unique<Form>();
        if (width > 0)
            form->resize(width, height);
        form->show();
        form->Setup();
    }

    std::unique_ptr<Form> form;
};
