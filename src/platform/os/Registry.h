#pragma once

#include <QString>

#include <optional>

// The machine registry: registry.ini of the home folder, UTF-8, written by the package's installers and only read here.
//
//     [HKEY_LOCAL_MACHINE\SOFTWARE\Maker\Program.exe]    a key is a section
//     @=D:\Orvanta\Program.exe                           its default value
//     Path=D:\Orvanta                                    a string value
//     Count=dword:00000002                               "dword:", "hex:" and "hex(n):" mark the other types
namespace qv {

inline const QString kLocalMachine = "HKEY_LOCAL_MACHINE";

/// Nothing when the key or the value is missing or the value is no plain string. An empty name asks for the default
/// value.
std::optional<QString> ReadRegistryString(const QString& root, const QString& key, const QString& name);

} // namespace qv
