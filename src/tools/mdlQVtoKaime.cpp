#include "tools/mdlQVtoKaime.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/Racing.h"
#include "db/mdlKTAccess.h"
#include "ext/BetType.h"
#include "platform/engine/Failure.h"
#include "platform/engine/FileId.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/IniFile.h"
#include "platform/os/Process.h"
#include "platform/os/SystemCause.h"
#include "tools/KaimeClass.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <optional>

namespace qv {
namespace {

/// The exchange table also holds requests that are meant for other readers.
const QString kIsBet = "trim(種類) NOT IN ('', '0') AND trim(買い目) <> ''";
const QString kExchangeTable = "T分析結果テーブル";

/// A file that waits for the add-in's start, which gives it its name without what follows ".pnq": the token of the
/// exchange file and the number of its hand-over, with a "!" once that has committed. A later hand-over that takes
/// its bets puts a "~" after it. A file of an older version of the program has no token.
const QRegularExpression kWaitingFile(R"(^QV_\d{12}\.pnq\.(?:([0-9a-f]{16})-)?(\d+)(!?~?)$)");
constexpr QChar kCommitted = u'!';
constexpr QChar kTaken = u'~';

/// Our own table in the exchange file: row 0 holds the file's token, every other row the number of a hand-over that
/// committed and the temp folder of its waiting file, until the next hand-over from that folder.
const QString kHandOvers = "QV受け渡し";

const QString kMismatch = "買い目の保存先と、投票アドインに渡す買い目の読み出し先が別のファイルです。\n"
                          "保存先: %1\n"
                          "読み出し先: %2\n"
                          "今回の買い目は１点も登録されていません。設定を確認してください。";
const QString kNoExchange = "投票アドインに渡す買い目の読み出し先のファイルがありません。\n"
                            "ファイル: %1\n"
                            "今回の買い目は１点も登録されていません。設定を確認してください。";

FieldRecord gAddinInfo;
std::vector<KaimeClass> gBetLists;
QString gHandOverFile;

struct RaceBets {
    RaceKey key;
    std::vector<KaimeClass::Slot> bets;
};

/// What a hand-over has made sure of before it stores anything, and then the files of the bets on their way to the
/// add-in, from the commit to the start.
struct Ready {
    QStringList command; ///< The add-in's program and its own arguments.
    Database exchange;
    QString token;                  ///< Of the exchange file, which every waiting file carries; read under its lock.
    QString folderId;               ///< The temp folder, as the exchange file's own table records it.
    qint64 lastRow = 0;             ///< Of the table before this hand-over's bets.
    std::optional<FolderLock> lock; ///< No start renames meanwhile.
    QString waitingFile;
    QStringList takenFiles; ///< Of earlier hand-overs; they count no more once this one has committed.
};

/// A bet as a record holds it, for telling whether one that a file holds still waits elsewhere.
using BetCounts = QHash<QString, int>;

QString ExchangeFile()
{
    return WithSeparator(ReadIniText(kWexoIni, "main", "DBDir")) + "wexo_this.mdb";
}

QString GetRaceName(const RaceKey& key)
{
    return GetJyoName(key.left(2)) + key.right(2) + "R";
}

KaimeClass::Slot BetSlot(const QString& type, QString horses)
{
    const QString text = type + horses.replace(u' ', u'0');
    // The third horse of a trio does not fit into the first field.
    return {text, type == BetTypeCode(BetType::Trio) ? text.mid(KaimeClass::kFieldWidth) : QString()};
}

/// Races keep the order of their first appearance.
std::vector<KaimeClass::Slot>& BetsOf(std::vector<RaceBets>& races, const RaceKey& key)
{
    const auto race = std::ranges::find(races, key, &RaceBets::key);
    return (race != races.end() ? *race : races.emplace_back(RaceBets{key})).bets;
}

/// As many lists as the races' bets need; one blank list when there are none.
std::vector<KaimeClass> BetLists(const std::vector<RaceBets>& races)
{
    std::vector<KaimeClass> lists;
    for (const auto& [key, bets] : races) {
        for (int first = 0, total = static_cast<int>(bets.size()); first < total; first += KaimeClass::kSlots) {
            const int count = std::min(KaimeClass::kSlots, total - first);
            KaimeClass& list = lists.emplace_back();
            list.SetRaceInfo({key, GetRaceName(key), QString::number(count)});
            for (int slot = 0; slot < count; ++slot)
                list.SetKaime(slot, bets[first + slot]);
        }
    }
    if (lists.empty())
        lists.emplace_back().SetRaceInfo({{}, GetRaceName({}), "0"});
    return lists;
}

bool CheckBetAddin()
{
    const Recordset addin = TBOpn(DBOpn(gQVDB), "SELECT * FROM Sアドイン管理 WHERE ソフトID = 'Pellorin'");
    return !addin.Eof() && TBTak(gAddinInfo, addin);
}

void WriteKaimeFile(const QString& path)
{
    QByteArray content;
    for (const KaimeClass& list : gBetLists)
        content += KaimeRecord(list);
    WriteFileAtomically(path, content);
}

/// Named by the present second, or by the first one after it that is free: the add-in may not yet have read the file
/// of an earlier hand-over.
QString NewFileIn(const QString& folder)
{
    for (QDateTime moment = Now();; moment = moment.addSecs(1)) {
        if (const QString path = folder + "QV_" + moment.toString("yyMMddHHmmss") + ".pnq"; !QFile::exists(path))
            return path;
    }
}

void Rename(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Error(err::kFileAccess, "ファイルの名前を変更できません: " + from + " (" + SystemCause(errno) + ")");
}

void Remove(const QString& file)
{
    if (::remove(QFile::encodeName(file).constData()) != 0)
        throw Error(err::kFileAccess, "ファイルを削除できません: " + file + " (" + SystemCause(errno) + ")");
}

QString BetId(const QString& key, const KaimeClass::Slot& slot)
{
    QString id = key.trimmed() + u':';
    for (const QString& field : slot)
        id += field.left(KaimeClass::kFieldWidth).leftJustified(KaimeClass::kFieldWidth).replace(QChar::Null, u' ');
    return id;
}

/// A file's bets by race, that the add-in has not had: the file is renamed so that its start, should it still come,
/// fails, and it is one of the `taken`.
void TakeFile(QString file, std::vector<RaceBets>& races, const std::vector<std::pair<QString, KaimeClass::Slot>>& bets,
              QStringList& taken)
{
    if (!file.endsWith(kTaken)) {
        Rename(file, file + kTaken);
        file += kTaken;
    }
    for (const auto& [key, slot] : bets)
        BetsOf(races, key).push_back(slot);
    taken += file;
}

std::vector<std::pair<QString, KaimeClass::Slot>> BetsIn(const QString& file)
{
    std::vector<std::pair<QString, KaimeClass::Slot>> bets;
    for (const auto& [key, slots] : ReadKaimeRecords(ReadFile(file))) {
        for (const KaimeClass::Slot& slot : slots)
            bets.emplace_back(key, slot);
    }
    return bets;
}

/// Adds the bets of the files that wait for the start of an earlier hand-over and gives those files; the caller holds
/// the folder's lock and the exchange file's write lock. A file that carries the exchange file's token is decided by
/// its table: it counts when its number is recorded there for this folder, since its hand-over committed, and else it
/// goes, since its hand-over never committed and its bets stayed where they were, or a later one took it. Of any other
/// file, whose exchange file another program has replaced, or put back as it was before the file's commit, the bets
/// that still wait, in the table as it was before this hand-over's bets
/// (up to `lastRow`), or go already, from a file taken here, stay there, and the others are taken: a file of bets
/// never goes unsent.
QStringList TakeWaitingFiles(std::vector<RaceBets>& races, const QString& folder, const Ready& ready, qint64& highest)
{
    QSet<qint64> committed;
    for (Recordset rows = ready.exchange.OpenRecordset(
             {"SELECT 番号 FROM " + kHandOvers + " WHERE 番号 <> 0 AND 識別子 = ?", {ready.folderId}});
         !rows.Eof(); rows.MoveNext())
        committed.insert(static_cast<qint64>(rows[0].Number()));

    QStringList counting;
    QStringList others;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch waiting = kWaitingFile.match(name);
        if (!waiting.hasMatch())
            continue;
        const bool ours = waiting.captured(1) == ready.token;
        const qint64 number = waiting.captured(2).toLongLong();
        if (ours)
            highest = std::max(highest, number);
        if (ours && committed.contains(number))
            counting += folder + name;
        else if (!ours || waiting.captured(3) == kCommitted)
            others.prepend(folder + name); // the newest first, since a file may hold the bets of an older one
        else
            Remove(folder + name);
    }

