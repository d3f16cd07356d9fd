#pragma once

#include <QImage>
#include <QStringList>

class QWidget;

// What a person sees of the texts and indicators of a window, measured on what it draws.
namespace qv::test {

/// Every shown label, button, tab, group box, list and menu entry of the window whose text is wider or taller than
/// the room it has, or that is drawn elided. A label that gives way by design (its width is Ignored) is left out.
QStringList CutTexts(const QWidget& window);

/// The contrast of the strongest pixel of the control against the colour behind it, over the given part of it.
double DrawnContrast(QWidget& control, const QRect& part = {});

/// The contrast of an option's or a check box's indicator against the panel: the least, over the four sides of its
/// edge, of the strongest pixel met on the way in from the panel to the middle.
double IndicatorContrast(QWidget& button);

} // namespace qv::test
