#pragma once

#include <QString>

#include <utility>
#include <vector>

// The per-user settings store: settings/<application>.ini of the home folder, plain UTF-8.
namespace qv {

using Settings = std::vector<std::pair<QString, QString>>;

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& fallback = {});

/// Stores the keys in one step, so that another program never reads half of them. A failure is an Error.
void SaveSettings(const QString& application, const QString& section, const Settings& values);

} // namespace qv
