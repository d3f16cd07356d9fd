#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace qv {

/// One bet list in the fixed widths of the hand-over record. A stored text is padded with blanks or cut to its
/// field; a field never stored holds NUL characters.
class KaimeClass {
public:
    static constexpr int kSlots = 50;
    static constexpr int kFieldWidth = 5;

    struct RaceInfo {
        QString key;
        QString name;
        QString count;
    };
    using Slot = std::array<QString, 3>;

    KaimeClass();

    void SetRaceInfo(const RaceInfo& race);
    const RaceInfo& GetRaceInfo() const { return race_; }

    // Slots count from 0; any other index is an Error.
    void SetKaime(int index, const Slot& fields);
    const Slot& GetKaime(int index) const;

private:
    RaceInfo race_;
    std::array<Slot, kSlots> slots_;
};

/// The list's 822 bytes in the hand-over file; docs/bets.md has the layout.
QByteArray KaimeRecord(const KaimeClass& list);

/// The race key and the used slots of each record of a hand-over file, as KaimeRecord wrote them.
std::vector<std::pair<QString, std::vector<KaimeClass::Slot>>> ReadKaimeRecords(QByteArrayView file);

} // namespace qv
