/*
 * Drives the risk and need worksheets and the chart they share, and checks widgets, drawn lines
 * and stored rows against each other. The worksheet tests mostly open a data file, put rows in
 * place, build a form, call Setup, then click and read back. Option and label numbers are ten
 * times the scale's key plus the position, so 42 is scale 4 at position 2. Scales 1 to 4 move the
 * left, top, right and bottom line ends. The caption test needs no data file and renders both
 * charts in all 81 combinations of positions.
 */
#include "PlanFixture.h"

#include "frame/u14Properties.h"
#include "frame/ui/WorksheetDispatch.h"
#include "plan/frm14Risk.h"
#include "plan/ChartCaptions.h"
#include "plan/frm24Need.h"
#include "platform/draw/DrawItem.h"
#include "platform/widgets/Twips.h"

#include <QColor>
#include <map>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtTest/QTest>

using draw::DrawItem;

namespace {

// The two movable lines of a chart: the last two line items.
PlanRules::ChartLines DrawnLines(const marvik::ScaleChart& chart)
{
    const std::vector<DrawItem> lines = chart.ItemsOfKind(DrawItem::Kind::Line);
    EXPECT_GE(lines.size(), 2u);
    const DrawItem& across = lines[lines.size() - 2];
    const DrawItem& down = lines.back();
    // These four coordinates are fixed, so the other four describe the lines completely. They are
    // returned in the order left, right, top, bottom, which is not the scale order of left, top,
    // right, bottom.
    EXPECT_EQ(across.x1, 60);
    EXPECT_EQ(across.x2, 4020);
    EXPECT_EQ(down.y1, 60);
    EXPECT_EQ(down.y2, 2580);
    return {across.y1, across.y2, down.x1, down.x2};
}

void ExpectLines(const marvik::ScaleChart& chart, const PlanRules::ChartLines& expected)
{
    const PlanRules::ChartLines drawn = DrawnLines(chart);
    EXPECT_EQ(drawn.leftY, expected.leftY);
    EXPECT_EQ(drawn.rightY, expected.rightY);
    EXPECT_EQ(drawn.topX, expected.topX);
    EXPECT_EQ(drawn.bottomX, expected.bottomX);
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

class Scales : public PlanFixture
{
protected:
    // The table name is put into the text because SQL cannot bind an identifier; the key is bound
    // as usual. toInt gives 0 for a null or invalid value, so a 0 from here does not by itself
    // prove that a 0 is stored.
    int StoredValue(const char* table, int key)
    {
        return Value(
                   QStringLiteral("SELECT Value FROM %1 WHERE Key = ?1").arg(QLatin1String(table)),
                   {key})
            .toInt();
    }
};

TEST_F(Scales, RiskChartShowsTheStoredPositionsAndStoresANullAsZero)
{
    OpenFile();
    Exec("UPDATE MarvikRisk SET Value = 2 WHERE Key = 1");
    Exec("UPDATE MarvikRisk SET Value = 1 WHERE Key = 2");
    Exec("UPDATE MarvikRisk SET Value = NULL WHERE Key = 3");
    Exec("UPDATE MarvikRisk SET Value = 2 WHERE Key = 4");
    marvik::frm14Risk form;
    form.Setup();
    EXPECT_EQ(WorksheetDispatch::CurrentWorksheet, QStringLiteral("w14"));
    EXPECT_EQ(form.HelpContextID(), 3140);
    for (int n : {12, 21, 30, 42})
        EXPECT_TRUE(form.optValue(n)->isChecked()) << n;
    // The positions 2, 1, 0, 2 give a left Y of 300, a right Y of 2340, a top X of 2040 and a
    // bottom X of 420; the NULL of scale 3 counts as position 0.
    ExpectLines(*form.picChart(), {300, 2340, 2040, 420});
    EXPECT_EQ(form.lblRisk()->text(), PlanRules::ComputeRisk(2, 1, 0, 2));
    // StoredValue alone could not tell a NULL from a 0, so the value is first checked for being
    // there at all. Setup has to write it, as nothing was clicked.
    EXPECT_TRUE(Value("SELECT Value FROM MarvikRisk WHERE Key = 3").isValid());
    EXPECT_EQ(StoredValue("MarvikRisk", 3), 0);
}

// Every option moves its end of a line and stores its position at once.
TEST_F(Scales, EachRiskOptionMovesItsLineEndAndStoresItsPosition)
{
    OpenFile();
    marvik::frm14Risk form;
    form.Setup();
    for (int key = 1; key <= 4; ++key) {
        for (int position : {2, 1, 0}) {
            const int n = 10 * key + position;
            SCOPED_TRACE(n);
            Click(form.optValue(n));
            EXPECT_TRUE(form.optValue(n)->isChecked());
            EXPECT_EQ(StoredValue("MarvikRisk", key), position);
            const PlanRules::ChartLines lines = DrawnLines(*form.picChart());
            const int end = key == 1   ? lines.leftY
                            : key == 2 ? lines.topX
                            : key == 3 ? lines.rightY
                                       : lines.bottomX;
            // Odd scales are the left and right ends, which move along Y; even scales are the top
            // and bottom ends, which move along X.
            EXPECT_EQ(end, key % 2 ? PlanRules::LineEndY(position) : PlanRules::LineEndX(position));
        }
    }
    // The loop above leaves each scale at 0. Bringing all four to 2 gives the crossing 4.0 and so
    // the rating High.
    for (int n : {12, 22, 32, 42})
        Click(form.optValue(n));
    EXPECT_EQ(form.lblRisk()->text(), QStringLiteral("High"));
}

TEST_F(Scales, ClickingTheLabelEarlySelectsItsOptionAndStoresIt)
{
    OpenFile();
    marvik::frm14Risk form;
    form.Setup();
    QLabel* early = form.lblValue(22);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->text(), QStringLiteral("Early"));
    Click(early);
    EXPECT_TRUE(form.optValue(22)->isChecked());
    EXPECT_EQ(DrawnLines(*form.picChart()).topX, 420);
    EXPECT_EQ(StoredValue("MarvikRisk", 2), 2);
    EXPECT_EQ(form.lblRisk()->text(), PlanRules::ComputeRisk(0, 2, 0, 0));
    // The options left and right of the chart carry their captions, those above and below none.
    EXPECT_EQ(form.optValue(12)->text(), QStringLiteral("Extreme"));
    EXPECT_EQ(form.optValue(30)->text(), QStringLiteral("Small"));
    EXPECT_TRUE(form.optValue(40)->text().isEmpty());
    EXPECT_EQ(form.lblValue(40)->text(), QStringLiteral("Low"));
}

// A damaged file: a value outside the scale shows the low end, a missing row is added by the
// first choice.
TEST_F(Scales, AnOutOfRangeOrMissingRowShowsTheLowEndAndDoesNotFail)
{
    OpenFile();
    Exec("UPDATE MarvikRisk SET Value = 7 WHERE Key = 1");
    Exec("DELETE FROM MarvikRisk WHERE Key = 3");
    Exec("UPDATE MarvikNeed SET Value = -2 WHERE Key = 2");
    Exec("DELETE FROM MarvikNeed WHERE Key = 4");
    marvik::frm14Risk risk;
    risk.Setup();
    EXPECT_TRUE(risk.optValue(10)->isChecked());
    EXPECT_TRUE(risk.optValue(30)->isChecked());
    // The 7 is not drawn to the nearest end, which would be 2, but becomes 0, and Setup writes
    // that 0 back over the stored value.
    EXPECT_EQ(StoredValue("MarvikRisk", 1), 0);
    EXPECT_EQ(StoredValue("MarvikRisk", 3), 0);
    // Row 3 was deleted, so an update alone would leave nothing to read; the 1 shows that the
    // click creates the row.
    Click(risk.optValue(31));
    EXPECT_EQ(StoredValue("MarvikRisk", 3), 1);
    marvik::frm24Need need;
    need.Setup();
    EXPECT_TRUE(need.optValue(20)->isChecked());
    EXPECT_TRUE(need.optValue(40)->isChecked());
    Click(need.optValue(42));
    EXPECT_EQ(StoredValue("MarvikNeed", 4), 2);
    EXPECT_TRUE(fake.Messages().empty());
}

TEST_F(Scales, TheRiskChartDrawsItsBandsAndWords)
{
    OpenFile();
    marvik::frm14Risk form;
    form.Setup();
    const marvik::ScaleChart& chart = *form.picChart();
    EXPECT_EQ(chart.BackColor(), 0x80FFFF);
    EXPECT_EQ(widgets::PixelsToTwips(chart.width()), 4095);
    EXPECT_EQ(widgets::PixelsToTwips(chart.height()), 2655);
    const std::vector<DrawItem> lines = chart.ItemsOfKind(DrawItem::Kind::Line);
    ASSERT_EQ(lines.size(), 7u);
    // Listed in drawing order, which matters because later strokes cover earlier ones. Both ends
    // of each band lie outside the 4095 by 2655 chart, so only the middle of a wide slanting
    // stroke is visible. Colours keep red in the lowest byte, so 0x0000FF is red and 0x80FFFF, the
    // background, is a light yellow.
    const struct
    {
        long colour;
        int pixels, x1, y1, x2, y2;
    } bands[] = {{0x0000FF, 100, 2520, -600, -660, 1240},
                 {0x00FF00, 115, 4680, 1425, 1500, 3265},
                 {0x0000FF, 15, 3120, -240, -60, 1600},
                 {0x00FF00, 15, 4200, 840, 1020, 2680},
                 {0x0000FF, 100, 660, -300, -360, 285}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].pen.colour, bands[i].colour);
        // The table gives widths in pixels, while the pen holds twips.
        EXPECT_EQ(lines[i].pen.width, bands[i].pixels * widgets::TwipsPerPixel);
        EXPECT_EQ(QList<int>({lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}),
                  QList<int>({bands[i].x1, bands[i].y1, bands[i].x2, bands[i].y2}));
    }
    EXPECT_EQ(chart.Texts(), (QStringList{QStringLiteral("High"), QStringLiteral("Moderate"),
                                          QStringLiteral("Low")}));
    for (const DrawItem& item : chart.Items())
        if (item.kind != DrawItem::Kind::Line) {
            EXPECT_TRUE(item.font.bold);
            EXPECT_DOUBLE_EQ(item.font.size, 9.75);
        }
}

