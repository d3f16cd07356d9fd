#include "tools/frmQVSirusi.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "tools/mdlQVtoKaime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace qv {
namespace {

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

QGroupBox* MakeFrame(const Frame& frame, QButtonGroup& options)
{
    auto* box = Make<QGroupBox>(frame.name, frame.caption);
    auto* lines = new QVBoxLayout(box);
    lines->setSpacing(3);
    for (const Heading& heading : frame.headings) {
        QLabel* label = MakeLabel({}, heading.caption);
        SetForeColor(*label, heading.colour);
        lines->addWidget(label);
        for (const auto& [index, caption] : heading.options) {
            auto* option = Make<QRadioButton>(ArrayName(frame.optionArray, index), caption);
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
    return !race.Eof() && !race["頭数"].Text().isEmpty() && race["頭数"].Number() < kFullField;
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
    connect(tabSirusi, &QTabBar::currentChanged, this, Guarded("tabSirusi_Click", [this] { tabSirusi_Click(); }));

    frames_ = new QStackedWidget;
    for (size_t group = 0; group < options_.size(); ++group) {
        options_[group] = new QButtonGroup(this);
        frames_->addWidget(MakeFrame(kFrames[group], *options_[group]));
    }

    QPushButton* ok = MakeButton("cmdOK", "OK", Guarded("cmdOK_Click", [this] { cmdOK_Click(); }));
    ok->setDefault(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(tabSirusi, 0, 0, 1, 3);
    layout->addWidget(frames_, 1, 0, 1, 3);
    layout->addWidget(ok, 2, 1);
    layout->addWidget(MakeButton("cmdCancel", "キャンセル", [this] { reject(); }), 2, 2);
    layout->addWidget(MakeButton("cmdSirusi", "買い目展開", Guarded("cmdSirusi_Click", [this] { cmdSirusi_Click(); })),
                      3, 1, 1, 2);
    layout->setColumnStretch(0, 1);
}

void frmQVSirusi::Form_Load()
{
    RestorePlacement(*this, Keep::Position);
    FixSize(*this, Twips(3720, 4980));

    flgWakuren = IsSmallField(key_);
    if (!flgWakuren)
        return;
    tabSirusi->setTabText(0, "枠連");
    for (int tab = 0; tab < tabSirusi->count(); ++tab)
        tabSirusi->setTabEnabled(tab, kTabs[tab].inSmallFields);
}

void frmQVSirusi::Form_Unload()
{
    Guard("Form_Unload", [this] { SavePlacement(*this, Keep::Position); });
}

Ticket frmQVSirusi::SelectedTicket() const
{
    const Ticket ticket = kTabs[tabSirusi->currentIndex()].ticket;
    return ticket == Ticket::Quinella && flgWakuren ? Ticket::Bracket : ticket;
}

void frmQVSirusi::tabSirusi_Click()
{
    frames_->setCurrentIndex(static_cast<int>(GroupOf(SelectedTicket())));
}

void frmQVSirusi::cmdOK_Click()
{
    const Disabled once(*this);
    const int option = options_[frames_->currentIndex()]->checkedId();
    if (Store("cmdOK_Click", [&] { return ExpandMarks(runners_, SelectedTicket(), option); }))
        ExecBetHandOver();
    accept();
}

void frmQVSirusi::cmdSirusi_Click()
{
    const Disabled once(*this);
    Store("cmdSirusi_Click", [this] { return ProposeBets(runners_); });
    accept();
}

bool frmQVSirusi::Store(const QString& procedure, const std::function<std::vector<Bet>()>& bets)
{
    if (key_.isEmpty()) {
        MsgBox("レースが選択されていません。", MsgIcon::Exclamation);
        return false;
    }
    if (Guard(procedure, [&] { StoreBets(key_, bets()); }))
        return true;
    MsgBox("買い目を保存できませんでした。\n今回の買い目は１点も登録されていません。", MsgIcon::Critical);
    return false;
}

} // namespace qv
