/*
 * Implements the print interface over QPrinter and hands out one stateless object of it through a
 * C entry point. Each call names the printer it works on, so a printer from NewPrinter belongs to
 * its caller until it goes back through DeletePrinter. SetUp runs the dialog that
 * MakePrinterSetupDialog builds, and an accepted dialog leaves its choices in that same printer.
 */
#include "platform/printsupport/PrintSupport.h"

#include "platform/ui/QtServices.h"

#include <QDialogButtonBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace ui {

// The caller owns the dialog although it may also have a parent: deleting a child widget takes it
// off its parent's list, so it is not deleted twice. The dialog works on the printer itself, which
// must outlive it.
std::unique_ptr<QPrintDialog> MakePrinterSetupDialog(QPrinter& printer, QWidget* parent)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Printer Setup"));
    dialog->setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Qt's dialog is made for printing and names its confirm button so.
    for (auto* buttons : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    return dialog;
}

} // namespace ui

namespace printsupport {

namespace {

class QtPrintSupport final : public PrintSupport
{
public:
    QPrinter* NewPrinter() const override
    {
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        return printer;
    }

    void DeletePrinter(QPrinter* printer) const override { delete printer; }

    QPagedPaintDevice& Device(QPrinter& printer) const override { return printer; }

    QString PrinterName(const QPrinter& printer) const override { return printer.printerName(); }

    QString OutputFileName(const QPrinter& printer) const override
    {
        return printer.outputFileName();
    }

    int Resolution(const QPrinter& printer) const override { return printer.resolution(); }

    void SetFullPage(QPrinter& printer, bool fullPage) const override
    {
        printer.setFullPage(fullPage);
    }

    bool SetUp(QPrinter& printer, QWidget* parent) const override
    {
        const auto dialog = ui::MakePrinterSetupDialog(printer, parent);
        return dialog->exec() == QDialog::Accepted;
    }
};

} // namespace

} // namespace printsupport

const printsupport::PrintSupport* TovalaPrintSupport()
{
    // Built on the first call and kept until the program ends; the caller must not delete it.
    static const printsupport::QtPrintSupport support;
    return &support;
}
