#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QString>

#include <functional>
#include <utility>

// What platform/spread hands to the module that holds Qt PrintSupport. The module is loaded with the first print or
// preview, so that the start does not load Qt PrintSupport.

namespace qv {

struct PrintJob {
    QString pdfFile; ///< Where the job goes, on A4, in place of the default printer; empty for that printer.
    QString docName;
    bool colour = false;
    /// Told the paper, gives the number of pages and their orientation. What it throws goes to the caller.
    std::function<std::pair<int, QPageLayout::Orientation>(const QPageSize& paper)> layOut;
    /// Pages count from 0; the painter draws in logical pixels from the paper's top left corner.
    std::function<void(QPainter& painter, int page)> paintPage;
};

enum class PrintOutcome { Printed, NoPrinter, Failed };

using RunPrintJob = PrintOutcome (*)(const PrintJob& job);
/// The default printer's paper; an invalid size without a printer. A C function gives no C++ type back.
using DefaultPrinterPaper = void (*)(QPageSize& paper);

inline constexpr char kRunPrintJob[] = "qvRunPrintJob";
inline constexpr char kDefaultPrinterPaper[] = "qvDefaultPrinterPaper";

} // namespace qv
