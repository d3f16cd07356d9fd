/*
 * Builds App Paths keys and reads registry strings, with the empty text standing for a missing or
 * overlong one.
 */
#include "sys/mdlKTGetRegdata.h"

#include "platform/text/Cp932.h"

namespace qv {
namespace {

constexpr qsizetype kLongestValue = 255;

} // namespace

QString AppPathsKey(const QString& program)
{
    return R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\)" + program;
}

QString GetRegString(const QString& root, const QString& key, const QString& name)
{
    const QString value = ReadRegistryString(root, key, name).value_or(QString());
    // Measured in CP932 bytes, so 128 double-byte characters are already too long.
    return ToCp932(value).size() <= kLongestValue ? value : QString();
}

} // namespace qv
