/*
 * Reads the facts of one race that stand around the card: its key and name, the header line,
 * weather and going, payouts and the watch label. Each reader picks the table of the given family
 * through FamilyTable and finds its rows by race key. A race without a row gives an empty result,
 * not an error.
 */
#include "card/RaceInfo.h"

#include "db/mdlKTAccess.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QHash>

namespace qv {
namespace {

// The codes are turned into words by subqueries, so an unknown code leaves one field empty and
// does not lose the row. A grade of '2' becomes 'G2'; an empty one or one above '3' becomes ''. %1
// takes the family's table.
const QString kHeaderQuery = "SELECT BA.発走時間, "
                             "(SELECT 競走種別 FROM C競走種別 WHERE 競走種別コード = BA.種別) AS 競走種別, "
                             "(SELECT 競走条件 FROM C競走条件 WHERE 競走条件コード = BA.条件) AS 競走条件, "
                             "(SELECT 競走記号Ａ出力 FROM C競走記号A WHERE 競走記号Aコード = BA.記号A) AS 競走記号Ａ, "
                             "(SELECT 競走記号B出力 FROM C競走記号B WHERE 競走記号Bコード = BA.記号B) AS 競走記号B, "
                             "(SELECT 競走記号C出力 FROM C競走記号C WHERE 競走記号Cコード = BA.記号C) AS 競走記号C, "
                             "(SELECT 重量 FROM C重量 WHERE 重量コード = BA.重量) AS 重量, "
                             "BA.回数, BA.レース名, "
                             "iif(BA.グレード = '' OR BA.グレード > '3', '', 'G' || BA.グレード) AS グレード, "
                             "(SELECT 芝ダート FROM C芝ダ障害 WHERE 芝ダ障害コード = BA.芝ダ障害コード) AS 芝ダート, "
                             "BA.右左, BA.内外, BA.距離, BA.頭数 "
                             "FROM %1 AS BA WHERE BA.レースキー = ?";

/// "(右外)" from the codes of the direction and of the inner or outer course.
QString CourseText(const QString& direction, const QString& course)
{
    // This half opens the bracket and the entry from courses closes it: codes 2 and 1 give "(左"
    // and "内)".
    static const QHash<QString, QString> directions = {{"1", "(右"}, {"2", "(左"}, {"3", "(直"}};
    static const QHash<QString, QString> straights = {{"1", "(直芝)"}, {"3", "(直ダ)"}};
    static const QHash<QString, QString> courses = {{"1", "内)"}, {"2", "外)"}};
    return (direction == "9" ? straights.value(course) : directions.value(direction)) + courses.value(course);
}

Recordset OpenRaceRows(const Database& database, const QString& fields, const QString& table, const RaceKey& key)
{
    // Fields and table become part of the SQL text, so they must be names fixed in the code; only
    // the key is bound.
    return TBOpr(database, {"SELECT " + fields + " FROM " + table + " WHERE レースキー = ?", {key}});
}

} // namespace

RaceKey GetRaceKey(const Database& database, const RaceName& name)
{
    return GetRaceKey(database, ToDate(name.date), name.venue, ToInteger(name.race));
}

std::optional<RaceName> FindRace(const Database& database, TableFamily family, const RaceKey& key)
{
    const Recordset race = OpenRaceRows(database, "年月日", FamilyTable(family, "番組データ"), key);
    if (race.Eof())
        return std::nullopt;
    // Only the date comes from the row; the venue and the race number are worked out from the key.
    return RaceName{ShownDate(race[0].Text()), GetJyoName(key), QString::number(RaceNumber(key))};
}

QString HeaderLine(const FieldRecord& race)
{
    const auto text = [&](const char* field) { return Trim(race.Item(field)); };
    // A stored time of 1540 gives "15:40発走".
    QString line = FormatText(race.Item("発走時間"), u"@@\\:@@") + "発走";
    // Trimming the line before each word removes the blank that an empty word left, so a race
    // without a name or grade gets no double spaces. The last word is never empty, so none is left
    // at the end.
    const auto add = [&](const QString& word) { line = Trim(line) + ' ' + word; };

    add(text("競走種別") + "・" + text("競走条件"));
    add(text("競走記号Ａ") + text("競走記号B") + text("競走記号C"));
    for (const char* field : {"重量", "回数", "レース名", "グレード"})
        add(text(field));
    add(text("芝ダート") + CourseText(race.Item("右左"), race.Item("内外")));
    add(text("距離") + "m");
    add(text("頭数") + "頭立");
    return line;
}

QString ReadHeaderLine(const Database& database, TableFamily family, const RaceKey& key)
{
    const Recordset rows = TBOpn(database, {kHeaderQuery.arg(FamilyTable(family, "番組データ")), {key}});
    FieldRecord race;
    // A record that cannot be taken over counts like a missing race and gives an empty line.
    return !rows.Eof() && TBTak(race, rows) ? HeaderLine(race) : QString();
}

QString ReadCondition(const Database& database, TableFamily family, const RaceKey& key, const QString& field)
{
    // The field names the column, the code table and that table's columns: 天候 is joined to C天候 on
    // 天候コード. Grouping folds rows with the same word into one, and the first word is returned.
    const QString query = "SELECT C%2.%2 FROM %1 LEFT JOIN C%2 ON %1.%2 = C%2.%2コード "
                          "WHERE %1.レースキー = ? GROUP BY C%2.%2";
    const Recordset words = TBOpn(database, {query.arg(FamilyTable(family, "直前情報データ"), field), {key}});
    return words.Eof() ? QString() : words[0].Text();
}

bool HasPayouts(const Database& database, TableFamily family, const RaceKey& key)
{
    // Selects a constant, since only the existence of a row matters.
    return !OpenRaceRows(database, "1", FamilyTable(family, "払戻情報データ"), key).Eof();
}

RaceLabel ReadRaceLabel(const Database& database, TableFamily family, const RaceKey& key)
{
    const Recordset race = OpenRaceRows(database, "チェック, ユーザメモ", FamilyTable(family, "番組データ"), key);
    if (race.Eof())
        return {};
    RaceLabel label{race[0].Text()};
    // The colours come from the second field and are set only if there is text to show; a blank
    // label keeps the default ones.
    if (!IsBlank(label.text))
        label.colours = GetLabelColours(race[1].Text());
    return label;
}

} // namespace qv
