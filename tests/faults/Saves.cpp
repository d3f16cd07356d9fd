/*
 * Drives the program's own code to save marks, memos, settings, sheets and bets, and says what
 * must be found on disk afterwards. Each entry of kPaths joins a function that makes the save of a
 * given step, a Python expression that reads the result back, and a function that works out the
 * expected text. What is expected follows from the step alone, so a reader can tell one save from
 * the next, or from a mixture of both, without any record of what was written.
 */
#include "faults/Saves.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "grid/ColumnSetDraft.h"
#include "platform/os/SettingsStore.h"
#include "platform/spread/Sheet.h"
#include "platform/workbook/Workbook.h"
#include "racecard/BetPicks.h"
#include "support/Widgets.h"
#include "tools/MarkBets.h"
#include "tools/WatchDialog.h"
#include "tools/frmQVMemo.h"
#include "tools/mdlQVtoKaime.h"

#include <QAction>

namespace qv::test {

// Imports only os and openpyxl, so the program that runs it must have imported the other modules.
// A hand-over file is read as records of 822 bytes: the race in the first 8, the number of bets at
// 68, then 15 bytes a bet, two bets a race. races_bet_on() wants each race in exactly one place
// and the races to run from 1 without a gap, so their number equals the last saved step.
// handed_over() first takes the lock on the file running, and so waits for whoever holds it.
const char kSaveReaders[] = R"py(
import os

def rows(file, query):
    """From a copy: opening the file itself would clear away what the next run has to cope with."""
    with tempfile.TemporaryDirectory() as folder:
        for part in glob.glob(file + '*'): shutil.copy(part, folder)
        with contextlib.closing(sqlite3.connect(folder + '/' + file.split('/')[-1])) as copy:
            verdict = copy.execute('PRAGMA integrity_check').fetchall()
            assert verdict == [('ok',)], verdict
            return copy.execute(query).fetchall()

def row(file, query):
    return '|'.join(str(value) for values in rows(file, query) for value in values)

def ini(file, encoding):
    parser = configparser.ConfigParser()
    parser.read(file, encoding)
    return parser

def sheets(file):
    import openpyxl
    book = openpyxl.load_workbook(open(file, 'rb'))
    return sorted((sum(value for line in sheet.values for value in line) for sheet in book), reverse=True)

def races_in(handed):
    """How often a hand-over file holds each race's bets."""
    records = [handed[at:at + 822] for at in range(0, len(handed), 822)]
    times = collections.Counter()
    for record in records:
        count = int(record[68:70])
        assert record[70:70 + 15 * count].split() == [b'40102', b'40103'] * (count // 2), handed
        assert record[820:] == b'\r\n', handed
        times[int(record[:8])] += count // 2
    return times

def handed_over():
    """How often the add-in got each race's bets."""
    with open('running', 'a') as running: fcntl.flock(running, fcntl.LOCK_EX)
    return races_in(open('received', 'rb').read())

def counting_files():
    """The files that the add-in was not started with, of hand-overs that the exchange file records as committed."""
    tables = rows('data/wexo_this.mdb', "SELECT count(*) FROM sqlite_schema WHERE name = 'QV受け渡し'")[0][0]
    recorded = dict(rows('data/wexo_this.mdb', 'SELECT 番号, 識別子 FROM QV受け渡し')) if tables else {}
    token = recorded.pop(0, None)
    folder = os.path.realpath('temp')
    for file in glob.glob('temp/QV_*.pnq.*'):
        carried, _, number = file.split('.pnq.')[-1].rstrip('~!').rpartition('-')
        if carried == token and number.isdigit() and recorded.get(int(number)) == folder:
            yield file

def waiting_in_files():
    """The bets of files that the add-in was not started with, of hand-overs that committed."""
    waiting = collections.Counter()
    for file in counting_files():
        waiting += races_in(open(file, 'rb').read())
    return waiting

def races_bet_on():
    """Each race's bets either reached the add-in once or wait, in the table or in one file."""
    gone = handed_over()
    in_table = dict(rows('data/wexo_this.mdb', 'SELECT レースキー + 0, count(*) FROM T分析結果テーブル GROUP BY 1'))
    assert set(in_table.values()) <= {2}, in_table
    in_files = waiting_in_files()
    places = list(gone.elements()) + list(in_table) + list(in_files.elements())
    assert len(places) == len(set(places)), (gone, in_table, in_files)
    races = set(places)
    assert races == set(range(1, len(races) + 1)), races
    return len(races)

def handed_over_twice():
    return sorted(race for race, times in handed_over().items() if times > 1)
)py";

namespace {

constexpr int kRunners = 18;
constexpr int kSetColumns = 12;
constexpr int kSheetRows = 100;
constexpr int kBetsAtOnce = 150;

QString Number(int step)
{
    return QString::number(step);
}

/// Up to several database pages long, so that the file has to grow.
QString LongText(int step)
{
    // The length jumps up and down between steps: step 1 repeats its text 614 times, step 5 gives
    // 3065 % 2500 = 565 and so 566 times. A save thus also has to replace a longer text by a
    // shorter one.
    return (Number(step) + "番").repeated(1 + step * 613 % 2500);
}

QString Mark(int step)
{
    // Neighbouring steps always differ, and a mark comes back only after eight: step 1 gives ○,
    // step 8 ◎ and step 9 ○ again.
    return QString("◎○▲注△▽☆×").mid(step % 8, 1);
}

bool SaveMark(int step)
{
    return EditUserMark(Mark(step), kSavedRace, "02");
}

bool SaveMemo(int step)
{
    frmQVMemo window(kSavedRace);
    Type(Find(window, "txtMemo"), LongText(step));
    return window.Save();
}

// The dialog is never run; triggering its action saves at once. Its result starts as Rejected, so
// only a save that accepts the dialog counts. Mark and memo go in together, and the reading checks
// both.
bool SaveLabel(int step)
{
    frmQVCheckRace dialog(TableFamily::T, kSavedRace, {}, {}, nullptr);
    Type(Find(dialog, "cmbCheck"), Mark(step));
    Type(Find(dialog, "txtUserMemo"), LongText(step));
    Find<QAction>(dialog, "tlbSave").trigger();
    return dialog.result() == QDialog::Accepted;
}

bool SaveColumnSet(int step)
{
    ColumnSetDraft draft(DBOpn(gQVDB), "組");
    // Loops over a copy, as Toggle changes the draft's own list. Toggling each present column
    // takes it out, so the set ends up with this step's twelve alone; a leftover would show as a
    // second group in the reading.
    for (const SetColumn& column : std::vector(draft.Columns()))
        draft.Toggle(column);
    for (int column = 0; column < kSetColumns; ++column)
        draft.Toggle({Number(step), Number(column)});
    draft.Apply();
    return true;
}

/// Picks the runners one after another, then drops them in the same order.
bool SavePick(int step)
{
    // A card of one row below its heading is all that a pick needs. Step 18 names runner 18 and
    // step 19 runner 1 again, which drops the earlier pick.
    Sheet card(1, 1);
    card.SetText(1, 0, "馬番");
    card.SetText(1, 1, Number((step - 1) % kRunners + 1));
    TogglePick(card, 1, OddsKind::Win, kSavedRace);
    return true;
}

QString Picks(int step)
{
    // Eighteen steps pick and the next eighteen drop, so the file repeats every 36. Step 20 has 20
    // / 18 = 1, which is dropping, and 20 % 18 = 2: runners 1 and 2 are gone, 3 to 18 remain. Step
    // 18 lists all of them, step 36 none.
    const bool dropping = step / kRunners % 2 == 1;
    QString lines;
    for (int runner = 1; runner <= kRunners; ++runner) {
        if ((runner <= step % kRunners) != dropping)
            lines += QString::asprintf(R"(1,%02d,0,0\r\n)", runner);
    }
    return lines;
}

bool SaveFontSize(int step)
{
    WriteFontSize(step);
    return true;
}

bool SaveWindowPlace(int step)
{
    // Both values carry the same step, so a file that mixes two saves gives itself away.
    SaveSettings("QV", "Place", {{"Left", Number(step)}, {"Top", Number(step)}});
    return true;
}

/// Two sheets by turns.
bool SaveSheet(int step)
{
    const std::vector<BlockCell> row = {{double(step), {.fontName = "Gothic"}}};
    WriteWorksheet("day.xls", Number(step % 2) + 'R', {{{"A", 8}}, {kSheetRows, row}});
    return true;
}

QString SheetSums(int step)
{
    // A step rewrites one sheet with 100 rows of its own number and must keep the other, which
    // holds the step before. Step 5 gives [500, 400]; step 1 has a single sheet, [100]. The
    // reading sorts the larger sum first.
    return '[' + Number(step * kSheetRows) + (step > 1 ? ", " + Number((step - 1) * kSheetRows) : "") + ']';
}

bool SaveBets(int step)
{
    // Adds 150 equal bets to those already there, with the step as the amount. After step 3 the
    // reading is 3|450, and a save stored in part would break the count.
    StoreBets(kSavedRace, {kBetsAtOnce, {BetType::Quinella, "0102", step}});
    return true;
}

/// The step is the race. The bets of an odd one wait in the table, and leave with those of the next, as they do at OK
/// in 印より投票. Bets count as saved once they are stored, whether in the table or in a file that waits for the
/// add-in.
bool HandBetsOver(int step)
{
    // The key has eight digits, so step 7 becomes race 00000007; the reader turns it back into a
    // number.
    const auto store = [step] {
        StoreBets(Number(step).rightJustified(8, u'0'), {{BetType::Quinella, "0102"}, {BetType::Quinella, "0103"}});
    };
    if (step % 2 == 1)
        return Guard("HandBetsOver", store);
    return Guard("HandBetsOver", [&] { ExecBetHandOver(store, gAppDir + "temp/"); });
}

// clang-format off
const SavePath kPaths[] = {
    {"Mark", true, SaveMark,
     "row('QV.mdb', 'SELECT ユーザ印 FROM T競走馬データ WHERE ユーザ印 NOT NULL')", Mark},
    {"Memo", true, SaveMemo,
     "row('QV.mdb', 'SELECT ユーザメモ FROM T番組データ').split('}')[-1]", LongText},
    {"Label", true, SaveLabel,
     "row('QV.mdb', 'SELECT ユーザメモ, チェック FROM T番組データ').split('}')[-1]",
     [](int step) { return LongText(step) + '|' + Mark(step); }},
    {"ColumnSet", true, SaveColumnSet,
     "row('QVViewD.mdb', 'SELECT テーブル名, count(*) FROM 表示項目設定 GROUP BY 1')",
     [](int step) { return Number(step) + '|' + Number(kSetColumns); }},
    {"BetFile", false, SavePick,
     "open('QVBET06195201', newline='').read()", Picks},
    {"IniFile", false, SaveFontSize,
     "(own := ini('QV.INI', 'cp932'))['QVView']['FontSize'] + own['QVMemo']['Enabled']",
     [](int step) { return Number(step) + "ON"; }},
    {"Settings", false, SaveWindowPlace,
     "'|'.join(ini('home/settings/QV.ini', 'utf8')['Place'].values())",
     [](int step) { return Number(step) + '|' + Number(step); }},
    {"Workbook", false, SaveSheet,
     "sheets('day.xls')", SheetSums},
    {"Bets", true, SaveBets,
     "row('data/wexo_this.mdb', 'SELECT max(金額), count(*) FROM T分析結果テーブル')",
     [](int step) { return Number(step) + '|' + Number(step * kBetsAtOnce); }},
    {"HandOver", true, HandBetsOver,
     "races_bet_on()", Number},
};
// clang-format on

} // namespace

std::span<const SavePath> SavePaths()
{
    // The table is static, so callers may keep pointers to its entries.
    return kPaths;
}

} // namespace qv::test
