/*
 * Builds the frame of a race-card window and fills its grid with one race. A build passes through
 * Rebuild, which disables the loaded windows, empties the card, takes a snapshot of the database
 * and runs the caller's function; FillCard does the reading. What the bands are to say gathers in
 * outline_ meanwhile and reaches the controls when the build ends or is about to let events run.
 * The list of loaded windows and gCurForm are shared by the windows, so that closing the current
 * one passes that role to another.
 */
#include "card/CardWindow.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "card/BuiltInTabs.h"
#include "card/CardQuery.h"
#include "card/NoteCommands.h"
#include "db/mdlKTAccess.h"
#include "grid/ColumnSets.h"
#include "grid/mdlQVData.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"

#include <QBoxLayout>
#include <QScopeGuard>
#include <QToolBar>

#include <algorithm>
#include <list>

namespace qv {
namespace {

// Opening size and minimum size at once; mnuDefault_Click relies on this when it goes back to
// minimumSize().
constexpr QSize kDefaultSize = Twips(9600, 7200);

// In order of loading. The pointers do not own the windows, so ResignCurrent has to take each one
// out before it is gone.
std::vector<CardWindow*> loadedWindows;

} // namespace

CardWindow::CardWindow(const QString& name, TableFamily family)
    : Form(name), family(family), Picture1(*Make<SelectionBand>("Picture1")), Picture2(*Make<CommentBand>("Picture2")),
      tabView(*Make<TabStrip>("tabView")), sprData(*Make<Spread>("sprData")), stbStatus(*Make<StatusBar>("stbStatus")),
      interaction(*this)
{
    setWindowTitle("WEXOデータ一覧表示 - Orvanta for WEXO");
    setMinimumSize(kDefaultSize);
    resize(kDefaultSize);
    SSData.Attach(sprData);
    for (const BuiltInTab& tab : BuiltInTabs()) {
        // Family T gets every built-in tab, another family just those marked InPast::Tab.
        if (family == TableFamily::T || tab.inPast == InPast::Tab)
            tabView.Add(tab.caption, tab.icon.isEmpty() ? QIcon() : Icon(tab.icon));
    }
    // Connected after the built-in tabs are in, so that nothing raised while they are added can
    // reach ViewData, which is still pure virtual during this constructor.
    connect(&tabView, &TabStrip::Click, this, Guarded("tabView_Click", [this] { ViewData(); }));
    connect(&Picture2, &CommentBand::LabelDblClick, this,
            Guarded("lblCheckRace_DblClick", [this] { lblCheckRace_DblClick(*this); }));

    loadedWindows.push_back(this);
    // The destructor calls ResignCurrent too; a second run finds the window already off the list.
    connect(this, &Form::Unloaded, this, &CardWindow::ResignCurrent);
    MakeCurrent();
}

void CardWindow::LayOut(QToolBar* tlbMain, QToolBar* tlbSub)
{
    auto* selectionRow = new QHBoxLayout;
    selectionRow->addWidget(&Picture1);
    selectionRow->addWidget(tlbSub, 1);

    auto* clbMain = Make<QWidget>("clbMain");
    auto* bands = new QVBoxLayout(clbMain);
    bands->setContentsMargins({});
    bands->setSpacing(2);
    bands->addWidget(tlbMain);
    bands->addLayout(selectionRow);
    bands->addWidget(&Picture2);

    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(Twips(120), 0, Twips(120), 0);
    column->setSpacing(4);
    column->addWidget(clbMain);
    column->addWidget(&tabView);
    // Only the grid has a stretch factor, so it takes the height that the bands and tabs leave.
    column->addWidget(&sprData, 1);
    setCentralWidget(client);
    setStatusBar(&stbStatus);
}

void CardWindow::AddColumnSetTabs()
{
    for (const QString& name : ColumnSetNames(DBOpn(gViewDB)))
        tabView.Add(name);
}

bool CardWindow::Rebuild(const std::function<void(const Database&)>& build)
{
    // The renderer keeps state of its own, so the other window must not start a card while events run.
    std::list<Disabled> disabled;
    // A std::list does not move its elements, so each guard stays where it was made until this
    // function returns.
    for (CardWindow* window : loadedWindows)
        disabled.emplace_back(*window);
    MakeCurrent();
    gReloadBetFile = true;
    const Working working(*this, "検索中です。しばらくお待ちください。");
    ShowProgress(true);

    return Guard("ViewData", [&] {
        // Declared first in this block and so destroyed last: the snapshot goes, then the
        // database, then the bands are written, and only then does the grid's edit end.
        const Spread::Edit onePicture(sprData);
        // With the card; after a failure, what the build had found before it failed, beside the empty card.
        const auto outlineShown = qScopeGuard([this] {
            if (outline_)
                ShowOutline(*std::exchange(outline_, std::nullopt));
        });
        ClearCard();
        const Database database = DBOpn(gQVDB);
        // The card and what the bands say of it from one moment of the files, which are locked once for all of it.
        snapshot_.emplace(database);
        // snapshot_ is a member but the database is local; without this the snapshot would outlive
        // it. After BeforeEventsInBuild has dropped it, the reset does nothing.
        const auto readDone = qScopeGuard([this] { snapshot_.reset(); });
        build(database);
    });
}

// The rest of the build reads without a snapshot. outline_ is shown but kept, as later steps still
// write to it.
void CardWindow::BeforeEventsInBuild()
{
    snapshot_.reset(); // what runs in between may write, or wait long
    if (outline_)
        ShowOutline(*outline_); // the new race's bands so far, as the window's caption already names it
}

void CardWindow::ClearCard()
{
    sprData.SetSheet({});
    // An outline that exists, even an empty one, is what tells ViewCheckRace that a build is
    // running.
    outline_ = Outline();
}

void CardWindow::ShowOutline(const Outline& outline)
{
    Picture1.ShowWeather(outline.weather);
    Picture1.ShowGoing(outline.going);
    Picture2.ShowLabel(outline.label);
    Picture2.ShowHeaderLine(outline.headerLine);
    if (auto* payouts = findChild<QAction*>("mnuHarai")) // it may not raise: it also runs as a failure unwinds
        payouts->setEnabled(outline.payouts);
}

// Writes through outline_, so it may run only inside Rebuild, after ClearCard. A race without
// runners gets no header line, but its payouts, weather and going are still looked up.
void CardWindow::FillCard(const Database& database)
{
    Recordset datView = TBOpn(database, CardQuery(database, family, tabView.SelectedCaption(), RACE_KEY));
    sprData.SetSheet(Sheet(datView));
    if (datView.RecordCount() > 0) {
        SetStatus("番組データ取得中");
        outline_->headerLine = ReadHeaderLine(database, family, RACE_KEY);
    }
    // Has to follow SetSheet, because it counts the rows of the grid to decide whether there is a
    // label to read.
    ViewCheckRace(database);

    SetStatus("一覧表オープン");
    ViewSpreadData(RACE_KEY, sprData, datView, true);
    sprData.SetCellsVisible(true);
    interaction.SortByFinish();

    outline_->payouts = HasPayouts(database, family, RACE_KEY);
    outline_->weather = ReadCondition(database, family, RACE_KEY, "天候");
    outline_->going = ReadCondition(database, family, RACE_KEY, "馬場状態");
}

void CardWindow::ViewCheckRace()
{
    ViewCheckRace(DBOpn(gQVDB));
}

// In a build the label waits in outline_; otherwise, as after an edit of the label, it goes
// straight to the band.
void CardWindow::ViewCheckRace(const Database& database)
{
    const bool hasRunners = sprData.Cells().MaxRows() > 0;
    RaceLabel label = hasRunners ? ReadRaceLabel(database, family, RACE_KEY) : RaceLabel();
    if (outline_)
        outline_->label = std::move(label);
    else
        Picture2.ShowLabel(label);
}

QString CardWindow::RunnerField(int row, const QString& field) const
{
    FieldRecord runner;
    SSData.GetData(row, runner);
    const Sheet& card = sprData.Cells();
    // The record is keyed by header text, so the field is first turned into its fixed column and
    // then into what row 0 says there.
    return runner.Item(card.GetText(GetFixedCol(card, field), 0));
}

QAction& CardWindow::Command(const QString& name) const
{
    if (auto* action = findChild<QAction*>(name))
        return *action;
    throw Error(err::kInternal, "コマンドがありません: " + name);
}

void CardWindow::MakeCurrent()
{
    gCurForm = this;
    gLog.FormName = Name();
}

void CardWindow::ResignCurrent()
{
    // Removed before back() is read, or the closing window could choose itself. With A, B and C
    // loaded and C current, closing C makes B current, while closing A changes nothing.
    std::erase(loadedWindows, this);
    if (gCurForm != this)
        return;
    gCurForm = nullptr;
    if (!loadedWindows.empty())
        loadedWindows.back()->MakeCurrent();
}

bool CardWindow::AllIdle()
{
    // The enabled state serves as the busy sign, since Rebuild disables every loaded window.
    return !IsModalOpen() && std::ranges::all_of(loadedWindows, [](CardWindow* window) { return IsEnabled(*window); });
}

bool CardWindow::Form_Unload()
{
    // The guard keeps a failure to save the placement from stopping the window from closing.
    Guard("Form_Unload", [this] { SavePlacement(*this, Keep::Both); });
    return true;
}

} // namespace qv
