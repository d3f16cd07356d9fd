/*
 * Puts off asking a style for a standard icon until something is painted or measured. LaterIcon
 * hands out an engine whose overrides all forward to one QIcon, which the private Icon() fetches
 * at the first call and keeps.
 */
#include "platform/forms/LaterIcon.h"

#include "platform/forms/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>

namespace qv {
namespace {

class Later : public QIconEngine {
public:
    Later(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    QIconEngine* clone() const override { return new Later(style_, which_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

private:
    // Without the first style it asks the one beneath the application's proxies, since
    // ProgramStyle would answer for a toolbar's extension button with another late icon.
    QIcon& Icon()
    {
        // The style may have gone with a change of the desktop's style.
        if (icon_.isNull())
            icon_ = (style_ ? *style_ : DrawingStyle(*QApplication::style())).standardIcon(which_);
        return icon_;
    }

    // QPointer turns null when the style is destroyed, so the test in Icon() never meets a
    // dangling pointer.
    const QPointer<const QStyle> style_;
    const QStyle::StandardPixmap which_;
    QIcon icon_;
};

} // namespace

QIcon LaterIcon(const QStyle* style, QStyle::StandardPixmap which)
{
    return QIcon(new Later(style, which));
}

} // namespace qv
