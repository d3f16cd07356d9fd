/*
 * Browses race cards while another process locks and rewrites the same database. The first test
 * records every race on both tabs undisturbed, then clicks at random until the loader exits and
 * compares each card with its record; a card may be incomplete only if the log says something. The
 * second has another program hold the file before the viewer opens it, and follows messages, log
 * and timer until the lock goes.
 */
#include "faults/Dice.h"
#include "platform/forms/Application.h"
#include "program/Child.h"
#include "racecard/MainWindow.h"
#include "support/OtherProgram.h"

#include <QComboBox>
#include <QScopeGuard>

namespace qv::test {
namespace {

/// Loads the same data again and again, each time in one transaction that starts by emptying the tables. Now and then
/// it keeps its lock for longer than the viewer waits.
constexpr char kLoader[] = R"py(
import random, sqlite3, sys, time
random.seed(sys.argv[1])
database = sqlite3.connect('QV.mdb', timeout=60, isolation_level=None)
tables = 'T番組データ', 'T競走馬データ', 'T直前情報データ', 'Tオッズ単複', 'C場'
for table in tables: database.execute(f'CREATE TEMP TABLE new{table} AS SELECT * FROM {table}')
print(flush=True)
for load in range(int(sys.argv[2])):
    time.sleep(random.uniform(0, 0.08))
    database.execute(random.choice(['BEGIN IMMEDIATE', 'BEGIN EXCLUSIVE']) if load % 20 != 10 else 'BEGIN EXCLUSIVE')
    for table in tables: database.execute(f'DELETE FROM {table}')
    time.sleep(random.uniform(0, 0.03) if load % 20 != 10 else 2.5)
    for table in tables: database.execute(f'INSERT INTO {table} SELECT * FROM new{table}')
    database.execute('COMMIT')
)py";

constexpr int kRaces = 4;
const QStringList kTabs = {"出馬表", "馬別オッズ"};

class Loading : public MainWindowTest, public testing::WithParamInterface<const char*> {
protected:
    Loading() : MainWindowTest(Data::Sample) {}

    struct Card {
        QString header;
        QStringList horses;
        QStringList cells;
    };

    /// One click, so one build: on another tab or on another race.
    void Browse()
    {
        auto& races = Find<QComboBox>(*view, "cmbRace");
        // The comparison serves as an index: true picks kTabs[1] while the first tab is selected,
        // false kTabs[0] otherwise. A race moves on by 1 to 3 places, since choosing the current
        // index again would signal no change: from index 2, 3 places give 5 % 4 = 1.
        if (dice.OneIn(3))
            ChooseTab(*view, kTabs[view->tabView.SelectedCaption() == kTabs[0]]);
        else
            races.setCurrentIndex((races.currentIndex() + 1 + dice.Below(kRaces - 1)) % kRaces);
    }

    QString Asked() const { return view->Selection().Title() + view->tabView.SelectedCaption(); }

    Card Shown() const
    {
        Card card;
        for (const QLabel* label : view->Picture2.findChildren<QLabel*>())
            card.header += label->text();
        const Sheet& sheet = view->sprData.Cells();
        for (int row = 1; row <= sheet.MaxRows(); ++row) {
            card.horses << sheet.GetText(GetFixedCol(sheet, "血統登録番号"), row);
            for (int col = 1; col <= sheet.MaxCols(); ++col)
                card.cells << sheet.GetText(col, row);
        }
        // Sorted, so that horses tells which runners are shown whatever their order, while cells
        // keeps the order of the card.
        card.horses.sort();
        return card;
    }

