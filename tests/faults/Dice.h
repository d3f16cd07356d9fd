#pragma once

#include <QByteArrayList>

#include <random>

// The fault tests are short and seeded. QV_FAULT_SCALE multiplies their rounds and QV_FAULT_SEED takes other paths:
//
//     QV_FAULT_SCALE=100 QV_FAULT_SEED=7 build/tests/faults_tests --gtest_filter='*Workbook*'
namespace qv::test {

/// `usual` times the scale.
int Rounds(int usual);

/// The same numbers for the same seed in the same test, and others in another test.
class Dice {
public:
    Dice();

    /// From 0 up to, but not including, `bound`; 0 when that is 0.
    int Below(qsizetype bound);
    bool OneIn(int times) { return Below(times) == 0; }

    template <typename List>
    auto Pick(const List& list)
    {
        return list[Below(std::ssize(list))];
    }

    /// The bytes after a few accidents: changed, lost, doubled or cut off, a number made absurd, or one of the
    /// format's own `words` put in the wrong place.
    QByteArray Damaged(QByteArray bytes, const QByteArrayList& words);

private:
    void SpoilNumber(QByteArray& bytes, qsizetype from);

    std::mt19937 engine_;
};

} // namespace qv::test
