#pragma once

#include <QFont>
#include <QRawFont>

namespace qv {

inline const QString kProportionalFont = "ＭＳ Ｐゴシック";
inline const QString kFixedFont = "ＭＳ ゴシック";

// The installed fonts that stand in for them.
inline constexpr char kProportionalStandIn[] = "Monapo";
inline constexpr char kFixedStandIn[] = "IPAGothic";

/// The installed font that stands in for the one of that name.
QFont Font(const QString& name, double points, bool bold = false);

/// Gives the font a second entry, for this program alone, that counts English among its languages, so that Qt loads
/// it once for all scripts of a text. To be called where nothing else reads fontconfig's list of fonts while it grows.
void AddEntryCountingEnglish(const char* family);

/// True where the shaper could lay the text out otherwise than the font's own glyphs, QRawFont::fromFont(font), and
/// their advances do. Elsewhere the text is laid out the same with QFont::PreferNoShaping, and much sooner.
bool NeedsShaper(QStringView text, const QRawFont& own);

/// A font, and its own glyphs.
struct TextFont {
    QFont font;
    QRawFont own;
};

} // namespace qv
