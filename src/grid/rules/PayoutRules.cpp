// The winning numbers and what they paid.

#include "grid/rules/Rule.h"
#include "platform/text/Numbers.h"

namespace qv::rules {

namespace {

/// An unused place of a payout row is filled with zeros.
Step Winners(const char* unused, const char* pattern, int width)
{
    // The unused code is cleared first, so the second test skips both pattern and width. With
    // "0000" and "@@-@@", the text "0000" ends blank without opening the column, while "0102"
    // becomes "01-02".
    return Do(If(Is(unused), Clear), Unless(Empty, Pattern(pattern), Width(width)));
}

void InYen(CardCell& at)
{
    at.cell.money = true;
    at.cell.thousands = true;
}

// A text that does not parse compares unequal to 0.0, so it is not cleared and takes the branch
// that sets the width.
bool Zero(const CardCell& at)
{
    return ParseNumber(at.text) == 0.0;
}

// The fallback is read from the record, so 単勝２ must be among the card's fields although its own
// column is hidden. The caller's Filled test keeps blank texts away from ToNumber.
void SecondWinIfZero(CardCell& at)
{
    if (ToNumber(at.text) == 0)
        at.text = at.card.record["単勝２"].Text();
}

} // namespace

Rules PayoutRules()
{
    const Step money = Do(FloatCell(0), InYen);
    return {
        {{"単勝馬番１", "単勝馬番２", "複勝馬番１", "複勝馬番２", "複勝馬番３", "複勝馬番４"},
         If(Is("00"), Clear),
         Unless(Empty, Width(2))},
        {{"枠連組合せ１", "枠連組合せ２"}, Winners("00", "@-@", 3)},
        {{"馬連組合せ１", "馬連組合せ２", "馬単組合せ１", "馬単組合せ２", //
          "ワイド組合せ１", "ワイド組合せ２", "ワイド組合せ３", "ワイド組合せ４", "ワイド組合せ５"},
         Winners("0000", "@@-@@", 5)},
        {{"３連複組合せ１", "３連複組合せ２", "３連単組合せ１", "３連単組合せ２"}, Winners("000000", "@@-@@-@@", 7)},

        {{"単勝払戻１", "単勝払戻２", "複勝払戻１", "複勝払戻２", "複勝払戻３", "複勝払戻４", //
          "枠連払戻１", "枠連払戻２", "馬連払戻１", "馬連払戻２",                             //
          "ワイド払戻１", "ワイド払戻２", "ワイド払戻３", "ワイド払戻４", "ワイド払戻５"},
         money,
         Either(Zero, Clear, Width(6))},
        {{"馬単払戻１", "馬単払戻２", "３連複払戻１", "３連複払戻２", "３連単払戻１", "３連単払戻２"},
         money,
         Either(Zero, Clear, Width(7))},
        {{"単勝"}, money, Width(6), If(Filled, SecondWinIfZero)},
        {{"単勝２"}, Hidden},
    };
}

} // namespace qv::rules
