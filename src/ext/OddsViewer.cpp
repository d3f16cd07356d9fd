/*
 * Opens and tracks one window for each page of odds. The page constants are both description and
 * identity: windows_ is keyed by their addresses, so a Show function finds its own window again.
 * Show creates or reuses a window, BetChanged refreshes the loaded ones and CloseAll unloads them.
 */
#include "ext/OddsViewer.h"

#include "ext/odds/OddsWindow.h"

namespace qv {
namespace {

const OddsPage kWin{"frmOddsWin", "単複枠オッズ", {Pool::Win, Pool::Place, Pool::Bracket}};
const OddsPage kUma{"frmOddsUma", "馬連オッズ", {Pool::Quinella}};
const OddsPage kWide{"frmOddsWide", "ワイドオッズ", {Pool::Wide}};
const OddsPage kSet{"frmOddsSet", "セットオッズ", {Pool::Quinella, Pool::Wide}};
const OddsPage kUmatan{"frmOddsUmatan", "馬単オッズ", {Pool::Exacta}, "縦：１着　横：２着"};
const OddsPage kTrio{"frmOddsTrio", "３連複オッズ", {Pool::Trio}, {}, "軸馬(&A)"};
const OddsPage kTrifecta{"frmOddsTrifecta", "３連単オッズ", {Pool::Trifecta}, "縦：２着　横：３着", "１着(&A)"};

} // namespace

// clang-format off
void OddsViewer::ShowOddsWin()      { Show(kWin); }
void OddsViewer::ShowOddsUma()      { Show(kUma); }
void OddsViewer::ShowOddsWide()     { Show(kWide); }
void OddsViewer::ShowOddsSet()      { Show(kSet); }
void OddsViewer::ShowOddsUmatan()   { Show(kUmatan); }
void OddsViewer::ShowOddsTrio()     { Show(kTrio); }
void OddsViewer::ShowOddsTrifecta() { Show(kTrifecta); }
// clang-format on

void OddsViewer::Show(const OddsPage& page)
{
    // Read first: a window made for odds that cannot be read would stay loaded, unseen.
    OddsBook book = ReadOddsBook(AppDir, RaceKey, page.pools);

    // For a page not shown before, the lookup inserts a null pointer; the reference lets the
    // assignment below store the new window in the map.
    QPointer<OddsWindow>& window = windows_[&page];
    if (!Loaded(window))
        window = new OddsWindow(page, report_);
    window->Open(std::move(book));
}

void OddsViewer::BetChanged()
{
    for (const auto& [page, window] : windows_) {
        if (Loaded(window))
            window->Refill();
    }
}

void OddsViewer::CloseAll()
{
    // The map is emptied before the first Unload, so the loop walks a list of its own that nothing
    // run by an unloading window can change.
    for (const auto& [page, window] : std::exchange(windows_, {})) {
        if (window)
            window->Unload();
    }
}

} // namespace qv
