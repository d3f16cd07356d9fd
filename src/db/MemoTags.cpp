#include "db/MemoTags.h"

#include "platform/text/Dates.h"
#include "platform/text/Text.h"

#include <QRegularExpression>

namespace qv {
namespace {

Colour TagColour(const QString& value, Colour otherwise)
{
    bool isNumber = false;
    const uint number = value.toUInt(&isNumber);
    return isNumber && number <= 0xFFFFFF ? Colour(number) : otherwise;
}

QString Tag(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : u'%' + name + u'{' + value + u'}';
}

} // namespace

QString GetMemoTag(const QString& memo, const QString& tag)
{
    const QString opening = u'%' + tag + u'{';
    const qsizetype found = memo.indexOf(opening);
    if (found < 0)
        return {};
    const qsizetype start = found + opening.size();
    const qsizetype end = memo.indexOf(u'}', start);
    return end < 0 ? QString() : memo.mid(start, end - start);
}

QString CutMemoTags(const QString& memo)
{
    static const QRegularExpression kTag(R"(%[A-Z]{2}\{[^}]*\})");
    return QString(memo).remove(kTag);
}

LabelColours GetLabelColours(const QString& memo)
{
    return SplitMemo(memo).Colours();
}

LabelColours TaggedMemo::Colours() const
{
    const LabelColours defaults;
    return {TagColour(fore, defaults.fore), TagColour(back, defaults.back)};
}

void TaggedMemo::SetColours(LabelColours colours)
{
    const LabelColours defaults;
    fore = colours.fore == defaults.fore ? QString() : QString::number(colours.fore);
    back = colours.back == defaults.back ? QString() : QString::number(colours.back);
}

TaggedMemo SplitMemo(const QString& stored)
{
    static const QRegularExpression kFront(R"(^(?:%(?:FC|BC|AD)\{[^}]*\})*(?:%ED\{[^}]*\})?)");
    const QString front = kFront.match(stored).captured();
    return {GetMemoTag(front, "FC"), GetMemoTag(front, "BC"), GetMemoTag(front, "AD"), GetMemoTag(front, "ED"),
            stored.mid(front.size())};
}

QString ComposeMemo(const TaggedMemo& memo, QDate today)
{
    const QString day = DateKey(today);
    return Tag("FC", memo.fore) + Tag("BC", memo.back) + Tag("AD", memo.added.isEmpty() ? day : memo.added) +
           Tag("ED", day) + Trim(memo.text);
}

} // namespace qv
