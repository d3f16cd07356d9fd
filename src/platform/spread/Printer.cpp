#include "platform/spread/Printer.h"

#include "platform/Error.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace qv {
namespace {

std::function<QString()> interceptor;

/// Where none is set as the default, the first one.
QPrinterInfo DefaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().value(0)) : printer;
}

/// Null when there is none.
std::unique_ptr<QPrinter> OpenPrinter()
{
    if (!interceptor) {
        const QPrinterInfo info = DefaultPrinter();
        return info.isNull() ? nullptr : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    const QString file = interceptor();
    if (file.isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error(err::kPrinter, "プリンタに出力できません");
}

} // namespace

void PrintSheet(const Sheet& sheet, const PrintOptions& options)
{
    const auto printer = OpenPrinter();
    if (!printer)
        throw Error(err::kPrinter, "使用できるプリンタがありません");

    Printout printout(sheet, options, printer->pageLayout().pageSize());
    printer->setDocName(options.header.value(0));
    printer->setFullPage(true);
    printer->setPageOrientation(printout.Orientation());
    printer->setColorMode(options.colour ? QPrinter::Color : QPrinter::GrayScale);

    QPainter painter;
    Require(painter.begin(printer.get()));
    painter.scale(printer->resolution() / kPixelsPerInch, printer->resolution() / kPixelsPerInch);
    for (int page = 0; page < printout.PageCount(); ++page) {
        Require(page == 0 || printer->newPage());
        printout.PaintPage(painter, page);
    }
    Require(painter.end() && printer->printerState() != QPrinter::Error);
}

QPageSize PrinterPaper()
{
    const QPageSize paper = interceptor ? QPageSize() : DefaultPrinter().defaultPageSize();
    return paper.isValid() ? paper : QPageSize(QPageSize::A4);
}

void InterceptPrinter(std::function<QString()> nextFile)
{
    interceptor = std::move(nextFile);
}

} // namespace qv
