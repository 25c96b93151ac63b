#include "platform/ui/QtServices.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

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
// dialog over the main window, modal to the program, which goes with the run's end and not
// before.
TEST(QtServicesProgress, ALongRunShowsItsProgressOverTheMainWindowModalToTheProgram)
{
    QMainWindow main;
    auto* button = new QPushButton(QStringLiteral("Preview"), &main);
    main.setCentralWidget(button);
    main.show();
    ui::SetMainWindow(&main);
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
    // Its title bar's close and Escape leave it up: the run has not ended.
    dialog()->close();
    QTest::keyClick(dialog(), Qt::Key_Escape);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog());
    services.EndProgress();
    EXPECT_EQ(dialog(), nullptr);
    ui::SetMainWindow(nullptr);
}

TEST(QtServicesPrinterSetup, TheSetupDialogConfirmsWithOKAndAsksForNoPages)
{
    QPrinter printer;
    const auto dialog = ui::MakePrinterSetupDialog(printer, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Printer Setup"));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintCollateCopies));
    // The texts as the person sees them, once the dialog is up; OK closes it as accepted.
    QStringList shown;
    QTimer::singleShot(0, dialog.get(), [&] {
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible())
                shown << button->text();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->click();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_TRUE(shown.contains(QStringLiteral("OK"))) << shown.join(", ").toStdString();
    for (QString text : shown)
        EXPECT_FALSE(text.remove(QLatin1Char('&')).contains(QStringLiteral("Print")))
            << text.toStdString();
}

} // namespace

namespace {

// A box with nothing but its text.
ui::Message BoxSaying(const QString& text)
{
    ui::Message message;
    message.text = text;
    return message;
}

// What opened modally while a request ran: the window it was a child of and where it stood.
struct Opened
{
    QWidget* parent = nullptr;
    QRect place;
};

// Runs a request of the services and closes whatever modal window it opens at once, noting
// where it opened.
template <typename Request> Opened OpenAndClose(Request request)
{
    Opened opened;
    QTimer::singleShot(0, [&opened] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened.parent = dialog->parentWidget();
        opened.place = dialog->frameGeometry();
        dialog->done(QDialog::Rejected);
    });
    request();
    return opened;
}

// A main window at the left of the screen, and another dialog of the program opened and closed
// before the request, as a file dialog or the naming dialog is.
class DialogParents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.setGeometry(40, 40, 640, 480);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ui::SetMainWindow(&main);
        auto other = std::make_unique<QDialog>();
        other->setModal(true);
        other->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
        other->close();
    }
    void TearDown() override { ui::SetMainWindow(nullptr); }
    void ExpectOverTheMainWindow(const Opened& opened) const
    {
        EXPECT_EQ(opened.parent, &main);
        EXPECT_TRUE(main.frameGeometry().contains(opened.place.center()))
            << opened.place.center().x() << "," << opened.place.center().y();
    }

    QWidget main;
    ui::QtServices services;
};

TEST_F(DialogParents, BoxesAndFileDialogsOpenOverTheMainWindowAfterAnotherDialog)
{
    ExpectOverTheMainWindow(
        OpenAndClose([this] { services.MsgBox(BoxSaying(QStringLiteral("Refused"))); }));
    ui::FileDialog request;
    request.title = QStringLiteral("Open");
    ExpectOverTheMainWindow(OpenAndClose([&] { services.ShowOpen(request); }));
    ExpectOverTheMainWindow(OpenAndClose([&] { services.ShowSave(request); }));
}

TEST_F(DialogParents, AQuestionOfAnOpenDialogOpensOverThatDialog)
{
    QDialog naming(&main);
    naming.setModal(true);
    naming.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&naming));
    EXPECT_EQ(ui::DialogParent(), &naming);
    EXPECT_EQ(OpenAndClose([this] {
                  services.MsgBox(BoxSaying(QStringLiteral("Replace file?")));
              }).parent,
              &naming);
    naming.close();
    EXPECT_EQ(ui::DialogParent(), &main);
}

} // namespace
