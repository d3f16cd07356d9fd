#include "platform/forms/Fonts.h"

namespace qv {

QFont Font(const QString& name, double points, bool bold)
{
    // Naming the stand-in alone spares a search through every installed font for one that is not there.
    QFont font(name == kFixedFont ? kFixedStandIn : kProportionalStandIn);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace qv
