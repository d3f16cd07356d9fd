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

/// A font, and its own glyphs.
struct TextFont {
    QFont font;
    QRawFont own;
};

} // namespace qv
