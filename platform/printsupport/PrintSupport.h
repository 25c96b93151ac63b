#pragma once

class QPagedPaintDevice;
class QPrinter;
class QString;
class QWidget;

namespace printsupport {

// What a program asks of Qt's print support: it is a library of its own, which a program loads
// when it first prints or sets its printer up (printsupport::Loaded), so that no program loads
// Qt PrintSupport to start. A program reaches its printer only through this interface, which
// needs nothing of the library to build and link.
class PrintSupport
{
public:
    // A printer at high resolution on US Letter, the paper the reports are drawn for.
    virtual QPrinter* NewPrinter() const = 0;
    virtual void DeletePrinter(QPrinter* printer) const = 0;

    // The printer as the device a painter draws its pages on.
    virtual QPagedPaintDevice& Device(QPrinter& printer) const = 0;
    virtual QString PrinterName(const QPrinter& printer) const = 0;
    virtual QString OutputFileName(const QPrinter& printer) const = 0;
    virtual int Resolution(const QPrinter& printer) const = 0;
    virtual void SetFullPage(QPrinter& printer, bool fullPage) const = 0;

    // The printer setup dialog over the parent; true when the person accepted it, which
    // changes the printer to what they chose.
    virtual bool SetUp(QPrinter& printer, QWidget* parent) const = 0;

protected:
    ~PrintSupport() = default;
};

} // namespace printsupport

// The library's entry point, which the loader finds by its name: the print support, made once.
extern "C" const printsupport::PrintSupport* TovalaPrintSupport();
