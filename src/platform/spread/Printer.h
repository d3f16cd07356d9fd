#pragma once

#include "platform/spread/Printout.h"

#include <functional>

namespace qv {

// Both raise ModuleMissing when Qt PrintSupport cannot be loaded.

/// Sends the sheet to the default printer as one job. Without a usable printer it is an Error.
void PrintSheet(const Sheet& sheet, const PrintOptions& options);

/// The default printer's paper; A4 without a printer.
QPageSize PrinterPaper();

/// Takes the place of the printer: each job goes to the PDF file that the function names, on A4, and an empty name
/// stands for no printer. An empty function brings the real one back. For tests.
void InterceptPrinter(std::function<QString()> nextFile);

} // namespace qv
