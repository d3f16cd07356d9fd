#pragma once

#include "support/ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// A figure is the median of its samples, as a rule the times of one step. The run closes with a table of every figure
// beside its limit.
//
//     void Trifecta(Timing& timing)
//     {
//         const test::ProgramFolder folder(test::Data::Sample);
//         timing.Measure([] { ... });
//     }
//
//     const Figures oddsFigures([] { Figure("odds/trifecta", Within(50), Trifecta); });
//
// A figure given as a multiple of another is timed in turns with it, A B A B, and its multiple is the median of the
// pairs' ratios: a busy machine slows both of a pair alike, where figures timed apart would each catch other moments.
namespace qv::bench {

constexpr double kFrameMs = 1000.0 / 60;

struct Limit {
    double amount = 0; ///< In the unit, or a multiple of the figure `of`; 0 for a figure that is only a yardstick.
    QString of;
    QString unit = "ms";
};

inline const Limit kYardstick;

inline Limit Within(double amount, const QString& unit = "ms")
{
    return {amount, {}, unit};
}

inline Limit Times(double factor, const QString& figure)
{
    return {factor, figure};
}

struct Samples {
    std::vector<double> own;
    std::vector<double> other;  ///< Of the figure that this one is a multiple of, timed in turns with it.
    std::vector<double> ratios; ///< Of each pair.
};

class Timing {
public:
    using Clock = std::chrono::steady_clock;

    /// One thing to time: `step` again and again, up to the moment that it gives, for a step that goes on after what
    /// is to be timed. `prepare` runs before each step and is not timed.
    struct Steps {
        std::function<Clock::time_point()> step;
        std::function<void()> prepare;
    };

    /// `inTurns` for a figure that is a multiple of another.
    Timing(benchmark::State& state, Samples& samples, bool inTurns);

    // Once for each figure. Those for a figure alone raise for one that is a multiple of another, and vice versa.

    /// Times `step` again and again; `prepare` runs before each step and is not timed.
    void Measure(const std::function<void()>& step, const std::function<void()>& prepare = {});
    void MeasureUpTo(const std::function<Clock::time_point()>& step, const std::function<void()>& prepare = {});

    /// Likewise, for a figure that is no time: takes what `sample` gives.
    void Record(const std::function<double()>& sample);

    /// For a figure that is a multiple of another: times the figure's own steps and the other's in turns.
    void MeasureInTurns(const Steps& own, const Steps& other);

private:
    static double Time(const Steps& steps);

    benchmark::State& state_;
    Samples& samples_;
    bool inTurns_ = false;
};

/// A file's figures. `add` calls Figure for each once the program is up, when every other static is ready.
struct Figures {
    explicit Figures(void (*add)());
};

/// An exception from `run` fails the figure. `steps` counts the pairs of a figure timed in turns.
void Figure(const QString& name, const Limit& limit, std::function<void(Timing&)> run, int steps = 40);

/// A figure that only the one given as a multiple of it measures, in turns with its own steps.
void Figure(const QString& name, const Limit& limit);

/// Fails the figure: the time of work that went wrong means nothing.
void Require(bool condition, const QString& what);

/// The main database of `qv-sample --years 10`, which is made on first use and is not to be written.
QString TenYearsDatabase();

/// Gives a sample folder those race data.
void UseTenYears(const test::ProgramFolder& folder);

/// Measures the figures and prints the closing table; false when one failed or is over its limit.
bool RunFigures();

} // namespace qv::bench
