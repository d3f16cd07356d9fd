/*
 * Collects the figures, has Google Benchmark repeat their steps and judges them by the medians of
 * its own samples. Static Figures objects only note a function; RunFigures calls these functions,
 * which fill the table of entries and register the bodies to run. Each body hands a Timing the
 * samples of its entry to fill. Figures measured only in turns with a multiple get their times
 * from it after the run, and must have them before the closing table is printed.
 */
#include "Harness.h"

#include "app/mdlQVCommon.h"
#include "support/Headless.h"

#include <QDir>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <stdexcept>

namespace qv::bench {
namespace {

struct Entry {
    QString name;
    Limit limit;
    bool measuredHere = true; ///< False for one that a multiple of it measures.
    Samples samples;
    bool failed = false;
};

// A deque, because the registered bodies keep references to their entries, and adding at its end
// leaves these valid.
std::deque<Entry> entries;

/// The library's own table gives means, of times only; the closing table stands in its place.
struct NoReport : benchmark::BenchmarkReporter {
    // False would stop the run before its first benchmark.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

std::vector<void (*)()>& Adders()
{
    // Made on first use, so that the static Figures of other files can add to it in whatever order
    // they are initialised.
    static std::vector<void (*)()> adders;
    return adders;
}

/// 0 for no samples.
double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // For an even number this is the upper of the two middle samples: of 40, the one at index 20.
    return samples[samples.size() / 2];
}

Entry* Find(const QString& name)
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

/// Gives the figures that are measured only in turns with a multiple of them their times.
void TakeOtherTimes()
{
    for (const Entry& entry : entries) {
        Entry* other = entry.limit.of.isEmpty() ? nullptr : Find(entry.limit.of);
        // The first multiple with samples provides the times; later ones find `own` filled. So
        // "card/painter floor" takes its times from "card/widest", while "card/widest" keeps those
        // it measured itself.
        if (other && !other->measuredHere && other->samples.own.empty())
            other->samples.own = entry.samples.other;
    }
}

bool PrintVerdict(const Entry& entry)
{
    const auto& [amount, of, unit] = entry.limit;
    const double median = Median(entry.samples.own);
    const double multiple = Median(entry.samples.ratios);
    // For a multiple this limit is only for show, and the verdict goes by the median of the
    // ratios. With a factor of 1.25 and a median of 8 ms for the other, the table shows 10.00, yet
    // 10.10 can still be ok if the median ratio is at most 1.25.
    const double limit = of.isEmpty() ? amount : amount * Median(entry.samples.other);
    const bool good = !entry.failed && (amount == 0 || (of.isEmpty() ? median : multiple) <= amount);

    // The name comes last: Japanese would upset the columns after it.
    QString about = entry.name;
    if (!of.isEmpty())
        about += QString("  (%1 x %2; limit %3 x)").arg(multiple, 0, 'f', 2).arg(of).arg(amount);
    const char* verdict = entry.failed ? "FAILED" : amount == 0 ? "-" : good ? "ok" : "OVER";
    const QString limitText = limit > 0 ? QString::number(limit, 'f', 2) : "-";
    std::printf("%10.2f %10s %-4s %-8s %s\n", median, qPrintable(limitText), qPrintable(unit), verdict,
                qUtf8Printable(about));
    return good;
}

} // namespace

Timing::Timing(benchmark::State& state, Samples& samples, bool inTurns)
    : state_(state), samples_(samples), inTurns_(inTurns)
{
}

void Timing::Measure(const std::function<void()>& step, const std::function<void()>& prepare)
{
    MeasureUpTo(
        [&] {
            step();
            return Clock::now();
        },
        prepare);
}

void Timing::MeasureUpTo(const std::function<Clock::time_point()>& step, const std::function<void()>& prepare)
{
    Require(!inTurns_, "a figure timed in turns with the one it is a multiple of");
    // The state only counts the repetitions. The library's own clock would take in `prepare` as
    // well, so each sample is timed in Time.
    for ([[maybe_unused]] const auto iteration : state_)
        samples_.own.push_back(Time({step, prepare}));
}

void Timing::Record(const std::function<double()>& sample)
{
    Require(!inTurns_, "a figure timed in turns with the one it is a multiple of");
    for ([[maybe_unused]] const auto iteration : state_)
        samples_.own.push_back(sample());
}

void Timing::MeasureInTurns(const Steps& own, const Steps& other)
{
    Require(inTurns_, "a figure that is a multiple of another");
    for ([[maybe_unused]] const auto iteration : state_) {
        samples_.own.push_back(Time(own));
        samples_.other.push_back(Time(other));
        // A ratio is taken from the pair just timed, so the three lists stay equally long.
        samples_.ratios.push_back(samples_.own.back() / samples_.other.back());
    }
}

double Timing::Time(const Steps& steps)
{
    if (steps.prepare)
        steps.prepare();
    // The clock starts after `prepare`, and the step itself gives the end, so work it does after
    // that moment is left out.
    const auto start = Clock::now();
    return std::chrono::duration<double, std::milli>(steps.step() - start).count();
}

Figures::Figures(void (*add)())
{
    Adders().push_back(add);
}

void Figure(const QString& name, const Limit& limit, std::function<void(Timing&)> run, int steps)
{
    Entry& entry = entries.emplace_back(Entry{name, limit});
    // The body runs long after this call has returned, so it holds its own copy of `run`.
    const auto body = [&entry, run](benchmark::State& state) {
        std::fprintf(stderr, "measuring %s\n", qUtf8Printable(entry.name));
        try {
            Timing timing(state, entry.samples, !entry.limit.of.isEmpty());
            run(timing);
        } catch (const std::exception& failure) {
            // Samples taken before the failure stay, but the flag makes the verdict FAILED
            // whatever their median. The exception stops here, so the other figures still run.
            entry.failed = true;
            state.SkipWithError(failure.what());
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(entry.name), failure.what());
        }
    };
    // A fixed count keeps the library from choosing one by itself and running the body several
    // times to find it.
    benchmark::RegisterBenchmark(qUtf8Printable(name), body)->Iterations(steps);
}

