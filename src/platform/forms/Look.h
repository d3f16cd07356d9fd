#pragma once

#include "platform/Colour.h"

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace qv {

inline const QString kProportionalFont = "ＭＳ Ｐゴシック";
inline const QString kFixedFont = "ＭＳ ゴシック";

/// The installed font that stands in for the one of that name.
QFont Font(const QString& name, double points, bool bold = false);

/// icons/<name>.svg, crisp at any scale.
QIcon Icon(const QString& name);

QColor ToQColor(Colour colour);
Colour ToColour(const QColor& colour);

/// Gives a control its own colours, whatever the desktop's theme.
void SetForeColor(QWidget& control, Colour colour);
void SetBackColor(QWidget& control, Colour colour);

/// Colours text that stands on the desktop's own background; where that is dark, with a light shade of the colour.
void SetAccentColor(QWidget& control, Colour colour);

} // namespace qv
