#include "platform/ui/QtServices.h"

#include <QApplication>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct FilterCase
{
    const char* filter;
    QStringList expected;
};

TEST(QtServicesHelpers, DialogFilterBecomesQtNameFilters)
{
    const FilterCase cases[] = {
        {"Text (*.x)|*.x|All (*.*)|*.*", {"Text (*.x)", "All (*)"}},
        {"Tovala Devi files (*.tvl)|*.tvl|All Files (*.*)|*.*",
         {"Tovala Devi files (*.tvl)", "All Files (*)"}},
        // The pattern of the pair is what filters, whatever the description claims.
        {"Rich text (*.doc)|*.rtf", {"Rich text (*.rtf)"}},
        {"Rich text|*.rtf", {"Rich text (*.rtf)"}},
        {"Databases|*.mdb;*.tvl", {"Databases (*.mdb *.tvl)"}},
        {"Databases|*.mdb; *.fcd ;", {"Databases (*.mdb *.fcd)"}},
        {"(*.fcd)|*.fcd", {"*.fcd"}},
        // A description left without its pattern is no filter.
        {"Text (*.x)|*.x|All", {"Text (*.x)"}},
        {"Empty|", {}},
        {"", {}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(ui::QtNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

struct ExtensionCase
{
    const char* path;
    const char* ext;
    const char* expected;
};

TEST(QtServicesHelpers, DefaultExtensionIsAddedOnlyToANameWithoutOne)
{
    const ExtensionCase cases[] = {
        {"/data/Fire1", "tvl", "/data/Fire1.tvl"},
        {"/data/Fire1", ".tvl", "/data/Fire1.tvl"},
        {"/data/Fire1.tvl", "tvl", "/data/Fire1.tvl"},
        {"/data/Fire1.mdb", "tvl", "/data/Fire1.mdb"},
        {"/data.d/Fire1", "tvl", "/data.d/Fire1.tvl"},
        {"/data/Fire1", "", "/data/Fire1"},
        {"", "tvl", ""},
    };
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(ui::WithDefaultExtension(c.path, c.ext), QString(c.expected)) << c.path;
}

TEST(QtServicesHelpers, HelpMessageNamesTheFileAndTopicAskedFor)
{
    const QString topic = ui::HelpNotInstalledText("TovalaPlus.hlp", 3210);
    EXPECT_TRUE(topic.contains("TovalaPlus.hlp"));
    EXPECT_TRUE(topic.contains("3210"));
    EXPECT_TRUE(topic.contains("not installed"));
    const QString contents = ui::HelpNotInstalledText("TovalaPlus.hlp", 0);
    EXPECT_TRUE(contents.contains("contents"));
    EXPECT_FALSE(contents.contains(" 0 "));
}

TEST(QtServicesPointer, SettingTheHourglassAgainNeedsOnlyOneReset)
{
    ui::QtServices services;
    services.SetPointer(ui::Pointer::Hourglass);
    services.SetPointer(ui::Pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    services.SetPointer(ui::Pointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A reset too many must not take away a cursor that others set.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    services.SetPointer(ui::Pointer::Default);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QApplication::restoreOverrideCursor();
}

// A run shorter than about a second shows nothing; a longer one shows the latest text in a
// dialog over the main window, modal to the program, which goes with the run's end.
TEST(QtServicesProgress, ALongRunShowsItsProgressOverTheMainWindowModalToTheProgram)
{
    QMainWindow main;
    auto* button = new QPushButton(QStringLiteral("Preview"), &main);
    main.setCentralWidget(button);
    main.show();
    ui::QtServices services;
    const auto dialog = [&] { return main.findChild<QProgressDialog*>("dlgProgress"); };

    services.BeginProgress(QStringLiteral("Preview Report"));
    services.Progress(QStringLiteral("1 page done"));
    EXPECT_EQ(dialog(), nullptr);
    QThread::msleep(1100);
    services.Progress(QStringLiteral("2 pages done"));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    // Modal to the whole program: no click reaches another of its windows meanwhile.
    EXPECT_EQ(dialog()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog());
    EXPECT_EQ(dialog()->parentWidget(), &main);
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Preview Report"));
    EXPECT_EQ(dialog()->labelText(), QStringLiteral("2 pages done"));
    services.EndProgress();
    EXPECT_EQ(dialog(), nullptr);
}

} // namespace