    BetCounts waiting;
    QStringList taken;
    for (const QString& file : counting) {
        const auto bets = BetsIn(file);
        for (const auto& [key, slot] : bets)
            ++waiting[BetId(key, slot)];
        TakeFile(file, races, bets, taken);
    }
    for (Recordset rows = ready.exchange.OpenRecordset(
             {"SELECT レースキー, 種類, 買い目 FROM T分析結果テーブル WHERE rowid <= ? AND " + kIsBet,
              {ready.lastRow}});
         !rows.Eof(); rows.MoveNext())
        ++waiting[BetId(rows["レースキー"].Text(), BetSlot(rows["種類"].Text(), rows["買い目"].Text()))];
    for (const QString& file : others) {
        // What already goes stays counted: an older file that a newer one took holds the same bets again.
        auto bets = BetsIn(file);
        BetCounts inFile;
        std::erase_if(bets, [&](const auto& bet) {
            const QString id = BetId(bet.first, bet.second);
            return ++inFile[id] <= waiting.value(id);
        });
        for (auto count = inFile.cbegin(); count != inFile.cend(); ++count)
            waiting[count.key()] = std::max(waiting.value(count.key()), count.value());
        if (bets.empty())
            Remove(file);
        else
            TakeFile(file, races, bets, taken);
    }
    return taken;
}

/// Moves the bets from the table and from the files of earlier hand-overs that were never started into a new file,
/// inside the caller's transaction, which records the hand-over's number in the exchange file, so that the commit makes
/// that file one that counts. The numbers recorded for this folder go with it: their files are taken, or were started.
void MakeKaimeFile(const QString& folder, Ready& ready)
{
    const Database& exchange = ready.exchange;
    // A write that changes nothing locks other writers out, so that the rows read are exactly the rows deleted, and the
    // token is the one of the numbers read.
    exchange.Execute("DELETE FROM T分析結果テーブル WHERE 0");
    ready.token = exchange.OpenRecordset("SELECT 識別子 FROM " + kHandOvers + " WHERE 番号 = 0")[0].Text();
    std::vector<RaceBets> races;
    // Above the numbers of every folder and of every waiting file, so that none is taken for this one.
    auto highest =
        static_cast<qint64>(exchange.OpenRecordset("SELECT ifnull(max(番号), 0) FROM " + kHandOvers)[0].Number());
    ready.takenFiles = TakeWaitingFiles(races, folder, ready, highest);
    const qint64 next = highest + 1;
    for (Recordset rows = exchange.OpenRecordset("SELECT レースキー, 種類, 買い目 FROM T分析結果テーブル WHERE " +
                                                 kIsBet + " ORDER BY rowid");
         !rows.Eof(); rows.MoveNext())
        BetsOf(races, rows["レースキー"].Text()).push_back(BetSlot(rows["種類"].Text(), rows["買い目"].Text()));
    exchange.Execute("DELETE FROM T分析結果テーブル WHERE " + kIsBet);
    exchange.Execute({"DELETE FROM " + kHandOvers + " WHERE 番号 <> 0 AND 識別子 = ?", {ready.folderId}});
    exchange.Execute({"INSERT INTO " + kHandOvers + " VALUES (?, ?)", {next, ready.folderId}});

    gBetLists = BetLists(races);
    gHandOverFile = NewFileIn(folder);
    ready.waitingFile = gHandOverFile + '.' + ready.token + '-' + QString::number(next);
    WriteKaimeFile(ready.waitingFile);
}

/// The add-in's registered command: its program and the arguments that it wants before ours. A command that names a
/// file as a whole is that program alone, blanks and all; any other is split at blanks, double quotes grouping.
QStringList AddinCommand(const QString& registered)
{
    try {
        return {ProgramPath(registered)};
    } catch (const Error&) {
        QStringList words = QProcess::splitCommand(registered);
        if (words.isEmpty())
            throw;
        words.front() = ProgramPath(words.front());
        return words;
    }
}

/// What `body` gives; its failure as the add-in's.
template <typename Body>
auto AsStartTrouble(Body&& body)
{
    try {
        return body();
    } catch (const Error& error) {
        throw Error(error.Number(),
                    "投票アドインを起動できません: " + gAddinInfo.Item("パス") + "\n(" + error.Description() + ")");
    }
}

/// The start gives the file its name, in the add-in's own process: the name is there once the add-in was started,
/// or is about to be, and only then, whatever becomes of this program meanwhile.
Start ShellBetAddin(const Ready& ready)
{
    return AsStartTrouble([&] {
        return StartRenaming(ready.command.front(), ready.command.mid(1) + QStringList{"-nml", gHandOverFile},
                             WindowStyle::MinimisedFocus, {ready.waitingFile, gHandOverFile});
    });
}

/// ExchangeMismatch, for an add-in that is known to be registered.
QString MismatchOfRegistered()
{
    const QString linked = DBOpn(gQVDB).FileOf(kExchangeTable);
    const QString handed = ExchangeFile();
    const auto handedId = IdOfFile(handed);
    // Bets stored where no hand-over reads them would never go.
    if (!handedId)
        return kNoExchange.arg(QFileInfo(handed).absoluteFilePath());
    const auto linkedId = IdOfFile(linked);
    return linkedId && linkedId != handedId ? kMismatch.arg(linked, QFileInfo(handed).absoluteFilePath()) : QString();
}

/// Runs `body`; a failure is logged and its cause given, in words of ours, else nothing.
template <typename Body>
QString Attempt(Body&& body)
{
    const std::optional<Error> failure = GuardFailure("ExecBetHandOver", std::forward<Body>(body));
    return failure ? Cause(*failure) : QString();
}

/// Gives the exchange file its token, in a transaction of its own, before any hand-over records a number: a file that
/// another program puts in its place has another, or none.
void GiveToken(const Database& exchange)
{
    // Only a write that is needed: one that starts as a read cannot wait for another program's.
    if (exchange.OpenRecordset({"SELECT count(*) FROM sqlite_schema WHERE name = ?", {kHandOvers}})[0].Number() > 0 &&
        !exchange.OpenRecordset("SELECT 1 FROM " + kHandOvers + " WHERE 番号 = 0").Eof())
        return;
    Transaction own(SharedWorkspace());
    exchange.ExecuteScript("CREATE TABLE IF NOT EXISTS " + kHandOvers +
                           " (番号 INTEGER PRIMARY KEY, 識別子 TEXT NOT NULL)");
    const quint64 random = QRandomGenerator::system()->generate64();
    exchange.Execute({"INSERT OR IGNORE INTO " + kHandOvers + " VALUES (0, ?)",
                      {QString::number(random, 16).rightJustified(16, u'0')}});
    own.Commit();
}

/// Everything that a hand-over needs before it takes the database's write lock: the folder's lock above all, which a
/// start that is stopped may hold for ever.
Ready GetReady(const QString& folder)
{
    Ready ready;
    ready.command = AsStartTrouble([] { return AddinCommand(gAddinInfo.Item("パス")); });
    ready.exchange = SharedWorkspace().OpenDatabase(ExchangeFile());
    GiveToken(ready.exchange);
    if (!QDir().mkpath(folder)) // which leaves the cause of its last step in errno
        throw Error(err::kFileAccess, "フォルダを作成できません: " + folder + " (" + SystemCause(errno) + ")");
    ready.folderId = QFileInfo(folder).canonicalFilePath();
    ready.lock.emplace(folder);
    ready.lastRow = static_cast<qint64>(
        ready.exchange.OpenRecordset("SELECT ifnull(max(rowid), 0) FROM T分析結果テーブル")[0].Number());
    return ready;
}

} // namespace

