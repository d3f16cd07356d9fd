#include "tools/mdlQVtoKaime.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/Racing.h"
#include "db/mdlKTAccess.h"
#include "ext/BetType.h"
#include "platform/engine/FileId.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/IniFile.h"
#include "platform/os/Process.h"
#include "tools/KaimeClass.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <climits>
#include <optional>

namespace qv {
namespace {

/// The exchange table also holds requests that are meant for other readers.
const QString kIsBet = "trim(種類) NOT IN ('', '0') AND trim(買い目) <> ''";
const QString kExchangeTable = "T分析結果テーブル";

/// A file that waits for the add-in's start, which gives it its name without the dot and the number of its hand-over.
/// A later hand-over that takes its bets puts a "~" after it.
const QRegularExpression kWaitingFile(R"(^QV_\d{12}\.pnq\.(\d+)~?$)");
constexpr QChar kTaken = u'~';

const QString kMismatch = "買い目の保存先と、投票アドインに渡す買い目の読み出し先が別のファイルです。\n"
                          "保存先: %1\n"
                          "読み出し先: %2\n"
                          "今回の買い目は１点も登録されていません。設定を確認してください。";

FieldRecord gAddinInfo;
std::vector<KaimeClass> gBetLists;
QString gHandOverFile;

struct RaceBets {
    RaceKey key;
    std::vector<KaimeClass::Slot> bets;
};

/// Bets on their way to the add-in, from the commit to the start.
struct Move {
    QString program;
    QString waitingFile;
    QStringList takenFiles; ///< Of earlier hand-overs; they count no more once this one has committed.
};

QString GetWexoIni(const QString& section, const QString& key, const QString& fallback)
{
    return ReadIniText(kWexoIni, section, key, fallback);
}

QString ExchangeFile()
{
    return WithSeparator(GetWexoIni("main", "DBDir", {})) + "wexo_this.mdb";
}

QString SpaceToZero(QString text)
{
    return text.replace(u' ', u'0');
}

QString GetJomei(const QString& code)
{
    return GetJyoName(code);
}

QString GetRaceName(const RaceKey& key)
{
    return GetJomei(key.left(2)) + key.right(2) + "R";
}

KaimeClass::Slot BetSlot(const QString& type, const QString& horses)
{
    const QString text = type + SpaceToZero(horses);
    // The third horse of a trio does not fit into the first field.
    return {text, type == BetTypeCode(BetType::Trio) ? text.mid(KaimeClass::kFieldWidth) : QString()};
}

/// Races keep the order of their first appearance.
std::vector<KaimeClass::Slot>& BetsOf(std::vector<RaceBets>& races, const RaceKey& key)
{
    const auto race = std::ranges::find(races, key, &RaceBets::key);
    return (race != races.end() ? *race : races.emplace_back(RaceBets{key})).bets;
}

void AddBets(std::vector<RaceBets>& races, Recordset rows)
{
    for (; !rows.Eof(); rows.MoveNext())
        BetsOf(races, rows["レースキー"].Text()).push_back(BetSlot(rows["種類"].Text(), rows["買い目"].Text()));
}

void AddBets(std::vector<RaceBets>& races, const QString& file)
{
    for (const auto& [key, slots] : ReadKaimeRecords(ReadFile(file))) {
        if (!slots.empty())
            std::ranges::copy(slots, std::back_inserter(BetsOf(races, key)));
    }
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
        throw Error(err::kFileAccess, "ファイルの名前を変更できません: " + from + " (" + qt_error_string(errno) + ")");
}

/// Adds the bets of the files that wait for the start of an earlier hand-over, which `round` is the number of, and
/// gives them. The files of hand-overs that never committed, and whose bets therefore never left the table, go.
QStringList TakeWaitingFiles(std::vector<RaceBets>& races, const QString& folder, qint64 round)
{
    // No start of an earlier hand-over is half done while the folder is looked at.
    const FolderLock lock(folder);
    QStringList taken;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch waiting = kWaitingFile.match(name);
        if (!waiting.hasMatch())
            continue;
        QString file = folder + name;
        if (waiting.captured(1).toLongLong() != round) {
            if (!QFile::remove(file))
                throw Error(err::kFileAccess, "ファイルを削除できません: " + file);
            continue;
        }
        if (!name.endsWith(kTaken)) { // so that its start, should it still come, fails
            Rename(file, file + kTaken);
            file += kTaken;
        }
        AddBets(races, file);
        taken += file;
    }
    return taken;
}

/// Moves the bets from the table and from the files of earlier hand-overs that were never started into a new file,
/// inside the caller's transaction. The hand-over's number in the exchange file goes up with it, so that the commit
/// makes that file the one that counts.
Move MakeKaimeFile(const Database& exchange, const QString& folder)
{
    // A write that changes nothing locks other writers out, so that the rows read are exactly the rows deleted.
    exchange.Execute("DELETE FROM T分析結果テーブル WHERE 0");
    Recordset version = exchange.OpenRecordset("SELECT user_version FROM pragma_user_version");
    const auto round = static_cast<qint64>(version[0].Number());
    const qint64 next = round < 0 || round >= INT_MAX ? 1 : round + 1;

    if (!QDir().mkpath(folder))
        throw Error(err::kFileAccess, "フォルダを作成できません: " + folder);
    Move move;
    std::vector<RaceBets> races;
    move.takenFiles = TakeWaitingFiles(races, folder, round);
    AddBets(races, exchange.OpenRecordset("SELECT レースキー, 種類, 買い目 FROM T分析結果テーブル WHERE " + kIsBet +
                                          " ORDER BY rowid"));
    exchange.Execute("DELETE FROM T分析結果テーブル WHERE " + kIsBet);
    exchange.Execute("PRAGMA user_version = " + QString::number(next));

    gBetLists = BetLists(races);
    gHandOverFile = NewFileIn(folder);
    move.waitingFile = gHandOverFile + '.' + QString::number(next);
    WriteKaimeFile(move.waitingFile);
    return move;
}

/// The start gives the file its name, in the add-in's own process: the name is there once the add-in was started,
/// and only then, whatever becomes of this program meanwhile.
void ShellBetAddin(const Move& move)
{
    StartProgram(move.program, {"-nml", gHandOverFile}, WindowStyle::MinimisedFocus, {},
                 {move.waitingFile, gHandOverFile});
}

/// ExchangeMismatch, for an add-in that is known to be registered.
QString MismatchOfRegistered()
{
    const QString linked = DBOpn(gQVDB).FileOf(kExchangeTable);
    const QString handed = ExchangeFile();
    const auto linkedId = IdOfFile(linked);
    const auto handedId = IdOfFile(handed);
    const bool differ = linkedId && handedId && linkedId != handedId;
    return differ ? kMismatch.arg(linked, QFileInfo(handed).absoluteFilePath()) : QString();
}

} // namespace

