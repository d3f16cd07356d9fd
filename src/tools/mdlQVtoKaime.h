#pragma once

#include <QString>

#include <functional>

// The hand-over of the bets in the exchange table to the bet add-in.
namespace qv {

/// "temp" beside the executable, with its separator; in the program folder where the user cannot write beside it.
QString HandOverDir();

enum class HandOverResult {
    Started,
    NoAddin,
    Failed,    ///< The bets wait for the next hand-over.
    Undecided, ///< The add-in's start has not come to an end: they go with it, should it still come, or else wait.
};

/// The file that holds the exchange table, as the main database links it; the one that the hand-over reads where that
/// cannot be told.
QString BetsFile();

/// What the user is told when the add-in is registered and the exchange table that the main database reaches is
/// another file than the one that the hand-over takes the bets from; empty when they are one file.
QString ExchangeMismatch();

/// In one transaction, which must be the outermost: runs `store`, then moves the waiting bets out of the table into a
/// file in `folder` that waits for the add-in. Once that has committed, the add-in is started on the file.
///
/// A failure of `store` or of the commit, or an ExchangeMismatch, is an Error: nothing is stored then, and nothing
/// started. A failure of the hand-over itself is logged and gives Failed, or Undecided, with `store`'s work committed,
/// and its cause in `trouble`, in words of ours.
HandOverResult ExecBetHandOver(const std::function<void()>& store = {}, const QString& folder = HandOverDir(),
                               QString* trouble = nullptr);

} // namespace qv
