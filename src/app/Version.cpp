/*
 * Formats version numbers as text; the long form pads the revision, so 1.0.1 reads "Version 1.0 (
 * build 0001 )".
 */
#include "app/Version.h"

namespace qv {

QString ShortVersionText(Version version)
{
    return QString::asprintf("Version %d.%d.%d", version.majorNumber, version.minorNumber, version.revision);
}

QString LongVersionText(Version version)
{
    return QString::asprintf("Version %d.%d ( build %04d )", version.majorNumber, version.minorNumber,
                             version.revision);
}

} // namespace qv
