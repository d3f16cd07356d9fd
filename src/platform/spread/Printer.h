#pragma once

#include "platform/spread/Printout.h"

#include <functional>

namespace qv {

/// Sends the sheet to the default printer as one job. Without a usable printer it is an Error, and ModuleMissing
/// without Qt PrintSupport.
void PrintSheet(const Sheet& sheet, const PrintOptions& options);

/// The default printer's paper; A4 without a printer or without Qt PrintSupport, so that a preview still shows the
/// printout.
QPageSize PrinterPaper();

/// Raises ModuleMissing when Qt PrintSupport, which the printer needs, cannot be loaded.
void RequirePrintSupport();

/// Takes the place of the printer: each job goes to the PDF file that the function names, on A4, and an empty name
/// stands for no printer. An empty function brings the real one back. For tests.
void InterceptPrinter(std::function<QString()> nextFile);

} // namespace qv
