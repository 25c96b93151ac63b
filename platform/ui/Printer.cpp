#include "platform/ui/Printer.h"

#include <QCoreApplication>
#include <QPrinter>

namespace ui {

namespace {
QPrinter* g_printer = nullptr;

// The printer must go before the application object does, not at static destruction.
void deletePrinter()
{
    delete g_printer;
    g_printer = nullptr;
}
} // namespace

QPrinter& printer()
{
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(deletePrinter);
    }
    return *g_printer;
}

} // namespace ui
