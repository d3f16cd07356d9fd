#pragma once

#include <QWidget>

#include <functional>

namespace qv {

/// Two small arrows, one above the other, named `name` followed by "_Up" and "_Down". `step` is given 1 or -1, again
/// and again while an arrow is held.
QWidget* MakeUpDown(const QString& name, const std::function<void(int)>& step);

} // namespace qv