void Figure(const QString& name, const Limit& limit)
{
    entries.push_back(Entry{name, limit, false});
}

void Require(bool condition, const QString& what)
{
    if (!condition)
        throw std::runtime_error("expected: " + what.toStdString());
}

QString TenYearsDatabase()
{
    // Among the fixtures, which the build makes afresh whenever qv-sample changes.
    const QString folder = QV_FIXTURES "/ten-years";
    if (!QDir(folder).exists()) {
        // Made under another name and renamed only when complete, so a run that breaks off leaves
        // no half-made folder that the next would take as ready. Its remains are removed first.
        const QString work = folder + ".new";
        QDir(work).removeRecursively();
        const int status =
            QProcess::execute(test::BuiltProgram("qv-sample"), {work, "--today", "20191208", "--years", "10"});
        Require(status == 0 && QDir().rename(work, folder), "ten years of sample data");
    }
    return folder + "/QV.mdb";
}

void UseTenYears(const test::ProgramFolder&)
{
    gQVDB = TenYearsDatabase();
}

bool RunFigures()
{
    for (const auto add : Adders())
        add();
    NoReport noReport;
    benchmark::RunSpecifiedBenchmarks(&noReport);
    TakeOtherTimes();

    std::printf("%10s %10s %-4s %-8s %s\n", "median", "limit", "unit", "verdict", "figure");
    bool allGood = true;
    for (const Entry& entry : entries) {
        // Figures that did not run, for instance because a filter passed them over, have no
        // samples and get no line.
        if (entry.failed || !entry.samples.own.empty())
            allGood = PrintVerdict(entry) && allGood;
    }
    return allGood;
}

} // namespace qv::bench
