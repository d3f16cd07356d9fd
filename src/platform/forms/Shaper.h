#pragma once

#include <QRawFont>
#include <QStringView>

namespace qv {

/// True where the shaper could lay the text out otherwise than the font's own glyphs, QRawFont::fromFont(font), and
/// their advances do. Elsewhere the text is laid out the same with QFont::PreferNoShaping, and much sooner.
bool NeedsShaper(QStringView text, const QRawFont& own);

} // namespace qv
