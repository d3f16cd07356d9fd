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
    if (JoinsPrevious(after))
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

/// The layouts of one caption in its room, at each factor.
class Breaker {
public:
    Breaker(const QString& caption, double room, int maxLines, const std::function<double(QChar)>& widthOf)
        : caption_(caption), breakCost_(caption.size() + 1, 0), nextBreak_(caption.size() + 1, caption.size()),
          bounded_(maxLines > 0)
    {
        const qsizetype size = caption.size();
        std::vector<double> left = {0};
        for (const QChar character : caption)
            left.push_back(left.back() + widthOf(character));
        for (qsizetype place = size - 1; place > 0; --place) {
            breakCost_[place] = BreakCost(caption, place);
            nextBreak_[place - 1] = breakCost_[place] < kNever ? place : nextBreak_[place];
        }
        const qsizetype characters = std::ranges::count_if(breakCost_, [](double cost) { return cost < kNever; }) - 1;
        most_ = bounded_ ? std::min<qsizetype>(maxLines, characters) : characters;

        // One rule for every caption of a column too narrow for two characters: each stands on a line of its own.
        vertical_ = room < 2 * widthOf(u'字') * kNarrowestText;
        if (vertical_)
            return;

        // For each factor, best[line][end] lays out the first `end` characters in line + 1 lines; without a bound
        // on the lines, best[0][end] lays them out in any number.
        rows_ = bounded_ ? most_ : 1;
        const double anotherLine = bounded_ ? kFreeLine : kAnotherLine;
        for (const double squeeze : kSqueezes) {
            const double widest = room / squeeze;
            Table& best = tables_.emplace_back(rows_, std::vector<Layout>(size + 1));
            for (qsizetype line = 0; line < rows_; ++line) {
                for (qsizetype end = 1; end <= size; ++end) {
                    if (breakCost_[end] == kNever)
                        continue;
                    for (qsizetype start = end - 1; start >= 0; --start) {
                        if (left[end] - left[start] > widest && nextBreak_[start] < end)
                            break; // and so is every longer line
                        if (breakCost_[start] == kNever || (bounded_ && (start == 0) != (line == 0)))
                            continue;
                        const double above =
                            start == 0 ? 0
                                       : best[bounded_ ? line - 1 : 0][start].cost + anotherLine + breakCost_[start];
                        if (const double cost = above + RulesCost(QStringView(caption).sliced(start, end - start));
                            cost < best[line][end].cost)
                            best[line][end] = {cost, start};
                    }
                }
            }
        }
    }

    /// Whether a line may end there.
    bool EndsCharacter(qsizetype end) const { return breakCost_[end] < kNever; }

    /// The cheapest lines of the first `end` code units, condensed by no more than `narrowest`; none where they
    /// cannot be read so.
    QStringList Lines(qsizetype end, double narrowest) const
    {
        QStringList lines;
        if (vertical_) {
            for (qsizetype start = 0; start < end; start = nextBreak_[start])
                lines.append(Line(start, nextBreak_[start]));
            return lines.size() <= most_ ? lines : QStringList();
        }
        double cheapest = kNever;
        const Table* chosen = nullptr;
        qsizetype lastRow = 0;
        for (size_t factor = 0; factor < tables_.size() && kSqueezes[factor] >= narrowest; ++factor) {
            for (qsizetype row = 0; row < rows_; ++row) {
                if (const double cost = tables_[factor][row][end].cost + CondensingCost(kSqueezes[factor], bounded_);
                    cost < cheapest) {
                    cheapest = cost;
                    chosen = &tables_[factor];
                    lastRow = row;
                }
            }
        }
        if (!chosen)
            return {};
        for (qsizetype row = lastRow, last = end; last > 0; row = bounded_ ? row - 1 : 0) {
            const qsizetype start = (*chosen)[row][last].lastLineStart;
            lines.prepend(Line(start, last));
            last = start;
        }
        return lines;
    }

private:
    using Table = std::vector<std::vector<Layout>>;

    QString Line(qsizetype start, qsizetype end) const { return caption_.sliced(start, end - start); }

    const QString& caption_;
    std::vector<double> breakCost_;
    std::vector<qsizetype> nextBreak_; ///< After each place.
    bool bounded_;
    qsizetype most_ = 0; ///< Lines.
    bool vertical_ = false;
    qsizetype rows_ = 0;
    std::vector<Table> tables_;
};

} // namespace

bool JoinsPrevious(QChar character)
{
    return character.isLowSurrogate() || character.isMark() || character == u'ﾞ' || character == u'ﾟ';
}

QStringList BreakCaption(const QStringList& forms, double room, int maxLines,
                         const std::function<double(QChar)>& widthOf)
{
    if (forms.isEmpty() || forms.front().isEmpty())
        return {};
    for (const QString& form : forms) {
        const Breaker breaker(form, room, maxLines, widthOf);
        if (QStringList lines = breaker.Lines(form.size(), &form == &forms.front() ? kNarrowestText : kNarrowestPart);
            !lines.isEmpty())
            return lines;
        if (&form != &forms.back())
            continue;
        // As much of the last form's beginning as can be read.
        for (qsizetype end = form.size() - 1; end > 0; --end) {
            if (!breaker.EndsCharacter(end))
                continue;
            if (QStringList lines = breaker.Lines(end, kNarrowestPart); !lines.isEmpty()) {
                while (lines.back().size() > 1 && lines.back().back().isSpace())
                    lines.back().chop(1); // a cut caption ends in no space
                return lines;
            }
        }
    }
    return {};
}

qsizetype LastWordStart(QStringView caption)
{
    const qsizetype size = caption.size();
    if (size > 1 && (caption.back() == u')' || caption.back() == u'）')) {
        const qsizetype open = std::max(caption.lastIndexOf(u'('), caption.lastIndexOf(u'（'));
        if (open > 0)
            return open;
    }
    qsizetype digits = size;
    while (digits > 0 && caption[digits - 1].isDigit())
        --digits;
    if (digits < size)
        return digits;
    for (qsizetype place = size - 1; place > 0; --place) {
        if (BreakCost(caption, place) <= kBetweenKanjiWords)
            return place;
    }
    return 0;
}

} // namespace qv
