#pragma once

#include <QString>

namespace qv {

struct Version {
    int majorNumber;
    int minorNumber;
    int revision;
};

constexpr Version kVersion{1, 0, 1};

/// "Version 1.2.7", for the log.
QString ShortVersionText(Version version);

/// "Version 1.2 ( build 0007 )", for the about box.
QString LongVersionText(Version version);

} // namespace qv
