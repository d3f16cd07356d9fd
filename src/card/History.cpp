/*
 * Hands one subject to the history viewer by saving a key, a value and a name as settings before
 * the program is started. Horses and the names of owners, breeders and ancestors are passed on as
 * given, while jockeys and trainers are first looked up for their code.
 */
#include "card/History.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/os/SettingsStore.h"
#include "sys/mdlKTShellEx.h"

namespace qv {
namespace {

void Request(const Settings& values)
{
    SaveSettings("VADiravav", "History", values);
    ShellIfNotRunning("VADiravav.exe", WindowStyle::NormalFocus);
}

/// `role` is 騎手 or 調教師, after which the master table and its fields are named.
void RequestPerson(const QString& role, const QString& name)
{
    Guard("ViewHistory", [&] {
        // With 騎手 this reads 騎手コード from T騎手マスタ where 騎手名 matches. The name itself is bound as a
        // parameter. If several people share it, the first row is used.
        const QString query = QString("SELECT %1コード FROM T%1マスタ WHERE %1名 = ?").arg(role);
        const Recordset people = TBOpn(DBOpn(gQVDB), {query, {name}});
        if (people && !people.Eof())
            Request({{"Key", role + "コード"}, {"Value", people[0].Text()}, {"Name", name}});
    });
}

} // namespace

void ViewHistory(const QString& pedigreeNumber, const QString& horseName)
{
    Guard("ViewHistory", [&] {
        Request({{"Key", "血統登録番号"}, {"Value", pedigreeNumber}, {"Name", horseName}, {"履歴表示", "1"}});
    });
}

void ViewHistoryJockey(const QString& name)
{
    RequestPerson("騎手", name);
}

void ViewHistoryTrainer(const QString& name)
{
    RequestPerson("調教師", name);
}

void ViewHistoryOfName(const QString& header, const QString& name)
{
    // Has no guard of its own, so a failure goes to the caller; for a double-click on the grid
    // that is the guard around the event.
    Request({{"Key", header}, {"Value", name}, {"Name", name}, {"履歴表示", "2"}});
}

} // namespace qv
