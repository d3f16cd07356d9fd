/*
 * Damages a small copy of the sample database at random, then drives the race windows over it to
 * show that they neither crash, hang nor write to the file. One test overwrites bytes in database
 * pages, the other stores absurd but valid values through SQL. Each round restores the sound
 * files, applies its damage and then walks through the windows. The random choices come from one
 * Dice, and a test stops at the first round that fails.
 */
#include "app/mdlQVCommon.h"
#include "faults/Dice.h"
#include "platform/engine/Workspace.h"
#include "platform/forms/Application.h"
#include "racecard/MainWindow.h"
#include "racecard/ViewKako.h"
#include "support/Python.h"

namespace qv::test {
namespace {

constexpr int kPage = 4096;
const RaceKey kRace = "09195101"; // run already, by nine horses

/// Cuts the sample down to that race and a past one, so that damage hits what is shown. Prints the latter's key.
constexpr char kPrune[] = R"py(
import sqlite3
database = sqlite3.connect('QV.mdb', isolation_level=None)
database.execute('PRAGMA synchronous = OFF')
[[past]] = database.execute('SELECT レースキー FROM D番組データ ORDER BY 頭数 LIMIT 1')
runners = f"(SELECT * FROM T競走馬データ WHERE レースキー = '{race}')"
runs = ' UNION '.join(f'SELECT "{field[1]}" FROM {runners}'
                      for field in database.execute('PRAGMA table_info(T競走馬データ)') if '競走成績キー' in field[1])
database.execute(f"CREATE TEMP TABLE runs AS {runs} UNION SELECT 競走成績キー FROM D競走馬データ WHERE レースキー = '{past}'")
database.execute(f"""DELETE FROM T馬基本データ WHERE 血統登録番号 NOT IN (SELECT 血統登録番号 FROM {runners}
                     UNION SELECT 血統登録番号 FROM D競走馬データ WHERE レースキー = '{past}')""")
for [table] in database.execute("SELECT name FROM sqlite_schema WHERE type = 'table'").fetchall():
    key = database.execute(f'PRAGMA table_info("{table}")').fetchone()[1]
    kept = {'レースキー': f"'{race}', '{past}'", '競走成績キー': 'SELECT * FROM runs'}.get(key)
    if kept: database.execute(f'DELETE FROM "{table}" WHERE ({key} IN ({kept})) IS NOT 1')
database.execute('VACUUM')
print(past)
)py";

/// What a faulty loader might store; SQLite takes nearly anything in any column.
const QStringList kOddValues = {"NULL",        "''",
                                "' '",         "'x'",
                                "'-'",         "'00'",
                                "'99'",        "0",
                                "-1",          "0.001",
                                "2147483647",  "1e300",
                                "-2147483648", "9223372036854775807",
                                "9e999",       "x'00ff81'",
                                "'あ🐎'",       "'%FC{99999999999}%AD{'",
                                "'99999999'",  "hex(zeroblob(600))"};

class DamagedDatabase : public MainWindowTest {
protected:
    // The base class must have put the sample in place before the script can cut it down. The
    // script's output supplies the key of the past race.
    DamagedDatabase() : MainWindowTest(Data::Sample), past(Python("race = '" + kRace + "'" + kPrune).value(0))
    {
        // Taken after the cut, because members are initialised before this body runs. Restore
        // therefore brings back the small files, not the full sample.
        for (const char* file : {"QV.mdb", "QVViewD.mdb"})
            sound[file] = folder.Read(file);
    }

    void Restore() const
    {
        for (const auto& [file, bytes] : sound)
            folder.Write(file, bytes);
        // The log goes too, so entries from earlier rounds don't pile up.
        QFile::remove("QV.log");
    }

    /// From start to end through every window that shows race data. None may change the file or stay busy.
    void LookAtEverything()
    {
        // These are the bytes as already damaged; the windows must leave even a broken file as
        // they found it.
        const QByteArray before = folder.Read("QV.mdb");
        gMemoEnabled = true;
        LookAt(Open());
        Choose(*view, "mnuViewOdds_" + QString::number(dice.Below(7)));
        // A damaged race may show no runners, and then there is no row to choose. Rows count from
        // 1, hence the added 1.
        if (const int runners = view->sprData.Cells().MaxRows())
            ViewKako(*view, 1 + dice.Below(runners));
        WriteHandOver(past.toLatin1());
        // The timer handler is called directly, so the past race is picked up without waiting for
        // a tick.
        view->handOver.timView_Timer();
        if (QWidget* window = ShownWindow("frmQVViewKako"))
            LookAt(dynamic_cast<CardWindow&>(*window));

        DoEvents(); // they are painted
        EXPECT_TRUE(CardWindow::AllIdle());
        EXPECT_FALSE(QApplication::overrideCursor());
        EXPECT_TRUE(folder.Read("QV.mdb") == before);

        // The window is looked up again after each close, since the pointer may no longer be
        // valid. The assertion also ends the loop if a window refuses to close, which would
        // otherwise repeat for ever.
        while (QWidget* window = ShownWindow("frmQVViewKako") ? ShownWindow("frmQVViewKako") : ShownWindow("frmQVKako"))
            ASSERT_TRUE(window->close());
        view->close();
        EXPECT_TRUE(WaitFor([this] { return !view; }));
    }

