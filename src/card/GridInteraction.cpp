/*
 * Turns mouse events on the card's grid into sorting, highlighting, pop-up menus and history
 * requests. Each event makes its window current, then looks up a handler by the text in row 0 of
 * the clicked column. A right-click leaves the runner in the window's UMA_NO and the place in the
 * grid's current cell, and SetUserMark depends on both. SortCol and SortOrder remember the last
 * sort, so that another click on the same header reverses it.
 */
#include "card/GridInteraction.h"

#include "app/Guard.h"
#include "card/CardWindow.h"
#include "card/History.h"
#include "platform/forms/MsgBox.h"

#include <QMenu>

namespace qv {
namespace {

constexpr Colour kHighlight = Rgb(255, 255, 200);

const QStringList kMarkColumns = {"ユーザ印（競走馬）", "ユーザ印"};
const QStringList kNameColumns = {"馬主名", "生産者名", "父馬名", "母馬名", "母父馬名"};
// Joined from other lists during start-up, so kNameColumns has to stay defined above it.
const QStringList kLinkColumns = QStringList{"馬名", "５走詳細", "騎手名", "調教師名"} + kCommentColumns + kNameColumns;

/// These show a mark or a number, and are followed by a hidden column of their values.
const QStringList kIndexColumns = {"ＩＤＭ", "騎手指数", "情報指数", "総合指数", "オ指",
                                   "パ指",   "厩舎指数", "調教指数", "激走指数", "直前総合指数"};

const QStringList kAscendingColumns = {"枠番",       "馬番",       "馬名",           "着順",         "騎手名",
                                       "基単",       "基複",       "上昇度",         "基準人気順位", "基準複勝人気順位",
                                       "単勝オッズ", "複勝オッズ", "1(2)着タイム差", "タイム"};

SortOrder StartingOrder(const QString& header)
{
    // The headers are compared as strings, which takes in corners 1 to 4 with one range. "タイム" is
    // listed and starts ascending; "ＩＤＭ" is neither, so its highest value comes first.
    const bool isCorner = header >= QString("コーナー順位1") && header <= QString("コーナー順位4");
    return isCorner || kAscendingColumns.contains(header) ? SortOrder::Ascending : SortOrder::Descending;
}

bool SortsOnNextColumn(TableFamily family, const QString& header)
{
    return kIndexColumns.contains(header) || (family == TableFamily::T && header == "万券指数");
}

// The result is the object name of a QMenu, so the window must own a menu under each of these
// three names.
QString PopUpName(const QString& header)
{
    if (header == "馬名")
        return "mnu馬名";
    return kMarkColumns.contains(header) ? "mnuユーザ印" : "mnuその他";
}

} // namespace

GridInteraction::GridInteraction(CardWindow& window) : window_(window)
{
    const auto connect = [this](auto signal, const char* name, void (GridInteraction::*handler)(int, int)) {
        // The window is the context object, so the connection ends with it.
        QObject::connect(&window_.sprData, signal, &window_, [this, name, handler](int col, int row) {
            window_.MakeCurrent();
            Guard(name, [&] { (this->*handler)(col, row); });
        });
    };
    connect(&Spread::Click, "sprData_Click", &GridInteraction::sprData_Click);
    connect(&Spread::DblClick, "sprData_DblClick", &GridInteraction::sprData_DblClick);
    connect(&Spread::RightClick, "sprData_RightClick", &GridInteraction::sprData_RightClick);

    OnClick(kLinkColumns, [this](int col, int row) { window_.SSData.MarkCell(col, row, true); });
    // A plain click on a mark column acts as a right-click, so the mark menu opens at once.
    OnClick(kMarkColumns, [this](int col, int row) { sprData_RightClick(col, row); });
    OnDblClick({"馬名"},
               [this](int col, int row) { ViewHistory(window_.RunnerField(row, "血統登録番号"), Text(col, row)); });
    OnDblClick({"騎手名"}, [this](int col, int row) { ViewHistoryJockey(Text(col, row)); });
    OnDblClick({"調教師名"}, [this](int col, int row) { ViewHistoryTrainer(Text(col, row)); });
    OnDblClick(kNameColumns, [this](int col, int row) { ViewHistoryOfName(Text(col, 0), Text(col, row)); });
}

// A header has one handler; registering it again replaces the former one.
void GridInteraction::OnClick(const QStringList& headers, const CellHandler& handler)
{
    for (const QString& header : headers)
        clicks_[header] = handler;
}

void GridInteraction::OnDblClick(const QStringList& headers, const CellHandler& handler)
{
    for (const QString& header : headers) {
        dblClicks_[header] = [this, handler](int col, int row) {
            const Working working(window_, "処理中です。しばらくお待ちください。");
            handler(col, row);
        };
    }
}

// Shares its table with OnDblClick, so the later of the two wins for a header. The runner is taken
// first because the handler is given no row.
void GridInteraction::OnDblClickEdit(const QStringList& headers, const Handler& handler)
{
    for (const QString& header : headers) {
        dblClicks_[header] = [this, handler](int, int row) {
            TakeRunner(row);
            handler();
        };
    }
}

void GridInteraction::SortByFinish()
{
    const Sheet& card = window_.sprData.Cells();
    // Holds when the first column is missing or has no width: the rows then stay as they came, and
    // column 2 counts as the one last sorted.
    SortCol = 2;
    if (card.MaxCols() > 0 && card.ColumnAt(1).width != 0)
        Sort(1, SortOrder::Ascending);
}

void GridInteraction::SetUserMark(const QString& mark)
{
    const CellPlace cell = window_.sprData.Current();
    const RaceKey& key = window_.RACE_KEY;
    // Stored before it is shown, so a failure returns with the cell untouched. The race number in
    // the message is the key from its seventh character on.
    if (QString cause; !EditUserMark(mark, key, window_.UMA_NO, &cause)) {
        // The cell goes on showing the stored mark.
        const QString runner = GetJyoName(key) + ' ' + key.mid(6) + "R " + window_.UMA_NO + "番";
        return MsgBox(runner + "の印を保存できませんでした。" + (cause.isEmpty() ? "" : "\r\n" + cause),
                      MsgIcon::Exclamation);
    }
    // Row 0 holds the headers, which a mark must not overwrite.
    if (cell.row > 0)
        Spread::Edit(window_.sprData)->SetText(cell.col, cell.row, mark);
}

void GridInteraction::sprData_Click(int col, int row)
{
    // The old mark and highlight go first; done later, this would wipe out what the handler and
    // the highlight below set.
    ClearSelection();
    if (row == 0)
        return SortOnHeader(col);
    if (const CellHandler handler = clicks_.value(Text(col, 0)))
        handler(col, row);
    window_.SSData.HighlightRow(row, true, kHighlight);
}

void GridInteraction::sprData_DblClick(int col, int row)
{
    if (const CellHandler handler = dblClicks_.value(Text(col, 0)); handler && row > 0)
        handler(col, row);
}

void GridInteraction::sprData_RightClick(int col, int row)
{
    if (row == 0)
        return;
    ClearSelection();
    // exec returns only after the menu closes, so UMA_NO must be set before it for the chosen
    // command to find its runner.
    TakeRunner(row);
    window_.SSData.MarkCell(col, row, true);
    window_.SSData.HighlightRow(row, true, kHighlight);
    window_.findChild<QMenu*>(PopUpName(Text(col, 0)))->exec(QCursor::pos());
}

void GridInteraction::SortOnHeader(int col)
{
    // On "タイム" the first click sorts ascending, the second descending and the third ascending
    // again.
    if (col != SortCol)
        Sort(col, StartingOrder(Text(col, 0)));
    else
        Sort(col, SortOrder == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending);
}

void GridInteraction::Sort(int col, qv::SortOrder order)
{
    // Keeps the clicked column even when the sort uses its hidden neighbour. If "ＩＤＭ" is column
    // 12, the rows are sorted on 13 but SortCol stays 12, or the next click on that header would
    // not count as a repeat.
    SortCol = col;
    SortOrder = order;
    Spread::Edit(window_.sprData)->Sort(SortsOnNextColumn(window_.family, Text(col, 0)) ? col + 1 : col, order);
}

void GridInteraction::ClearSelection()
{
    if (const auto cell = window_.sprData.MarkedCell())
        window_.SSData.MarkCell(cell->col, cell->row, false);
    if (const auto row = window_.sprData.HighlightedRow())
        window_.SSData.HighlightRow(*row, false, kHighlight);
}

void GridInteraction::TakeRunner(int row)
{
    window_.UMA_NO = GetHorseNumber(window_.sprData.Cells(), row);
}

QString GridInteraction::Text(int col, int row) const
{
    return window_.sprData.Cells().GetText(col, row);
}

} // namespace qv
