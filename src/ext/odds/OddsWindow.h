#pragma once

#include "ext/odds/OddsBook.h"
#include "platform/Error.h"
#include "platform/forms/Form.h"

#include <functional>

class QComboBox;
class QLabel;

namespace qv {

class Spread;

/// What one of the odds windows shows.
struct OddsPage {
    QString name;
    QString caption;
    std::vector<Pool> pools;
    QString legend;     ///< What rows and columns stand for, where their order matters.
    QString firstHorse; ///< The caption of the list of first horses; empty for a page without one.
};

/// Shows one page of a race's odds. It works from a copy, so it holds no file.
class OddsWindow : public Form {
public:
    OddsWindow(const OddsPage& page, std::function<void(const Error&)> report);

    void Open(OddsBook book);

    /// Lays the odds out again, with the picks as they are now.
    void Refill();

private:
    void Reporting(const std::function<void()>& body) const;
    void ListFirstHorses();
    void FitToOdds();

    const OddsPage& page_;
    std::function<void(const Error&)> report_;
    OddsBook book_;

    QLabel* lblRace;
    QLabel* lblNoOdds;
    QComboBox* cmbFirst;
    QWidget* guide_; ///< The list of first horses and the legend.
    Spread* sprOdds;
    Spread* sprBracket;
};

} // namespace qv
