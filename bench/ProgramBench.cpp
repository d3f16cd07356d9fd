// The real QVView on an X display of its own, seen only from outside: its pixels, its memory and its processor time.
#include "Harness.h"
#include "Peephole.h"

#include "program/Desktop.h"
#include "support/Headless.h"

#include <QFile>
#include <QSet>
#include <QThread>

#include <ctime>

namespace qv::bench {
namespace {

using Pixels = Peephole::Pixels;

constexpr QRect kHorseNames(80, 300, 100, 40); // on the screen, with the window where the sample places it
constexpr int kRacesOfADay = 12;
constexpr int kRaceChanges = 5000;
constexpr int kWarmUpChanges = 500; // until Qt's and the allocator's caches are full
constexpr int kIdleSeconds = 5;

bool ShowsNothing(const Pixels& pixels)
{
    return pixels.count(qRgb(0, 0, 0)) == pixels.size();
}

bool ShowsEmptyWindow(const Pixels& pixels)
{
    return pixels.count(qRgb(255, 0, 255)) == pixels.size();
}

/// White cells, and the many shades of smoothed text.
bool ShowsCard(const Pixels& pixels)
{
    return pixels.contains(qRgb(255, 255, 255)) && QSet<QRgb>(pixels.begin(), pixels.end()).size() > 16;
}

struct Program {
    QString path;
    bool (*painted)(const Pixels&);
};

struct Stage {
    test::ProgramFolder folder{test::Data::Sample};
    test::Desktop desktop;
    Peephole peephole{desktop.Display(), kHorseNames};
};

/// A program that has been started and has painted its window.
class Running {
public:
    Running(const Stage& stage, const Program& program)
        : stage_(stage), process_(stage.desktop.Start(program.path)),
          picture_(stage.peephole.WaitFor(program.painted, "a painted window"))
    {
    }

    /// Runs up and down the race list with the arrow keys; each key waits for the card of the one before.
    void ChangeRaces(int count)
    {
        stage_.desktop.Activate("今週データ");
        test::Child keyboard = stage_.desktop.Start("xdotool", {"-"});
        for (const int end = changes_ + count; changes_ < end; ++changes_) {
            const bool down = changes_ / (kRacesOfADay - 1) % 2 == 0;
            keyboard.write(down ? "key --delay 0 Down\n" : "key --delay 0 Up\n");
            keyboard.waitForBytesWritten();
            picture_ = stage_.peephole.WaitFor([&](const Pixels& now) { return now != picture_; }, "another card");
        }
        Require(stage_.folder.Log().size() == 1, "only the start in the log");
    }

    /// "VmRSS" is the resident memory now, "VmHWM" the most that it has been.
    double Megabytes(const QString& field) const
    {
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        Require(status.open(QFile::ReadOnly), "a running program");
        const double kilobytes = QString(status.readAll()).section(field + ':', 1).section("kB", 0, 0).toDouble();
        Require(kilobytes > 0, field);
        return kilobytes / 1024;
    }

    /// Of all its threads.
    double ProcessorSeconds() const
    {
        clockid_t clock = 0;
        timespec time{};
        Require(clock_getcpuclockid(pid_t(process_.processId()), &clock) == 0 && clock_gettime(clock, &time) == 0,
                "a running program");
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    }

private:
    const Stage& stage_;
    test::Child process_;
    Pixels picture_;
    int changes_ = 0;
};

Program Viewer()
{
    return {test::BuiltProgram("QVView"), ShowsCard};
}

Program EmptyWindow()
{
    return {QV_EMPTY_WINDOW, ShowsEmptyWindow};
}

/// From a bare desktop to the painted window.
Timing::Steps Start(const Stage& stage, const Program& program, std::optional<Running>& running)
{
    const auto start = [&stage, program, &running] {
        running.emplace(stage, program);
        return Timing::Clock::now();
    };
    const auto prepare = [&stage, &running] {
        running.reset();
        stage.peephole.WaitFor(ShowsNothing, "a bare desktop");
    };
    return {start, prepare};
}

void StartAgainstEmptyWindow(Timing& timing)
{
    const Stage stage;
    std::optional<Running> running;
    timing.MeasureInTurns(Start(stage, Viewer(), running), Start(stage, EmptyWindow(), running));
}

void EmptyWindowMemory(Timing& timing)
{
    const Stage stage;
    timing.Record([&] { return Running(stage, EmptyWindow()).Megabytes("VmHWM"); });
}

void PeakMemory(Timing& timing)
{
    const Stage stage;
    Running viewer(stage, Viewer());
    viewer.ChangeRaces(kWarmUpChanges);
    timing.Record([&] { return viewer.Megabytes("VmHWM"); });
}

void Growth(Timing& timing)
{
    const Stage stage;
    Running viewer(stage, Viewer());
    viewer.ChangeRaces(kWarmUpChanges);
    timing.Record([&] {
        const double before = viewer.Megabytes("VmRSS");
        viewer.ChangeRaces(kRaceChanges);
        return viewer.Megabytes("VmRSS") - before;
    });
}

void Idle(Timing& timing)
{
    const Stage stage;
    const Running viewer(stage, Viewer());
    QThread::sleep(1); // the memo window and the title bars are painted too
    timing.Record([&] {
        const double before = viewer.ProcessorSeconds();
        QThread::sleep(kIdleSeconds);
        return (viewer.ProcessorSeconds() - before) / kIdleSeconds * 100;
    });
}

const Figures programFigures([] {
    Figure("start/empty window", kYardstick);
    Figure("start/first card", Times(2.25, "start/empty window"), StartAgainstEmptyWindow, 21);
    Figure("memory/empty window", Within(0, "MB"), EmptyWindowMemory, 1);
    Figure("memory/peak", Within(100, "MB"), PeakMemory, 1);
    // The heap moves in steps of 128 kB; one lost block of 32 bytes in each change would be more than a step.
    Figure("memory/growth over 5,000 race changes", Within(0.14, "MB"), Growth, 1);
    Figure("idle/share of a core", Within(1, "%"), Idle, 1);
});

} // namespace
} // namespace qv::bench
