/*
 * Small text helpers that look at one UTF-16 unit at a time: trimming, counting, folding for
 * comparison and filling patterns. They return new values and leave the caller's text as it was.
 */
#include "platform/text/Text.h"

#include <algorithm>

namespace qv {

QString Trim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

bool IsBlank(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == u' '; });
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString OnOneLine(QString text)
{
    // First, so that a Windows line break becomes one space and not two.
    text.replace("\r\n", " ");
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

qsizetype CharacterCount(QStringView text)
{
    // A surrogate pair counts once, by its high half.
    return std::ranges::count_if(text, [](QChar c) { return !c.isLowSurrogate(); });
}

QString FoldWidthAndCase(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    bool halfWidthKana = false;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= u'！' && unit <= u'～') {
            // The full-width forms stand in ASCII order, so one offset maps them all: "Ａ" becomes
            // "A", then "a".
            folded += QChar(unit - u'！' + u'!').toCaseFolded();
        } else if (unit == u'　' || (unit > u'～' && unit <= u'￮')) {
            // The decomposition of a half-width kana is its full-width form, and that of the
            // full-width space is a plain space.
            folded += c.decomposition();
            halfWidthKana = true;
        } else {
            folded += c.toCaseFolded();
        }
    }
    // A half-width kana and its separate voicing mark make one full-width character.
    return halfWidthKana ? folded.normalized(QString::NormalizationForm_C) : folded;
}

QString FormatText(const QString& text, QStringView pattern)
{
    if (text.isEmpty())
        return text;
    QString result;
    qsizetype unused = text.size();
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        // Going backwards, the literal character comes before its backslash; the extra step skips
        // the backslash.
        if (i > 0 && pattern[i - 1] == u'\\')
            result.prepend(pattern[i--]);
        else if (pattern[i] != u'@')
            result.prepend(pattern[i]);
        else
            result.prepend(unused > 0 ? text[--unused] : QChar(u' '));
    }
    // With "@@-@@", "12345" gives "123-45" and "123" gives " 1-23".
    return text.left(unused) + result;
}

} // namespace qv
