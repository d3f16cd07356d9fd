// Form: past finishes, records under one condition, and the rates that follow from them.

#include "db/mdlKTAccess.h"
#include "grid/rules/Rule.h"
#include "platform/forms/Look.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

namespace qv::rules {

namespace {

/// "*" for a break of more than thirty days.
QString BreakMark(const QString& fromDate, const QString& toDate)
{
    return ToDate(ShownDate(fromDate)).daysTo(ToDate(ShownDate(toDate))) > 30 ? "*" : "";
}

/// One character for each earlier run, oldest first and "0" from tenth place down: "30*1*".
void PastFinishes(CardCell& at)
{
    Recordset runs =
        TBOpr(at.card.database, {"SELECT 年月日, 着順 FROM T前走データ WHERE 血統登録番号 = ? ORDER BY 年月日",
                                 {at.Identifier("血統登録番号")}});
    QString finishes;
    QString lastRun;
    for (; !runs.Eof(); runs.MoveNext()) {
        const QString date = runs[0].Text();
        const Value& place = runs[1];
        if (!lastRun.isEmpty())
            finishes += BreakMark(lastRun, date);
        finishes += !place.IsNull() && place.Number() > 9 ? "0" : place.Text();
        lastRun = date;
    }
    if (!lastRun.isEmpty()) {
        const Recordset race =
            at.card.LookUp({"SELECT 年月日 FROM T番組データ WHERE レースキー = ?", {at.card.raceKey}});
        finishes += BreakMark(lastRun, race[0].Text());
    }
    at.text = finishes;
}

void FixedPitch(CardCell& at)
{
    at.cell.fontName = kFixedFont;
}

Step PlaceCount(Colour colour)
{
    const Test any = [](const CardCell& at) { return Filled(at) && ToInteger(at.text) > 0; };
    return Do(Width(5), If(any, Bold, Ink(kWhite), Paper(colour)));
}

/// An empty count is 0; a field that the card lacks is an Error.
double CountOf(const CardCell& at, const QString& field)
{
    const QString count = at.card.record[field].Text();
    return IsBlank(count) ? 0 : ToNumber(count);
}

void GreyZero(CardCell& at)
{
    at.text = "0";
    at.cell.foreColor = kGrey;
}

/// The favourites hold the rate itself, the other tables the sum of the returns.
void RecoveryRate(CardCell& at)
{
    if (!Filled(at) || at.cell.Text() == u"0.0")
        return GreyZero(at);
    if (at.SourceTable() != u"T本日のお気に入り") {
        const double returns = ToNumber(at.text);
        const double runs = CountOf(at, "度数");
        if (runs == 0)
            return GreyZero(at);
        at.text = NumberText(returns / runs);
    }
    if (ToNumber(at.cell.Text()) >= 100)
        at.cell.foreColor = kRed;
}

/// The share of all runs that ended in the first `places`. Today's tables hold it ready.
Step FinishingRate(int places)
{
    return [=](CardCell& at) {
        static const QStringList kCounts = {"１着数", "２着数", "３着数", "着外数"};
        if (at.SourceTable().contains(u"本日の"))
            return;
        double placed = 0;
        double runs = 0;
        for (int place = 0; place < kCounts.size(); ++place) {
            const double count = CountOf(at, kCounts[place]);
            runs += count;
            placed += place < places ? count : 0;
        }
        if (placed == 0)
            at.cell.foreColor = kGrey;
        if (runs != 0)
            at.text = NumberText(placed * 100 / runs);
    };
}

} // namespace

Rules RecordRules()
{
    const Step record = Do(Centre, FixedPitch, Width(14), If(Filled, Pattern("(@@@.@@@.@@@.@@@)")));
    return {
        {{"過去着順"}, Width(7), Right, PastFinishes},

        // Firsts, seconds, thirds and the rest
        {{"JRA成績", "交流成績", "他成績", "ローテ成績", "季節成績", "枠成績", "騎手成績"}, record},
        {{"芝ダ障害別成績", "芝ダ障害別距離成績", "トラック距離成績", "回り成績"}, record},
        {{"良成績", "稍成績", "重成績", "Ｓペース成績", "Ｍペース成績", "Ｈペース成績"}, record},
        {{"騎手距離成績", "騎手トラック距離成績", "騎手ブリンカ成績"}, record},
        {{"騎手調教師別成績", "騎手馬主別成績", "調教師馬主別成績"}, record},

        {{"度数"}, Width(6), Bold},
        {{"１着数"}, PlaceCount(kRed)},
        {{"２着数"}, PlaceCount(kBlue)},
        {{"３着数"}, PlaceCount(kGreen)},
        {{"着外数"}, Width(5)},

        {{"勝率"}, FloatCell(1), Width(5), FinishingRate(1)},
        {{"連対率"}, FloatCell(1), Width(5), FinishingRate(2)},
        {{"複勝率"}, FloatCell(1), Width(5), FinishingRate(3)},
        {{"単勝回収率", "複勝回収率"}, FloatCell(1), Width(6), RecoveryRate},
        {{"単回収率", "複回収率"}, FloatCell(1), Width(5)},
    };
}

} // namespace qv::rules
