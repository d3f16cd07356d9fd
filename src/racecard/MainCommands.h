#pragma once

#include "card/Commands.h"

// The main window's menus and toolbars.
namespace qv {

class frmQVView;

/// The menu bar and the grid's three pop-up menus.
void AddMenus(frmQVView& view);

std::vector<CommandButton> MainButtons();
std::vector<CommandButton> SubButtons();

} // namespace qv