QString HandOverDir()
{
    return ExecutableDir() + "temp/";
}

QString ExchangeMismatch()
{
    return CheckBetAddin() ? MismatchOfRegistered() : QString();
}

HandOverResult ExecBetHandOver(const std::function<void()>& store, const QString& folder)
{
    // Only the commit of the outermost transaction is one that a kill cannot take back.
    if (SharedWorkspace().InTransaction())
        throw Error(err::kInternal, "トランザクションの中では投票アドインを起動できません。");
    const bool registered = CheckBetAddin();
    if (const QString mismatch = registered ? MismatchOfRegistered() : QString(); !mismatch.isEmpty())
        throw Error(err::kInvalidArgument, mismatch);

    Transaction transaction(SharedWorkspace());
    if (store)
        store();
    auto result = HandOverResult::NoAddin;
    std::optional<Move> move;
    Guard("ExecBetHandOver", [&] {
        if (!registered)
            return;
        result = HandOverResult::Failed;
        const QString program = ProgramPath(gAddinInfo.Item("パス"));
        const Database exchange = SharedWorkspace().OpenDatabase(ExchangeFile());

        Transaction handOver(SharedWorkspace());
        Move made = MakeKaimeFile(exchange, folder);
        auto removeFile = qScopeGuard([&] { QFile::remove(made.waitingFile); });
        // Nothing that another program holds may now keep the commit from coming.
        SharedWorkspace().PrepareCommit();
        handOver.Commit();
        removeFile.dismiss();
        made.program = program;
        move = std::move(made);
    });
    if (!move && !store)
        return result; // nothing to commit
    auto removeFile = qScopeGuard([&] {
        if (move)
            QFile::remove(move->waitingFile);
    });
    transaction.Commit();
    removeFile.dismiss();
    if (!move)
        return result;

    for (const QString& file : move->takenFiles)
        QFile::remove(file);
    Guard("ExecBetHandOver", [&] {
        ShellBetAddin(*move);
        result = HandOverResult::Started;
    });
    return result;
}

} // namespace qv
