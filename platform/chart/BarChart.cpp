#include "BarChart.h"

#include "platform/draw/ColorRef.h"
#include "platform/ui/CutText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace chart {

namespace {

// The series colours of the comparison graphs, red, green, blue, yellow and magenta first.
long DefaultColour(int column)
{
    static const long colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF,
                                   0xFFFF00, 0x000080, 0x008000, 0x800000, 0x008080};
    return colours[(column - 1) % (sizeof(colours) / sizeof(colours[0]))];
}

// A label as the chart control lays it out: the chart reads every label as rich text, so a
// name is escaped to show as the characters it is, and cut to a length a label can show.
QString Shown(const QString& label)
{
    return ui::CutToShownLength(label).toHtmlEscaped();
}

// The room the chart keeps between a category's label and its neighbours' and below the plot.
constexpr int LabelPadding = 4;
// The axis drew its labels with half a pixel of margin above the text; the chart's own sit as
// low.
constexpr qreal LabelTextMargin = 0.5;

// A row label fitted to the width under its bar: whole when it fits, else shortened with an
// ellipsis while that keeps more than its first word (an alternative's letter); else that word
// alone, itself shortened or cut to what fits but never to nothing, rather than a bare ellipsis
// that tells no bar from another.
QString FittedLabel(const QFontMetrics& metrics, const QString& label, int width)
{
    const QString text = label.trimmed();
    const QString elided = ui::ElidedText(metrics, text, width);
    if (elided == text)
        return text;
    qsizetype wordEnd = text.indexOf(QLatin1Char(' '));
    if (wordEnd < 0)
        wordEnd = text.size();
    // The characters a shortened text keeps before its ellipsis.
    const auto kept = [](const QString& shortened) {
        return shortened.endsWith(QChar(0x2026))
                   ? QStringView(shortened).chopped(1).trimmed().size()
                   : 0;
    };
    if (kept(elided) > wordEnd)
        return elided;
    const QString word = text.left(wordEnd);
    const QString shortWord = ui::ElidedText(metrics, word, width);
    if (shortWord == word || kept(shortWord) > 0)
        return shortWord;
    qsizetype length = wordEnd;
    while (length > 1 && metrics.horizontalAdvance(word.left(length)) > width)
        --length;
    return word.left(length);
}

double NumberOf(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

} // namespace

BarChart::BarChart(QWidget* parent) : QChartView(parent)
{
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setBackgroundRoundness(0);
    chart()->legend()->setAlignment(Qt::AlignRight);
    setRenderHint(QPainter::Antialiasing, false);
    // The scene polishes its chart, legend and title when the events next run, and the legend
    // shown then lays the whole chart out again: on the first paint of a chart shown at once,
    // a second layout of every axis label. Polished now, the show lays it out once.
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
    connect(chart(), &QChart::plotAreaChanged, this, &BarChart::FitRowLabels);
    connect(chart(), &QChart::plotAreaChanged, this, &BarChart::FitValueTicks);
    Rebuild();
}

bool BarChart::ValidCell(int row, int column) const
{
    return row >= 1 && row <= RowCount() && column >= 1 && column <= ColumnCount();
}

void BarChart::SetChartType(ChartType type)
{
    m_type = type;
    Rebuild();
}

void BarChart::SetRowCount(int rows)
{
    rows = std::max(0, rows);
    m_rowLabels.resize(rows);
    for (Column& column : m_columns)
        column.data.resize(rows);
    Rebuild();
}

void BarChart::SetColumnCount(int columns)
{
    columns = std::max(0, columns);
    const int old = ColumnCount();
    m_columns.resize(columns);
    for (int c = old; c < columns; ++c) {
        m_columns[c].colour = DefaultColour(c + 1);
        m_columns[c].data.resize(m_rowLabels.size());
    }
    Rebuild();
}

QString BarChart::RowLabel(int row) const
{
    return row >= 1 && row <= RowCount() ? m_rowLabels[row - 1] : QString();
}

void BarChart::SetRowLabel(int row, const QString& label)
{
    if (row < 1 || row > RowCount())
        return;
    m_rowLabels[row - 1] = label;
    Rebuild();
}

