/*
 * Gives icons that draw themselves on demand. Icon wraps an SvgIcon engine; when Qt asks it for a
 * size, the engine looks among the pictures it has kept, then Picture tries the ready-made
 * resource, and DrawSvgNow renders the SVG through the loaded module as the last resort. A missing
 * module is reported later through the event loop, to the user and to the listener that
 * OnIconFailure stored.
 */
#include "platform/forms/Icons.h"

#include "platform/forms/MsgBox.h"
#include "platform/os/Modules.h"
#include "svg/SvgDraw.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <cstring>
#include <map>
#include <tuple>
#include <utility>

namespace qv {
namespace {

std::function<void(const Error&)> iconFailure;

/// Without the module the picture stays empty, as that of a missing icon would.
QImage DrawSvgNow(const QString& path, QSize size)
{
    QImage picture;
    try {
        // The queued call copies the exception, which is gone by then, and reads iconFailure only
        // when it runs.
        ModuleFunction<DrawSvgInto>(QV_SVG_NAME, kDrawSvgInto)(path, size, picture);
    } catch (const ModuleMissing& missing) {
        // An icon is drawn while its window is painted, which is no time for a message.
        QMetaObject::invokeMethod(
            qApp, [missing] { TellMissingOnce(missing, nullptr, iconFailure); }, Qt::QueuedConnection);
    }
    if (picture.isNull()) {
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    return picture;
}

/// The picture drawn beforehand at this size, or else drawn now.
QImage Picture(const QString& name, QSize size)
{
    if (size.width() == size.height()) {
        const QResource drawn(QString(":/icon-pictures/%1/%2.argb").arg(size.width()).arg(name));
        if (drawn.isValid()) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            const QByteArray bytes = drawn.uncompressedData();
            // These are raw pixels of four bytes each, so a 16 by 16 picture needs exactly 1024.
            // Data of another length is not copied, and the SVG is drawn instead.
            if (bytes.size() == image.sizeInBytes()) {
                std::memcpy(image.bits(), bytes.constData(), bytes.size());
                return image;
            }
        }
    }
    return DrawSvgNow(":/icons/" + name + ".svg", size);
}

/// Takes the picture for each size when it is first shown.
class SvgIcon : public QIconEngine {
public:
    explicit SvgIcon(QString name) : name_(std::move(name)) {}

    QIconEngine* clone() const override { return new SvgIcon(name_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is in device pixels: a 16 by 16 rect at a ratio of 1.5 takes a 24 by 24
        // picture, which then fills the rect without being scaled up.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Mode counts only as disabled or not, and state not at all. A blank picture from a failed
        // drawing is not null, so it is kept too and not tried again at that size.
        QPixmap& picture = drawn_[{size.width(), size.height(), mode == QIcon::Disabled}];
        if (picture.isNull() && !size.isEmpty())
            picture = Draw(size, mode == QIcon::Disabled);
        return picture;
    }

private:
    QPixmap Draw(QSize size, bool disabled) const
    {
        const QPixmap picture = QPixmap::fromImage(Picture(name_, size));
        const QStyleOption option;
        return disabled ? QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option) : picture;
    }

    QString name_;
    std::map<std::tuple<int, int, bool>, QPixmap> drawn_;
};

} // namespace

QIcon Icon(const QString& name)
{
    return QIcon(new SvgIcon(name));
}

void OnIconFailure(std::function<void(const Error&)> listener)
{
    iconFailure = std::move(listener);
}

} // namespace qv
