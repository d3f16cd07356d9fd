#include "db/MemoTags.h"

#include <QRegularExpression>

namespace qv {
namespace {

Colour TagColour(const QString& memo, const QString& tag, Colour otherwise)
{
    bool isNumber = false;
    const uint number = GetMemoTag(memo, tag).toUInt(&isNumber);
    return isNumber && number <= 0xFFFFFF ? Colour(number) : otherwise;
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
    const LabelColours defaults;
    return {TagColour(memo, "FC", defaults.fore), TagColour(memo, "BC", defaults.back)};
}

} // namespace qv
