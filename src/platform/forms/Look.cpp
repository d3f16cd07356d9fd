#include "platform/forms/Look.h"

#include "platform/forms/MsgBox.h"
#include "platform/os/Modules.h"
#include "svg/SvgDraw.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QRawFont>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qv {
namespace {

std::function<void(const Error&)> iconFailure;

/// An icon is drawn while its window is painted, which is no time for a message. The log hears of it before the
/// message waits for the user.
void TellLater(const ModuleMissing& missing)
{
    QMetaObject::invokeMethod(
        qApp,
        [missing] {
            if (iconFailure)
                iconFailure(missing);
            MsgBox(missing.Description(), MsgIcon::Exclamation);
        },
        Qt::QueuedConnection);
}

/// Without the module the picture stays empty, as that of a missing icon would.
QImage DrawSvgNow(const QString& path, QSize size)
{
    QImage picture;
    try {
        ModuleFunction<DrawSvgInto>(QV_SVG_NAME, kDrawSvgInto)(path, size, picture);
    } catch (const ModuleMissing& missing) {
        if (FirstTelling(missing))
            TellLater(missing);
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
        const QPixmap picture = QPixmap::fromImage(Picture(name_, size));
        const QStyleOption option;
        return disabled ? QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option) : picture;
    }

    QString name_;
    std::map<std::tuple<int, int, bool>, QPixmap> drawn_;
};

double Luminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// What shows behind the control: its own fill, or else that of the nearest widget beneath it that fills itself.
QColor Behind(const QWidget& control)
{
    const QWidget* filled = &control;
    while (!filled->autoFillBackground() && !filled->isWindow() && filled->parentWidget())
        filled = filled->parentWidget();
    return filled->palette().color(filled->backgroundRole());
}

/// The colours that the program gave a control. A desktop that changes its font, colours or style while the program
/// runs may give every control the whole of its own palette, in no particular order; these are then given again, and
/// an accent once every control has its new colours, for what lies behind it may have changed too.
class OwnColours : public QObject {
public:
    static OwnColours* Find(const QWidget& control)
    {
        for (QObject* child : control.children()) {
            if (auto* own = dynamic_cast<OwnColours*>(child))
                return own;
        }
        return nullptr;
    }

    static OwnColours& Of(QWidget& control)
    {
        OwnColours* own = Find(control);
        return own ? *own : *new OwnColours(control);
    }

    std::optional<QColor> ink;    ///< Text in that very colour,
    std::optional<Colour> accent; ///< or in a shade of it that reads on what lies behind.
    std::optional<QColor> back;
    std::optional<std::pair<QColor, QColor>> field; ///< Text and base of an edit field alone

