#pragma once

#include <QString>

// Asks the package's history viewer for one subject: the request goes into the settings store, then the viewer is
// started unless it runs.
namespace qv {

// These three log their own failures. A name that the master table lacks asks for nothing.
void ViewHistory(const QString& pedigreeNumber, const QString& horseName);
void ViewHistoryJockey(const QString& name);
void ViewHistoryTrainer(const QString& name);

/// An owner, a breeder or an ancestor; `header` says which.
void ViewHistoryOfName(const QString& header, const QString& name);

} // namespace qv
