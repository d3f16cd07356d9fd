/*
 * Turns the header row of a freshly bound card into the list of columns that the rules work on.
 * HeadingOf gives the short header and the companion of a field name; LayOutColumns writes both to
 * the sheet, records the place, rule key and field of each column, and closes them all in a last
 * pass. It must run once for each binding: ＩＤＭ keeps its name, so a second run would give it
 * another companion.
 */
#include "grid/rules/Headers.h"

namespace qv::rules {

namespace {

struct Heading {
    QString header;
    QString companion; ///< The header of an empty column to insert after it, for the rules to fill.
    bool thisWeekOnly = false;
};

/// By the whole field name: one with a table name in front stays as it is.
Heading HeadingOf(const QString& field)
{
    static const QHash<QString, Heading> kHeadings = {
        {"馬名", {"馬名", "５走詳細", true}},

        {"ＩＤＭ", {"ＩＤＭ", "ＩＤＭ値"}},
        {"騎手指数", {"騎手指数", "騎手指数値"}},
        {"情報指数", {"情報指数", "情報指数値"}},
        {"総合指数", {"総合指数", "総合指数値"}},
        {"調教指数", {"調教指数", "調教指数値"}},
        {"厩舎指数", {"厩舎指数", "厩舎指数値"}},
        {"激走指数", {"激走指数", "激走指数値"}},
        {"万券指数", {"万券指数", "万券指数値"}},
        {"直前総合指数", {"直前総合指数", "直前総合指数値"}},
        {"直前オッズ指数", {"オ指", "直前オッズ指数値"}},
        {"直前パドック指数", {"パ指", "直前パドック指数値"}},

        {"父系統コード", {"父小系統名", "父大系統名"}},
        {"母父系統コード", {"母父小系統名", "母父大系統名"}},

        {"基準オッズ", {"基単"}},
        {"基準複勝オッズ", {"基複"}},
        {"前日偏差値", {"前偏"}},
        {"激走偏差値", {"激偏"}},
        {"直前偏差値", {"直偏"}},

        {"馬体コード", {"馬体"}},
        {"前走馬体コード", {"前走馬体"}},
        {"気配コード", {"気配"}},
        {"前走気配コード", {"前走気配"}},
        {"蹄コード", {"蹄"}},
        {"調教矢印コード", {"調教矢印"}},
        {"厩舎評価コード", {"厩舎評価"}},
        {"性別コード", {"性別"}},
        {"毛色コード", {"毛色"}},
        {"馬記号コード", {"馬記号"}},
        {"所属コード", {"所属"}},
        {"馬主会コード", {"馬主会"}},
    };
    // A field that is not listed becomes its own header, with an empty companion, so nothing is
    // inserted after it.
    return kHeadings.value(field, {field});
}

} // namespace

std::vector<CardColumn> LayOutColumns(Sheet& sheet, bool thisWeek)
{
    std::vector<CardColumn> columns;
    // Sheet columns and fields are counted apart, because an insert shifts the first and not the
    // second. With 馬名 in column 1 this week, the companion takes column 2 and shares field 0, and
    // the next turn reads column 3 as field 1. The column limit is read anew on each turn, as
    // inserts move it.
    for (int col = 1, field = 0; col <= sheet.MaxCols(); ++col, ++field) {
        const Heading heading = HeadingOf(sheet.GetText(col, 0));
        sheet.SetText(col, 0, heading.header);
        columns.push_back({col, RuleKey(heading.header), field});

        if (!heading.companion.isEmpty() && (thisWeek || !heading.thisWeekOnly)) {
            sheet.InsertColumn(++col, heading.companion);
            columns.push_back({col, heading.companion, field});
        }
    }
    for (const CardColumn& column : columns)
        sheet.ColumnAt(column.col) = {.width = 0, .hidden = false};
    return columns;
}

} // namespace qv::rules
