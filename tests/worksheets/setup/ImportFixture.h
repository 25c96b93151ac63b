#pragma once

#include "SetupFixture.h"

#include "worksheets/setup/frm12Import.h"

#include <QListWidget>
#include <QPushButton>
#include <memory>

// The import wizard's cases: a form made and set up on the open data file, and the standard
// prep file NORTH23.FCD of the Costs folder. It holds two management goals (Timber Lands with a
// two-line explanation, Wilderness without one), the zones North (key 12, three locations) and
// South (key 13, one location), and three resources with unit types in mixed letter case.
class ImportFixture : public SetupFixture
{
protected:
    void TearDown() override;

    static constexpr qint32 North = 12;
    static constexpr qint32 South = 13;

    // Writes NORTH23.FCD; the builder is handed back open for more rows, or closed.
    std::unique_ptr<PrepFileBuilder>
    StandardPrepFile(const QString& name = QStringLiteral("NORTH23.FCD"));
    void WriteStandardPrepFile(const QString& name = QStringLiteral("NORTH23.FCD"));

    void ShowForm();
    grid::FlexGrid* Grid() const;
    QListWidget* List(const char* name) const;
    QPushButton* Button(const char* name) const;
    bool StepShown(int step) const;
    bool Shown(const char* name) const;
    // The entries of a list, as text.
    QStringList Entries(const char* name) const;

    // Makes the file's grid row current and clicks "Next Step".
    void ChooseFile(const QString& fileName);
    // Selects the entries of a list of step 2 or 3 by their texts.
    void Select(const char* list, const QStringList& texts);
    // Step 1 to 3 through the buttons, with the entries chosen, then "Import".
    void ImportFrom(const QString& fileName, const QStringList& areas, const QStringList& zones);

    std::unique_ptr<tovala::frm12Import> form;
};
