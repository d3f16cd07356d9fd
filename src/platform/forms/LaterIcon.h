#pragma once

#include <QIcon>
#include <QStyle>

namespace qv {

/// The style's picture, read only when it is shown. A menu bar or a toolbar asks for the picture of its extension
/// button when it is made, though that button seldom shows, and reading it loads every image format plug-in.
QIcon LaterIcon(const QStyle* style, QStyle::StandardPixmap which);

} // namespace qv
