#pragma once

#include "app/Guard.h"
#include "card/CardWindow.h"
#include "platform/forms/Menus.h"

// What the command tables of the two race-card windows are made of, and the short commands that both have.
namespace qv {

/// Makes the rows of one window's menus. A command is any function of the window; it runs with that window as gCurForm,
/// and its failure is logged under the entry's name, less an array index, followed by "_Click".
template <typename Window>
struct MenuItems {
    Window& window;

    MenuEntry operator()(const QString& name, const QString& caption, std::function<void(Window&)> command = {},
                         const QKeySequence& shortcut = {}) const
    {
        if (!command)
            return {name, caption, {}, shortcut};
        const auto click = [&window = window, command] {
            window.MakeCurrent();
            command(window);
        };
        return {name, caption, Guarded(name.section(u'_', 0, 0) + "_Click", click), shortcut};
    }
};

struct DropDownItem {
    QString key;
    QString caption;
    QString command;
};

/// A toolbar button, like each entry of its drop-down, stands for the menu entry that `command` names.
struct CommandButton {
    QString key;
    QString command;
    QString icon;
    QString toolTip;
    QString caption;
    std::vector<DropDownItem> dropDown;
};

inline const CommandButton kQuitButton = {"tlbQuit", "mnuQuit", "quit"};
inline const CommandButton kPayoutButton = {"tlbHarai", "mnuHarai", "payout", {}, "払戻情報 "};

// The window's menus must be there before its toolbars.
QToolBar* MakeMainToolBar(CardWindow& window, const std::vector<CommandButton>& buttons);
QToolBar* MakeSubToolBar(CardWindow& window, const std::vector<CommandButton>& buttons);

/// The pop-up menu of the mark columns.
MenuEntry UserMarkMenu(CardWindow& window);

void mnuQuit_Click(CardWindow& window);

/// The default size, which is the smallest, in the top left corner of the screen.
void mnuDefault_Click(CardWindow& window);

/// Shows the payouts of the window's race.
void mnuHarai_Click(CardWindow& window);

/// Exports the card to the race's sheet, such as 中山03R, in the program folder's workbook of the race's date.
void mnuExcel_Click(CardWindow& window);

} // namespace qv
