#include "racecard/AxisOdds.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "ext/BetFile.h"
#include "ext/CardColours.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"
#include "racecard/BetPicks.h"

#include <QHash>

namespace qv {
namespace {

enum class AxisPlace { Either, First, Second };

struct Pass {
    OddsKind kind;
    AxisPlace axis;
    QString pool;       ///< The end of its tables' names.
    QStringList fields; ///< One for each value cell.
};

const Pass kPasses[] = {
    {OddsKind::Quinella, AxisPlace::Either, "馬連", {"馬連基準", "馬連オッズ"}},
    {OddsKind::ExactaAxisFirst, AxisPlace::First, "馬単", {"馬単基準", "馬単オッズ"}},
    {OddsKind::ExactaAxisSecond, AxisPlace::Second, "馬単", {"馬単基準", "馬単オッズ"}},
    {OddsKind::Wide, AxisPlace::Either, "ワイド", {"ワイド基準", "ワイドオッズ下", "ワイドオッズ上"}},
};

/// The base odds lead, so that a pair without current odds still gives a row.
Sql PairQuery(const Pass& pass, const RaceKey& key, const QString& axis)
{
    const QString hasAxis = pass.axis == AxisPlace::First    ? "%1.馬番1 = ?"
                            : pass.axis == AxisPlace::Second ? "%1.馬番2 = ?"
                                                             : "? IN (%1.馬番1, %1.馬番2)";
    const QString text =
        "SELECT %1.馬番1, %1.馬番2, %3 FROM %1 "
        "LEFT JOIN %2 ON %1.馬番2 = %2.馬番2 AND %1.馬番1 = %2.馬番1 AND %1.レースキー = %2.レースキー "
        "WHERE %1.レースキー = ? AND " +
        hasAxis;
    return {text.arg("T基準オッズ" + pass.pool, "Tオッズ" + pass.pool, pass.fields.join(", ")), {key, axis}};
}

/// The stored values of the axis's pairs, by the other horse.
QHash<QString, QStringList> ReadPairs(const Database& database, const Pass& pass, const RaceKey& key,
                                      const QString& axis)
{
    QHash<QString, QStringList> pairs;
    for (Recordset rows = TBOpr(database, PairQuery(pass, key, axis)); !rows.Eof(); rows.MoveNext()) {
        QStringList& values = pairs[rows[rows[0].Text() == axis ? 1 : 0].Text()];
        for (const QString& field : pass.fields)
            values << rows[field].Text();
    }
    return pairs;
}

QString PairText(AxisPlace place, const QString& axis, const QString& other)
{
    if (place == AxisPlace::Either)
        return SortKaime(axis, other);
    return place == AxisPlace::First ? axis + other : other + axis;
}

QString ShownOdds(const QString& stored)
{
    constexpr double kMissing = -1;
    if (stored.isEmpty())
        return {};
    const double odds = ToNumber(stored);
    if (odds == kMissing)
        return {};
    return odds == 0 ? stored : FormatNumber(odds, u"##0.0");
}

/// Writes all of a bet's cells, or with an Error none, so that nothing of the previous axis stays among them.
void ShowPair(Sheet& card, int row, const OddsCells& cells, const QString& pair, QStringList values, bool picked)
{
    for (QString& value : values)
        value = ShownOdds(value);
    if (const int col = GetColByCaption(card, cells.combination); col > 0)
        card.SetText(col, row, FormatText(pair, u"@@-@@"));

    for (qsizetype i = 0; i < cells.values.size(); ++i) {
        const int col = GetColByCaption(card, cells.values[i]);
        if (col == 0)
            continue;
        Cell& cell = card.At(col, row);
        cell.value = values.value(i);
        cell.decimals = cell.value == u"0" ? 0 : 1; // or the column's format would make "0.0" of it
        cell.foreColor = i == 0 ? kBlack : OddsColour(LeadingNumber(cell.value));
        cell.backColor = kWhite;
        if (picked)
            cell.SwapColours();
    }
}

} // namespace

void FillAxisOdds(Sheet& card, int axisColumn, int axisRow, const RaceKey& key)
{
    if (key.isEmpty() || card.MaxRows() == 0)
        return;
    const Database database = DBOpn(gQVDB);
    const BetFile betFile = BetFile::OfRace(gAppDir, key);
    const QString axis = GetHorseNumber(card, axisRow);

    for (int row = 1; row <= card.MaxRows(); ++row)
        card.SetText(axisColumn, row, row == axisRow ? "★" : "");

    for (const Pass& pass : kPasses) {
        const OddsCells& cells = OddsColumns().at(pass.kind);
        const auto pairs = ReadPairs(database, pass, key, axis);
        for (int row = 1; row <= card.MaxRows(); ++row) {
            const QString other = row == axisRow ? QString() : GetHorseNumber(card, row);
            const QString pair = row == axisRow ? QString() : PairText(pass.axis, axis, other);
            ShowPair(card, row, cells, pair, pairs.value(other), betFile.Recordset().Contains(cells.type, pair));
        }
    }
}

} // namespace qv
