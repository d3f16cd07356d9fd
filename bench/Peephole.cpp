/*
 * Polls a rectangle of an X display's root window until its pixels pass the caller's test. The
 * object holds one connection of its own from construction to destruction, and each look fetches a
 * fresh picture through it. A failed connection, a failed picture and a wait that runs out all
 * raise through Require.
 */
#include "Peephole.h"

#include "Harness.h"

#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

namespace qv::bench {
namespace {

constexpr int kPatienceMs = 30'000;
// Black with full alpha: its colour bits are all 0, so OR-ing it in changes the alpha alone.
constexpr QRgb kOpaque = qRgb(0, 0, 0);

} // namespace

Peephole::Peephole(const QString& display, QRect area)
    : connection_(xcb_connect(qPrintable(display), nullptr), xcb_disconnect), area_(area)
{
    Require(!xcb_connection_has_error(connection_.get()), "a connection to " + display);
}

Peephole::Pixels Peephole::WaitFor(const std::function<bool(const Pixels&)>& fits, const QString& what) const
{
    // The look comes before the check of the deadline, so at least one picture is always tried.
    for (const QDeadlineTimer deadline(kPatienceMs);; QThread::msleep(1)) {
        if (Pixels pixels = Look(); fits(pixels))
            return pixels;
        Require(!deadline.hasExpired(), what);
    }
}

Peephole::Pixels Peephole::Look() const
{
    xcb_connection_t* connection = connection_.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto request = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area_.x(), area_.y(), area_.width(),
                                       area_.height(), RGB_MASK);
    const QScopedPointer<xcb_get_image_reply_t, QScopedPointerPodDeleter> image(
        xcb_get_image_reply(connection, request, nullptr));
    // The reply is null when the request fails. The copy below relies on depth 24 coming as four
    // bytes a pixel, with no padding between rows.
    Require(image && image->depth == 24, "a picture of the screen");

    const auto* first = reinterpret_cast<const QRgb*>(xcb_get_image_data(image.get()));
    Pixels pixels(first, first + area_.width() * area_.height());
    // At depth 24 the top byte carries no colour. Setting it lets pixels compare equal to values
    // made with qRgb.
    for (QRgb& pixel : pixels)
        pixel |= kOpaque;
    return pixels;
}

} // namespace qv::bench
