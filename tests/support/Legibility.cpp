/*
 * Checks a window's texts against the room they have, and the contrast of what its controls paint.
 * CutTexts goes through the child widgets kind by kind: labels, buttons and tabs are measured with
 * their fonts, group boxes and lists against their least size, and menus by painting them on a
 * device that records texts. The two contrast functions grab a control into an image and compare
 * its pixels with a palette colour.
 */
#include "support/Legibility.h"

#include "platform/forms/Look.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

namespace qv::test {
namespace {

/// Keeps the texts that are painted on it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}

    QStringList texts() const { return engine_.texts; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Painting asks the device for its size and resolution. The fixed 96 dots to the inch and
    // ratio of 1 keep the result independent of the screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }

private:
    // Accepts all painting and keeps only the texts; shapes and pictures are dropped. `begin` must
    // return true, or the painter would not start.
    struct Engine : QPaintEngine {
        QStringList texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
    };

    QSize size_;
    // paintEngine() is const but hands out a pointer through which painting changes the engine.
    mutable Engine engine_;
};

// Gives, for instance, QLabel total "Sum", so that a failure names the widget as well as its text.
QString Name(const QWidget& control, const QString& text)
{
    return control.metaObject()->className() + (" " + control.objectName() + " \"" + text + "\"");
}

void CheckLabel(const QLabel& label, QStringList& cut)
{
    if (label.text().isEmpty() || label.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        return;
    // A negative indent means that Qt chooses one, and counts as none here.
    const QRect room = label.contentsRect().adjusted(std::max(label.indent(), 0), 0, 0, 0);
    const QFontMetrics metrics = label.fontMetrics();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // A wrapping label is measured at the width it has, with height to spare; any other gets ample
    // width too, so that its full length shows.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label.wordWrap() ? room.width() : 100000, 100000), flags, label.text());
    // Glyphs need the height of their lines, less the gap below the last.
    const int lines = needed.height() / metrics.lineSpacing();
    // With a line spacing of 18 and a font height of 15, two lines measure 36 but need only 18 +
    // 15 = 33.
    const int height = (lines - 1) * metrics.lineSpacing() + metrics.height();
    if (needed.width() > room.width() || height > room.height())
        cut << Name(label, label.text());
}

bool IsCut(const QAbstractButton& button)
{
    // Other buttons, such as check boxes, are held to their full size hint.
    if (!button.inherits("QPushButton"))
        return button.width() < button.sizeHint().width() || button.height() < button.sizeHint().height();
    // A push button's hint has a least width of the style's; the caption needs only its margins.
    const QStyle& style = *button.style();
    const int margins = style.pixelMetric(QStyle::PM_ButtonMargin) +
                        2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    QString caption = button.text();
    // The ampersand marks the shortcut letter and is not drawn as such: "&Save" takes the room of
    // "Save".
    caption.remove(u'&');
    const QFontMetrics metrics = button.fontMetrics();
    return button.width() < metrics.horizontalAdvance(caption) + margins || button.height() < metrics.height() + 4;
}

void CheckMenu(QMenu& menu, QStringList& cut)
{
    // A menu that was never opened has neither its style's font nor its size yet, and both must be
    // settled before it is painted.
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    TextRecorder recorder(menu.size());
    menu.render(&recorder);
    for (const QString& text : recorder.texts()) {
        // This is the single ellipsis character that Qt puts in when it shortens a text; three
        // full stops in a caption do not count.
        if (text.contains(u'…'))
            cut << Name(menu, text);
    }
    // An entry without a place in the menu is not painted at all, so the recorded texts cannot
    // reveal it.
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator() && !menu.actionGeometry(action).isValid())
            cut << Name(menu, action->text());
    }
}

} // namespace

QStringList CutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Asks whether the widget would show if the window did, so the window itself need not be
        // open. Widgets on a hidden page are left out.
        if (label->isVisibleTo(&window))
            CheckLabel(*label, cut);
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && !button->text().isEmpty() && IsCut(*button))
            cut << Name(*button, button->text());
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&window) && box->width() < box->minimumSizeHint().width())
            cut << Name(*box, box->title());
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->isVisibleTo(&window) && list->width() < list->minimumSizeHint().width())
            cut << Name(*list, list->currentText());
    }
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        const int margins = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        // The visibility test in the loop's condition gives a hidden bar no rounds at all.
        for (int tab = 0; bar->isVisibleTo(&window) && tab < bar->count(); ++tab) {
            if (bar->tabRect(tab).width() < bar->fontMetrics().horizontalAdvance(bar->tabText(tab)) + margins)
                cut << Name(*bar, bar->tabText(tab));
        }
    }
    // No visibility test here, since a closed menu is hidden and would never be checked.
    for (QMenu* menu : window.findChildren<QMenu*>())
        CheckMenu(*menu, cut);
    return cut;
}

double DrawnContrast(QWidget& control, const QRect& part)
{
    const QImage image = control.grab(part.isNull() ? control.rect() : part).toImage();
    const QColor behind = control.palette().color(control.backgroundRole());
    // 1 is the contrast of a colour with itself. The strongest pixel is what counts, because the
    // smoothed edges of glyphs blend into the background and would pull an average down.
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), behind));
    }
    return strongest;
}

double IndicatorContrast(QWidget& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = button.inherits("QRadioButton");
    // Only the indicator's own rectangle is grabbed, so the caption's ink cannot pass for its
    // edge.
    const QRect indicator = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    const QImage image = button.grab(indicator).toImage();
    const QColor panel = button.palette().color(QPalette::Window);
    const QPoint middle(image.width() / 2, image.height() / 2);
    double least = 21;
    // Walks inwards from each side and stops short of the middle. In a picture of 13 x 13 the
    // middle is 6,6, and the step 1,0 reads 0,6 to 5,6. Taking the least of the four means that
    // one faint side is enough to lower the result.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        QPoint at = middle - step * (std::max(image.width(), image.height()) / 2);
        double strongest = 1;
        for (; at != middle; at += step) {
            // The longer side sets the start for all directions: at 16 x 12 the walk down begins
            // at row -2, outside the picture.
            if (image.rect().contains(at))
                strongest = std::max(strongest, Contrast(image.pixelColor(at), panel));
        }
        least = std::min(least, strongest);
    }
    return least;
}

} // namespace qv::test
