/*
 * Shows the printer control's document one page at a time, with page turning, zoom, printing and
 * saving. The control keeps the page number, so the pane, its sheet and single-page printing work
 * from the same one. Page turns and the end of a document both lead to the pane's pageChanged
 * signal, which brings the label and buttons up to date. Printing and saving go through Run, which
 * shows a PrintError and otherwise refreshes the pane.
 */
#include "platform/print/PreviewWindow.h"

#include "platform/print/PrinterControl.h"
#include "platform/ui/Services.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// A twip is 1/1440 inch and the screen is taken as 96 pixels per inch, so 15 twips make a pixel: a
// page 12240 twips wide takes 816 pixels at 100%.
constexpr double kScreenPixelsPerTwip = 1.0 / 15.0;
constexpr int kSheetMargin = 12;

// The sheet the page is painted on, sized to the page at the zoom.
class Sheet : public QWidget
{
public:
    Sheet(PrinterControl& control, PreviewPane& pane) : m_control(control), m_pane(pane) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const long page = m_pane.Page();
        // With no pages any number fails one of these tests, so just the dark background is
        // painted and the engine is not asked for a page.
        if (page < 1 || page > m_control.Engine().PageCount())
            return;
        painter.translate(kSheetMargin, kSheetMargin);
        PaintPage(painter, m_control.Engine().Page(page), m_pane.Scale());
    }

private:
    PrinterControl& m_control;
    PreviewPane& m_pane;
};

} // namespace

PreviewPane::PreviewPane(PrinterControl& control, QWidget* parent)
    : QScrollArea(parent), m_control(control)
{
    m_sheet = new Sheet(control, *this);
    m_sheet->setObjectName(QStringLiteral("pageSheet"));
    setWidget(m_sheet);
    // Layout sets the sheet's size from the zoom; a resizable widget would be stretched to the
    // viewport instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

long PreviewPane::Page() const
{
    return m_control.PreviewPage();
}

long PreviewPane::PageCount() const
{
    return m_control.Engine().PageCount();
}

void PreviewPane::ShowPage(long page)
{
    m_control.SetPreviewPage(page);
    Layout();
    verticalScrollBar()->setValue(0);
    // The control clamps the number, so callers may pass one below 1 or past the end; the signal
    // therefore carries Page(), not the argument.
    emit pageChanged(Page());
}

void PreviewPane::SetZoom(Zoom zoom, int percent)
{
    m_zoom = zoom;
    m_percent = std::clamp(percent, 10, 800);
    Layout();
}

double PreviewPane::Scale() const
{
    const double pageWidth = m_control.Engine().PageWidth();
    const double pageHeight = m_control.Engine().PageHeight();
    // At least 50 pixels of room are assumed, so a viewport narrower than the margins cannot give
    // a zero or negative scale. A viewport 636 pixels wide leaves 612, which for a page of 12240
    // twips is 0.05 pixels per twip.
    const double roomW = std::max(50, viewport()->width() - 2 * kSheetMargin);
    const double roomH = std::max(50, viewport()->height() - 2 * kSheetMargin);
    switch (m_zoom) {
    case Zoom::FitWidth:
        return roomW / pageWidth;
    case Zoom::FitPage:
        return std::min(roomW / pageWidth, roomH / pageHeight);
    case Zoom::Percent:
        break;
    }
    return kScreenPixelsPerTwip * m_percent / 100.0;
}

void PreviewPane::Refresh()
{
    // Setting the page to itself clamps it again: if page 5 was shown and the document now has 3
    // pages, page 3 is shown.
    m_control.SetPreviewPage(m_control.PreviewPage());
    Layout();
    emit pageChanged(Page());
}

void PreviewPane::Layout()
{
    const double scale = Scale();
    const int w = int(std::ceil(m_control.Engine().PageWidth() * scale)) + 2 * kSheetMargin;
    const int h = int(std::ceil(m_control.Engine().PageHeight() * scale)) + 2 * kSheetMargin;
    m_sheet->resize(w, h);
    // Needed because a resize to the same size repaints nothing, as when another page is shown at
    // the same zoom.
    m_sheet->update();
}

void PreviewPane::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Layout();
}

