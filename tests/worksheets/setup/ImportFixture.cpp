/*
 * Drives the import wizard through its widgets as a user would, finding them by object name below
 * the one form that the helpers share. A test writes its prep file, opens the data file and calls
 * ShowForm before it uses any lookup or click helper, since these all go through that form.
 * ImportFrom then chains the smaller helpers over steps 1 to 3, leaving the test to check the
 * outcome.
 */
#include "ImportFixture.h"

#include <QWidget>

void ImportFixture::TearDown()
{
    // A test may already have unloaded and reset the form itself, so it can be null here.
    if (form) {
        form->Form_Unload();
        form.reset();
    }
    SetupFixture::TearDown();
}

std::unique_ptr<PrepFileBuilder> ImportFixture::StandardPrepFile(const QString& name)
{
    auto prep = std::make_unique<PrepFileBuilder>(CostsFile(name));
    prep->Property(QStringLiteral("UnitName"), QStringLiteral("North Unit '23"))
        .Property(QStringLiteral("SRDataSource"), QStringLiteral("Cost guide 2023, J. Doe"));
    prep->Goal(QStringLiteral("Timber Lands"),
               QStringLiteral("Protect the timber.\r\nKeep the roads open."));
    prep->Goal(QStringLiteral("Wilderness"), QString());
    // The fixed keys make the location codes predictable: North gives 1201 to 1203, South gives
    // 1301.
    prep->Zone(QStringLiteral("North"), 3, North);
    prep->Zone(QStringLiteral("South"), 1, South);
    // Only the engine has a category; the other two store a null one. The spellings "ITEM" and "
    // Time " test that the import trims and lowercases unit types.
    prep->Resource(1, QStringLiteral("Engine, type 6"), QStringLiteral("E6"),
                   QStringLiteral("time"), QStringLiteral("day"), 1500.0f, 7)
        .Resource(2, QStringLiteral("Retardant"), QStringLiteral("Ret"), QStringLiteral("ITEM"),
                  QStringLiteral("load"), 3500.5f)
        .Resource(3, QStringLiteral("Hand crew"), QStringLiteral("Crew"), QStringLiteral(" Time "),
                  QStringLiteral("shift"), 5000.0f);
    return prep;
}

void ImportFixture::WriteStandardPrepFile(const QString& name)
{
    StandardPrepFile(name)->Close();
}

void ImportFixture::ShowForm()
{
    form = std::make_unique<tovala::frm12Import>();
    form->Setup();
    form->show();
}

grid::FlexGrid* ImportFixture::Grid() const
{
    return form->findChild<grid::FlexGrid*>(QStringLiteral("grdFCD"));
}

QListWidget* ImportFixture::List(const char* name) const
{
    return form->findChild<QListWidget*>(QString::fromLatin1(name));
}

QPushButton* ImportFixture::Button(const char* name) const
{
    return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

bool ImportFixture::StepShown(int step) const
{
    const QWidget* panel = form->findChild<QWidget*>(QStringLiteral("pnlStep(%1)").arg(step));
    // Qt reports a panel as visible only while its parents are shown too, so this relies on
    // ShowForm having shown the form.
    return panel && panel->isVisible();
}

bool ImportFixture::Shown(const char* name) const
{
    const QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible();
}

QStringList ImportFixture::Entries(const char* name) const
{
    QStringList texts;
    const QListWidget* list = List(name);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void ImportFixture::ChooseFile(const QString& fileName)
{
    for (int r = 1; r < Grid()->Rows(); ++r) {
        if (Grid()->TextMatrix(r, 0) == fileName) {
            Grid()->Select(r, 0);
            break;
        }
    }
    Button("cmdNext1")->click();
}

void ImportFixture::Select(const char* list, const QStringList& texts)
{
    QListWidget* widget = List(list);
    // Texts without a matching entry are passed over silently, so a misspelt name shows up only in
    // the test's later checks.
    for (int i = 0; i < widget->count(); ++i)
        if (texts.contains(widget->item(i)->text()))
            widget->item(i)->setSelected(true);
}

void ImportFixture::ImportFrom(const QString& fileName, const QStringList& areas,
                               const QStringList& zones)
{
    ChooseFile(fileName);
    // A failed ASSERT leaves this helper, not the calling test, which carries on with its own
    // checks.
    ASSERT_TRUE(StepShown(2));
    Select("lstRMA", areas);
    Button("CmdNext2")->click();
    ASSERT_TRUE(StepShown(3));
    Select("lstFMZ", zones);
    Button("CmdFinish")->click();
}
