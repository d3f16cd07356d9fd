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

class Timing {
public:
    Timing(benchmark::State& state, std::vector<double>& samples) : state_(state), samples_(samples) {}

    /// Times `step` again and again; `prepare` runs before each step and is not timed. Once for each figure.
    void Measure(const std::function<void()>& step, const std::function<void()>& prepare = {});

    /// Likewise, but only up to the moment that `step` gives, for a step that goes on after what is to be timed.
    using Clock = std::chrono::steady_clock;
    void MeasureUpTo(const std::function<Clock::time_point()>& step, const std::function<void()>& prepare = {});

    /// Likewise, for a figure that is no time: takes what `sample` gives.
    void Record(const std::function<double()>& sample);

private:
    benchmark::State& state_;
    std::vector<double>& samples_;
};

/// A file's figures. `add` calls Figure for each once the program is up, when every other static is ready.
struct Figures {
    explicit Figures(void (*add)());
};

/// An exception from `run` fails the figure.
void Figure(const QString& name, const Limit& limit, std::function<void(Timing&)> run, int steps = 40);

/// Fails the figure: the time of work that went wrong means nothing.
void Require(bool condition, const QString& what);

/// Gives a sample folder the race data of `qv-sample --years 10`, which are made on first use and are not to be
/// written.
void UseTenYears(const test::ProgramFolder& folder);

/// Measures the figures and prints the closing table; false when one failed or is over its limit.
bool RunFigures();

} // namespace qv::bench
