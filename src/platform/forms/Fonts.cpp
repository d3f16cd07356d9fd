#include "platform/forms/Fonts.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qv {
namespace {

/// Substitutions, positions or kerning of its own, which the shaper applies.
bool HasShapingRules(const QRawFont& font)
{
    thread_local std::map<std::pair<QString, QString>, bool> known; // by family and style
    const auto [at, isNew] = known.try_emplace({font.familyName(), font.styleName()}, false);
    if (isNew) {
        at->second =
            std::ranges::any_of(std::initializer_list<const char*>{"GSUB", "GPOS", "kern", "kerx", "morx", "trak"},
                                [&font](const char* table) { return !font.fontTable(table).isEmpty(); });
    }
    return at->second;
}

} // namespace

QFont Font(const QString& name, double points, bool bold)
{
    // Naming the stand-in alone spares a search through every installed font for one that is not there.
    QFont font(name == kFixedFont ? kFixedStandIn : kProportionalStandIn);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/// The shaper composes and places marks, hides what should not show and makes up spaces that the font lacks, and a
/// character that the font lacks comes from another font, which may have rules of its own.
bool NeedsShaper(QStringView text, const QRawFont& own)
{
    return HasShapingRules(own) || std::ranges::any_of(text, [&own](QChar c) {
               switch (c.category()) {
               case QChar::Mark_NonSpacing:
               case QChar::Mark_SpacingCombining:
               case QChar::Mark_Enclosing:
               case QChar::Other_Control:
               case QChar::Other_Format:
               case QChar::Other_Surrogate:
               case QChar::Separator_Line:
               case QChar::Separator_Paragraph:
                   return true;
               case QChar::Separator_Space:
                   return (c != u' ' && c != u'\u3000') || !own.supportsCharacter(c);
               default:
                   return !own.supportsCharacter(c);
               }
           });
}

} // namespace qv
