#pragma once

#include "grid/rules/Steps.h"

namespace qv::rules {

/// The rule that names the key, or else the plain one: a column that holds anything is shown as it was bound.
const Step& RuleFor(const QString& key);

} // namespace qv::rules