TEST_F(Scales, NeedChartDrawsTheGreenCornerAndBothResults)
{
    OpenFile();
    // Setup is deliberately absent from this test: the chart is examined with the lines it has
    // when the form is built.
    marvik::frm24Need form;
    // Before any choice both lines run through the middle.
    ExpectLines(*form.picChart(), PlanRules::MiddleLines());
    const std::vector<DrawItem> ovals = form.picChart()->ItemsOfKind(DrawItem::Kind::Ellipse);
    ASSERT_EQ(ovals.size(), 1u);
    // The item holds two corners, so the size is added to the origin: -3900 + 6975 = 3075 and
    // -2400 + 4395 = 1995. The oval's centre lies outside, above and to the left, so the visible
    // part fills the chart's upper left corner.
    EXPECT_EQ(QList<int>({ovals[0].x1, ovals[0].y1, ovals[0].x2, ovals[0].y2}),
              QList<int>({-3900, -2400, -3900 + 6975, -2400 + 4395}));
    EXPECT_EQ(ovals[0].brush.colour, 0x00C000);
    EXPECT_EQ(ovals[0].brush.style, draw::BrushStyle::Solid);
    EXPECT_EQ(form.picChart()->Texts(),
              (QStringList{QStringLiteral("Develop and initiate Stage III Implementation Actions"),
                           QStringLiteral("Maintain Stage II Implementation Actions")}));
    EXPECT_TRUE(form.optValue(11)->text().isEmpty());
    EXPECT_EQ(form.optValue(32)->text(), QStringLiteral("Early"));
}

