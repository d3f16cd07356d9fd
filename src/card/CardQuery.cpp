#include "card/CardQuery.h"

#include "card/BuiltInTabs.h"
#include "grid/ColumnSets.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace qv {
namespace {

const QString kHorse = "T馬基本データ";
const QString kAge = "馬齢";

/// Pairs of a field of the runner and the joined table's field that must equal it.
using JoinKeys = std::vector<std::pair<QString, QString>>;

const JoinKeys kByRun = {{"競走成績キー", "競走成績キー"}};
const JoinKeys kByLastRun = {{"前走１競走成績キー", "競走成績キー"}};
const JoinKeys kByRunner = {{"レースキー", "レースキー"}, {"馬番", "馬番"}};
const JoinKeys kByFirstHorse = {{"レースキー", "レースキー"}, {"馬番", "馬番1"}};

struct Join {
    QString name; ///< What the columns call it.
    JoinKeys keys;
    QString table; ///< The stored table, where the name is an alias.
};

/// An index is shown with its mark, which the renderer reads from the column just before it.
struct MarkedIndex {
    QString subject;
    QString index;
    QString mark;
    bool thisWeekOnly = false;
};

const MarkedIndex kMarkedIndices[] = {
    {"競走馬データ", "ＩＤＭ", "ＩＤＭ印"},
    {"競走馬データ", "騎手指数", "騎手印"},
    {"競走馬データ", "情報指数", "情報印"},
    {"競走馬データ", "総合指数", "総合印"},
    {"競走馬データ", "厩舎指数", "厩舎印"},
    {"競走馬データ", "調教指数", "調教印"},
    {"競走馬データ", "激走指数", "激走印"},
    {"競走馬データ", "万券指数", "万券印", true},
    {"直前情報データ", "直前パドック指数", "直前パドック印"},
    {"直前情報データ", "直前オッズ指数", "直前オッズ印"},
};

const QStringList kTwinSubjects = {"競走馬データ",   "成績データ",     "成績拡張データ", "前走データ",
                                   "前走拡張データ", "直前情報データ", "調教分析データ"};
const QStringList kDeviationTables = {"偏差値（ＩＤＭ）", "偏差値（激走指数）", "偏差値（前日情報）",
                                      "偏差値（直前情報）"};

/// As the engine tells names apart.
bool SameName(const QString& left, const QString& right)
{
    const auto folded = [](QChar letter) { return letter.unicode() < 0x80 ? letter.toLower() : letter; };
    return std::ranges::equal(left, right, {}, folded, folded);
}

/// Where a past card reads what this week's reads from `table`.
QString PastTwin(const QString& table)
{
    if (kDeviationTables.contains(table))
        return table.chopped(1) + "・過去分）";
    const QString subject = table.mid(1);
    const bool hasTwin = kTwinSubjects.contains(subject) && FoldWidthAndCase(table.left(1)) == FoldWidthAndCase("T");
    return hasTwin ? FamilyTable(TableFamily::D, subject) : table;
}

QueryColumns FixedColumns(TableFamily family)
{
    const QString runner = FamilyTable(family, "競走馬データ");
    return {{FamilyTable(family, "成績データ"), "着順"},
            {runner, "枠番"},
            {runner, "馬番"},
            {runner, "血統登録番号"},
            {runner, "ユーザ印"},
            {kHorse, "馬名"},
            {kHorse, "馬記号コード", "馬名用馬記号"},
            {FamilyTable(family, "直前情報データ"), "取消フラグ"}};
}

QueryColumns ListedColumns(const Database& database, TableFamily family, const QString& caption)
{
    if (const BuiltInTab* tab = FindBuiltInTab(family, caption))
        return tab->columns;
    QueryColumns columns;
    for (const SetColumn& row : ColumnSetRows(database, caption))
        columns.push_back({row.table, row.field});
    return columns;
}

bool IsAge(TableFamily family, const QueryColumn& column)
{
    return family == TableFamily::T ? column.table == kHorse && column.field == kAge : column.field.contains(kAge);
}

/// Every column of the card, in the family's own tables.
QueryColumns AllColumns(TableFamily family, const QueryColumns& listed)
{
    const bool past = family == TableFamily::D;
    QueryColumns columns = FixedColumns(family);
    for (QueryColumn column : listed) {
        if (past && column.thisWeekOnly)
            continue;
        if (past)
            column.table = PastTwin(column.table);
        for (const MarkedIndex& pair : kMarkedIndices) {
            if (column.field == pair.index && column.table == FamilyTable(family, pair.subject) &&
                !(past && pair.thisWeekOnly))
                columns.push_back({column.table, pair.mark});
        }
        columns.push_back(IsAge(family, column) ? QueryColumn{kHorse, kAge, kAge} : column);
    }
    return columns;
}

std::vector<Join> FixedJoins(TableFamily family, const QString& caption)
{
    const bool past = family == TableFamily::D;
    const auto own = [family](const char* subject) { return FamilyTable(family, subject); };
    std::vector<Join> joins = {
        {kHorse, {{"血統登録番号", "血統登録番号"}}},
        {own("番組データ"), {{"レースキー", "レースキー"}}},
        {own("前走データ"), kByLastRun, past ? "D成績データ" : ""},
        {own("前走拡張データ"), kByLastRun, past ? "D成績拡張データ" : ""},
        {own("直前情報データ"), kByRunner},
        {own("成績データ"), kByRun},
        {own("成績拡張データ"), kByRun},
        {own("調教分析データ"), kByRun},
    };
    if (!past)
        joins.push_back({"T競走馬拡張データ", kByRunner});
    if (!past && caption == kOddsTab)
        joins.insert(joins.end(), {{"Tオッズ単複", kByFirstHorse}, {"T基準オッズ単複", kByFirstHorse}});
    return joins;
}

/// Joins each table of the columns that is not there yet: by the run where it has a result key, else by the runner.
void JoinOtherTables(const Database& database, const QString& root, const QueryColumns& columns,
                     std::vector<Join>& joins)
{
    for (const QueryColumn& column : columns) {
        const auto serves = [&](const Join& join) { return SameName(join.name, column.table); };
        if (column.table.isEmpty() || SameName(root, column.table) || std::ranges::any_of(joins, serves))
            continue;
        const std::vector<Field> fields = database.TableFields(column.table);
        const bool hasRun = std::ranges::count(fields, kByRun[0].second, &Field::name) > 0;
        joins.push_back({column.table, hasRun ? kByRun : kByRunner});
    }
}

QString Qualified(const QString& table, const QString& field)
{
    return QuoteName(table) + '.' + QuoteName(field);
}

QString YearOf(const QString& table, const QString& field)
{
    return "CAST(NULLIF(substr(" + Qualified(table, field) + ", 1, 4), '') AS INTEGER)";
}

bool SharesName(const QueryColumn& column, const QueryColumns& columns)
{
    return std::ranges::any_of(columns, [&](const QueryColumn& other) {
        return SameName(column.field, other.alias.isEmpty() ? other.field : other.alias) &&
               !SameName(column.table, other.table);
    });
}

QString SelectItem(TableFamily family, const QueryColumn& column, const QueryColumns& columns)
{
    const QString field = Qualified(column.table, column.field);
    if (column.alias.isEmpty())
        return SharesName(column, columns) ? field + " AS " + QuoteName(column.table + '.' + column.field) : field;

    const QString as = " AS " + QuoteName(column.alias);
    if (column.table.isEmpty())
        return '\'' + column.field + '\'' + as;
    if (column.position > 0)
        return "substr(" + field + ", " + QString::number(column.position) + ", 1)" + as;
    if (column.alias == kAge)
        return YearOf(FamilyTable(family, "番組データ"), "年月日") + " - " + YearOf(kHorse, "生年月日") + as;
    return field + as;
}

QString JoinClause(const QString& root, const Join& join)
{
    QStringList conditions;
    for (const auto& [ofRunner, ofTable] : join.keys)
        conditions << Qualified(root, ofRunner) + " = " + Qualified(join.name, ofTable);
    const QString stored = join.table.isEmpty() ? QString() : QuoteName(join.table) + " AS ";
    return " LEFT JOIN " + stored + QuoteName(join.name) + " ON " + conditions.join(" AND ");
}

} // namespace

Sql CardQuery(const Database& database, TableFamily family, const QString& caption, const RaceKey& key)
{
    const QString root = FamilyTable(family, "競走馬データ");
    const QueryColumns columns = AllColumns(family, ListedColumns(database, family, caption));
    std::vector<Join> joins = FixedJoins(family, caption);
    JoinOtherTables(database, root, columns, joins);

    QStringList items;
    for (const QueryColumn& column : columns)
        items << SelectItem(family, column, columns);
    QString text = "SELECT " + items.join(", ") + " FROM " + QuoteName(root);
    for (const Join& join : joins)
        text += JoinClause(root, join);
    return {text + " WHERE " + Qualified(root, "レースキー") + " = ? ORDER BY " + Qualified(root, "馬番"), {key}};
}

} // namespace qv
