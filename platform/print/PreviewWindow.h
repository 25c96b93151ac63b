#pragma once

#include <QScrollArea>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace print {

class PrinterControl;

// The pages of a printer control on screen, one at a time, at a zoom.
class PreviewPane : public QScrollArea
{
    Q_OBJECT

public:
    enum class Zoom { FitWidth, FitPage, Percent };

    explicit PreviewPane(PrinterControl& control, QWidget* parent = nullptr);

    // The page shown, from 1 (the control's preview page).
    long Page() const;
    long PageCount() const;
    void ShowPage(long page);
    void SetZoom(Zoom zoom, int percent = 100);
    // Screen pixels per twip at the zoom in force.
    double Scale() const;
    // Shows the control's document again (after a run).
    void Refresh();

signals:
    void pageChanged(long page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    PrinterControl& m_control;
    QWidget* m_sheet;
    Zoom m_zoom = Zoom::FitWidth;
    int m_percent = 100;
};

// The preview window: the pages with page navigation and zoom, and the buttons "Save to File",
// "Print Page" (the page shown), "Print Report" and "Close" (hides it; the document stays).
// "Print Report" and "Save to File" run what the owner sets (a report runs its production
// again with the control set for printing or export); with no handler "Print Report" prints
// every page of the document shown and "Save to File" is disabled. Errors of printing and
// saving are shown in a message box through the UI services.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWindow(PrinterControl& control, QWidget* parent = nullptr);

    PreviewPane* Pane() const { return m_pane; }
    void SetSaveHandler(std::function<void()> handler);
    void SetPrintReportHandler(std::function<void()> handler);
    // Shows the control's document from its first page.
    void ShowDocument();

private:
    void UpdateNavigation();
    void Run(const std::function<void()>& action);

    PrinterControl& m_control;
    PreviewPane* m_pane;
    QPushButton* m_save;
    QPushButton* m_printPage;
    QPushButton* m_printReport;
    QPushButton* m_close;
    QPushButton* m_first;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_last;
    QLabel* m_pageLabel;
    QComboBox* m_zoom;
    std::function<void()> m_saveHandler;
    std::function<void()> m_printReportHandler;
};

} // namespace print
