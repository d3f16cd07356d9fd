// The data service's indices and marks. An index takes three columns: its mark, unseen; the mark's symbol and the
// value, as shown; and the bare value, hidden, by which the card is sorted.

#include "grid/rules/Rule.h"
#include "platform/text/Numbers.h"

namespace qv::rules {

namespace {

// The symbol comes first and the value follows with one decimal, so the result is no longer a
// plain number.
QString WithSymbol(const QString& markCode, const QString& index)
{
    return GetMarkText(markCode) + FormatNumber(index, u"0.0");
}

// The mark is read when the cell is drawn up, not when the rule is built. The runner's mark cell
// must have gone through Note before this one; without a note the mark code is an empty text.
Step MarkedBy(QString mark)
{
    return [=](CardCell& at) { at.text = WithSymbol(at.card.notes.value(mark), at.text); };
}

// The cell is made a text cell because a symbol will stand in front of the digits. MarkedBy comes
// last, as it replaces the number that earlier tests may still need.
Step Index(QString mark, int width)
{
    return Do(TextCell, Right, Width(width), MarkedBy(std::move(mark)));
}

/// This index has no mark column: the runner's rank in the race stands in for the mark's code.
void MarkedByRank(CardCell& at)
{
    // The rank is one more than the number of runners in the race with a higher index, so equal
    // indices share a rank: 60, 55, 55 and 50 give 1, 2, 2 and 4.
    const Sql rank{"SELECT 1 + (SELECT Count(*) FROM T直前情報データ AS B "
                   "WHERE B.レースキー = A.レースキー AND B.直前総合指数 > A.直前総合指数) AS 直前総合印 "
                   "FROM T直前情報データ AS A WHERE A.レースキー = ? AND A.馬番 = ?",
                   {at.card.raceKey, at.HorseNumber()}};
    // If the query finds no row for the runner, the mark code is an empty text and the value is
    // still formatted.
    at.text = WithSymbol(at.card.LookUpText(rank).value_or(QString()), at.text);
}

void StarIfMarked(CardCell& at)
{
    if (at.card.notes.value("激走印") == u"1")
        at.text.prepend("☆");
}

// LayOutColumns gives a companion the same field number as its index column, so the value is taken
// from the stored field and not from the text with the symbol.
void BareValue(CardCell& at)
{
    at.text = at.Stored().Text();
}

void RoundedHalfToEven(CardCell& at)
{
    at.text = QString::number(ToInteger(at.text));
}

void MarkSymbol(CardCell& at)
{
    at.text = GetMarkText(at.text);
}

// A text that is no number is an Error here, so the caller tests NotNull first.
bool Negative(const CardCell& at)
{
    return ToNumber(at.text) < 0;
}

void SetDeviationColor(CardCell& at)
{
    // The bands must stay in rising order, because the last one reached wins: 74 passes all three
    // and ends red, 65 stops at the first, and 59 keeps the colour it had.
    static constexpr struct {
        double from;
        Colour colour;
    } kBands[] = {{60, Rgb(0, 255, 255)}, {70, Rgb(255, 128, 255)}, {73.5, kRed}};

    // The cell's own text is judged, after FloatCell(2) has set its decimals. A text that is no
    // number counts as 0 and gets no colour.
    const double shown = ParseNumber(at.cell.Text()).value_or(0);
    for (const auto& band : kBands) {
        if (shown >= band.from)
            at.cell.backColor = band.colour;
    }
}

} // namespace

Rules IndexRules()
{
    // ＩＤＭ appears in cards from several tables. The two named in its rule have a mark to show; in
    // the others the bare rating is shown as a bold green integer.
    const Step idmOfARun = Do(TextCell, Right, Width(3), Bold, Ink(kGreen), RoundedHalfToEven);
    const Step paddockIndex = Do(Unless(Positive, Clear), MarkedBy("直前パドック印")); // the symbol alone from 0 down
    // In 情報指数 the test for a negative value must stand before Index, which puts a symbol in front
    // of the number that Negative has to read.
    return {
        {{"ＩＤＭ印", "騎手印", "情報印", "総合印", "厩舎印", "調教印", "激走印", "万券印"}, Note, Hidden},
        {{"ＩＤＭ"}, If(NotNull, Either(From({"T競走馬データ", "D競走馬データ"}), Index("ＩＤＭ印", 5), idmOfARun))},
        {{"騎手指数"}, Index("騎手印", 4)},
        {{"情報指数"}, If(NotNull, If(Negative, Ink(kWhite), Paper(kNearBlack)), Index("情報印", 4))},
        {{"総合指数"}, If(NotNull, Index("総合印", 5))},
        {{"厩舎指数"}, Index("厩舎印", 5)},
        {{"調教指数"}, Index("調教印", 5)},
        {{"万券指数"}, Index("万券印", 5)},
        {{"激走指数"}, TextCell, Right, Width(5), StarIfMarked},
        {{"ＩＤＭ値", "騎手指数値", "情報指数値", "総合指数値", "厩舎指数値", "調教指数値", "激走指数値", "万券指数値"},
         FloatCell(1),
         Hidden,
         BareValue},

        // Just before the race
        {{"直前オッズ印", "直前パドック印"}, Note},
        {{"オ指"}, TextCell, Left, Width(4), Either(Positive, MarkedBy("直前オッズ印"), Clear)},
        {{"パ指"}, TextCell, Left, Width(4), Unless(Empty, paddockIndex)},
        {{"直前総合指数"}, TextCell, Right, Either(Positive, Do(Width(5), MarkedByRank), Clear)},
        {{"直前オッズ指数値", "直前パドック指数値", "直前総合指数値"}, FloatCell(1), Width(4), Hidden, BareValue},

        // Indices and marks that stand alone
        {{"前偏", "激偏", "直偏", "ＩＤＭ偏差値"}, Unless(Empty, FloatCell(2), Width(4), SetDeviationColor)},
        {{"CID調教素点", "CID厩舎素点", "CID素点", "CID", "LS指数", "EM"}, If(Filled, FloatCell(1), Width(4))},
        {{"LS評価"}, Width(2)},
        {{"人気指数"}, If(NotNull, IntegerCell, Width(3))},
        {{"特定情報◎", "特定情報○", "特定情報▲", "特定情報△", "特定情報×", //
          "総合情報◎", "総合情報○", "総合情報▲", "総合情報△", "総合情報×"},
         If(Filled, IntegerCell, Width(2), WholeNumber)},
        {{"厩舎ＢＢ印", "騎手ＢＢ印"}, Width(2), MarkSymbol},
        {{"厩舎ＢＢ◎連対率", "厩舎ＢＢ◎単勝回収率", "騎手ＢＢ◎連対率", "騎手ＢＢ◎単勝回収率"},
         If(NotNull, IntegerCell, Width(3))},
    };
}

} // namespace qv::rules
