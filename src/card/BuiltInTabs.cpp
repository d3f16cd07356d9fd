#include "card/BuiltInTabs.h"

#include <QStringList>

namespace qv {
namespace {

const QString kHorse = "T馬基本データ";
const QString kRunner = "T競走馬データ";
const QString kRunnerExtra = "T競走馬拡張データ";
const QString kPreRace = "T直前情報データ";
const QString kResultExtra = "T成績拡張データ";
const QString kLastRunExtra = "T前走拡張データ";

QueryColumns operator+(QueryColumns left, const QueryColumns& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Names are given as one text, separated by blanks.
QueryColumns Fields(const QString& table, const QString& names)
{
    QueryColumns columns;
    for (const QString& name : names.split(u' '))
        columns.push_back({table, name});
    return columns;
}

QueryColumns Renamed(const QString& table, const QString& field, const QString& alias)
{
    return {{table, field, alias}};
}

/// A column for each character of one of the runner's coded fields.
QueryColumns Characters(const QString& field, const QString& names)
{
    QueryColumns columns;
    for (const QString& name : names.split(u' '))
        columns.push_back({kRunner, field, name, int(columns.size()) + 1});
    return columns;
}

QueryColumns Placeholders(const QString& text, const QString& names)
{
    QueryColumns columns;
    for (const QString& name : names.split(u' '))
        columns.push_back({{}, text, name});
    return columns;
}

QueryColumns PairOdds(const QString& combination, const QString& odds)
{
    return Placeholders("    ", combination) + Placeholders("", odds);
}

QueryColumns ThisWeekOnly(QueryColumns columns)
{
    for (QueryColumn& column : columns)
        column.thisWeekOnly = true;
    return columns;
}

QueryColumns TackAndLegs(const QString& table)
{
    return Fields(table, "特記1 特記2 特記3 特記4 特記5 特記6 馬具1 馬具2 馬具3 馬具4 馬具5 馬具6 馬具7 馬具8 "
                         "脚元総合1 脚元総合2 脚元総合3 脚元左前1 脚元左前2 脚元左前3 脚元右前1 脚元右前2 脚元右前3 "
                         "脚元左後1 脚元左後2 脚元左後3 脚元右後1 脚元右後2 脚元右後3");
}

QueryColumns Comments(const QString& table)
{
    return Fields(table, "パドックコメント 馬具コメント 脚元コメント レースコメント");
}

} // namespace

const std::vector<BuiltInTab>& BuiltInTabs()
{
    // clang-format off
    static const std::vector<BuiltInTab> tabs = {
        {"出馬表", "tab-card", InPast::Tab,
         ThisWeekOnly(Placeholders(" ", "過去着順")) +
         Fields(kHorse, "チェック") +
         Fields(kRunner, "ブリンカー") +
         Fields(kHorse, "性別コード 馬齢") +
         Fields(kRunner, "騎手名 負担重量 見習い区分 調教師名 調教師所属") +
         Fields(kHorse, "生年月日 毛色コード") +
         Fields(kRunner, "獲得賞金 収得賞金")},
        {"馬主・生産者", "tab-owner", InPast::Tab,
         Fields(kRunner, "馬主名") +
         Fields(kHorse, "生産者名 産地名")},
        {kRecordTab, "tab-horse", InPast::Nothing,
         Fields(kRunner, "騎手名 調教師名 馬主名") +
         Fields(kRunnerExtra, "JRA成績 交流成績 他成績 芝ダ障害別成績 芝ダ障害別距離成績 トラック距離成績 ローテ成績 "
                              "回り成績 騎手成績 良成績 稍成績 重成績 Ｓペース成績 Ｍペース成績 Ｈペース成績 "
                              "季節成績 枠成績")},
        {"騎手成績", "tab-jockey", InPast::Nothing,
         Fields(kRunner, "騎手名 調教師名 馬主名") +
         Fields(kRunnerExtra, "騎手距離成績 騎手トラック距離成績 騎手調教師別成績 騎手馬主別成績 騎手ブリンカ成績 "
                              "調教師馬主別成績")},
        {"血統", "tab-pedigree", InPast::Tab,
         Fields(kHorse, "父馬生年 父馬名") +
         ThisWeekOnly(Fields(kHorse, "父系統コード")) +
         Fields(kHorse, "母馬生年 母馬名 母父馬生年 母父馬名") +
         ThisWeekOnly(Fields(kHorse, "母父系統コード") +
                      Fields(kRunnerExtra, "父馬産駒芝連対率 父馬産駒ダ連対率 父馬産駒連対平均距離 "
                                           "母父馬産駒芝連対率 母父馬産駒ダ連対率 母父馬産駒連対平均距離"))},
        {"前日", "tab-eve", InPast::Tab,
         Fields(kRunner, "基準オッズ 基準複勝オッズ ＩＤＭ 騎手指数 騎手期待連対率 情報指数 総合指数 脚質 上昇度 "
                         "距離適性 ローテーション 調教指数 調教矢印コード 厩舎指数 厩舎評価コード 激走指数 "
                         "重適性コード 芝適性コード ダ適性コード")},
        {"ＢＢ", "tab-bb", InPast::Tab,
         Fields(kRunner, "騎手名 騎手ＢＢ印 騎手ＢＢ◎単勝回収率 騎手ＢＢ◎連対率 "
                         "調教師名 調教師所属 厩舎ＢＢ印 厩舎ＢＢ◎単勝回収率 厩舎ＢＢ◎連対率")},
        {"調教", {}, InPast::Tab,
         Fields("T調教分析データ", "調教タイプ 調教コース種別 坂 Ｗ ダ 芝 プ 障 調教距離 調教重点 追切指数 仕上指数 "
                                   "調教量評価 仕上指数変化 調教コメント コメント年月日 調教評価")},
        {"馬具・脚元（前走）", "tab-tack", InPast::List, TackAndLegs(kLastRunExtra)},
        {"WEXOコメント（前走）", "tab-comment", InPast::List, Comments(kLastRunExtra)},
        {"走法", {}, InPast::Nothing, Characters("走法", "走法 脚使 回転 歩幅 脚上")},
        {"体型", {}, InPast::Nothing,
         Characters("体型", "体型 背中 胴 尻 トモ 腹袋 頭 首 胸 肩 前肢 後肢 前幅 後幅 前繋 後繋 尾 振")},
        {kOddsTab, {}, InPast::Nothing,
         Placeholders("　", "軸") +
         Renamed("T基準オッズ単複", "単勝基準", "単基") + Fields("Tオッズ単複", "単勝オッズ") +
         Renamed("T基準オッズ単複", "複勝基準", "複基") + Fields("Tオッズ単複", "複勝オッズ下 複勝オッズ上") +
         PairOdds("馬連組合せ", "馬連基準 馬連オッズ") +
         PairOdds("馬単組合せ（表）", "馬単基準（表） 馬単オッズ（表）") +
         PairOdds("馬単組合せ（ウラ）", "馬単基準（ウラ） 馬単オッズ（ウラ）") +
         PairOdds("ワイド組合せ", "ﾜｲﾄﾞ基準 ﾜｲﾄﾞオッズ下 ﾜｲﾄﾞオッズ上")},
        {"直前", {}, InPast::Tab,
         Fields(kRunner, "騎手名 負担重量 見習い区分 ＩＤＭ") +
         Fields(kRunner, "基準オッズ") + Fields(kPreRace, "単勝オッズ") +
         Fields(kRunner, "基準複勝オッズ") + Fields(kPreRace, "複勝オッズ") +
         Fields(kPreRace, "直前オッズ指数 直前パドック指数 直前総合指数 直前馬具変更情報 脚元情報 "
                          "騎手名２ 負担重量２ 見習区分２ 馬体重 増減")},
        {"成績", "tab-result", InPast::Tab,
         Fields("T成績データ", "騎手名 タイム 確定単勝オッズ 確定複勝オッズ ＩＤＭ 素点 馬場差 ペース 出遅 位置取 "
                               "不利 前不利 中不利 後不利 レース コース取り 上昇度コード 馬体コード 気配コード "
                               "レースペース 馬ペース テン指数 上がり指数 ペース指数 レースＰ指数 1(2)着タイム差 "
                               "前３Ｆ 後３Ｆ コーナー順位1 コーナー順位2 コーナー順位3 コーナー順位4")},
        {"馬具・脚元", "tab-tack", InPast::Tab, TackAndLegs(kResultExtra)},
        {"WEXOコメント", "tab-comment", InPast::Tab, Comments(kResultExtra)},
    };
    // clang-format on
    return tabs;
}

const BuiltInTab* FindBuiltInTab(TableFamily family, const QString& caption)
{
    for (const BuiltInTab& tab : BuiltInTabs()) {
        if (tab.caption == caption && (family == TableFamily::T || tab.inPast != InPast::Nothing))
            return &tab;
    }
    return nullptr;
}

} // namespace qv
