/*
 * Builds a program folder with its settings and three databases, filled with made-up seasons
 * unless an empty one is asked for. MakeFolder first refuses a folder that already has a database,
 * then creates and fills the databases in a temporary directory and moves them into place at the
 * very end. Fill writes the older years, if wanted, and the recent weeks in one transaction. Races
 * of this weekend go to the "T" tables, earlier ones to the "D" tables.
 */
#include "Folder.h"

#include "Season.h"
#include "Tables.h"

#include "ext/BetFile.h"
#include "ext/FavoFetcher.h"
#include "platform/Error.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Files.h"
#include "platform/text/Dates.h"

#include <QDir>
#include <QResource>
#include <QTemporaryDir>

namespace qv::sample {
namespace {

constexpr int kRecentWeeks = 20;
constexpr int kWeeksInYear = 52;
// Horses of the recent season count from 0, so the two seasons share no horse while the recent one
// has fewer than this.
constexpr int kFirstArchiveHorse = 100'000;

constexpr const char* kMainDatabase = "QV.mdb";
// The main database stands last and so is moved last: once it is in place, the others are too.
constexpr const char* kDatabases[] = {"QVViewD.mdb", "data/wexo_this.mdb", kMainDatabase};

// Fifteen units make a pixel: 15600 / 15 = 1040. The memo starts at 15720 / 15 = 1048 and is 310
// wide, so it ends at 1358.
constexpr std::pair<const char*, const char*> kTextFiles[] = {
    {"QV.INI", "[QVView]\r\nFontSize=9\r\n\r\n[QVMemo]\r\nEnabled=ON\r\n"},
    // Relative to the program folder, so that the folder may be moved or copied.
    {"home/WEXO.INI", "[main]\r\nDBDir=data\r\n"},
    // The card, 1040 x 620 pixels, shows eighteen runners; the memo stands beside it, still on a screen of 1366 x 768.
    {"home/settings/QV データビューワ.ini",
     "[frmQVView_Settings]\nMainLeft=0\nMainTop=0\nMainWidth=15600\nMainHeight=9300\n\n"
     "[frmQVViewKako_Settings]\nMainLeft=450\nMainTop=450\nMainWidth=15600\nMainHeight=9300\n\n"
     "[frmQVMemo_Settings]\nMainLeft=15720\nMainTop=0\nMainWidth=4650\nMainHeight=4200\n"},
};

void RunScripts(const Database& database, const QString& folder)
{
    // Scripts run in the order of their names, so one may build on those before it. A folder that
    // does not exist runs nothing and raises no error.
    for (const QFileInfo& script : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        database.ExecuteScript(QString::fromUtf8(QResource(script.filePath()).uncompressedData()));
}

void CreateDatabase(const QString& path)
{
    const Database database = DefaultWorkspace().CreateDatabase(path);
    Transaction transaction(DefaultWorkspace());
    // "data/wexo_this.mdb" takes its scripts from ":/schema/wexo_this".
    RunScripts(database, ":/schema/" + QFileInfo(path).baseName());
    transaction.Commit();
}

void WriteSeason(Tables& tables, const Season& season, QDate yesterday)
{
    WriteHorses(tables, season.Horses());
    for (const Race& race : season.Races()) {
        const bool thisWeek = race.date >= yesterday;
        const QString family = thisWeek ? "T" : "D";
        WriteCard(tables, family, race);
        if (race.finished)
            WriteResult(tables, family, race);
        if (thisWeek)
            WriteOdds(tables, race);
    }
}

void Fill(const QString& path, const Options& options)
{
    const Database database = DefaultWorkspace().OpenDatabase(path);
    const QDate yesterday = options.today.addDays(-1);
    Tables tables(database);
    Transaction transaction(DefaultWorkspace());

    // The older years have horses of their own, so that this week's cards are the same with and without them.
    if (options.years > 0) {
        // 21 weeks are 147 days, so the archive ends just before the recent weeks begin.
        const QDate lastDay = options.today.addDays(-7 * (kRecentWeeks + 1));
        WriteSeason(tables, Season(lastDay, kWeeksInYear * options.years, kFirstArchiveHorse, false), yesterday);
    }
    const Season recent(options.today, kRecentWeeks + 1, 0, true);
    WriteSeason(tables, recent, yesterday);
    WriteRecords(tables, recent.Races(), yesterday);
    WritePeople(tables, options.today);
    // Needs the filled tables, but still belongs to the same transaction.
    RunScripts(database, ":/sample/finish");
    transaction.Commit();

    // Works from the path and not through `database`, so the rows must be committed first.
    FavoFetcher(path).Fetch(DateKey(options.today), 0);
}

void MakeSubfolders(const QDir& folder)
{
    // Creates missing parents too, the program folder itself among them, and accepts folders that
    // exist.
    if (!folder.mkpath("data") || !folder.mkpath("home/settings"))
        throw Error(err::kFileAccess, "cannot write in " + folder.path());
}

} // namespace

void MakeFolder(const QString& path, const Options& options)
{
    const QDir folder(QDir(path).absolutePath());
    // All three are checked before the first write, as the message promises.
    for (const char* name : kDatabases)
        if (folder.exists(name))
            throw Error(err::kFileAccess, folder.filePath(name) + " exists; nothing was changed");
    MakeSubfolders(folder);

    // Everything is made aside first: a run that is interrupted leaves no half-filled database in the way.
    const QTemporaryDir temporary(folder.filePath(".qv-sample"));
    if (!temporary.isValid())
        throw Error(err::kFileAccess, "cannot write in " + folder.path());
    // Lies inside the target folder, so the final move stays on one file system. The directory
    // removes itself when the function ends, also by an Error.
    const QDir aside(temporary.path());
    MakeSubfolders(aside);
    for (const char* name : kDatabases)
        CreateDatabase(aside.filePath(name));
    if (!options.empty)
        Fill(aside.filePath(kMainDatabase), options);

    for (const auto& [name, content] : kTextFiles)
        if (!folder.exists(name))
            WriteFileAtomically(folder.filePath(name), content);
    if (!options.empty && !folder.exists("QVBET.FL"))
        BetFile::WriteLayout(folder.filePath("QVBET.FL"));
    // A run that stops before this loop leaves no database behind and can be repeated.
    // QFile::rename does not overwrite a file that has appeared meanwhile.
    for (const char* name : kDatabases)
        if (!QFile::rename(aside.filePath(name), folder.filePath(name)))
            throw Error(err::kFileAccess, "cannot write " + folder.filePath(name));
}

} // namespace qv::sample
