/*
 * Prints through functions that are looked up in a module at run time. The job carries callbacks,
 * so the pages are laid out only when the paper is known. An interceptor, once set, is asked
 * before the module and stands in for the printer.
 */
#include "platform/spread/Printer.h"

#include "platform/Error.h"
#include "platform/os/Modules.h"
#include "print/PrintJob.h"

#include <memory>

namespace qv {
namespace {

std::function<QString()> interceptor;

} // namespace

void PrintSheet(const Sheet& sheet, const PrintOptions& options)
{
    PrintJob job;
    if (interceptor) {
        job.pdfFile = interceptor();
        if (job.pdfFile.isEmpty())
            throw Error(err::kPrinter, "使用できるプリンタがありません");
    }
    const auto run = ModuleFunction<RunPrintJob>(QV_PRINT_NAME, kRunPrintJob);

    // Both callbacks hold this by reference: layOut has to run before the first paintPage, and
    // neither may be called once PrintSheet has returned.
    std::unique_ptr<Printout> printout;
    job.docName = options.header.value(0);
    job.colour = options.colour;
    job.layOut = [&](const QPageSize& paper) {
        printout = std::make_unique<Printout>(sheet, options, paper);
        return std::pair(printout->PageCount(), printout->Orientation());
    };
    job.paintPage = [&](QPainter& painter, int page) { printout->PaintPage(painter, page); };
    switch (run(job)) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::NoPrinter:
        throw Error(err::kPrinter, "使用できるプリンタがありません");
    case PrintOutcome::Failed:
        break;
    }
    throw Error(err::kPrinter, "プリンタに出力できません");
}

QPageSize PrinterPaper()
{
    QPageSize paper;
    try {
        if (!interceptor)
            ModuleFunction<DefaultPrinterPaper>(QV_PRINT_NAME, kDefaultPrinterPaper)(paper);
    } catch (const ModuleMissing&) {
        // as without a printer: the command that asked has told why
    }
    // A default QPageSize is not valid, so an interceptor, a missing module and a printer that
    // fills in nothing all end at A4.
    return paper.isValid() ? paper : QPageSize(QPageSize::A4);
}

void RequirePrintSupport()
{
    if (!interceptor)
        ModuleSymbol(QV_PRINT_NAME, kDefaultPrinterPaper);
}

void InterceptPrinter(std::function<QString()> nextFile)
{
    interceptor = std::move(nextFile);
}

} // namespace qv
