#include "frame/ui/ProgramGuard.h"

#include "frame/u11Datafile.h"
#include "frame/u91Trace.h"
#include "platform/dao/ErrorText.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Services.h"

namespace ProgramGuard {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString TextOf(std::exception_ptr error)
{
    return ui::ErrorTextOf(error, [](const std::exception& e) { return dao::ErrorText(e); });
}

// The program ends now: nothing half-written may stay behind, nor a journal beside the file.
void CloseDatafile()
{
    try {
        if (dao::Database* db = u11Datafile::DatafileDB())
            while (db->InTransaction())
                db->Rollback();
        if (u11Datafile::DatafileDB())
            u11Datafile::CloseDatafile();
    } catch (...) {
        // Closing the connection rolls back whatever is still open.
    }
}

void Report(std::exception_ptr error, const QString& where, ui::Escape escape)
{
    // An error while the last one is being shown (its box runs events) is only logged, so a
    // handler that fails at every event cannot pile up boxes.
    static int reporting = 0;
    const QString text = TextOf(error);
    try {
        u91Trace::TraceError(QStringLiteral("An error escaped ") + where + QStringLiteral(": ") +
                             text);
    } catch (...) {
    }
    const bool ending = escape == ui::Escape::ProgramEnd;
    if (ending)
        CloseDatafile();
    if (reporting > 0)
        return;
    ++reporting;
    QString message = QStringLiteral("An error occurred.") + CrLf + text;
    if (ending)
        message += CrLf + CrLf + QStringLiteral("The program must close.");
    try {
        ui::MsgBox(message, ui::Buttons::OK, {}, ui::Icon::Critical);
    } catch (...) {
    }
    --reporting;
}

} // namespace

void Install()
{
    ui::SetEscapedErrorHandler(&Report);
    ui::InstallTerminateHandler();
}

} // namespace ProgramGuard
