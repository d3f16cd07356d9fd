#pragma once

#include "platform/Colour.h"

#include <QDate>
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

/// A stored memo taken apart for editing. A missing tag is the empty text.
struct TaggedMemo {
    QString fore;   ///< FC
    QString back;   ///< BC
    QString added;  ///< AD, the day of the first save
    QString edited; ///< ED, the day of the last save
    QString text;

    LabelColours Colours() const;

    /// A default colour needs no tag.
    void SetColours(LabelColours colours);
};

/// Only the tags at the front count, and ED is the last of them: whatever the user typed stays text, even where it
/// looks like a tag.
TaggedMemo SplitMemo(const QString& stored);

/// The memo as it is stored by a save on that day.
QString ComposeMemo(const TaggedMemo& memo, QDate today);

} // namespace qv
