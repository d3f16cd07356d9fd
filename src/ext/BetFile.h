#pragma once

#include "ext/BetType.h"

#include <QStringList>

#include <vector>

namespace qv {

struct PickedBet {
    BetType type;       ///< 式別
    QString horses;     ///< 馬枠: two-digit horse numbers, joined
    float odds = 0;     ///< オッズ when it was picked
    float baseOdds = 0; ///< 基準オッズ when it was picked
};

/// The picked bets of one race, at most one for each type and combination.
class PickedBets {
public:
    bool Contains(BetType type, const QString& horses) const;

    /// Adds the bet, or removes it when it is there.
    void Toggle(const PickedBet& bet);

    const std::vector<PickedBet>& Rows() const { return rows_; }

private:
    std::vector<PickedBet> rows_;
};

/// The file of one race's picked bets; docs/bets.md has the format.
class BetFile {
public:
    BetFile();

    /// "QVBET" + race key with its layout "QVBET.FL", both in the program folder.
    static BetFile OfRace(const QString& appDir, const QString& raceKey);

    /// Writes the standard layout file.
    static void WriteLayout(const QString& path);

    /// A missing layout file stands for the standard layout.
    void OpenLayout(const QString& path);

    /// A missing file is a race without picks; a damaged one is an Error.
    void OpenData(const QString& path);

    PickedBets& Recordset() { return bets_; }
    const PickedBets& Recordset() const { return bets_; }

    /// Replaces the file atomically. An Error unless OpenData succeeded, so that a damaged file is never overwritten.
    void Save() const;

private:
    QStringList fields_;
    QString path_;
    PickedBets bets_;
};

} // namespace qv
