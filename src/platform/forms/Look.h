#pragma once

#include "platform/Colour.h"
#include "platform/Error.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRawFont>

#include <functional>

class QStyle;
class QWidget;

namespace qv {

inline const QString kProportionalFont = "ＭＳ Ｐゴシック";
inline const QString kFixedFont = "ＭＳ ゴシック";

// The installed fonts that stand in for them.
inline constexpr char kProportionalStandIn[] = "Monapo";
inline constexpr char kFixedStandIn[] = "IPAGothic";

/// The installed font that stands in for the one of that name.
QFont Font(const QString& name, double points, bool bold = false);
/// True where the shaper could lay the text out otherwise than the font's own glyphs, QRawFont::fromFont(font), and
/// their advances do. Elsewhere the text is laid out the same with QFont::PreferNoShaping, and much sooner.
bool NeedsShaper(QStringView text, const QRawFont& own);

/// A font, and its own glyphs.
struct TextFont {
    QFont font;
    QRawFont own;
};

/// icons/<name>.svg, crisp at any scale. Where Qt Svg cannot be loaded, a size that the build did not draw stays
/// blank, and a message in the active window says so once.
QIcon Icon(const QString& name);

/// Hears of that failure, too, as the message is shown.
void OnIconFailure(std::function<void(const Error&)> listener);

QColor ToQColor(Colour colour);
Colour ToColour(const QColor& colour);

/// The style that draws, under the proxies that the program and the desktop put over it.
const QStyle& DrawingStyle(const QStyle& style);

/// Gives a control its own colours, whatever the desktop's theme, now and after the theme changes.
void SetForeColor(QWidget& control, Colour colour);
void SetBackColor(QWidget& control, Colour colour);
/// The same for the text and the field of an edit box or an editable list, which leave their frame as it is.
void SetFieldColours(QWidget& field, Colour text, Colour base);

/// Colours text that the program colours for itself: a shade of the colour that reads on the background behind the
/// control, whatever the desktop's theme, now and after the theme changes.
void SetAccentColor(QWidget& control, Colour colour);

/// Gives the control the desktop's colours again.
void DropColours(QWidget& control);

/// The contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& one, const QColor& other);

/// The colour itself where it has that contrast against the background, else the nearest shade of it that has.
QColor Readable(const QColor& ink, const QColor& background, double ratio);

/// What text needs against its background; an indicator's outline needs 3.
constexpr double kTextContrast = 4.5;
constexpr double kIndicatorContrast = 3;

} // namespace qv
