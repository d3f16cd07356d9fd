#pragma once

#include <QList>
#include <QRect>
#include <QRgb>

#include <functional>
#include <memory>

struct xcb_connection_t;

namespace qv::bench {

/// Watches a small part of an X screen, to learn from outside when a program has painted.
class Peephole {
public:
    using Pixels = QList<QRgb>;

    Peephole(const QString& display, QRect area);

    /// Looks every millisecond and gives the first picture that fits. Raises when none comes.
    Pixels WaitFor(const std::function<bool(const Pixels&)>& fits, const QString& what) const;

private:
    Pixels Look() const;

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    QRect area_;
};

} // namespace qv::bench
