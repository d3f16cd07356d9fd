#pragma once

#include "card/RaceInfo.h"
#include "support/TempFolder.h"

#include <QPoint>

// The viewer as other programs see it.
namespace qv::test {

// The ends of its windows' titles
inline const QString kMain = " - 今週データ";
inline const QString kPast = " - 過去データ";
inline const QString kFiveRuns = " - 過去５走詳細データ";
inline const QString kMemo = " - QVMEMO";
inline const QString kPaddock = "パドック詳細情報";
inline const QString kBetDialog = "印より投票";

/// Asks the viewer in that folder to show the race.
void HandOverRace(const TempFolder& folder, const RaceKey& key);

// Where it will draw things in its main window: found on a window of our own, off the screen. That window would take a
// waiting hand-over, so ask while there is none.
QPoint TabPoint(const QString& caption);

/// Row 0 is the header. Without a race or a tab, those that the viewer starts with.
QPoint CellPoint(const QString& header, int row, const RaceName& race = {}, const QString& tab = {});

} // namespace qv::test
