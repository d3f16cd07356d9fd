#include "platform/forms/Colours.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace qv {
namespace {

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
