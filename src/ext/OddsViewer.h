#pragma once

#include "platform/Error.h"

#include <QPointer>

#include <functional>
#include <map>

namespace qv {

class OddsWindow;
struct OddsPage;

/// The odds windows, one for each kind of odds.
class OddsViewer {
public:
    // What the next window shows.
    QString RaceKey;
    QString AppDir;

    /// `report` hears of failures inside the windows, which no caller could catch.
    void Start(std::function<void(const Error&)> report) { report_ = std::move(report); }

    void ShowOddsWin();
    void ShowOddsUma();
    void ShowOddsWide();
    void ShowOddsSet();
    void ShowOddsUmatan();
    void ShowOddsTrio();
    void ShowOddsTrifecta();

    /// The open windows read their picked bets again.
    void BetChanged();

    void CloseAll();

private:
    void Show(const OddsPage& page);

    std::function<void(const Error&)> report_ = [](const Error&) {};
    std::map<const OddsPage*, QPointer<OddsWindow>> windows_;
};

} // namespace qv
