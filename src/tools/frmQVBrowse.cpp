/*
 * Shows a day's paddock report in a single window and fetches it in the background.
 * LoadPaddockInfo asks the callback for the race, builds the address and starts a PageFetch; the
 * answer comes back later through ShowPage, which shows either the text or the failure. Opening
 * and F5 both take this path. Inet1 owns the running fetch, so resetting it is what cancels a
 * download, and theForm refers to the one open window.
 */
#include "tools/frmQVBrowse.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/os/Modules.h"
#include "platform/text/Cp932.h"
#include "tools/PaddockPage.h"
#include "tools/PageFetch.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace qv {
namespace {

constexpr QSize kDefaultSize = Twips(7740, 7200);
constexpr char kCaption[] = "パドック詳細情報";
constexpr char kWait[] = "処理中です。しばらくお待ちください";
constexpr char kNoServer[] = "会員サイトのアドレスが設定されていないか、正しくありません。\n"
                             "QV.INI に次のように設定して、起動し直してください。\n\n"
                             "[WEXO]\n"
                             "MEMBER_SERVER=https://<会員サイトのホスト名>";

// A QPointer becomes null when the window is destroyed, so Open and Close can test it at any time.
QPointer<frmQVBrowse> theForm;

} // namespace

// The old window is unloaded before the new one takes its place in theForm. The load starts after
// Show, so the user sees the window while the page is on its way.
void frmQVBrowse::Open(std::function<Race()> raceOnShow)
{
    Close();
    theForm = new frmQVBrowse(std::move(raceOnShow));
    theForm->Show();
    theForm->LoadPaddockInfo();
}

void frmQVBrowse::Close()
{
    if (theForm)
        theForm->Unload();
}

frmQVBrowse::frmQVBrowse(std::function<Race()> raceOnShow)
    : Form("frmQVBrowse"), raceOnShow_(std::move(raceOnShow)), Text1(Make<QPlainTextEdit>("Text1"))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kCaption);
    setWindowIcon(Icon("paddock"));

    Text1->setFont(Font(kFixedFont, 9));
    Text1->setWordWrapMode(QTextOption::WrapAnywhere); // seeking word ends would hang on a huge line without any
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCentralWidget(Text1);

    setMinimumSize(kDefaultSize);
    resize(kDefaultSize);
    Guard("Form_Load", [this] { RestorePlacement(*this, Keep::Both); });
}

// Defined here, where PageFetch is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
frmQVBrowse::~frmQVBrowse() = default;

void frmQVBrowse::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F5)
        return Form::keyPressEvent(event);
    Guard("Form_KeyDown", [this] {
        // A placeholder is drawn only in an empty box, so the old report has to go for the waiting
        // text to be seen.
        Text1->clear();
        setWindowTitle(kWait);
        LoadPaddockInfo();
    });
}

bool frmQVBrowse::Form_Unload()
{
    // Ends a running fetch first, so that its result no longer arrives at a window that is
    // closing.
    Inet1.reset();
    Guard("Form_Unload", [this] { SavePlacement(*this, Keep::Both); });
    return true;
}

void frmQVBrowse::LoadPaddockInfo()
{
    // Drops an earlier fetch before anything else. Otherwise its late answer could overwrite the
    // text for the race asked about now.
    Inet1.reset();
    Text1->setPlaceholderText({});

    // Asked at each load, so F5 follows the race that is current by then and not the one at
    // opening.
    const Race race = raceOnShow_();
    const QString path = PaddockPath(race.date, GetEWL(race.key));
    if (path.isEmpty())
        return setWindowTitle("ローカルの情報はありません");
    const auto address = PageAddress(gMemberServer, path);
    if (!address)
        return ShowFailure(kNoServer);

    Text1->setPlaceholderText(kWait);
    // Capturing `this` relies on Inet1 being a member: the fetch, and with it the callback, goes
    // when the window does.
    const auto arrived = [this](const PageResult& result) { Guard("LoadPaddockInfo", [&] { ShowPage(result); }); };
    try {
        Inet1 = std::make_unique<PageFetch>(PageRequest{*address, gWexoUserID, gWexoPasswd}, arrived);
    } catch (const ModuleMissing& missing) {
        // No fetch will come this run: the wait ends, and the window says why each time, the message once.
        Text1->setPlaceholderText({});
        ShowFailure(missing.Description());
        TellMissingOnce(missing, this, [](const Error& error) { gLog.WriteLog(error, "LoadPaddockInfo"); });
    }
}

// Runs inside the callback of Inet1 and so must not reset it. A page without a title leaves the
// caption as it is.
void frmQVBrowse::ShowPage(const PageResult& result)
{
    Text1->setPlaceholderText({});
    if (!result.failure.isEmpty())
        return ShowFailure(result.failure + "\nF5 キーでもう一度取得します。");

    const PaddockReport report = CutPage(FromCp932(result.page));
    if (report.title)
        setWindowTitle(*report.title);
    Text1->setPlainText(report.text);
}

void frmQVBrowse::ShowFailure(const QString& reason)
{
    setWindowTitle(kCaption);
    Text1->setPlainText("パドック詳細情報を取得できませんでした。\n\n" + reason);
}

} // namespace qv
