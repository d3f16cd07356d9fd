// The heaviest things that a full field asks of the bets and the odds windows.
#include "Harness.h"

#include "app/mdlQVCommon.h"
#include "ext/OddsViewer.h"
#include "platform/forms/Application.h"
#include "platform/os/Clock.h"
#include "platform/spread/Spread.h"
#include "support/HorseNumbers.h"
#include "support/Widgets.h"
#include "tools/frmQVSirusi.h"
#include "tools/mdlQVtoKaime.h"

#include <QFileInfo>
#include <QTabBar>
#include <QTest>

#include <thread>

namespace qv::bench {
namespace {

// The box of 816 trios follows from this number: 18 * 17 * 16 / 6 = 816.
constexpr int kRunners = 18;

RaceKey FullField(const test::ProgramFolder& folder)
{
    const QStringList keys =
        folder.Rows({"SELECT レースキー FROM T番組データ JOIN Tオッズ３連単 USING (レースキー) WHERE 頭数 = ? LIMIT 1",
                     {kRunners}});
    Require(!keys.isEmpty(), "a full field with odds");
    return keys.front();
}

/// Runs `work` and gives the moment at which another thread first saw the file.
Timing::Clock::time_point WhenItAppears(const QString& file, const std::function<void()>& work)
{
    Timing::Clock::time_point seen;
    // If the work ends without the file, the stop request ends the loop and the time is one after
    // the work. Polling makes the moment late by about 0.2 ms. The file must not be there
    // beforehand, or the first look already finds it.
    std::jthread watcher([&](const std::stop_token& stop) {
        while (!QFile::exists(file) && !stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        seen = Timing::Clock::now();
    });
    work();
    watcher.request_stop();
    // The join must come before `seen` is read, since the watcher writes it without a lock.
    watcher.join();
    return seen;
}

/// Between the two lie the add-in's start and the commit, which mostly waits for the disk.
enum class UpTo { WrittenFile, ClosedDialog };

/// OK on the box of all 816 trios.
void TrioBox(Timing& timing, UpTo upTo)
{
    constexpr qint64 kFileSize = 17 * 822;
    const test::ProgramFolder folder(test::Data::Sample);
    // The add-in is the command true, which exits at once, so hardly more than the start of a
    // process is timed.
    folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", "true"}});
    const RaceKey key = FullField(folder);
    // Worked out once for all repetitions, so it names the file that each OK writes only while
    // Now() stays within one second.
    const QString file = HandOverDir() + "QV_" + Now().toString("yyMMddHHmmss") + ".pnq";
    MarkedRunners runners;
    for (int number = 1; number <= kRunners; ++number)
        runners.push_back({test::HorseText(number), "△"});

    std::optional<frmQVSirusi> dialog;
    const auto open = [&] {
        // A file left by the repetition before would end the watcher's wait at once.
        QFile::remove(file);
        dialog.emplace(key, runners, nullptr).show();
        test::Find<QTabBar>(*dialog, "tabSirusi").setCurrentIndex(4);
        test::Click(*dialog, "optHohoTrio_2");
        // Painting and other pending events are dealt with here, outside the time.
        DoEvents();
    };
    const auto ok = [&] {
        test::Click(*dialog, "cmdOK");
        Require(dialog->isHidden(), "a closed dialog");
    };
    // Both ways run the whole of OK; only the end of the time differs.
    if (upTo == UpTo::WrittenFile)
        timing.MeasureUpTo([&] { return WhenItAppears(file, ok); }, open);
    else
        timing.Measure(ok, open);
    // The size is that of the last repetition's file, as each one removes the file before it.
    Require(QFileInfo(file).size() == kFileSize && folder.Log().isEmpty(), "17 records and an empty log");
    QFile::remove(file);
}

/// From no window to the painted one.
void Trifecta(Timing& timing)
{
    const test::ProgramFolder folder(test::Data::Sample);
    OddsViewer odds;
    odds.RaceKey = FullField(folder);
    odds.AppDir = gAppDir;
    timing.Measure(
        [&] {
            odds.ShowOddsTrifecta();
            Require(QTest::qWaitForWindowExposed(test::ShownWindow("frmOddsTrifecta")), "a window on the screen");
            DoEvents();
        },
        [&] {
            odds.CloseAll();
            // Windows marked for deletion go now and not within the next timed step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    const Sheet& table = test::Find<Spread>(*test::ShownWindow("frmOddsTrifecta"), "sprOdds").Cells();
    // 18 runners give 17 rows. Text in the last column of row 1 shows that the table is filled to
    // its right edge.
    Require(table.MaxRows() == kRunners - 1 && !table.GetText(table.MaxCols(), 1).isEmpty(), "a table of odds");
}

const Figures betFigures([] {
    Figure("bets/OK on 816 trios", Within(50), [](Timing& timing) { TrioBox(timing, UpTo::WrittenFile); });
    Figure("bets/OK until the dialog has closed", Within(50),
           [](Timing& timing) { TrioBox(timing, UpTo::ClosedDialog); });
    Figure("odds/trifecta window", Within(50), Trifecta);
});

} // namespace
} // namespace qv::bench
