#pragma once

#include "db/Racing.h"

#include <vector>

namespace qv {

/// One column of a card: a stored field, one character of it, or a constant text that is filled in later.
struct QueryColumn {
    QString table;    ///< Empty for a constant text.
    QString field;    ///< Or that text.
    QString alias;    ///< Empty for a field under its own name.
    int position = 0; ///< From 1: only that character of the field.
    bool thisWeekOnly = false;
};

using QueryColumns = std::vector<QueryColumn>;

/// What the past-race window has of a built-in tab.
enum class InPast {
    Tab,
    List, ///< No tab, but a column set of that name shows the list.
    Nothing,
};

struct BuiltInTab {
    QString caption;
    QString icon;
    InPast inPast;
    QueryColumns columns; ///< In this week's tables.
};

inline const QString kRecordTab = "馬成績";
inline const QString kOddsTab = "馬別オッズ";

/// In the order of the tab strip.
const std::vector<BuiltInTab>& BuiltInTabs();

/// Null when the caption names a column set in that family.
const BuiltInTab* FindBuiltInTab(TableFamily family, const QString& caption);

} // namespace qv
