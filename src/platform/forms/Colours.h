#pragma once

#include "platform/Colour.h"

#include <QColor>

class QWidget;

namespace qv {

QColor ToQColor(Colour colour);
Colour ToColour(const QColor& colour);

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