QString HandOverDir()
{
    // Installed where the user may not write, the program folder takes its place.
    const QString beside = ExecutableDir() + "temp/";
    const bool writable = QFileInfo::exists(beside) ? !IsReadOnly(beside) : !IsReadOnly(ExecutableDir());
    return writable ? beside : gAppDir + "temp/";
}

QString BetsFile()
{
    try {
        return QFileInfo(SharedWorkspace().OpenDatabase(gQVDB).FileOf(kExchangeTable)).absoluteFilePath();
    } catch (const Error&) {
        return QFileInfo(ExchangeFile()).absoluteFilePath();
    }
}

QString ExchangeMismatch()
{
    return CheckBetAddin() ? MismatchOfRegistered() : QString();
}

HandOverResult ExecBetHandOver(const std::function<void()>& store, const QString& folder, QString* trouble)
{
    // Only the commit of the outermost transaction is one that a kill cannot take back.
    if (SharedWorkspace().InTransaction())
        throw Error(err::kInternal, "トランザクションの中では投票アドインを起動できません。");
    const bool registered = CheckBetAddin();
    if (const QString mismatch = registered ? MismatchOfRegistered() : QString(); !mismatch.isEmpty())
        throw Error(err::kInvalidArgument, mismatch);

    QString untold;
    QString& failure = trouble ? *trouble : untold;
    failure.clear();
    std::optional<Ready> ready;
    if (registered)
        failure = Attempt([&] { ready = GetReady(folder); });

    Transaction transaction(SharedWorkspace());
    if (store)
        store();
    bool moved = false;
    if (ready) {
        failure = Attempt([&] {
            Transaction handOver(SharedWorkspace());
            MakeKaimeFile(folder, *ready);
            auto removeFile = qScopeGuard([&] { QFile::remove(ready->waitingFile); });
            // Nothing that another program holds may now keep the commit from coming.
            SharedWorkspace().PrepareCommit();
            handOver.Commit();
            removeFile.dismiss();
            moved = true;
        });
    }
    if (moved || store) {
        auto removeFile = qScopeGuard([&] {
            if (moved)
                QFile::remove(ready->waitingFile);
        });
        transaction.Commit();
        removeFile.dismiss();
    }
    if (!moved)
        return registered ? HandOverResult::Failed : HandOverResult::NoAddin;

    // The exchange file alone would not tell it, should another program put back a copy of it from before.
    if (::rename(QFile::encodeName(ready->waitingFile), QFile::encodeName(ready->waitingFile + kCommitted)) == 0)
        ready->waitingFile += kCommitted;
    ready->lock.reset(); // for the start
    for (const QString& file : ready->takenFiles)
        QFile::remove(file);
    auto result = HandOverResult::Failed;
    failure = Attempt([&] {
        result = ShellBetAddin(*ready) == Start::Done ? HandOverResult::Started : HandOverResult::Undecided;
        // Not "cannot start": it may yet.
        if (result == HandOverResult::Undecided)
            throw Error(err::kFileAccess, "投票アドインの起動が終わりません: " + gAddinInfo.Item("パス"));
    });
    return result;
}

} // namespace qv
