#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace qv {

/// An icon's picture at one size. The build draws the usual sizes with this beforehand; the program draws the rest.
inline QImage DrawSvg(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace qv
