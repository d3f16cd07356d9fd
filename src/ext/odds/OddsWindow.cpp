/*
 * Shows one page of a race's odds in a window. Open takes over a new book, decides which parts are
 * visible and has the grids filled; Refill reads the picked bets again and rebuilds the sheets
 * from the book it holds. Refill also runs whenever another first horse is chosen. The list of
 * horses and the window's size are renewed only when the race or the number of pools with odds
 * changes, so fresh odds for the same race leave the user's choice and view alone.
 */
#include "ext/odds/OddsWindow.h"

#include "ext/odds/OddsSheets.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"
#include "platform/spread/Spread.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>

namespace qv {
namespace {

/// A grid that asks for the room to show all of its cells.
class WholeSpread : public Spread {
public:
    // The header lengths are the sums of all column widths and row heights, so the hint grows with
    // the sheet. FitToOdds relies on it.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return {horizontalHeader()->length() + frame,
                horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame};
    }
    // An invalid size sets no minimum, so the window can be made smaller than the whole grid,
    // which then scrolls.
    QSize minimumSizeHint() const override { return {}; }
};

void Fill(Spread& grid, Sheet sheet)
{
    *Spread::Edit(grid) = std::move(sheet); // unlike SetSheet, this keeps the scroll position
    // Layouts keep the size hints they have asked for; this makes them ask again after the
    // contents have changed.
    grid.updateGeometry();
}

} // namespace

// The page is kept by reference and must outlive the window.
OddsWindow::OddsWindow(const OddsPage& page, std::function<void(const Error&)> report)
    : Form(page.name), page_(page), report_(std::move(report)), lblRace(MakeLabel("lblRace")),
      lblNoOdds(MakeLabel("lblNoOdds", "このレースの" + page.caption + "はありません。")),
      cmbFirst(Make<QComboBox>("cmbFirst")), guide_(new QWidget), sprOdds(Make<WholeSpread>("sprOdds")),
      sprBracket(Make<WholeSpread>("sprBracket"))
{
    lblRace->setFont(Font(kProportionalFont, 11, true));
    lblNoOdds->setAlignment(Qt::AlignCenter);
    lblNoOdds->setMargin(Twips(600));
    cmbFirst->setMaxVisibleItems(18);
    cmbFirst->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(cmbFirst, &QComboBox::currentIndexChanged, this, &OddsWindow::Refill);

    QLabel* lblFirst = MakeLabel("lblFirst", page.firstHorse);
    lblFirst->setBuddy(cmbFirst);
    auto* guide = new QHBoxLayout(guide_);
    guide->setContentsMargins(Twips(240), 0, 0, 0);
    guide->addWidget(lblFirst);
    guide->addWidget(cmbFirst);
    guide->addWidget(MakeLabel("lblLegend", page.legend), 1, Qt::AlignRight);
    cmbFirst->setHidden(page.firstHorse.isEmpty());

    auto* top = new QHBoxLayout;
    top->addWidget(lblRace);
    top->addWidget(guide_, 1);
    auto* grids = new QHBoxLayout;
    grids->addWidget(sprOdds);
    grids->addWidget(sprBracket, 0, Qt::AlignTop);

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->addLayout(top);
    layout->addLayout(grids, 1);
    layout->addWidget(lblNoOdds, 1);
}

void OddsWindow::Open(OddsBook book)
{
    // This must be compared before the new book replaces the old one. Only the race key and the
    // number of pools count, not the runners or the odds themselves.
    const bool sameShape = book.raceKey == book_.raceKey && book.odds.size() == book_.odds.size();
    book_ = std::move(book);
    setWindowTitle(book_.race + ' ' + page_.caption);
    lblRace->setText(windowTitle());

    const bool any = !book_.odds.empty();
    lblNoOdds->setVisible(!any);
    guide_->setVisible(any);
    sprOdds->setVisible(any);
    sprBracket->setVisible(book_.odds.contains(Pool::Bracket));

    // The list comes before Refill, which reads the chosen horse from it, and the fitting after
    // Refill, because it measures the filled grids.
    if (!sameShape)
        ListFirstHorses();
    Refill();
    if (!sameShape)
        FitToOdds();
    Show();
}

void OddsWindow::Refill()
{
    PickedBets picks; // a damaged bet file costs the marks, not the odds
    // The picks are read under their own guard: if that fails, `picks` stays empty and the grids
    // are still filled.
    Reporting([&] { picks = BetFile::OfRace(book_.appDir, book_.raceKey).Recordset(); });
    Reporting([&] {
        // The page must have at least one pool. A page that begins with Win gets the runner list
        // and the bracket table, any other the horse table.
        if (page_.pools.front() == Pool::Win) {
            Fill(*sprOdds, WinPlaceList(book_, picks));
            Fill(*sprBracket, BracketTable(book_, picks));
        } else {
            Fill(*sprOdds, HorseTable(book_, picks, page_.pools, cmbFirst->currentData().toString()));
            sprOdds->SetFrozenCols(kHorseTableHeadCols);
        }
    });
}

// Refill runs as a slot too, and Qt does not support exceptions that leave a slot. They end here
// and go to the callback.
void OddsWindow::Reporting(const std::function<void()>& body) const
{
    try {
        body();
    } catch (const std::exception& failure) {
        report_(AsError(failure));
    }
}

void OddsWindow::ListFirstHorses()
{
    if (page_.firstHorse.isEmpty())
        return;
    // Clearing and adding items change the current index, and each change would run Refill on a
    // half-built list. Open calls Refill itself afterwards.
    const QSignalBlocker quiet(cmbFirst);
    cmbFirst->clear();
    // The item shows the number without leading zeros, but its data keeps the runner's own text,
    // which HorseTable compares and joins into combinations.
    for (const auto& runner : book_.runners)
        cmbFirst->addItem(QString::number(runner.number.toInt()) + ' ' + runner.name, runner.number);
}

void OddsWindow::FitToOdds()
{
    // The layouts are recalculated at once, the inner one first, because the window's size hint
    // depends on it.
    centralWidget()->layout()->activate();
    layout()->activate();
    // Room left for the window's frame, so that the whole window fits on the screen.
    const QSize frame = Twips(300, 900);
    resize(sizeHint().boundedTo(screen()->availableSize() - frame));
    sprOdds->ScrollHome();
}

} // namespace qv
