// What people wrote: the user's marks, labels and memos, and the data service's comments.

#include "db/MemoTags.h"
#include "grid/rules/Rule.h"

namespace qv::rules {

namespace {

void WithoutTags(CardCell& at)
{
    at.text = CutMemoTags(at.text);
}

/// A watch label's colours are tags in the memo of the row that the label comes from.
Step LabelColoursBy(QString key)
{
    return [=](CardCell& at) {
        const QString query = QString("SELECT ユーザメモ FROM %1 WHERE %2 = ?").arg(at.SourceTable(), key);
        if (const std::optional<QString> memo = at.card.LookUpText({query, {at.Identifier(key)}})) {
            const LabelColours colours = GetLabelColours(*memo);
            at.cell.foreColor = colours.fore;
            at.cell.backColor = colours.back;
        }
    };
}

} // namespace

Rules NoteRules()
{
    const Step raceLabel = If(From({"T番組データ", "D番組データ"}), LabelColoursBy("レースキー"));
    const Step horseLabel = If(From({"T馬基本データ"}), LabelColoursBy("血統登録番号"));
    return {
        {{"ユーザ印"}, Width(2)},
        {{"チェック"}, If(Filled, Width(7), Bold, raceLabel, horseLabel)},
        {{"ユーザメモ", "ユーザメモ（競走馬）"}, If(Filled, Width(30), WithoutTags)},
        {{"ユーザ短評", "ユーザ短評（競走馬）"}, Width(31)},
        {{"コメント", "グループ名", "名称", "お気に入り名称"}, If(Filled, Width(15))},

        {{"パドックコメント", "馬具コメント", "脚元コメント", "レースコメント", "調教コメント"}, Width(31)},
        {{"パドックコメント（成績データ）", "馬具コメント（成績データ）", "脚元コメント（成績データ）",
          "レースコメント（成績データ）"},
         Width(31)},
        {{"コメント年月日"}, If(Filled, Width(9), SlashedDate)},
    };
}

} // namespace qv::rules
