#pragma once

#include "platform/engine/Database.h"

#include <QDate>

namespace qv {

class Sheet;

/// Eight characters: venue, year, meeting and day, race number. Keys are found in the database, never composed.
using RaceKey = QString;

/// This week's tables and their past twins.
enum class TableFamily { T, D };

/// FamilyTable(TableFamily::D, "番組データ") is "D番組データ".
QString FamilyTable(TableFamily family, const QString& subject);

/// The key of that race, this week's before a past one; empty when there is none.
RaceKey GetRaceKey(const Database& database, QDate date, const QString& venue, int race);

/// The venue of a race key, or empty.
QString GetJyoName(const RaceKey& key);

/// The race number of a race key.
int RaceNumber(const RaceKey& key);

/// "E", "W" or "L" for a race of this week in the east, in the west or at a local meeting; else empty.
QString GetEWL(const RaceKey& key);

/// The symbol of one of the data service's mark codes, or empty.
QString GetMarkText(const QString& code);

/// Stores a runner's user mark, an empty one as NULL. True when it was stored; after a failure, what the user is told
/// of it goes to `cause`.
bool EditUserMark(const QString& mark, const RaceKey& key, const QString& horseNumber, QString* cause = nullptr);

/// "A" for 1, "AA" for 27; empty for 0 and less.
QString GetColumnLetters(int column);

/// The first column with exactly that header, or 0.
int GetColByCaption(const Sheet& grid, const QString& caption);

/// The column of a field that every card starts with, or 0. Its header carries the table's name when a column set
/// holds a namesake from another table.
int GetFixedCol(const Sheet& card, const QString& field);

/// The two-digit number of the runner in that row of a card.
QString GetHorseNumber(const Sheet& card, int row);

} // namespace qv
