/*
 * Turns tables of buttons into toolbars and holds the short commands that work on a card window. A
 * button does no work itself: it triggers the menu action it stands for, so both take the same
 * path through the window's handlers. The mark menu passes its choice on to the window's
 * GridInteraction.
 */
#include "card/Commands.h"

#include "app/mdlQVCommon.h"
#include "grid/mdlQVExcel.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "tools/frmQVHarai.h"

namespace qv {
namespace {

/// Each begins with the mark that it stores.
const QStringList kMarkCaptions = {"◎", "○", "▲", "注", "△", "▽", "☆", "×（消し）"};

void mnuUserMark_Click(CardWindow& window, int index)
{
    // The index counts from 1 and only the first character is stored: index 8 picks "×（消し）" and
    // stores "×".
    window.interaction.SetUserMark(kMarkCaptions[index - 1].left(1));
}

void mnuUserNoMark_Click(CardWindow& window)
{
    window.interaction.SetUserMark({});
}

QToolBar* MakeCommandBar(CardWindow& window, const QString& name, int iconSize,
                         const std::vector<CommandButton>& buttons)
{
    std::vector<ToolButton> tools;
    QHash<QString, QAction*> commands;
    for (const CommandButton& button : buttons) {
        // Command raises an error for a name without an action, so a wrong table entry shows as
        // soon as the bar is made.
        commands[button.key] = &window.Command(button.command);
        tools.push_back({button.key, button.icon, button.toolTip, button.caption});
        for (const DropDownItem& item : button.dropDown) {
            QAction* command = &window.Command(item.command);
            const auto click = Guarded(name + "_ButtonMenuClick", [command] { command->trigger(); });
            tools.back().dropDown.push_back({item.key, item.caption, click});
        }
    }

    QToolBar* bar = MakeToolBar(name, iconSize, tools, [name, commands](const QString& key) {
        Guard(name + "_ButtonClick", [&] { commands[key]->trigger(); });
    });
    // Relies on the object name of each tool being its button key, as that is how its menu action
    // is found.
    for (QAction* tool : bar->actions())
        QObject::connect(commands[tool->objectName()], &QAction::enabledChanged, tool, &QAction::setEnabled);
    return bar;
}

} // namespace

QToolBar* MakeMainToolBar(CardWindow& window, const std::vector<CommandButton>& buttons)
{
    return MakeCommandBar(window, "tlbMain", 32, buttons);
}

QToolBar* MakeSubToolBar(CardWindow& window, const std::vector<CommandButton>& buttons)
{
    return MakeCommandBar(window, "tlbSub", 16, buttons);
}

MenuEntry UserMarkMenu(CardWindow& window)
{
    const MenuItems<CardWindow> item{window};
    std::vector<MenuEntry> entries;
    for (int index = 1; index <= kMarkCaptions.size(); ++index) {
        // The index is captured by value, because the loop variable is gone by the time of the
        // click.
        entries.push_back(item(ArrayName("mnuUserMark", index), kMarkCaptions[index - 1],
                               [index](CardWindow& card) { mnuUserMark_Click(card, index); }));
    }
    entries.push_back(item("mnuUserNoMark", "(なし)", mnuUserNoMark_Click));
    return SubMenu("mnuユーザ印", "ユーザ印", entries);
}

void mnuQuit_Click(CardWindow& window)
{
    window.Unload();
}

void mnuDefault_Click(CardWindow& window)
{
    // First out of the maximized or minimized state, so that the move and the new size apply to
    // the normal window.
    window.showNormal();
    window.move(0, 0);
    window.resize(window.minimumSize());
}

void mnuHarai_Click(CardWindow& window)
{
    // The title is put together from the selection, while the payouts are looked up by RACE_KEY.
    const RaceName name = window.Selection();
    frmQVHarai::Open(window.family, window.RACE_KEY, name.date + ' ' + name.venue + name.race + 'R');
}

void mnuExcel_Click(CardWindow& window)
{
    const RaceName name = window.Selection();
    // The pattern pads the race number to two digits, so race 3 becomes 03 and race 12 stays 12.
    ExportSpreadToExcel(gAppDir + DateKey(ToDate(name.date)) + ".xls",
                        name.venue + FormatNumber(name.race, u"00") + 'R', window.sprData.Cells());
}

} // namespace qv
