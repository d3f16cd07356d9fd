#pragma once

#include "support/Print.h"

#include <gmock/gmock.h>

namespace qv::test {

/// A line of the log that goes on like this from its procedure name: Entry("DBOpn\t3050").
MATCHER_P(Entry, text, "")
{
    return arg.contains(u'\t' + QString(text));
}

} // namespace qv::test
