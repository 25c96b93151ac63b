/*
 * Keeps a single preview form alive: Load makes it on first use, with a printer control and a
 * window that shows the control's document. Run stores the selection and options and sends the
 * report through RunReport into that control, and Show then displays the result. The window's save
 * and print handlers call RunReport again with the stored values, so Run has to come before either
 * of them can reproduce a document.
 */
#include "reports/forms/frmPreview.h"

#include "frame/u91Trace.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterControl.h"
#include "platform/widgets/Twips.h"
#include "reports/ReportUtilities.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace tovala {

namespace {

// The guarded pointer turns null by itself when the form is destroyed, by Unload or by its parent,
// so the next Load makes a new form instead of returning a dead one.
QPointer<frmPreview>& Instance()
{
    static QPointer<frmPreview> instance;
    return instance;
}

} // namespace

// The owner counts only in the call that creates the form: its top-level window becomes the
// parent. Without an owner the form has no parent and lives until Unload.
frmPreview& frmPreview::Load(QWidget* owner)
{
    if (!Instance())
        Instance() = new frmPreview(owner ? owner->window() : nullptr);
    return *Instance();
}

frmPreview* frmPreview::Loaded()
{
    return Instance();
}

void frmPreview::Unload()
{
    delete Instance().data();
}

QSize frmPreview::WindowSize(QSize screenTwips)
{
    // The two height rules meet at the limit, as 16640 less 800 is 15840. A screen of 28800 by
    // 16200 twips gives a window of 12240 by 15400.
    const int height = screenTwips.height() > 16640 ? 15840 : screenTwips.height() - 800;
    const int width = screenTwips.width() > 12240 ? 12240 : screenTwips.width();
    return {width, height};
}

frmPreview::frmPreview(QWidget* mainWindow)
    : QObject(mainWindow), m_control(std::make_unique<print::PrinterControl>())
{
    u91Trace::TraceFormLoad(QStringLiteral("frmPreview"));
    m_window = new print::PreviewWindow(*m_control, mainWindow);
    m_window->setObjectName(QStringLiteral("frmPreview"));
    m_window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
    m_window->setWindowTitle(QStringLiteral("Print Preview"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->geometry();
        const QSize size = WindowSize({widgets::PixelsToTwips(available.width()),
                                       widgets::PixelsToTwips(available.height())});
        m_window->resize(widgets::TwipsToPixels(size.width()),
                         widgets::TwipsToPixels(size.height()));
        m_window->move(available.topLeft());
    }
    m_window->SetSaveHandler([this] { cmdSave_Click(); });
    m_window->SetPrintReportHandler([this] { cmdPrintReport_Click(); });
    const auto trace = [this](const char* button, const char* line) {
        if (auto* b = m_window->findChild<QPushButton*>(QLatin1String(button)))
            connect(b, &QPushButton::pressed, this,
                    [line] { u91Trace::TraceLine(QLatin1String(line)); });
    };
    trace("cmdPrintPage", "cmdPrintPage_Click");
    trace("cmdClose", "cmdClose_Click");
}

frmPreview::~frmPreview()
{
    // The window shows the control's pages: it goes first.
    delete m_window.data();
    u91Trace::TraceFormUnload(QStringLiteral("frmPreview"));
}

bool frmPreview::Run(const reports::SectionSelection& selection,
                     const reports::ReportOptions& options, reports::ReportOutput output,
                     const QString& path)
{
    m_selection = selection;
    m_options = options;
    return reports::RunReport(*m_control, selection, options, output, path);
}

void frmPreview::Show()
{
    m_window->ShowDocument();
    m_window->show();
    m_window->raise();
}

void frmPreview::cmdSave_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdSave_Click"));
    const QString path = ReportUtilities::GetRTFFileName();
    if (path.isEmpty())
        return;
    // Handles pending repaints before the run starts, while clicks and keys wait, so no button
    // press can start a second run from inside this handler.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    reports::RunReport(*m_control, m_selection, m_options, reports::ReportOutput::File, path);
}

void frmPreview::cmdPrintReport_Click()
{
    u91Trace::TraceLine(QStringLiteral("cmdPrintReport_Click"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    reports::RunReport(*m_control, m_selection, m_options, reports::ReportOutput::Print);
}

} // namespace tovala
