#pragma once

#include <QString>

// The hand-over of the bets in the exchange table to the bet add-in.
namespace qv {

/// "temp" beside the executable, with its separator.
QString HandOverDir();

enum class HandOverResult { Started, NoAddin, Failed };

/// Writes the waiting bets into a file in `folder`, starts the add-in on it and takes them out of the table: all of
/// that or, after a failure, which is logged, none of it. It joins the caller's transaction if there is one.
HandOverResult ExecBetHandOver(const QString& folder = HandOverDir());

} // namespace qv
