// The bare main window of bench_startup_bare, with what Tovala's window shows at its start drawn
// in it by the same widgets in the same fonts, at the same places: the section and worksheet tab
// strips and the introduction's title and description of the Setup section. It opens no file and
// runs nothing of the program's own; it reads the font configuration ahead as the program does.
// Shown and painted once, which it tells; then the program ends. The measure of what drawing
// these texts adds to a start.

#include "bench/startup/BareWindow.h"
#include "bench/startup/Shown.h"
#include "platform/ui/FontPreload.h"
#include "platform/widgets/FLabel.h"
#include "platform/widgets/IndexTab.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>

TOVALA_PRELOAD_FONTS_AT_LOAD;

namespace {

QFont Font(const char* family, qreal points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A strip with its first tab hidden and its second current, as Tovala's strips start.
void AddStrip(QWidget* client, const QRect& place, const QFont& font, const char* captions)
{
    auto* strip = new widgets::IndexTab(client);
    strip->setFont(font);
    strip->SetCaption(QString::fromLatin1(captions));
    strip->SetTabVisible(0, false);
    strip->SetCurrTab(1);
    strip->setGeometry(place);
}

const char* const kSetupDescription =
    "The Setup Section is for preparing information that will be used later in the Tovala "
    "process.  If you have a Tovala Vure file, the information can be imported from it.  If you "
    "do not have a Tovala Vure file, you can enter information directly into the tables."
    "|CR||BEFORE:180|Worksheet 1: Introduction.  This page."
    "|CR||BEFORE:90|Worksheet 2: Import Data.  Import information from a Tovala Vure file."
    "|CR|Worksheet 3: Management Goals.  Management goals will be used to ensure that "
    "suppression objectives are consistent with resource management objectives for the area."
    "|CR|Worksheet 4: NVC Table.  The NVC Table will be used to compute impacts in the Analysis "
    "Section."
    "|CR|Worksheet 5: Suppression Resource List.  You will select suppression resources from "
    "this list in the Alternatives Section."
    "|CR|Worksheet 6: Cost / Acre.  This table is used to estimate suppression costs based on "
    "historic cost per acre.";

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    startbench::EndWhenPainted(window);
    startbench::BuildBareWindow(window);

    // Places as in Tovala's client area, below its menu bar.
    auto* client = new QWidget;
    window.setCentralWidget(client);
    AddStrip(client, QRect(0, 566, 808, 23), Font("Arial", 9.75, true),
             "|Setup|Situation|Objectives|Alternatives|Analysis|Comparison|Report|Complexity");
    AddStrip(client, QRect(5, 544, 799, 23), Font("Arial", 8.25, false),
             "|Introduction|Import Data|Resource Objectives|NVC Table|Suppression Resource "
             "List|Cost / Acre");
    auto* page = new QWidget(client);
    page->setFont(Font("MS Sans Serif", 8.25, true));
    page->setGeometry(8, 2, 792, 543);
    auto* panel = new QFrame(page);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(56, 56, 361, 369);
    auto* title = new QLabel(QStringLiteral("Setup Section"), panel);
    title->setGeometry(16, 16, 253, 17);
    auto* description = new widgets::FLabel(panel);
    description->setGeometry(40, 36, 285, 321);
    description->SetCaption(QString::fromLatin1(kSetupDescription));

    // The size of Tovala's window at its start; the bare window's holds nearly as many pixels.
    window.resize(808, 608);
    // Tovala waits here too, before its window is first laid out.
    ui::WaitForFonts();
    window.show();
    return app.exec();
}
