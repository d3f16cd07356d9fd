// The horse's connections: jockey, trainer, owner and breeder.

#include "grid/rules/Rule.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

namespace qv::rules {

namespace {

/// For a card without the booked jockey's column. A look-up that fails costs only the comparison.
QString LookUpBookedJockey(const CardCell& at)
{
    const Recordset runner = at.card.LookUp(
        {"SELECT 騎手名 FROM T競走馬データ WHERE レースキー = ? AND 馬番 = ?", {at.card.raceKey, at.HorseNumber()}});
    return runner && !runner.Eof() ? runner[0].Text() : Trim(at.card.notes.value("騎手名"));
}

/// The jockey of the day is of interest only where it is not the booked one.
void JockeyChange(CardCell& at)
{
    const QString riding = Trim(at.text);
    const Value* booked = at.Find(u"騎手名");
    if (booked && booked->Text() == riding)
        Clear(at);
    else if ((booked ? Trim(booked->Text()) : LookUpBookedJockey(at)) != riding)
        at.cell.backColor = kRed;
}

bool SameJockey(const CardCell& at)
{
    const Value* booked = at.Find(u"騎手名");
    const Value* riding = at.Find(u"騎手名２");
    return booked && riding && !booked->IsNull() && !riding->IsNull() && Trim(booked->Text()) == Trim(riding->Text());
}

void Kilograms(CardCell& at)
{
    at.text = FixedText(ToNumber(at.text) / 10, 1) + 'K';
}

/// Outside the two training centres the region is named in the master, found by the code in a column to the left.
Step Affiliation(const QString& role, const char* east, const char* west)
{
    const QString master = "T" + role + "マスタ";
    const QString code = role + "コード";
    const QString query = QString("SELECT 所属地域名 FROM %1 WHERE %2 = ?").arg(master, code);
    const Step region = [=](CardCell& at) {
        if (const auto name = at.card.LookUpText({query, {at.card.notes.value(code)}})) {
            at.text = *name;
            at.cell.foreColor = kMagenta;
        }
    };
    return If(From({master}), If(IsTrimmed("1"), Show(east), Ink(kBlue)), If(IsTrimmed("2"), Show(west), Ink(kGreen)),
              If(IsTrimmed("3"), region));
}

} // namespace

Rules ConnectionRules()
{
    const Step carriedWeight = If(Filled, Right, Width(4), Kilograms);
    const Step allowance = Do(If(Between("1", "3"), Width(2)),
                              Words({{"1", "☆"}, {"2", "△"}, {"3", "▲"}, {"4", "★"}, {"9", "◇"}, {"0", ""}}, Keep));
    return {
        {{"騎手名"}, Note, If(Filled, Width(8))},
        {{"負担重量", "斤量"}, carriedWeight},
        {{"見習い区分"}, allowance},
        {{"騎手期待連対率"}, Decimals(1), Width(4)},

        // On the day of the race
        {{"騎手名２"}, JockeyChange, If(Filled, Width(8))},
        {{"負担重量２"}, Either(SameJockey, Clear, carriedWeight)},
        {{"見習区分２"}, Either(SameJockey, Clear, allowance)},

        {{"調教師名", "騎手名(成績データ)", "調教師名(成績データ)", "騎手カナ", "調教師カナ"}, If(Filled, Width(8))},
        {{"騎手コード", "調教師コード"}, Note, Hidden},
        {{"所属"}, If(Filled, Width(4), Affiliation("騎手", "関東", "関西"), Affiliation("調教師", "美浦", "栗東"))},
        {{"調教師所属", "所属地域名"},
         If(Filled, Width(4), Ink(kMagenta), If(IsTrimmed("美浦"), Ink(kBlue)), If(IsTrimmed("栗東"), Ink(kGreen)))},

        {{"馬主名", "生産者名"}, Width(17)},
        {{"馬主会"},
         Width(9),
         Venue("01", "09", "馬主会"),
         If(IsTrimmed("10"), Show("九州馬主会")),
         If(IsTrimmed("00"), Show("無所属"))},
    };
}

} // namespace qv::rules