    Dice dice;
};

TEST_P(Loading, TheCardIsRightOrItsFailureLoggedAndNeverAnotherRaces)
{
    const QString mode = GetParam();
    ASSERT_THAT(folder.Rows("PRAGMA journal_mode = " + mode), testing::ElementsAre(mode));
    Open();
    QHash<QString, Card> undisturbed;
    for (; undisturbed.size() < kRaces * kTabs.size(); Browse())
        undisturbed[Asked()] = Shown();

    Child loader("/usr/bin/python3",
                 {"-X", "utf8", "-c", kLoader, QString::number(dice.Below(1 << 30)), QString::number(Rounds(20))});
    // The loader prints its line once its temporary copies are complete. From then on it puts back
    // the same rows each time, so the recorded cards stay right.
    loader.WaitForLine();
    int cards = 0;
    int failed = 0;
    for (; loader.state() != QProcess::NotRunning; ++cards) {
        // Clears what the card before logged, so that an entry found after the click belongs to
        // this card.
        QFile::remove("QV.log");
        Browse();
        const Card card = Shown();
        const Card& right = undisturbed[Asked()];
        if (folder.Log().isEmpty()) {
            ASSERT_EQ(card.cells, right.cells) << Asked();
            ASSERT_EQ(card.header, right.header) << Asked();
        } else {
            ++failed;
            // A failed card may lack cells, so those are not compared. Runners that do show must
            // be the ones of the race asked for; those left from the race before would fail here.
            ASSERT_THAT(card.horses, testing::AnyOf(testing::IsEmpty(), right.horses)) << Asked();
            ASSERT_THAT(card.header, testing::AnyOf(QString(), right.header)) << Asked();
        }
        // QProcess learns of its child's end through events, and the loop's condition waits for
        // that.
        DoEvents();
    }
    // The loader waits up to 60 seconds for a lock; after that Python raises an error and exits
    // with 1.
    EXPECT_EQ(loader.WaitForExit(), 0) << "the viewer kept the loader out";
    EXPECT_THAT(folder.messages, testing::IsEmpty());

    Browse();
    EXPECT_EQ(Shown().cells, undisturbed[Asked()].cells);
    std::cout << failed << " of " << cards << " cards failed\n";
}

using HeldAtStart = MainWindowTest;

TEST_F(HeldAtStart, TheViewerWaitsOnceSaysSoWaitsQuietlyAndShowsTheRacesOnceTheLoaderLetsGo)
{
    AddRace(kRace1);
    auto loader = std::make_unique<OtherProgram>(folder.Path("QV.mdb"), "BEGIN EXCLUSIVE");
    Open();
    ASSERT_EQ(folder.messages.size(), 1);
    EXPECT_EQ(folder.messages[0].text, "データベースを読み込めませんでした。(" + folder.Path("QV.mdb") +
                                           ")\r\n他のプログラムがファイルに書き込み中です。\r\n"
                                           "読み込めるようになり次第、レースを表示します。");
    // One wait for the file, as at any open, and the message at once.
    const QStringList log = folder.Log();
    ASSERT_EQ(log.size(), 2) << log.join(u'\n');
    EXPECT_TRUE(log[0].contains("\tDBOpn\t3050\t"));
    EXPECT_TRUE(log[1].contains("\tSetCombo\t3050\tsystem\tファイルをロックできませんでした。database is locked"));
    EXPECT_TRUE(view->isVisible() && IsEnabled(*view));

    const qsizetype entries = folder.Log().size();
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&view->handOver.timView, &QTimer::timeout, view, [&] { ++ticks; });
    // The lambda refers to the local ticks, but the timer belongs to the window. Declared after
    // ticks, the guard disconnects before ticks goes, also when an ASSERT returns early.
    const auto stopCounting = qScopeGuard([&] { QObject::disconnect(counting); });
    ASSERT_TRUE(WaitFor([&] { return ticks >= 5; }));
    EXPECT_EQ(folder.Log().size(), entries) << "a look at a busy file is no failure";
    EXPECT_EQ(folder.messages.size(), 1);
    EXPECT_FALSE(view->Selection().IsComplete());

    // F5 waits once too: it tells why before it would wait for the deviations.
    Choose(*view, "mnuReplace");
    ASSERT_EQ(folder.messages.size(), 2);
    EXPECT_EQ(folder.messages[1].text, folder.messages[0].text);
    const QStringList told = folder.Log().mid(entries);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n');
    EXPECT_TRUE(told[0].contains("\tSetCombo\t3050\t"));

    // No click follows, so the races must appear by the viewer's own doing.
    loader.reset();
    ASSERT_TRUE(WaitFor([&] { return view->RACE_KEY == kRace1; }));
    EXPECT_EQ(view->Selection().Title(), kRace1Name.Title());
    EXPECT_THAT(ColumnTexts(*view, "馬番"), testing::ElementsAre("1", "2", "3"));
    EXPECT_EQ(folder.messages.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(, Loading, testing::Values("delete", "wal"), [](const auto& info) { return info.param; });

} // namespace
} // namespace qv::test
