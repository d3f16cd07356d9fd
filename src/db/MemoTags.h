#pragma once

#include "platform/Colour.h"

#include <QString>

// A watch label's colours and dates travel as tags such as "%FC{255}" at the front of its memo.
namespace qv {

/// The value of the first tag of that name; empty when it is missing or not closed.
QString GetMemoTag(const QString& memo, const QString& tag);

/// The memo as the user wrote it.
QString CutMemoTags(const QString& memo);

struct LabelColours {
    Colour fore = kWhite;
    Colour back = kRed;
    bool operator==(const LabelColours&) const = default;
};

/// From FC and BC; a tag that is missing or no colour number leaves the default.
LabelColours GetLabelColours(const QString& memo);

} // namespace qv