void BarChart::SetColumnLabel(int column, const QString& label)
{
    if (column < 1 || column > ColumnCount())
        return;
    m_columns[column - 1].label = label;
    Rebuild();
}

QStringList BarChart::SeriesNames() const
{
    QStringList names;
    for (const Column& column : m_columns)
        names << column.label;
    return names;
}

QString BarChart::Data(int row, int column) const
{
    return ValidCell(row, column) ? m_columns[column - 1].data[row - 1] : QString();
}

double BarChart::Value(int row, int column) const
{
    return NumberOf(Data(row, column));
}

void BarChart::SetData(int row, int column, const QString& text)
{
    if (!ValidCell(row, column))
        return;
    m_columns[column - 1].data[row - 1] = text;
    Rebuild();
}

void BarChart::SetStacking(bool stacking)
{
    m_stacking = stacking;
    Rebuild();
}

void BarChart::SetShowLegend(bool show)
{
    m_showLegend = show;
    Rebuild();
}

long BarChart::SeriesColor(int column) const
{
    return column >= 1 && column <= ColumnCount() ? m_columns[column - 1].colour : 0;
}

void BarChart::SetSeriesColor(int column, long colour)
{
    if (column < 1 || column > ColumnCount())
        return;
    m_columns[column - 1].colour = colour & 0xFFFFFF;
    Rebuild();
}

void BarChart::SetTitle(const QString& title)
{
    m_title = title;
    Rebuild();
}

void BarChart::SetValueAxisTitle(const QString& title)
{
    m_valueAxisTitle = title;
    Rebuild();
}

void BarChart::SetValueAxisRange(double minimum, double maximum)
{
    m_autoScale = false;
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    Rebuild();
}

double BarChart::ValueAxisMinimum() const
{
    const auto axes = chart()->axes(Qt::Vertical);
    if (axes.isEmpty())
        return m_minimum;
    return static_cast<QValueAxis*>(axes.first())->min();
}

double BarChart::ValueAxisMaximum() const
{
    const auto axes = chart()->axes(Qt::Vertical);
    if (axes.isEmpty())
        return m_maximum;
    return static_cast<QValueAxis*>(axes.first())->max();
}

void BarChart::SetRedraw(bool redraw)
{
    m_redraw = redraw;
    Rebuild();
}

void BarChart::Rebuild()
{
    if (!m_redraw)
        return;
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    c->setTitle(Shown(m_title));
    c->legend()->setVisible(m_showLegend && ColumnCount() > 0);

    QAbstractBarSeries* series = m_stacking
                                     ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                     : static_cast<QAbstractBarSeries*>(new QBarSeries);
    double low = 0;
    double high = 0;
    std::vector<double> positive(m_rowLabels.size(), 0.0);
    std::vector<double> negative(m_rowLabels.size(), 0.0);
    for (const Column& column : m_columns) {
        auto* set = new QBarSet(Shown(column.label));
        set->setColor(draw::ColorFromRef(column.colour));
        set->setBorderColor(Qt::black);
        for (size_t r = 0; r < column.data.size(); ++r) {
            const double value = NumberOf(column.data[r]);
            set->append(value);
            if (m_stacking) {
                (value >= 0 ? positive[r] : negative[r]) += value;
                high = std::max(high, positive[r]);
                low = std::min(low, negative[r]);
            } else {
                high = std::max(high, value);
                low = std::min(low, value);
            }
        }
        series->append(set);
    }
    c->addSeries(series);

    // The category axis needs distinct texts; equal labels get an invisible difference.
    QStringList categories;
    for (const QString& label : m_rowLabels) {
        QString text = Shown(label);
        while (categories.contains(text))
            text += QChar(0x200B);
        categories << text;
    }
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    // The axis fits each label, shown or hidden, by laying out shorter and shorter tries as rich
    // text, which costs most of a show of many rows; the chart draws them itself as plain text
    // instead. A blank title in the labels' font keeps the line the axis's labels took, so that
    // the plot and the legend stay where they were; it is drawn in no colour, as the axis,
    // counting room for labels it does not show, cuts it to an ellipsis. Set before the axis is
    // added, these cost the chart nothing.
    categoryAxis->setLabelsVisible(false);
    categoryAxis->setTruncateLabels(false);
    categoryAxis->setTitleBrush(QBrush(Qt::transparent));
    categoryAxis->setTitleText(QStringLiteral(" "));
    auto* valueAxis = new QValueAxis;
    valueAxis->setTitleText(Shown(m_valueAxisTitle));
    if (m_autoScale) {
        if (high == low)
            high = low + 1;
        valueAxis->setRange(low, high);
        valueAxis->applyNiceNumbers();
    } else {
        valueAxis->setRange(m_minimum, m_maximum);
    }
    c->addAxis(categoryAxis, Qt::AlignBottom);
    c->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);
    m_valueTicks = valueAxis->tickCount();

    // The theme gives the labels their font when the axis is added.
    categoryAxis->setTitleFont(categoryAxis->labelsFont());
    DrawRowLabels(categoryAxis->labelsFont(), categoryAxis->labelsBrush());
}

