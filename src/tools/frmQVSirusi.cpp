/*
 * Turns the marks a user gave to the runners into bets and stores them. The tab chooses the ticket
 * type and the frame shown, and the radio button in that frame chooses how the marks are combined.
 * OK stores the bets and hands them to the betting add-in, while cmdSirusi stores proposed bets
 * without handing them over. Both run through Answer, which lets a dialog write only once and
 * closes it whatever the outcome. In small fields flgWakuren swaps the first ticket type and bars
 * two tabs.
 */
#include "tools/frmQVSirusi.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/engine/Failure.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "tools/mdlQVtoKaime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace qv {
namespace {

const QString kNoRace = "レースが選択されていません。";
const QString kNotStored = "買い目を保存できませんでした。\nファイル: %1\n%2\n今回の買い目は１点も登録されていません。";
const QString kBetsKept =
    "買い目を投票アドインに渡せませんでした。\n%1\n"
    "買い目は保存されており、次回の投票で一緒に渡されます。同じ買い目を入力し直さないでください。";
const QString kStartUndecided =
    "%1\n"
    "買い目は保存されており、起動が終わればその投票アドインに、終わらなければ次回の投票で一緒に渡されます。"
    "同じ買い目を入力し直さないでください。";

QString NotStored(const Error& failure)
{
    const QString file = BetsFile();
    return kNotStored.arg(file, Cause(failure).remove(": " + file)); // the file named once
}

// The position in this table is the tab's index. The quinella has to stay first, because Form_Load
// renames tab 0 for small fields.
const struct {
    QString caption;
    Ticket ticket;
    bool inSmallFields = true;
} kTabs[] = {
    {"馬連", Ticket::Quinella}, {"ワイド", Ticket::Wide, false}, {"セット", Ticket::Set, false},
    {"馬単", Ticket::Exacta},   {"３連複", Ticket::Trio},
};

struct Heading {
    QString caption;
    Colour colour;
    // The number is the button's id and goes to ExpandMarks as the option. It does not follow the
    // order on screen: the first frame lists 0, 2, 1, 3.
    std::vector<std::pair<int, QString>> options;
};

struct Frame {
    QString name;
    QString caption;
    QString optionArray;
    std::vector<Heading> headings;
};

/// In the order of MethodGroup.
const Frame kFrames[] = {
    {"fraSirusi",
     "投票方法",
     "optHoho",
     {{"■流し", kRed, {{0, "◎から他の印へ流し"}, {2, "◎から×以外の全ての馬へ流し"}}},
      {"■ボックス", kGreen, {{1, "全ての印のボックス"}, {3, "×以外の全ての馬のボックス"}}}}},
    {"fraSirusiUmatan",
     "投票方法（馬単）",
     "optHohoUmatan",
     {{"■1着流し", kRed, {{0, "◎から他の印へ流し（１着流し）"}, {3, "◎から×以外の全ての馬へ流し\n（１着流し）"}}},
      {"■2着流し", kBlue, {{2, "○から他の印へ流し（２着流し）"}, {4, "○から×以外の全ての馬へ流し\n（２着流し）"}}},
      {"■ボックス", kGreen, {{1, "全ての印のボックス（ウラを含む）"}}}}},
    {"fraSirusiTrio",
     "投票方法（３連複）",
     "optHohoTrio",
     {{"■1点軸流し", kRed, {{0, "◎から他の印へ流し"}, {3, "◎から×以外の全ての馬へ流し"}}},
      {"■2点軸流し", kBlue, {{1, "◎○から他の印へ流し"}, {4, "◎○から×以外の全て馬へ流し"}}},
      {"■ボックス", kGreen, {{2, "全ての印のボックス"}}}}},
};

// All buttons of a frame join one group, so a choice under one heading clears that under another.
QGroupBox* MakeFrame(const Frame& frame, QButtonGroup& options)
{
    auto* box = Make<QGroupBox>(frame.name, frame.caption);
    auto* lines = new QVBoxLayout(box);
    lines->setSpacing(3);
    for (const Heading& heading : frame.headings) {
        QLabel* label = MakeLabel({}, heading.caption);
        SetAccentColor(*label, heading.colour);
        lines->addWidget(label);
        for (const auto& [index, caption] : heading.options) {
            auto* option = Make<QRadioButton>(ArrayName(frame.optionArray, index), caption);
            // Each frame has an option 0, so something is checked from the start and checkedId
            // finds a button in every group.
            option->setChecked(index == 0);
            options.addButton(option, index);
            lines->addWidget(option);
        }
        lines->addSpacing(3);
    }
    lines->addStretch();
    return box;
}

bool IsSmallField(const RaceKey& key)
{
    constexpr int kFullField = 8;
    const Recordset race = TBOpr(DBOpn(gQVDB), {"SELECT * FROM T番組データ WHERE レースキー = ?", {key}});
    // Seven runners make a small field and eight do not. A missing row or an empty number counts
    // as a full field, so that no tab is barred without data.
    return !race.Eof() && !race["頭数"].Text().isEmpty() && race["頭数"].Number() < kFullField;
}

/// Enter presses the button that has the focus: on "キャンセル" it must not send the bets.
QPushButton* MakeAnswer(const QString& name, const QString& caption, Handler click)
{
    QPushButton* button = MakeButton(name, caption, Guarded(name + "_Click", std::move(click)));
    button->setAutoDefault(true);
    return button;
}

} // namespace