// Every way the four scales can stand: no line of the chart runs through one of its words (it
// keeps clear of them, or passes under the patch of one that its region leaves no room), and
// each word stands on the colour of the region it names.
TEST(ScaleChartCaptions, NoLineCrossesACaptionAtAnyOfThePositions)
{
    const struct
    {
        marvik::ScaleChart::Kind kind;
        // The colour of the region each caption names.
        std::map<QString, long> colours;
    } charts[] = {
        {marvik::ScaleChart::Kind::Risk,
         {{QStringLiteral("High"), 0x0000FF},
          {QStringLiteral("Moderate"), 0x80FFFF},
          {QStringLiteral("Low"), 0x00FF00}}},
        {marvik::ScaleChart::Kind::Need,
         {{QStringLiteral("Develop and initiate Stage III Implementation Actions"), 0x00C000},
          {QStringLiteral("Maintain Stage II Implementation Actions"), 0x80FFFF}}}};
    for (const auto& c : charts) {
        marvik::ScaleChart chart(c.kind, nullptr);
        int patched = 0;
        for (int n = 0; n < 81; ++n) {
            // The four positions are the base 3 digits of n, lowest first, so counting from 0 to
            // 80 meets each combination once. For example, n = 50 gives 2, 1, 2, 1.
            const std::array<int, 4> positions{n % 3, n / 3 % 3, n / 9 % 3, n / 27};
            SCOPED_TRACE(::testing::Message() << int(c.kind) << ": " << positions[0] << positions[1]
                                              << positions[2] << positions[3]);
            chart.SetLines(PlanRules::LinesFor(positions));
            const std::vector<DrawItem>& items = chart.Items();
            // The two movable lines are the last lines drawn.
            std::vector<size_t> lines;
            // Indexes are kept instead of the items because the place in the list is the painting
            // order, which is compared further down.
            for (size_t k = 0; k < items.size(); ++k)
                if (items[k].kind == DrawItem::Kind::Line)
                    lines.push_back(k);
            ASSERT_GE(lines.size(), 2u);
            lines.erase(lines.begin(), lines.end() - 2);
            const QImage image = chart.grab().toImage();
            size_t caption = 0;
            for (size_t k = 0; k < items.size(); ++k) {
                const DrawItem& item = items[k];
                if (item.kind != DrawItem::Kind::TextBox)
                    continue;
                ASSERT_EQ(c.colours.count(item.text), 1u) << item.text.toStdString();
                const long colour = c.colours.at(item.text);
                ++caption;
                const QRectF box(item.x1, item.y1, item.x2 - item.x1, item.y2 - item.y1);
                EXPECT_TRUE(QRectF(0, 0, 4095, 2655).contains(box)) << item.text.toStdString();
                for (size_t l : lines) {
                    const DrawItem& line = items[l];
                    // The pen width is passed along so that the line is tested as a stroke with
                    // thickness.
                    const bool meets = marvik::ChartCaptions::Meets(
                        {double(line.x1), double(line.y1), double(line.x2), double(line.y2),
                         double(line.pen.width)},
                        box, 0);
                    // A line may cross a caption only where it is hidden: the caption must be
                    // framed, come later in the list than the line (k > l), and have a solid patch
                    // in its region's own colour.
                    const bool over = item.framed && k > l && item.brush.colour == colour &&
                                      item.brush.style == draw::BrushStyle::Solid;
                    EXPECT_TRUE(!meets || over) << item.text.toStdString() << " crossed";
                }
                // Adds up the framed captions over all 81 combinations. The check after the loop
                // allows 19 at most, since 81 / 4 is 20 in whole numbers and the count must stay
                // below it.
                patched += item.framed;
                // The box's corners show the region's colour.
                int onColour = 0;
                for (const QPointF corner :
                     {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                    // A corner on the right or bottom edge, such as x = 4095, divides to one past
                    // the last pixel, and pixelColor needs a position inside the image.
                    const QPoint pixel(
                        std::clamp(int(corner.x() / widgets::TwipsPerPixel), 0, image.width() - 1),
                        std::clamp(int(corner.y() / widgets::TwipsPerPixel), 0,
                                   image.height() - 1));
                    const QColor seen = image.pixelColor(pixel);
                    onColour += (seen.red() | seen.green() << 8 | seen.blue() << 16) == colour;
                }
                // Three matching corners are enough, so one corner of the box may show a line or a
                // neighbouring region.
                EXPECT_GE(onColour, 3) << item.text.toStdString();
            }
            // The checks above run only for captions that were found, so this makes sure none is
            // left out at the current positions.
            EXPECT_EQ(caption, c.colours.size());
        }
        // Mostly the words keep clear of the lines.
        EXPECT_LT(patched, 81 / 4) << int(c.kind);
    }
}

TEST_F(Scales, TheNeedResultIsStoredAsYesOrNoAndOnlyThoseSelectAnOption)
{
    OpenFile();
    const auto propertyRows = [this] { return Value("SELECT COUNT(*) FROM Properties").toInt(); };
    // Counted before the form exists, to show that Setup adds no row while the need is undecided;
    // the first click then stores a result.
    const int before = propertyRows();
    {
        marvik::frm24Need form;
        form.Setup();
        EXPECT_FALSE(form.optMarvik()->isChecked());
        EXPECT_FALSE(form.optNoMarvik()->isChecked());
        EXPECT_EQ(propertyRows(), before);
        Click(form.optNoMarvik());
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("MarvikNeed")), QStringLiteral("No"));
        Click(form.optMarvik());
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("MarvikNeed")), QStringLiteral("Yes"));
    }
    // The match is exact, so a lower-case yes and Maybe select neither option, and Setup has to
    // leave the stored text as it was.
    for (const char* stored : {"Yes", "No", "yes", "Maybe"}) {
        u14Properties::Property_Set(QStringLiteral("MarvikNeed"), QString::fromLatin1(stored));
        marvik::frm24Need form;
        form.Setup();
        EXPECT_EQ(form.optMarvik()->isChecked(), qstrcmp(stored, "Yes") == 0) << stored;
        EXPECT_EQ(form.optNoMarvik()->isChecked(), qstrcmp(stored, "No") == 0) << stored;
        EXPECT_EQ(u14Properties::Property_Get(QStringLiteral("MarvikNeed")),
                  QString::fromLatin1(stored));
    }
}

TEST_F(Scales, TheNeedAssessmentOfBothSectionsIsOneAndTheSame)
{
    StartWindow();
    // static_cast checks nothing at run time, so both 5, 4 and 2, 4 must lead to a frm24Need.
    auto* need = static_cast<marvik::frm24Need*>(ShowWorksheet(5, 4));
    EXPECT_EQ(need->HelpContextID(), 3240);
    QLabel* high = need->lblValue(42);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->text(), QStringLiteral("High"));
    Click(high);
    EXPECT_EQ(DrawnLines(*need->picChart()).bottomX, 420);
    EXPECT_EQ(StoredValue("MarvikNeed", 4), 2);
    // The choice is followed in both directions: option 42, chosen under 5, shows under 2, and
    // option 21, chosen there, shows when 5 is opened again.
    need = static_cast<marvik::frm24Need*>(ShowWorksheet(2, 4));
    EXPECT_TRUE(need->optValue(42)->isChecked());
    EXPECT_EQ(need->HelpContextID(), 3240);
    Click(need->optValue(21));
    need = static_cast<marvik::frm24Need*>(ShowWorksheet(5, 4));
    EXPECT_TRUE(need->optValue(21)->isChecked());
}

} // namespace
