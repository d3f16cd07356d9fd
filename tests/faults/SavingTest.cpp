/*
 * Checks that a save is stored whole or not at all, for each way of saving in SavePaths(). One
 * test kills a separate process in the midst of its saves, the other lets saves fail in this
 * process by limiting how much can be written. After each disturbance the witness reads what is
 * stored and the test compares it with what the step should have left; step carries on from there,
 * so later rounds build on the leavings of earlier ones.
 */
#include "faults/Dice.h"
#include "faults/Saves.h"
#include "faults/Witness.h"
#include "platform/os/Files.h"
#include "racecard/MainWindow.h"
#include "support/FullDisk.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <csignal>
#include <thread>

namespace qv::test {
namespace {

struct Case {
    const SavePath* path;
    bool wal;
};

// Paths that store in a database come twice, the second time in WAL mode, which recovers from a
// kill by other means than a rollback journal.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const SavePath& path : SavePaths()) {
        cases.push_back({&path, false});
        if (path.inDatabase)
            cases.push_back({&path, true});
    }
    return cases;
}

class Saving : public MainWindowTest, public testing::WithParamInterface<Case> {
protected:
    Saving()
    {
        AddRace(kSavedRace);
        folder.Write("received", {});
        // A child inherits its parent's file size limit, so the script lifts the soft one before
        // it writes. It appends, so a file handed over twice shows up twice.
        folder.AddProgram("addin.exe", R"(ulimit -S -f unlimited; exec cat "$2" >> received)");
        folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", "addin.exe"}});
        if (GetParam().wal)
            folder.Execute("PRAGMA journal_mode = WAL");
    }

    /// Lets a process make two saves and kills it somewhere in the next ones. Gives the last step that it reported.
    int KillWhileSaving(int first)
    {
        Child saver(ExecutableDir() + "saver", {path.name, QString::number(first)});
        saver.WaitForLine(); // whatever the last kill left behind has not stopped it
        QElapsedTimer oneSave;
        oneSave.start();
        int reported = saver.WaitForLine().toInt();

        // Nanoseconds / 500 is twice the save's time in microseconds: after a save of 4 ms the
        // kill comes within about 9 ms, so somewhere in the next two saves or just after.
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(1000 + oneSave.nsecsElapsed() / 500)));
        saver.kill();
        saver.WaitForExit();
        EXPECT_EQ(saver.exitCode(), SIGKILL) << "a save failed by itself";
        // Steps reported between the last read and the kill still wait in the pipe; without them
        // the result would be too low.
        while (saver.canReadLine())
            reported = saver.WaitForLine().toInt();
        return reported;
    }

    static bool JournalIsLeft()
    {
        return QDirIterator(".", {"*-journal", "*-wal"}, QDir::Files, QDirIterator::Subdirectories).hasNext();
    }

    const SavePath& path = *GetParam().path;
    // Compares the text; two plain char pointers would compare addresses.
    const bool handsOver = path.name == std::string_view("HandOver");
    Dice dice;
    Witness witness{kSaveReaders};
};

TEST_P(Saving, AKillLeavesTheLastReportedSaveOrTheWholeNextOne)
{
    // A hand-over kill shows its fault only in some places, so it has more of them.
    const int kills = Rounds(handsOver ? 20 : 3);
    int step = 0;
    int journals = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        step = KillWhileSaving(step + 1);
        const QString found = witness.Ask(path.reading);
        // The kill can fall between a finished save and its report. If 7 was reported and 8 is
        // found, 8 counts, and the next process starts at 9.
        if (found == path.stored(step + 1))
            ++step;
        ASSERT_EQ(found, path.stored(step)) << "kill " << kill << " after step " << step;
        journals += JournalIsLeft();
    }
    EXPECT_THAT(folder.Log(), testing::IsEmpty());
    std::cout << kills << " kills in " << step << " saves; " << journals << " left a journal\n";

    if (handsOver) {
        EXPECT_EQ(witness.Ask("handed_over_twice()"), "[]");
        std::cout << witness.Ask("len(handed_over())").toStdString() << " races handed over, "
                  << witness.Ask("len(handed_over_twice())").toStdString() << " of them more than once\n";
    }
}

TEST_P(Saving, AFailingWriteIsReportedAndLeavesWhatWasThere)
{
    int step = 1;
    ASSERT_TRUE(path.save(step));

    const int rounds = Rounds(24);
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        // Within the first bytes, within a journal, or about the end of the largest file.
        const int limits[] = {dice.Below(8), dice.Below(1 << dice.Below(17)), dice.Below(1 << 16),
                              int(QFileInfo("QV.mdb").size()) + dice.Below(1 << 13)};
        const int limit = limits[round % std::size(limits)];
        bool saved = false;
        {
            const FullDisk full(limit);
            ErrorOf([&] { saved = path.save(step + 1); });
        }
        // A save that throws leaves saved false, so step moves on only with a save that succeeded.
        ++(saved ? step : failures);

        // An add-in started from here may still be reading its file.
        QString found;
        // Other paths are judged by their first reading; only a hand-over is asked again until it
        // matches.
        const auto settled = [&] { return (found = witness.Ask(path.reading)) == path.stored(step) || !handsOver; };
        EXPECT_TRUE(WaitFor(settled));
        ASSERT_EQ(found, path.stored(step)) << "round " << round << " with a limit of " << limit;
    }
    // Without a single failure the rounds would have proved nothing.
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(path.save(step + 1));
    std::cout << failures << " of " << rounds << " saves failed\n";
}

INSTANTIATE_TEST_SUITE_P(, Saving, testing::ValuesIn(Cases()), [](const auto& info) {
    return info.param.path->name + std::string(info.param.wal ? "InWalMode" : "");
});

} // namespace
} // namespace qv::test