void BarChart::DrawRowLabels(const QFont& font, const QBrush& brush)
{
    m_drawnLabels.clear();
    for (const QString& label : m_rowLabels)
        m_drawnLabels.push_back(ui::CutToShownLength(label));
    while (m_labelItems.size() > m_drawnLabels.size()) {
        delete m_labelItems.back();
        m_labelItems.pop_back();
    }
    while (m_labelItems.size() < m_drawnLabels.size())
        m_labelItems.push_back(new QGraphicsSimpleTextItem(chart()));
    for (QGraphicsSimpleTextItem* item : m_labelItems) {
        item->setFont(font);
        item->setBrush(brush);
    }
    // A chart not shown yet is laid out anew for its show: its labels are fitted then.
    m_labelsToFit = true;
    if (isVisible())
        FitRowLabels();
}

void BarChart::showEvent(QShowEvent* event)
{
    QChartView::showEvent(event);
    // Shown with the plot it had, the chart has had no new plot to fit its labels to.
    if (m_labelsToFit)
        FitRowLabels();
}

// Each label centred under its category, as the axis centres its own. A chart not laid out yet,
// or too small for a plot, shows none.
void BarChart::FitRowLabels()
{
    m_labelsToFit = false;
    if (m_labelItems.empty())
        return;
    const QRectF plot = chart()->plotArea();
    if (plot.isEmpty()) {
        for (QGraphicsSimpleTextItem* item : m_labelItems)
            item->setText(QString());
        return;
    }
    const qreal category = plot.width() / qreal(m_labelItems.size());
    const QFontMetrics metrics(m_labelItems.front()->font());
    const int width = std::max(0, int(category) - LabelPadding);
    for (size_t r = 0; r < m_labelItems.size(); ++r) {
        QGraphicsSimpleTextItem* item = m_labelItems[r];
        item->setText(FittedLabel(metrics, m_drawnLabels[r], width));
        item->setPos(plot.left() + (qreal(r) + 0.5) * category - item->boundingRect().width() / 2,
                     plot.bottom() + LabelPadding + LabelTextMargin);
    }
}

// The value axis cuts a number to an ellipsis once its ticks stand closer than a line of its
// labels, as a small window makes them: the axis shows fewer ticks then, each step a whole
// number of the steps it was given, so that the numbers stay those of the scale.
void BarChart::FitValueTicks()
{
    const auto axes = chart()->axes(Qt::Vertical);
    if (axes.isEmpty() || m_valueTicks < 2)
        return;
    auto* axis = static_cast<QValueAxis*>(axes.first());
    const qreal height = chart()->plotArea().height();
    const qreal line = QFontMetricsF(axis->labelsFont()).height() + LabelPadding;
    const int steps = m_valueTicks - 1;
    int fitted = steps;
    while (fitted > 1 && (steps % fitted != 0 || height / fitted < line))
        --fitted;
    if (axis->tickCount() != fitted + 1)
        axis->setTickCount(fitted + 1);
}

} // namespace chart

chart::BarChartControl* TovalaNewBarChart(QWidget* parent)
{
    return new chart::BarChart(parent);
}
