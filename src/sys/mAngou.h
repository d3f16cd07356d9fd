#pragma once

#include <QString>

// The scrambling under which the package's programs store passwords. It hides them from a glance, no more.
namespace qv {

/// A text that does not begin with "#" is plain already. Fewer than three characters after the "#" are an Error.
QString Unscramble(const QString& stored);

/// Swaps each character with its neighbour; an odd last one stays last.
QString SwapPairs(QString text);

/// Each two-character code as its character. An unknown code and an odd last character add nothing.
QString CodesToText(const QString& codes);

} // namespace qv
