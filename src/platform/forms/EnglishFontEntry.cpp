#include "platform/forms/EnglishFontEntry.h"

#include <QScopeGuard>
#include <QString>

#include <vector>

#include <fontconfig/fontconfig.h>

namespace qv {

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