    void Apply() const
    {
        auto& control = static_cast<QWidget&>(*parent());
        // A little more than text needs, for smoothed glyphs seldom reach the full shade.
        constexpr double kSmoothing = 0.3;
        QPalette palette = control.palette();
        const auto set = [&palette](std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
            for (const auto role : roles)
                palette.setColor(role, colour);
        };
        if (back)
            set({QPalette::Window, QPalette::Base}, *back);
        if (ink)
            set({QPalette::WindowText, QPalette::Text}, *ink);
        if (field) {
            palette.setColor(QPalette::Text, field->first);
            palette.setColor(QPalette::Base, field->second);
        }
        if (accent) {
            const QColor background = back ? *back : Behind(control);
            set({QPalette::WindowText, QPalette::Text},
                Readable(ToQColor(*accent), background, kTextContrast + kSmoothing));
        }
        if (palette != control.palette())
            control.setPalette(palette);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            Apply();
            if (!again_) {
                again_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        again_ = false;
                        Apply();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    explicit OwnColours(QWidget& control) : QObject(&control) { control.installEventFilter(this); }

    bool again_ = false;
};

} // namespace

QFont Font(const QString& name, double points, bool bold)
{
    // Naming the stand-in alone spares a search through every installed font for one that is not there.
    QFont font(name == kFixedFont ? kFixedStandIn : kProportionalStandIn);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {

/// Substitutions, positions or kerning of its own, which the shaper applies.
bool HasShapingRules(const QRawFont& font)
{
    thread_local std::map<std::pair<QString, QString>, bool> known; // by family and style
    const auto [at, isNew] = known.try_emplace({font.familyName(), font.styleName()}, false);
    if (isNew) {
        at->second =
            std::ranges::any_of(std::initializer_list<const char*>{"GSUB", "GPOS", "kern", "kerx", "morx", "trak"},
                                [&font](const char* table) { return !font.fontTable(table).isEmpty(); });
    }
    return at->second;
}

} // namespace

/// The shaper composes and places marks, hides what should not show and makes up spaces that the font lacks, and a
/// character that the font lacks comes from another font, which may have rules of its own.
bool NeedsShaper(QStringView text, const QRawFont& own)
{
    return HasShapingRules(own) || std::ranges::any_of(text, [&own](QChar c) {
               switch (c.category()) {
               case QChar::Mark_NonSpacing:
               case QChar::Mark_SpacingCombining:
               case QChar::Mark_Enclosing:
               case QChar::Other_Control:
               case QChar::Other_Format:
               case QChar::Other_Surrogate:
               case QChar::Separator_Line:
               case QChar::Separator_Paragraph:
                   return true;
               case QChar::Separator_Space:
                   return (c != u' ' && c != u'\u3000') || !own.supportsCharacter(c);
               default:
                   return !own.supportsCharacter(c);
               }
           });
}

QIcon Icon(const QString& name)
{
    return QIcon(new SvgIcon(name));
}

void OnIconFailure(std::function<void(const Error&)> listener)
{
    iconFailure = std::move(listener);
}

QColor ToQColor(Colour colour)
{
    return QColor::fromRgb(ToHexRgb(colour));
}

Colour ToColour(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

const QStyle& DrawingStyle(const QStyle& style)
{
    const QStyle* drawing = &style;
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(drawing))
        drawing = proxy->baseStyle();
    return *drawing;
}

void SetForeColor(QWidget& control, Colour colour)
{
    OwnColours& own = OwnColours::Of(control);
    own.ink = ToQColor(colour);
    own.accent.reset();
    own.Apply();
}

void SetBackColor(QWidget& control, Colour colour)
{
    OwnColours& own = OwnColours::Of(control);
    own.back = ToQColor(colour);
    own.Apply();
    control.setAutoFillBackground(true);
}

void SetFieldColours(QWidget& field, Colour text, Colour base)
{
    // The desktop gives the edit inside an editable list a palette of its own, which then no longer takes the list's.
    std::vector<QWidget*> parts{&field};
    for (QWidget* part : field.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!part->isWindow())
            parts.push_back(part);
    }
    for (QWidget* part : parts) {
        OwnColours& own = OwnColours::Of(*part);
        own.field = {ToQColor(text), ToQColor(base)};
        own.Apply();
    }
}

void SetAccentColor(QWidget& control, Colour colour)
{
    OwnColours& own = OwnColours::Of(control);
    own.accent = colour;
    own.ink.reset();
    own.Apply();
}

void DropColours(QWidget& control)
{
    delete OwnColours::Find(control);
    control.setPalette({});
}

double Contrast(const QColor& one, const QColor& other)
{
    const auto [darker, lighter] = std::minmax({Luminance(one), Luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor Readable(const QColor& ink, const QColor& background, double ratio)
{
    constexpr int kSteps = 100;
    const float hue = ink.hslHueF();
    const float saturation = ink.hslSaturationF();
    const float from = ink.lightnessF();
    // Away from the background: darker on a light one, lighter on a dark one.
    const float to = Luminance(background) > 0.18 ? 0 : 1;
    QColor shade = ink;
    for (int step = 1; step <= kSteps && Contrast(shade, background) < ratio; ++step)
        shade = QColor::fromHslF(hue, saturation, from + (to - from) * float(step) / kSteps);
    return shade;
}

} // namespace qv
