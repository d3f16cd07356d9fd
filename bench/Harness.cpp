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
    std::vector<double> samples;
    bool failed = false;
};

std::deque<Entry> entries;

/// The library's own table gives means, of times only; the closing table stands in its place.
struct NoReport : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

std::vector<void (*)()>& Adders()
{
    static std::vector<void (*)()> adders;
    return adders;
}

/// 0 for a figure that was not measured.
double Median(const QString& name)
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end() || entry->samples.empty())
        return 0;
    std::ranges::sort(entry->samples);
    return entry->samples[entry->samples.size() / 2];
}

bool PrintVerdict(const Entry& entry)
{
    const auto& [amount, of, unit] = entry.limit;
    const double median = Median(entry.name);
    const double limit = of.isEmpty() ? amount : amount * Median(of);
    const bool good = !entry.failed && (limit == 0 || median <= limit);

    // The name comes last: Japanese would upset the columns after it.
    QString about = entry.name;
    if (limit > 0 && !of.isEmpty())
        about += QString("  (%1 x %2; limit %3 x)").arg(median / Median(of), 0, 'f', 2).arg(of).arg(amount);
    const char* verdict = entry.failed ? "FAILED" : limit == 0 ? "-" : good ? "ok" : "OVER";
    const QString limitText = limit > 0 ? QString::number(limit, 'f', 2) : "-";
    std::printf("%10.2f %10s %-4s %-8s %s\n", median, qPrintable(limitText), qPrintable(unit), verdict,
                qUtf8Printable(about));
    return good;
}

} // namespace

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
    for ([[maybe_unused]] const auto iteration : state_) {
        if (prepare)
            prepare();
        const auto start = Clock::now();
        samples_.push_back(std::chrono::duration<double, std::milli>(step() - start).count());
    }
}

void Timing::Record(const std::function<double()>& sample)
{
    for ([[maybe_unused]] const auto iteration : state_)
        samples_.push_back(sample());
}

Figures::Figures(void (*add)())
{
    Adders().push_back(add);
}

void Figure(const QString& name, const Limit& limit, std::function<void(Timing&)> run, int steps)
{
    Entry& entry = entries.emplace_back(Entry{name, limit});
    const auto body = [&entry, run](benchmark::State& state) {
        std::fprintf(stderr, "measuring %s\n", qUtf8Printable(entry.name));
        try {
            Timing timing(state, entry.samples);
            run(timing);
        } catch (const std::exception& failure) {
            entry.failed = true;
            state.SkipWithError(failure.what());
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(entry.name), failure.what());
        }
    };
    benchmark::RegisterBenchmark(qUtf8Printable(name), body)->Iterations(steps);
}

void Require(bool condition, const QString& what)
{
    if (!condition)
        throw std::runtime_error("expected: " + what.toStdString());
}

void UseTenYears(const test::ProgramFolder&)
{
    // Among the fixtures, which the build makes afresh whenever qv-sample changes.
    const QString folder = QV_FIXTURES "/ten-years";
    if (!QDir(folder).exists()) {
        const QString work = folder + ".new";
        QDir(work).removeRecursively();
        const int status =
            QProcess::execute(test::BuiltProgram("qv-sample"), {work, "--today", "20191208", "--years", "10"});
        Require(status == 0 && QDir().rename(work, folder), "ten years of sample data");
    }
    gQVDB = folder + "/QV.mdb";
}

bool RunFigures()
{
    for (const auto add : Adders())
        add();
    NoReport noReport;
    benchmark::RunSpecifiedBenchmarks(&noReport);

    std::printf("%10s %10s %-4s %-8s %s\n", "median", "limit", "unit", "verdict", "figure");
    bool allGood = true;
    for (const Entry& entry : entries) {
        if (entry.failed || !entry.samples.empty())
            allGood = PrintVerdict(entry) && allGood;
    }
    return allGood;
}

} // namespace qv::bench