frmQVSirusi::frmQVSirusi(RaceKey key, MarkedRunners runners, QWidget* owner)
    : Dialog("frmQVSirusi", "印より投票", owner), key_(std::move(key)), runners_(std::move(runners))
{
    Build();
    Form_Load();
}

void frmQVSirusi::Build()
{
    tabSirusi = Make<QTabBar>("tabSirusi");
    tabSirusi->setUsesScrollButtons(false);
    for (const auto& tab : kTabs)
        tabSirusi->addTab(tab.caption);
    // Connected only after the tabs are added: the first addTab already changes the current tab,
    // at a time when frames_ does not exist yet.
    connect(tabSirusi, &QTabBar::currentChanged, this, Guarded("tabSirusi_Click", [this] { tabSirusi_Click(); }));

    frames_ = new QStackedWidget;
    for (size_t group = 0; group < options_.size(); ++group) {
        options_[group] = new QButtonGroup(this);
        // The page's index equals the group's, so frames_->currentIndex() also finds the matching
        // entry in options_.
        frames_->addWidget(MakeFrame(kFrames[group], *options_[group]));
    }

    QPushButton* ok = MakeAnswer("cmdOK", "OK", [this] { cmdOK_Click(); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(tabSirusi, 0, 0, 1, 3);
    layout->addWidget(frames_, 1, 0, 1, 3);
    layout->addWidget(ok, 2, 1);
    layout->addWidget(MakeAnswer("cmdCancel", "キャンセル", [this] { cmdCancel_Click(); }), 2, 2);
    layout->addWidget(MakeAnswer("cmdSirusi", "買い目展開", [this] { cmdSirusi_Click(); }), 3, 1, 1, 2);
    layout->setColumnStretch(0, 1);
    ok->setDefault(true);
}

void frmQVSirusi::Form_Load()
{
    RestorePlacement(*this, Keep::Position);
    FixSize(*this, Twips(3720, 4980));

    flgWakuren = IsSmallField(key_);
    // Only the caption changes here; SelectedTicket makes the same swap for the ticket itself.
    if (flgWakuren)
        tabSirusi->setTabText(0, "枠連");
}

void frmQVSirusi::Form_Unload()
{
    // Set on unloading too, so that a click delivered late cannot store bets from a dialog that
    // was cancelled.
    answered_ = true;
    Guard("Form_Unload", [this] { SavePlacement(*this, Keep::Position); });
}

Ticket frmQVSirusi::SelectedTicket() const
{
    const Ticket ticket = kTabs[tabSirusi->currentIndex()].ticket;
    return ticket == Ticket::Quinella && flgWakuren ? Ticket::Bracket : ticket;
}

/// Qt does not announce every change of tab beforehand, so this runs as soon as a tab is selected, ready for the next.
void frmQVSirusi::tabSirusi_BeforeClick()
{
    // Kept counting from one; tabSirusi_Click takes the one off again.
    OldTabIndex = tabSirusi->currentIndex() + 1;
}

// Setting another index runs this method again, until a permitted tab is reached. OldTabIndex is
// updated only there, so the direction holds on the way: in a small field, an arrow key from tab 0
// meets 1 and 2, both barred, and ends at 3. Back from 3 it goes over 2 and 1 to 0. The barred
// tabs lie between permitted ones, so the steps cannot run off either end.
void frmQVSirusi::tabSirusi_Click()
{
    if (const int tab = tabSirusi->currentIndex(); flgWakuren && !kTabs[tab].inSmallFields) {
        // A click snaps back. An arrow key or the wheel goes on, or it would never get to the tabs beyond.
        const int before = OldTabIndex - 1;
        const bool clicked = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        return tabSirusi->setCurrentIndex(clicked ? before : tab + (tab > before ? 1 : -1));
    }
    // GroupOf gives the frame's index, which is why kFrames has to keep the order of MethodGroup.
    frames_->setCurrentIndex(static_cast<int>(GroupOf(SelectedTicket())));
    tabSirusi_BeforeClick();
}

// The text returned is what Answer shows, and an empty one closes the dialog without a message.
// The cases are told apart by whether the bets were stored: after a mismatch or an error they were
// not, and after Undecided or Failed they were, so those messages warn against entering them
// again.
void frmQVSirusi::cmdOK_Click()
{
    Answer([this]() -> QString {
        const int option = options_[frames_->currentIndex()]->checkedId();
        QString mismatch;
        QString trouble;
        auto handOver = HandOverResult::NoAddin;

        // Stored in the transaction that moves them on to the add-in, so that a crash before it commits leaves nothing
        // of them behind.
        const std::optional<Error> failure = GuardFailure("cmdOK_Click", [&] {
            // Checked before ExecBetHandOver, so that on a mismatch nothing is stored or handed
            // over.
            mismatch = ExchangeMismatch();
            if (mismatch.isEmpty())
                handOver = ExecBetHandOver([&] { StoreBets(key_, ExpandMarks(runners_, SelectedTicket(), option)); },
                                           HandOverDir(), &trouble);
        });
        if (!mismatch.isEmpty())
            return mismatch;
        if (failure)
            return NotStored(*failure);
        if (handOver == HandOverResult::Undecided)
            return kStartUndecided.arg(trouble);
        return handOver == HandOverResult::Failed ? kBetsKept.arg(trouble) : QString();
    });
}

// Takes neither the selected tab nor the option into account: ProposeBets gets the marks alone.
void frmQVSirusi::cmdSirusi_Click()
{
    Answer([this] {
        const auto failure = GuardFailure("cmdSirusi_Click", [this] { StoreBets(key_, ProposeBets(runners_)); });
        return failure ? NotStored(*failure) : QString();
    });
}

void frmQVSirusi::cmdCancel_Click()
{
    reject();
}

void frmQVSirusi::Answer(const std::function<QString()>& write)
{
    // Clicks and keys that were queued behind the first answer still reach the closed dialog.
    if (std::exchange(answered_, true))
        return;
    // Without a race `write` is not called at all, so no bets are stored under an empty key.
    if (key_.isEmpty())
        MsgBox(kNoRace, MsgIcon::Exclamation);
    else if (const QString trouble = write(); !trouble.isEmpty())
        MsgBox(trouble, MsgIcon::Critical);
    // Closes after trouble as well; for another attempt the dialog has to be opened anew.
    accept();
}

} // namespace qv