    void LookAt(CardWindow& window)
    {
        for (int tabs = 0; tabs < 4; ++tabs) {
            window.tabView.Select(dice.Below(window.tabView.Captions().size()));
            // Sorting compares the values of a whole column, so it reaches odd ones that lie
            // outside the visible rows.
            if (const int columns = window.sprData.Cells().MaxCols())
                Spread::Edit(window.sprData)->Sort(1 + dice.Below(columns), SortOrder::Descending);
            // Grabbing renders the grid at once, so drawing code meets the damaged values on each
            // tab.
            window.sprData.grab();
        }
        window.Command("mnuHarai").trigger();
    }

    const RaceKey past;
    std::map<QString, QByteArray> sound;
    Dice dice;
};

TEST_F(DamagedDatabase, EveryWindowSurvivesDamagedPages)
{
    // Damage to the tables' definitions mostly keeps the file from opening, so it gets only a small share.
    std::map<QString, QList<int>> pages;
    for (const auto& [file, bytes] : sound) {
        // The list is drawn from evenly, so a page entered 20 times is hit 20 times as often as
        // one containing a table definition.
        for (int page = 0; page < bytes.size() / kPage; ++page)
            pages[file] << QList<int>(bytes.mid(page * kPage, kPage).contains("CREATE ") ? 1 : 20, page);
    }

    const int rounds = Rounds(8);
    int refused = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // Without this the damage would add up, and later rounds would hardly open at all.
        Restore();
        const QString file = dice.OneIn(8) ? "QVViewD.mdb" : "QV.mdb";
        QByteArray bytes = sound[file];
        // Between 1 and 256 hits, in powers of two, so light and heavy damage are equally likely.
        for (int hits = 1 << dice.Below(9); hits > 0; --hits) {
            // A page has its header and cell pointers at the front, and is filled from the back.
            const int offset = dice.OneIn(4) ? dice.Below(24) : kPage - 1 - dice.Below(1 << dice.Below(13));
            // Offsets from the back reach 1 to 4096 bytes into the page, with short distances
            // likelier. The new byte may happen to equal the old one.
            bytes[dice.Pick(pages[file]) * kPage + offset] = static_cast<char>(dice.Below(256));
        }
        folder.Write(file, bytes);

        // A file that does not even open ends the program, after a message.
        if (ErrorOf([&] { DefaultWorkspace().OpenDatabase(file); }) != 0)
            ++refused;
        else
            LookAtEverything();
    }
    // Shows how many rounds never reached the windows; a high share means that the test proved
    // little.
    std::cout << refused << " of " << rounds << " files did not open\n";
}

TEST_F(DamagedDatabase, EveryWindowSurvivesAbsurdValues)
{
    // Race keys are spared so that the race and its rows can still be found and shown.
    const QStringList fields = folder.Rows("SELECT t.name, f.name FROM sqlite_schema t, pragma_table_info(t.name) f "
                                           "WHERE t.type = 'table' AND t.name <> 'Sリンク' AND f.name <> 'レースキー'");
    for (int round = 0; round < Rounds(6) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Restore();
        QString script = "BEGIN;";
        // From 4 to 256 updates, each of which sets a whole column to one value.
        for (int hits = 4 << dice.Below(7); hits > 0; --hits) {
            const QStringList field = dice.Pick(fields).split(u'|');
            // OR IGNORE passes over rows where the value would break a constraint, such as a
            // duplicate key, so one refusal doesn't end the whole script.
            script += QString("UPDATE OR IGNORE %1 SET %2 = %3;")
                          .arg(QuoteName(field[0]), QuoteName(field[1]), dice.Pick(kOddValues));
        }
        DefaultWorkspace().OpenDatabase(gQVDB).ExecuteScript(script + "COMMIT");
        LookAtEverything();
    }
}

} // namespace
} // namespace qv::test
