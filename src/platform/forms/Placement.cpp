/*
 * Keeps windows at the size their contents need and carries their placement from one run to the
 * next. FixSize and Remeasure each attach a Measurer, which measures at once and again after later
 * changes. RestorePlacement and SavePlacement share the section and key names, and both convert
 * between the pixels of the window and the twips of the store.
 */
#include "platform/forms/Placement.h"

#include "platform/forms/Application.h"
#include "platform/os/SettingsStore.h"
#include "platform/text/Numbers.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace qv {
namespace {

QString Section(const QWidget& window)
{
    return window.objectName() + "_Settings";
}

// A stored "1500" gives 100 pixels, and text that is no number gives the fallback. The clamp keeps
// a huge number within what an int can hold.
int StoredPixels(const QWidget& window, const QString& key, int fallback)
{
    constexpr double kFarBeyondAnyScreen = 1e6;
    const auto twips = ParseNumber(GetSetting(AppTitle(), Section(window), key));
    return twips ? qRound(std::clamp(*twips / kTwipsPerPixel, -kFarBeyondAnyScreen, kFarBeyondAnyScreen)) : fallback;
}

// On a desktop 1920 wide, -5 and 2000 both become 0, while 300 stays.
int OnScreen(int edge, int screenExtent)
{
    return edge < 0 || edge > screenExtent ? 0 : edge;
}

QString TwipsText(int pixels)
{
    return QString::number(pixels * kTwipsPerPixel);
}

/// Measures again after the events that change what a text needs. Every control hears of the change by itself, so the
/// measure waits until all of them have.
class Measurer : public QObject {
public:
    /// `onLayout`: also when the control's layout asks for another size, as a wrapped text does at a new width.
    Measurer(QWidget& control, std::function<void()> measure, bool onLayout)
        : QObject(&control), measure_(std::move(measure)), onLayout_(onLayout)
    {
        // The control is the parent and deletes the measurer, so the callers need not keep the
        // pointer.
        control.installEventFilter(this);
        measure_();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        const bool changed =
            type == QEvent::FontChange || type == QEvent::StyleChange || (onLayout_ && type == QEvent::LayoutRequest);
        // However many events come in one burst, one measure is queued. The flag is cleared before
        // measuring, so a change that the measure itself causes can queue another.
        if (changed && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                measure_();
            });
        }
        return false;
    }

private:
    std::function<void()> measure_;
    bool onLayout_;
    bool pending_ = false;
};

} // namespace

void FixSize(QWidget& window, QSize size)
{
    const auto fix = [&window, size] {
        // Polishing first lets the style set its font before the size hints are read.
        window.ensurePolished();
        QSize fixed = size.expandedTo(window.minimumSizeHint());
        // A window of 300 by 200 whose hint is 340 by 180 becomes 340 by 200, and higher if its
        // text wraps to more at 340. Without such a layout heightForWidth gives -1, which max
        // ignores.
        fixed.setHeight(std::max(fixed.height(), window.heightForWidth(fixed.width())));
        // Fixing the size may bring a new layout request and so a new measure; leaving an equal
        // size alone lets that come to rest.
        if (fixed != window.minimumSize() || fixed != window.maximumSize())
            window.setFixedSize(fixed);
    };
    new Measurer(window, fix, true);
}

void Remeasure(QWidget& control, std::function<void()> measure)
{
    new Measurer(control, std::move(measure), false);
}

void RestorePlacement(QWidget& window, Keep keep)
{
    const QSize desktop = window.screen()->virtualSize();
    if (keep != Keep::Position) {
        const QSize size(StoredPixels(window, "MainWidth", window.width()),
                         StoredPixels(window, "MainHeight", window.height()));
        window.resize(size.boundedTo(desktop));
    }
    if (keep != Keep::Size) {
        window.move(OnScreen(StoredPixels(window, "MainLeft", 0), desktop.width()),
                    OnScreen(StoredPixels(window, "MainTop", 0), desktop.height()));
    }
}

void SavePlacement(const QWidget& window, Keep keep)
{
    // Returning here leaves the values of the last save in the store.
    if (window.isMinimized())
        return;
    Settings values;
    // x and y include the window's frame, as move expects, while width and height leave it out, as
    // resize does, so a window comes back where it was.
    if (keep != Keep::Size)
        values.insert(values.end(), {{"MainLeft", TwipsText(window.x())}, {"MainTop", TwipsText(window.y())}});
    if (keep != Keep::Position) {
        values.insert(values.end(),
                      {{"MainWidth", TwipsText(window.width())}, {"MainHeight", TwipsText(window.height())}});
    }
    SaveSettings(AppTitle(), Section(window), values);
}

} // namespace qv
