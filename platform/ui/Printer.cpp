#include "platform/ui/Printer.h"

#include "platform/printload/PrintLoad.h"

#include <QCoreApplication>

namespace ui {

namespace {
QPrinter* g_printer = nullptr;

// The printer must go before the application object does, not at static destruction.
void deletePrinter()
{
    printsupport::Loaded().DeletePrinter(g_printer);
    g_printer = nullptr;
}
} // namespace

QPrinter& printer()
{
    if (!g_printer) {
        // The reports are drawn for US Letter; the printer setup dialog can change it.
        g_printer = printsupport::Loaded().NewPrinter();
        qAddPostRoutine(deletePrinter);
    }
    return *g_printer;
}

} // namespace ui
