#include "tools/mdlQVtoKaime.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/Racing.h"
#include "db/mdlKTAccess.h"
#include "ext/BetType.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/IniFile.h"
#include "platform/os/Process.h"
#include "tools/KaimeClass.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>

namespace qv {
namespace {

/// The exchange table also holds requests that are meant for other readers.
const QString kIsBet = "trim(種類) NOT IN ('', '0') AND trim(買い目) <> ''";

FieldRecord gAddinInfo;
std::vector<KaimeClass> gBetLists;
QString gHandOverFile;

struct RaceBets {
    RaceKey key;
    std::vector<KaimeClass::Slot> bets;
};

QString GetWexoIni(const QString& section, const QString& key, const QString& fallback)
{
    return ReadIniText(kWexoIni, section, key, fallback);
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

/// In order of first appearance.
std::vector<RaceBets> BetsByRace(Recordset rows)
{
    std::vector<RaceBets> races;
    for (; !rows.Eof(); rows.MoveNext()) {
        const RaceKey key = rows["レースキー"].Text();
        auto race = std::ranges::find(races, key, &RaceBets::key);
        if (race == races.end())
            race = races.insert(race, {key});
        race->bets.push_back(BetSlot(rows["種類"].Text(), rows["買い目"].Text()));
    }
    return races;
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

/// Moves the bets from the table into the file, inside the caller's transaction.
void MakeKaimeFile(const Database& exchange, const QString& folder)
{
    // A write that changes nothing locks other writers out, so that the rows read are exactly the rows deleted.
    exchange.Execute("DELETE FROM T分析結果テーブル WHERE 0");
    gBetLists = BetLists(BetsByRace(exchange.OpenRecordset(
        "SELECT レースキー, 種類, 買い目 FROM T分析結果テーブル WHERE " + kIsBet + " ORDER BY rowid")));
    exchange.Execute("DELETE FROM T分析結果テーブル WHERE " + kIsBet);

    if (!QDir().mkpath(folder))
        throw Error(err::kFileAccess, "フォルダを作成できません: " + folder);
    gHandOverFile = NewFileIn(folder);
    WriteKaimeFile(gHandOverFile);
}

void ShellBetAddin()
{
    StartProgram(gAddinInfo.Item("パス"), {"-nml", gHandOverFile}, WindowStyle::MinimisedFocus);
}

} // namespace

QString HandOverDir()
{
    return ExecutableDir() + "temp/";
}

HandOverResult ExecBetHandOver(const QString& folder)
{
    auto result = HandOverResult::Failed;
    Guard("ExecBetHandOver", [&] {
        if (!CheckBetAddin()) {
            result = HandOverResult::NoAddin;
            return;
        }
        const QString dataDir = WithSeparator(GetWexoIni("main", "DBDir", {}));
        const Database exchange = SharedWorkspace().OpenDatabase(dataDir + "wexo_this.mdb");

        Transaction transaction(SharedWorkspace());
        MakeKaimeFile(exchange, folder);
        auto removeFile = qScopeGuard([] { QFile::remove(gHandOverFile); });

        // A start cannot be taken back, so it comes when all that is left is a commit that nobody can hold up.
        SharedWorkspace().PrepareCommit();
        ShellBetAddin();
        removeFile.dismiss();
        result = HandOverResult::Started;
        transaction.Commit();
    });
    return result;
}

} // namespace qv
