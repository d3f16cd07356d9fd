#include "platform/spread/CaptionBreaks.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace qv {
namespace {

// What a layout costs the reader. The cheapest one is taken.
constexpr double kAnotherLine = 0.5; ///< Where the header row grows with it.
constexpr double kFreeLine = 0.05;   ///< Where the header row has its lines anyway.
constexpr double kEdgeToEdge = 0.3;  ///< Of a caption condensed to fill its cell, where another line is free.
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

/// Slight condensing is hardly seen; strong condensing is worse than any break. Where lines are free, a caption
/// condensed to its cell's edges reads worse than one that takes another line between words.
double CondensingCost(double squeeze, bool freeLines)
{
    if (squeeze >= 1)
        return 0;
    const double excess = 1 / squeeze - 1;
    return (freeLines ? kEdgeToEdge : 0) + excess * (2 + 8 * excess);
}

/// The factors that a caption may be condensed by, as the fitter rounds them, from none to the narrowest.
constexpr double kSqueezes[] = {1, 15.0 / 16, 14.0 / 16, 13.0 / 16, 12.0 / 16, 11.0 / 16, kNarrowestText};

struct Layout {
    double cost = kNever;
    qsizetype lastLineStart = 0;
};

} // namespace

QStringList BreakCaption(const QString& caption, double room, int maxLines, const std::function<double(QChar)>& widthOf)
{
    const qsizetype size = caption.size();
    if (size == 0)
        return {};
    std::vector<double> left = {0};
    for (const QChar character : caption)
        left.push_back(left.back() + widthOf(character));
    std::vector<double> breakCost(size + 1, 0);
    std::vector<qsizetype> nextBreak(size + 1, size);
    for (qsizetype place = size - 1; place > 0; --place) {
        breakCost[place] = BreakCost(caption, place);
        nextBreak[place - 1] = breakCost[place] < kNever ? place : nextBreak[place];
    }
    const qsizetype characters = std::ranges::count_if(breakCost, [](double cost) { return cost < kNever; }) - 1;
    const qsizetype most = maxLines > 0 ? std::min<qsizetype>(maxLines, characters) : characters;
    const auto lineOf = [&](qsizetype start, qsizetype end) { return caption.sliced(start, end - start); };

    // One rule for every caption of a column too narrow for two characters: each stands on a line of its own.
    if (room < 2 * widthOf(u'字') * kNarrowestText) {
        QStringList lines;
        for (qsizetype start = 0; start < size && lines.size() < most; start = nextBreak[start])
            lines.append(lineOf(start, nextBreak[start]));
        return lines;
    }

    // For each factor, best[line][end] lays out the first `end` characters in line + 1 lines; without a bound on
    // the lines, best[0][end] lays them out in any number.
    const bool bounded = maxLines > 0;
    const qsizetype rows = bounded ? most : 1;
    const double anotherLine = bounded ? kFreeLine : kAnotherLine;
    using Table = std::vector<std::vector<Layout>>;
    std::vector<Table> tables;
    for (const double squeeze : kSqueezes) {
        const double widest = room / squeeze;
        Table& best = tables.emplace_back(rows, std::vector<Layout>(size + 1));
        for (qsizetype line = 0; line < rows; ++line) {
            for (qsizetype end = 1; end <= size; ++end) {
                if (breakCost[end] == kNever)
                    continue;
                for (qsizetype start = end - 1; start >= 0; --start) {
                    if (left[end] - left[start] > widest && nextBreak[start] < end)
                        break; // and so is every longer line
                    if (breakCost[start] == kNever || (bounded && (start == 0) != (line == 0)))
                        continue;
                    const double above =
                        start == 0 ? 0 : best[bounded ? line - 1 : 0][start].cost + anotherLine + breakCost[start];
                    if (const double cost = above + RulesCost(QStringView(caption).sliced(start, end - start));
                        cost < best[line][end].cost)
                        best[line][end] = {cost, start};
                }
            }
        }
    }

    // The whole caption if it can be read, else as much of its beginning as can.
    for (qsizetype end = size; end > 0; --end) {
        double cheapest = kNever;
        const Table* chosen = nullptr;
        qsizetype lastRow = 0;
        for (size_t factor = 0; factor < tables.size(); ++factor) {
            for (qsizetype row = 0; row < rows; ++row) {
                if (const double cost = tables[factor][row][end].cost + CondensingCost(kSqueezes[factor], bounded);
                    cost < cheapest) {
                    cheapest = cost;
                    chosen = &tables[factor];
                    lastRow = row;
                }
            }
        }
        if (!chosen)
            continue;
        QStringList lines;
        for (qsizetype row = lastRow, last = end; last > 0; row = bounded ? row - 1 : 0) {
            const qsizetype start = (*chosen)[row][last].lastLineStart;
            lines.prepend(lineOf(start, last));
            last = start;
        }
        while (end < size && lines.back().size() > 1 && lines.back().back().isSpace())
            lines.back().chop(1); // a cut caption ends in no space
        return lines;
    }
    return {};
}

} // namespace qv
