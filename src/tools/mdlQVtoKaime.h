#pragma once

#include <QString>

// The hand-over of the bets in the exchange table to the bet add-in.
namespace qv {

/// "temp" beside the executable, with its separator.
QString HandOverDir();

/// Writes the waiting bets into a file in `folder`, starts the add-in on it and takes them out of the table: all of
/// that or, after a failure, none of it. A failure is logged and told to the user. Without an add-in nothing happens.
void ExecBetHandOver(const QString& folder = HandOverDir());

} // namespace qv
