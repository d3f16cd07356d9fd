#pragma once

#include "pastrace/EarlierRuns.h"

#include <array>
#include <vector>

class QWidget;

namespace qv {

class FieldLabel;

/// One panel for each run, top to bottom. A field takes the same room in every panel, as much as its longest text
/// needs; comments wrap.
class RunPanels {
public:
    /// The board is the owner's child until it is placed elsewhere.
    explicit RunPanels(QWidget& owner);
    Q_DISABLE_COPY_MOVE(RunPanels)

    QWidget* Board() const { return board_; }

    /// Once: each label takes its run's text and the room that the text needs.
    void Fill(const Runs& runs);

private:
    QWidget* board_;
    /// One array for each field, in the order of the lines.
    std::vector<std::array<FieldLabel*, kEarlierRuns>> labels_;
};

} // namespace qv
