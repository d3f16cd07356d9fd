#include "platform/forms/Look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>

#include <map>

namespace qv {
namespace {

/// Draws the picture anew for each size, and reads it only when it is first drawn.
class SvgIcon : public QIconEngine {
public:
    explicit SvgIcon(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIcon(path_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap& picture = drawn_[{size.width(), size.height(), mode == QIcon::Disabled}];
        if (picture.isNull() && !size.isEmpty())
            picture = Draw(size, mode == QIcon::Disabled);
        return picture;
    }

private:
    QPixmap Draw(QSize size, bool disabled) const
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(path_);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();

        const QPixmap picture = QPixmap::fromImage(image);
        const QStyleOption option;
        return disabled ? QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option) : picture;
    }

    QString path_;
    std::map<std::tuple<int, int, bool>, QPixmap> drawn_;
};

void SetRoles(QWidget& control, std::initializer_list<QPalette::ColorRole> roles, Colour colour)
{
    QPalette palette = control.palette();
    for (const auto role : roles)
        palette.setColor(role, ToQColor(colour));
    control.setPalette(palette);
}

} // namespace

QFont Font(const QString& name, double points, bool bold)
{
    // Naming the stand-in alone spares a search through every installed font for one that is not there.
    QFont font(name == kFixedFont ? "IPAGothic" : "Monapo");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QIcon Icon(const QString& name)
{
    return QIcon(new SvgIcon(":/icons/" + name + ".svg"));
}

QColor ToQColor(Colour colour)
{
    return QColor::fromRgb(ToHexRgb(colour));
}

Colour ToColour(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

void SetForeColor(QWidget& control, Colour colour)
{
    SetRoles(control, {QPalette::WindowText, QPalette::Text}, colour);
}

void SetBackColor(QWidget& control, Colour colour)
{
    SetRoles(control, {QPalette::Window, QPalette::Base}, colour);
    control.setAutoFillBackground(true);
}

void SetAccentColor(QWidget& control, Colour colour)
{
    constexpr float kLightShade = 0.75F;
    QColor ink = ToQColor(colour);
    if (QApplication::palette().color(QPalette::Window).lightnessF() < 0.5F)
        ink.setHslF(ink.hslHueF(), ink.hslSaturationF(), kLightShade);
    SetForeColor(control, ToColour(ink));
}

} // namespace qv
