#include "platform/forms/Placement.h"

#include "platform/forms/Application.h"
#include "platform/os/SettingsStore.h"
#include "platform/text/Numbers.h"

#include <QScreen>

#include <algorithm>

namespace qv {
namespace {

QString Section(const QWidget& window)
{
    return window.objectName() + "_Settings";
}

int StoredPixels(const QWidget& window, const QString& key, int fallback)
{
    constexpr double kFarBeyondAnyScreen = 1e6;
    const auto twips = ParseNumber(GetSetting(AppTitle(), Section(window), key));
    return twips ? qRound(std::clamp(*twips / kTwipsPerPixel, -kFarBeyondAnyScreen, kFarBeyondAnyScreen)) : fallback;
}

int OnScreen(int edge, int screenExtent)
{
    return edge < 0 || edge > screenExtent ? 0 : edge;
}

QString TwipsText(int pixels)
{
    return QString::number(pixels * kTwipsPerPixel);
}

} // namespace

void FixSize(QWidget& window, QSize size)
{
    window.ensurePolished();
    size = size.expandedTo(window.minimumSizeHint());
    size.setHeight(std::max(size.height(), window.heightForWidth(size.width())));
    window.setFixedSize(size);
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
    if (window.isMinimized())
        return;
    Settings values;
    if (keep != Keep::Size)
        values.insert(values.end(), {{"MainLeft", TwipsText(window.x())}, {"MainTop", TwipsText(window.y())}});
    if (keep != Keep::Position) {
        values.insert(values.end(),
                      {{"MainWidth", TwipsText(window.width())}, {"MainHeight", TwipsText(window.height())}});
    }
    SaveSettings(AppTitle(), Section(window), values);
}

} // namespace qv
