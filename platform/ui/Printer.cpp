#include "platform/ui/Printer.h"

#include <QCoreApplication>
#include <QPageSize>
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
        // The reports are drawn for US Letter; the printer setup dialog can change it.
        g_printer->setPageSize(QPageSize(QPageSize::Letter));
        qAddPostRoutine(deletePrinter);
    }
    return *g_printer;
}

} // namespace ui
