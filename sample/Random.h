#pragma once

#include <QString>

#include <cstdint>
#include <iterator>

namespace qv::sample {

/// Random numbers that depend on the seed alone; the distributions of <random> differ between libraries.
class Random {
public:
    explicit Random(const QString& seed)
    {
        for (const QChar character : seed)
            state_ = Next() ^ character.unicode();
    }

    /// From 0 up to, but not including, 1.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// Both ends are included.
    int Between(int low, int high) { return low + static_cast<int>(Unit() * (high - low + 1)); }

    bool Chance(double probability) { return Unit() < probability; }

    /// Roughly bell-shaped, and never beyond three times the spread.
    double Around(double mean, double spread) { return mean + spread * 2 * (Unit() + Unit() + Unit() - 1.5); }

    /// One of the codes 1 to `count`, with that many digits.
    QString Code(int count, int digits = 1) { return QString::number(Between(1, count)).rightJustified(digits, '0'); }

    template <typename List>
    const auto& Pick(const List& list)
    {
        return list[Between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <typename List>
    void Shuffle(List& list)
    {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Between(0, i)]);
    }

private:
    // SplitMix64
    std::uint64_t Next()
    {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_ = 0;
};

} // namespace qv::sample
