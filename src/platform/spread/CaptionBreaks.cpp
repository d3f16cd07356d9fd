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

QStringList BreakCaption(const QString& caption, double room, int maxLines, const std::function<double(QChar)>& widthOf)
{
    const qsizetype size = caption.size();
    std::vector<double> left = {0};
    for (const QChar character : caption)
        left.push_back(left.back() + widthOf(character));
    const auto lineCost = [&](qsizetype start, qsizetype end) {
        return CondensingCost(left[end] - left[start], room) +
               RulesCost(QStringView(caption).sliced(start, end - start));
    };

    // best[more][end] lays out the first `end` characters in one line and at most `more` further ones.
    std::vector best(maxLines, std::vector<Layout>(size + 1));
    for (qsizetype end = 0; end <= size; ++end)
        best[0][end].cost = lineCost(0, end);
    for (int more = 1; more < maxLines; ++more) {
        best[more] = best[0];
        for (qsizetype start = 1; start < size; ++start) {
            const double above = best[more - 1][start].cost + kAnotherLine + BreakCost(caption, start);
            for (qsizetype end = start + 1; end <= size; ++end) {
                const double cost = above + lineCost(start, end);
                if (cost < best[more][end].cost)
                    best[more][end] = {cost, start};
            }
        }
    }

    QStringList lines;
    for (qsizetype end = size, more = maxLines - 1; end > 0; --more) {
        const qsizetype start = best[more][end].lastLineStart;
        lines.prepend(caption.sliced(start, end - start));
        end = start;
    }
    return lines;
}

} // namespace qv
