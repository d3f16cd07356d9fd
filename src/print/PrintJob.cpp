#include "print/PrintJob.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <type_traits>

namespace {

using qv::PrintJob;
using qv::PrintOutcome;

constexpr double kPixelsPerInch = 96;

/// Where none is set as the default, the first one.
QPrinterInfo DefaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().value(0)) : printer;
}

/// Null when there is none.
std::unique_ptr<QPrinter> OpenPrinter(const QString& pdfFile)
{
    if (pdfFile.isEmpty()) {
        const QPrinterInfo info = DefaultPrinter();
        return info.isNull() ? nullptr : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfFile);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace

extern "C" Q_DECL_EXPORT PrintOutcome qvRunPrintJob(const PrintJob& job)
{
    const auto printer = OpenPrinter(job.pdfFile);
    if (!printer)
        return PrintOutcome::NoPrinter;

    const auto [pages, orientation] = job.layOut(printer->pageLayout().pageSize());
    printer->setDocName(job.docName);
    printer->setFullPage(true);
    printer->setPageOrientation(orientation);
    printer->setColorMode(job.colour ? QPrinter::Color : QPrinter::GrayScale);

    QPainter painter;
    if (!painter.begin(printer.get()))
        return PrintOutcome::Failed;
    painter.scale(printer->resolution() / kPixelsPerInch, printer->resolution() / kPixelsPerInch);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer->newPage())
            return PrintOutcome::Failed;
        job.paintPage(painter, page);
    }
    return painter.end() && printer->printerState() != QPrinter::Error ? PrintOutcome::Printed : PrintOutcome::Failed;
}

extern "C" Q_DECL_EXPORT void qvDefaultPrinterPaper(QPageSize& paper)
{
    paper = DefaultPrinter().defaultPageSize();
}

// The types that the loader expects, checked where the functions are defined.
static_assert(std::is_same_v<decltype(&qvRunPrintJob), qv::RunPrintJob>);
static_assert(std::is_same_v<decltype(&qvDefaultPrinterPaper), qv::DefaultPrinterPaper>);
