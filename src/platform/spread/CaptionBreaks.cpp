#include "platform/spread/CaptionBreaks.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace qv {
namespace {

// What a layout costs the reader. The cheapest one is taken.
constexpr double kAnotherLine = 0.5;
constexpr double kBetweenKanjiWords = 0.2;
constexpr double kSplittingOffOneKanji = 0.7;
constexpr double kInsideKanjiWord = 1.2;
constexpr double kInsideWord = 2;
constexpr double kAgainstTheRules = 5;
constexpr double kNever = std::numeric_limits<double>::infinity();

constexpr QStringView kStartsNoLine = u"ーァィゥェォッャュョぁぃぅぇぉっゃゅょ・、。.)）」";
constexpr QStringView kEndsNoLine = u"(（「";
constexpr QStringView kSuffixes = u"率度差名別者師値";

enum class Script { Kanji, Hiragana, Katakana, Latin, Digit, Other };

Script ScriptOf(QChar character)
{
    if (character == u'ー' || character == u'ｰ')
        return Script::Katakana;
    switch (character.script()) {
    case QChar::Script_Han:
        return Script::Kanji;
    case QChar::Script_Hiragana:
        return Script::Hiragana;
    case QChar::Script_Katakana:
        return Script::Katakana;
    case QChar::Script_Latin:
        return Script::Latin;
    default:
        return character.isDigit() ? Script::Digit : Script::Other;
    }
}

/// A compound is mostly made of pairs, counted from its end, some of them with a suffix: 調教師|所属, 期待|連対率.
bool StartsKanjiWord(QStringView text, qsizetype place)
{
    qsizetype start = place;
    while (start < text.size() && ScriptOf(text[start]) == Script::Kanji)
        ++start;
    while (start > place)
        start -= kSuffixes.contains(text[start - 1]) ? 3 : 2;
    return start == place;
}

/// Of starting a line at that place.
double BreakCost(QStringView text, qsizetype place)
{
    const QChar before = text[place - 1], after = text[place];
    if (after.isLowSurrogate() || after.isMark() || after == u'ﾞ' || after == u'ﾟ')
        return kNever;
    const Script script = ScriptOf(after);
    if (script != ScriptOf(before) || script == Script::Other)
        return script == Script::Hiragana ? kInsideWord : 0;
    if (script != Script::Kanji)
        return kInsideWord;
    if (kSuffixes.contains(after))
        return kSplittingOffOneKanji;
    if (!StartsKanjiWord(text, place))
        return kInsideKanjiWord;
    return place == 1 ? kSplittingOffOneKanji : kBetweenKanjiWords;
}

/// One character a line is vertical writing, where any may stand.
double RulesCost(QStringView line)
{
    const bool broken = line.size() > 1 && (kStartsNoLine.contains(line.front()) || kEndsNoLine.contains(line.back()));
    return broken ? kAgainstTheRules : 0;
}

/// Slight condensing is hardly seen; strong condensing is worse than any break.
double CondensingCost(double width, double room)
{
    const double excess = std::max(width / room - 1, 0.0);
    return excess * (2 + 8 * excess);
}

struct Layout {
    double cost = kNever;
    qsizetype lastLineStart = 0;
};

} // namespace

QStringList BreakCaption(const QString& caption, double room, const std::function<double(QChar)>& widthOf)
{
    const qsizetype size = caption.size();
    std::vector<double> left = {0};
    for (const QChar character : caption)
        left.push_back(left.back() + widthOf(character));
    std::vector<double> breakCost(size + 1, kNever);
    std::vector<qsizetype> nextBreak(size + 1, size);
    for (qsizetype place = size - 1; place > 0; --place) {
        breakCost[place] = BreakCost(caption, place);
        nextBreak[place - 1] = breakCost[place] < kNever ? place : nextBreak[place];
    }
    const auto lineCost = [&](qsizetype start, qsizetype end) {
        const double width = left[end] - left[start];
        if (width * kNarrowestText > room && nextBreak[start] < end)
            return kNever;
        return CondensingCost(width, room) + RulesCost(QStringView(caption).sliced(start, end - start));
    };

    // best[end] lays out the first `end` characters.
    std::vector<Layout> best(size + 1);
    best[0].cost = 0;
    for (qsizetype end = 1; end <= size; ++end) {
        for (qsizetype start = 0; start < end; ++start) {
            const double above = start == 0 ? 0 : best[start].cost + kAnotherLine + breakCost[start];
            if (const double cost = above + lineCost(start, end); cost < best[end].cost)
                best[end] = {cost, start};
        }
    }

    QStringList lines;
    for (qsizetype end = size; end > 0; end = best[end].lastLineStart)
        lines.prepend(caption.sliced(best[end].lastLineStart, end - best[end].lastLineStart));
    return lines;
}

} // namespace qv
