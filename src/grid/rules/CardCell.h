#pragma once

#include "db/Racing.h"
#include "platform/spread/Sheet.h"

#include <QHash>

// What a display rule has to work with.
namespace qv::rules {

/// The header without its table name: "着順" from "T成績データ.着順".
QString RuleKey(const QString& header);

struct CardColumn {
    int col = 0;
    QString key;
    int field = 0; ///< Its field in the card query. A companion has the field of the column it accompanies.
};

/// One build of one card. What it remembers ends with it, since other programs change the database at any time.
class CardBuild {
public:
    CardBuild(RaceKey raceKey, Sheet& sheet, Recordset& record, Database database);

    /// The result of a look-up, which runs once however many cells ask. "Nothing" when it could not be opened.
    Recordset LookUp(const Sql& query);

    /// The first value that a look-up finds. One that could not be opened is an Error.
    std::optional<QString> LookUpText(const Sql& query);

    /// In units that grow with the font.
    void SetWidth(int col, int units);

    void NextRunner();

    const RaceKey raceKey;
    Sheet& sheet;
    Recordset& record; ///< The card query, standing on the runner being formatted.
    const Database database;

    /// Texts by rule key, left by this runner's cells for those to their right.
    QHash<QString, QString> notes;

private:
    QHash<QStringList, Recordset> lookUps_;
};

/// The cell being formatted.
struct CardCell {
    CardCell(CardBuild& card, const CardColumn& column, int row);

    // The cell's own field
    const Value& Stored() const { return card.record[column.field]; }
    const QString& SourceTable() const { return card.record.Fields().at(column.field).sourceTable; }

    /// Another field of the runner, if the card has one of exactly that name.
    const Value* Find(QStringView name) const;

    /// The first field of that name, even where a column set has repeated it and so put table names in front.
    QString Identifier(const QString& name) const;

    /// In two digits, as the tables and the bet files hold it.
    QString HorseNumber() const;

    CardBuild& card;
    const CardColumn& column;
    const int row;
    Cell& cell;
    QString& text; ///< The cell's value, before any number format.
};

} // namespace qv::rules
