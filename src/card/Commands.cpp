#include "card/Commands.h"

#include "tools/frmQVHarai.h"

namespace qv {
namespace {

QToolBar* MakeCommandBar(CardWindow& window, const QString& name, int iconSize,
                         const std::vector<CommandButton>& buttons)
{
    std::vector<ToolButton> tools;
    QHash<QString, QAction*> commands;
    for (const CommandButton& button : buttons) {
        commands[button.key] = &window.Command(button.command);
        tools.push_back({button.key, button.icon, button.toolTip, button.caption});
        for (const DropDownItem& item : button.dropDown) {
            QAction* command = &window.Command(item.command);
            tools.back().dropDown.push_back({item.key, item.caption, [command] { command->trigger(); }});
        }
    }

    QToolBar* bar = MakeToolBar(name, iconSize, tools, [commands](const QString& key) { commands[key]->trigger(); });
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
    const auto set = [](const QString& mark) {
        return [mark](CardWindow& card) { card.interaction.SetUserMark(mark); };
    };

    std::vector<MenuEntry> entries;
    for (const QString caption : {"◎", "○", "▲", "注", "△", "▽", "☆", "×（消し）"})
        entries.push_back(item(ArrayName("mnuUserMark", int(entries.size()) + 1), caption, set(caption.left(1))));
    entries.push_back(item("mnuUserNoMark", "(なし)", set({})));
    return SubMenu("mnuユーザ印", "ユーザ印", entries);
}

void mnuHarai_Click(CardWindow& window)
{
    const RaceName name = window.Selection();
    frmQVHarai::Open(window.family, window.RACE_KEY, name.date + ' ' + name.venue + name.race + 'R');
}

} // namespace qv
