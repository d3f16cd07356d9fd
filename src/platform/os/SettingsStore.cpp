/*
 * Keeps settings in one INI file per application; reading and saving both find it through PathOf,
 * so they agree on the place.
 */
#include "platform/os/SettingsStore.h"

#include "platform/os/Files.h"
#include "platform/os/IniDocument.h"

namespace qv {
namespace {

QString PathOf(const QString& application)
{
    return NativePath(HomeDir() + "settings/" + application + ".ini");
}

} // namespace

QString GetSetting(const QString& application, const QString& section, const QString& key, const QString& fallback)
{
    const auto value = IniDocument::ForReading(PathOf(application), kUtf8Ini).Value(section, key);
    // The fallback serves only where nothing is found; an empty value that is found comes back
    // empty.
    return value ? QString::fromUtf8(*value) : fallback;
}

void SaveSettings(const QString& application, const QString& section, const Settings& values)
{
    IniDocument document = IniDocument::ForWriting(PathOf(application), kUtf8Ini);
    bool changed = false;
    for (const auto& [key, value] : values) {
        // Compared before SetValue, which would hide the difference. A key not yet stored differs
        // from every value, even an empty one.
        changed = changed || document.Value(section, key) != value.toUtf8();
        document.SetValue(section, key, value);
    }
    if (changed) // most windows close where they opened, and a save waits for the disk
        document.Save();
}

} // namespace qv
