#include "platform/forms/Fonts.h"

#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace qv {
namespace {

/// Substitutions, positions or kerning of its own, which the shaper applies.
bool HasShapingRules(const QRawFont& font)
{
    static std::map<std::pair<QString, QString>, bool> known; // by family and style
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

/// Monapo has no accented letters, so fontconfig does not count English among its languages, and Qt then takes it for
/// no Latin font. For such a font Qt loads an engine for each script of a text, Han, Hiragana, Katakana and the digits'
/// common script, where a Latin font shares one, and each engine matches the font against every installed font anew.
/// A second entry of the same file, for this program alone, that counts English too lets Qt share the engine. The
/// glyphs and their rendering stay those of the one file.
void AddEntryCountingEnglish(const char* family)
{
    FcConfig* config = FcConfigGetCurrent();
    FcPattern* query = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_LANG, nullptr);
    FcFontSet* fonts = FcFontList(config, query, properties);
    const auto release = qScopeGuard([&] {
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(properties);
        FcPatternDestroy(query);
    });
    const auto english = reinterpret_cast<const FcChar8*>("en");
    std::vector<const FcChar8*> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcLangSet* languages = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &languages) == FcResultMatch &&
            FcLangSetHasLang(languages, english) == FcLangDifferentLang)
            files.push_back(file);
    }
    if (files.empty())
        return;
    const QByteArray rule = QString(R"(<?xml version="1.0"?><fontconfig><match target="scan">)"
                                    R"(<test name="family"><string>%1</string></test>)"
                                    R"(<edit name="lang" mode="assign"><plus><name>lang</name>)"
                                    R"(<langset><string>en</string></langset></plus></edit></match></fontconfig>)")
                                .arg(family)
                                .toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.constData()), FcFalse))
        return;
    for (const FcChar8* file : files)
        FcConfigAppFontAddFile(config, file);
}

} // namespace qv
