/*
 * Joins root and key into the section name, looks the value up in registry.ini and turns typed
 * values away by their prefix.
 */
#include "platform/os/Registry.h"

#include "platform/os/Files.h"
#include "platform/os/IniDocument.h"

namespace qv {

std::optional<QString> ReadRegistryString(const QString& root, const QString& key, const QString& name)
{
    const auto value = IniDocument::ForReading(NativePath(HomeDir() + "registry.ini"), kUtf8Ini)
                           .Value(root + '\\' + key, name.isEmpty() ? "@" : name);
    // An empty value passes and gives an empty string, not nothing.
    if (!value || value->startsWith("dword:") || value->startsWith("hex:") || value->startsWith("hex("))
        return std::nullopt;
    return QString::fromUtf8(value->constData()); // up to the first NUL
}

} // namespace qv
