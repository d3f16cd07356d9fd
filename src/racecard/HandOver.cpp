#include "racecard/HandOver.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "pastrace/frmQVViewKako.h"
#include "platform/os/Files.h"
#include "platform/os/IniFile.h"
#include "racecard/frmQVView.h"
#include "sys/mdlKTTopMost.h"

#include <QFile>

namespace qv {
namespace {

constexpr int kPollMs = 200;

QString RequestFile()
{
    return NativePath(gAppDir + "QVView.ini");
}

RaceKey ReadRequest(const QString& file)
{
    return ReadIniText(file, "QVView", "RACE_KEY");
}

/// A newer request that has arrived since `key` was read stays for the next look.
void Consume(const QString& file, const RaceKey& key)
{
    if (ReadRequest(file) == key && !QFile::remove(file) && QFile::exists(file))
        throw Error(err::kFileAccess, "ファイルを削除できません: " + file);
}

} // namespace

HandOver::HandOver(frmQVView& view) : timView(*Make<QTimer>("timView", &view)), view_(view)
{
    timView.setInterval(kPollMs);
    QObject::connect(&timView, &QTimer::timeout, &view, Guarded("timView_Timer", [this] { timView_Timer(); }));
}

RaceKey HandOver::GetViewRace()
{
    RaceKey selected;
    Guard("GetViewRace", [&] {
        const QString file = RequestFile();
        if (!QFile::exists(file))
            return;
        const RaceKey key = ReadRequest(file);
        const Disabled disabled(view_);
        const Database database = DBOpn(gQVDB);
        const auto thisWeek = FindRace(database, TableFamily::T, key);
        const bool past = !thisWeek && FindRace(database, TableFamily::D, key);

        Consume(file, key);
        if (past) {
            ShowPastRace(key);
        } else if (thisWeek) {
            view_.SelectRace(*thisWeek);
            selected = key;
        }
    });
    return selected;
}

void HandOver::timView_Timer()
{
    // Under a dialog or a menu, a change of race would send the user's bets or mark to the wrong one.
    if (!CardWindow::AllIdle())
        return;
    if (view_.Unread())
        view_.ReadAgain(LockWait{}, false); // a look every tick, and quiet: the start has told why
    // A request waits with the races, rather than for the file at every tick.
    if (view_.Unread() || !QFile::exists(RequestFile()))
        return;
    ForceForeground(view_);
    if (GetViewRace().isEmpty())
        return;
    gViewState[0] = true;
    view_.ViewData();
}

void HandOver::ShowPastRace(const RaceKey& key)
{
    if (!Loaded(past_)) {
        past_ = new frmQVViewKako;
        QObject::connect(past_, &Form::Unloaded, &view_, [this] {
            if (!gViewState[0])
                view_.Unload();
        });
    }
    past_->ShowRace(key);
}

} // namespace qv