PreviewWindow::PreviewWindow(PrinterControl& control, QWidget* parent)
    : QWidget(parent), m_control(control)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_first = button("cmdFirstPage", QStringLiteral("|<"));
    m_previous = button("cmdPreviousPage", QStringLiteral("<"));
    m_next = button("cmdNextPage", QStringLiteral(">"));
    m_last = button("cmdLastPage", QStringLiteral(">|"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    // The item data holds the percent, or a negative mark for the two zooms that have none. The
    // first item becomes the current one and matches the pane's initial FitWidth, so the two start
    // in step.
    m_zoom->addItem(QStringLiteral("Page width"), -1);
    m_zoom->addItem(QStringLiteral("Whole page"), -2);
    for (int percent : {50, 75, 100, 150, 200})
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    m_save = button("cmdSave", QStringLiteral("Save to File"));
    m_printPage = button("cmdPrintPage", QStringLiteral("Print Page"));
    m_printReport = button("cmdPrintReport", QStringLiteral("Print Report"));
    m_close = button("cmdClose", QStringLiteral("Close"));
    m_pane = new PreviewPane(control, this);
    m_pane->setObjectName(QStringLiteral("VSPrinter1"));

    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_previous),
                       static_cast<QWidget*>(m_pageLabel), static_cast<QWidget*>(m_next),
                       static_cast<QWidget*>(m_last), static_cast<QWidget*>(m_zoom)})
        bar->addWidget(w);
    bar->addStretch();
    for (QWidget* w : {m_save, m_printPage, m_printReport, m_close})
        bar->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_pane, 1);

    connect(m_first, &QPushButton::clicked, this, [this] { m_pane->ShowPage(1); });
    connect(m_previous, &QPushButton::clicked, this,
            [this] { m_pane->ShowPage(m_pane->Page() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_pane->ShowPage(m_pane->Page() + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { m_pane->ShowPage(m_pane->PageCount()); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int value = m_zoom->itemData(index).toInt();
        if (value == -1)
            m_pane->SetZoom(PreviewPane::Zoom::FitWidth);
        else if (value == -2)
            m_pane->SetZoom(PreviewPane::Zoom::FitPage);
        else
            m_pane->SetZoom(PreviewPane::Zoom::Percent, value);
    });
    connect(m_pane, &PreviewPane::pageChanged, this, [this] { UpdateNavigation(); });
    connect(m_printPage, &QPushButton::clicked, this,
            [this] { Run([this] { m_control.PrintPage(); }); });
    connect(m_printReport, &QPushButton::clicked, this, [this] {
        Run([this] {
            if (m_printReportHandler)
                m_printReportHandler();
            else
                m_control.Engine().PrintPages(m_control.Printer(), 1,
                                              m_control.Engine().PageCount());
        });
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        Run([this] {
            if (m_saveHandler)
                m_saveHandler();
        });
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    m_save->setEnabled(false);
    // The control calls this at the end of EndDocument and KillDocument, so a new run shows up in
    // the pane without a call from the owner.
    control.SetDocumentHandler([this] { m_pane->Refresh(); });
    resize(900, 1000);
    UpdateNavigation();
}

void PreviewWindow::SetSaveHandler(std::function<void()> handler)
{
    m_saveHandler = std::move(handler);
    // Passing an empty function disables the button again.
    m_save->setEnabled(bool(m_saveHandler));
}

void PreviewWindow::SetPrintReportHandler(std::function<void()> handler)
{
    m_printReportHandler = std::move(handler);
}

void PreviewWindow::ShowDocument()
{
    m_pane->ShowPage(1);
    UpdateNavigation();
}

void PreviewWindow::UpdateNavigation()
{
    const long page = m_pane->Page();
    const long count = m_pane->PageCount();
    // The control clamps its page to at least 1, so an empty document needs its own case to read
    // "Page 0 of 0".
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(count ? page : 0).arg(count));
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < count);
    m_last->setEnabled(page < count);
    m_printPage->setEnabled(count > 0);
}

// The busy pointer lives inside the try block, so it is destroyed before the message box opens.
// After a PrintError the pane is not refreshed; other exceptions pass through to the caller.
void PreviewWindow::Run(const std::function<void()>& action)
{
    try {
        ui::BusyPointer hourglass;
        action();
    } catch (const PrintError& error) {
        ui::MsgBox(error.message(), ui::Buttons::OK, {}, ui::Icon::Critical);
        return;
    }
    m_pane->Refresh();
}

} // namespace print
