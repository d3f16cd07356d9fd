#include "platform/forms/ProgramStyle.h"

#include "platform/forms/Colours.h"
#include "platform/forms/FullStops.h"
#include "platform/forms/LaterIcon.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace qv {
namespace {

/// Mends what the desktop's style gets wrong for this program's texts and colours.
///
/// It goes by the name of the style beneath it, for a desktop that changes its style while programs run makes a new
/// style only for a program that shows the desktop's own. Whatever style the program is then given, this one goes over
/// it again.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(const QString& key) : QProxyStyle(key) { TakeBase(); }
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) { TakeBase(); }

    ~ProgramStyle() override
    {
        if (!QCoreApplication::closingDown())
            QMetaObject::invokeMethod(qApp, &ProgramStyle::GoOver, Qt::QueuedConnection);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Fusion centres a frame's line on the widget's edge, so that on a scaled screen some sides are lost.
        const double inset = fusion_ && element == PE_Frame && painter->device()->devicePixelRatio() > 1 ? 0.5 : 0;
        painter->translate(inset, inset);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->translate(-inset, -inset);
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            Outline(element, *option, *painter);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (fusion_ && type == CT_MenuItem)
            size.rwidth() += MenuItemShortfall(size.height());
        return size;
    }

    /// Labels, buttons, tabs, lists' current entries, message boxes: their full stops read as the card's do.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        if (!text.contains(u'.') ||
            (!enabled && (styleHint(SH_DitherDisabledText) || styleHint(SH_EtchDisabledText)))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        const QPen pen = painter->pen();
        if (role != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(role), pen.widthF()));
        DrawText(*painter, rect, flags, text);
        painter->setPen(pen);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return LaterIcon(baseStyle(), which);
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    void TakeBase()
    {
        setObjectName(baseStyle()->objectName());
        fusion_ = DrawingStyle(*baseStyle()).inherits("QFusionStyle");
    }

    static void GoOver()
    {
        QStyle* style = QApplication::style();
        if (!dynamic_cast<ProgramStyle*>(style))
            QApplication::setStyle(new ProgramStyle(style));
    }

    /// Fusion measures a menu item's check column at a fixed width but draws it wider as the font grows, taking twice
    /// the difference from the text, which it then elides.
    static int MenuItemShortfall(int itemHeight)
    {
        constexpr double kCheckColumnPerHeight = 0.79;
        constexpr int kMeasuredCheckColumn = 21;
        const int drawn = int(std::ceil(itemHeight * kCheckColumnPerHeight));
        return drawn > kMeasuredCheckColumn ? 2 * (drawn - kMeasuredCheckColumn) + 1 : 0;
    }

    /// Dark themes draw the indicator's edge in a shade next to the panel's, so that an empty one vanishes.
    static void Outline(PrimitiveElement element, const QStyleOption& option, QPainter& painter)
    {
        const QColor panel = option.palette.color(QPalette::Window);
        const QColor ink = option.palette.color(QPalette::WindowText);
        QColor edge = ink;
        for (int share = 40; share < 100; share += 5) {
            const QColor mixed = Mixed(ink, panel, share);
            if (Contrast(mixed, panel) >= kIndicatorContrast + 0.3) { // antialiasing takes a little of it
                edge = mixed;
                break;
            }
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::NoBrush);
        const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
        if (element == PE_IndicatorRadioButton)
            painter.drawEllipse(box);
        else
            painter.drawRoundedRect(box, 2, 2);
        painter.restore();
    }

    static QColor Mixed(const QColor& ink, const QColor& panel, int inkPercent)
    {
        const auto channel = [&](int a, int b) { return (a * inkPercent + b * (100 - inkPercent)) / 100; };
        return QColor(channel(ink.red(), panel.red()), channel(ink.green(), panel.green()),
                      channel(ink.blue(), panel.blue()));
    }

    bool fusion_ = false;
};

} // namespace

QStyle* NewProgramStyle(const QString& base)
{
    return new ProgramStyle(base);
}

const QStyle& DrawingStyle(const QStyle& style)
{
    const QStyle* drawing = &style;
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(drawing))
        drawing = proxy->baseStyle();
    return *drawing;
}

} // namespace qv
