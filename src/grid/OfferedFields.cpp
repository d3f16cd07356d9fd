/*
 * Works out which fields each page of the editor offers. The add-in page reads them from a table
 * of its own; the other pages take the field definitions of the table that their caption names and
 * leave out what is not to be chosen.
 */
#include "grid/OfferedFields.h"

#include "db/mdlKTAccess.h"

namespace qv {
namespace {

const QString kAddInPage = "アドイン";

/// Keys, what every card has anyway, and the marks, which come with their indices.
const QStringList kNeverOffered = {"レースキー", "枠番",     "馬番",         "馬名",         "ＩＤＭ印",
                                   "騎手印",     "情報印",   "総合印",       "調教印",       "厩舎印",
                                   "激走印",     "ユーザ印", "血統登録番号", "競走成績キー", "データID",
                                   "取消フラグ", "万券印",   "騎手コード２", "馬名キー"};
// Excluded as a pair of table and field, so a field of the same name in another table is still
// offered.
const SetColumn kFinish = {"T成績データ", "着順"};

/// No stored field: the card computes it.
const SetColumn kAge = {"T馬基本データ", "馬齢"};

std::vector<SetColumn> AddInFields(const Database& database)
{
    std::vector<SetColumn> offered;
    Recordset rows = TBOpn(database, "SELECT * FROM Sアドイン項目管理 WHERE 区分 = 'B' ORDER BY テーブル名 , 項目名");
    for (; !rows.Eof(); rows.MoveNext())
        offered.push_back({rows["テーブル名"].Text(), rows["項目名"].Text()});
    return offered;
}

std::vector<SetColumn> TableFields(const Database& database, const QString& table)
{
    std::vector<SetColumn> offered;
    for (const Field& field : database.TableFields(table)) {
        if (const SetColumn column{table, field.name}; !kNeverOffered.contains(field.name) && column != kFinish)
            offered.push_back(column);
    }
    // Since the database does not list it, the age is added by hand, at the end of its table's
    // page.
    if (table == kAge.table)
        offered.push_back(kAge);
    return offered;
}

} // namespace

const QStringList& FieldPages()
{
    static const QStringList pages = {"馬基本",   "競走馬", "前走",     "前走拡張", "調教分析",
                                      "直前情報", "成績",   "成績拡張", kAddInPage};
    return pages;
}

std::vector<SetColumn> OfferedFields(const Database& database, const QString& page)
{
    // The caption is part of the table's name: 成績 leads to T成績データ. Changing a caption would
    // therefore look for another table.
    return page == kAddInPage ? AddInFields(database) : TableFields(database, 'T' + page + "データ");
}

} // namespace qv
