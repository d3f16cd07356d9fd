/*
 * Builds menus and toolbars from tables of entries. MakeMenu and AddEntry call each other, so
 * sub-menus may nest to any depth, and a toolbar button's drop-down goes through the same path.
 */
#include "platform/forms/Menus.h"

#include "platform/forms/Look.h"

#include <QToolButton>

namespace qv {
namespace {

void AddEntry(QMenu& menu, const MenuEntry& entry)
{
    // The order of the tests matters: an entry without a name is a separator whatever else it
    // holds, and one with entries of its own becomes a sub-menu, whose click and shortcut are not
    // used.
    if (entry.name.isEmpty()) {
        menu.addSeparator();
    } else if (!entry.entries.empty()) {
        menu.addMenu(MakeMenu(menu, entry));
    } else {
        QAction* action = menu.addAction(entry.caption);
        action->setObjectName(entry.name);
        action->setShortcut(entry.shortcut);
        if (entry.click)
            QObject::connect(action, &QAction::triggered, action, entry.click);
    }
}

} // namespace

MenuEntry SubMenu(const QString& name, const QString& caption, std::vector<MenuEntry> entries)
{
    return {name, caption, {}, {}, std::move(entries)};
}

void FillMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& menus)
{
    for (const MenuEntry& menu : menus)
        bar.addMenu(MakeMenu(bar, menu));
}

QMenu* MakeMenu(QWidget& owner, const MenuEntry& menu)
{
    auto* made = Make<QMenu>(menu.name, menu.caption, &owner);
    for (const MenuEntry& entry : menu.entries)
        AddEntry(*made, entry);
    return made;
}

QToolBar* MakeToolBar(const QString& name, int iconSize, const std::vector<ToolButton>& buttons,
                      std::function<void(const QString&)> click)
{
    auto* bar = Make<QToolBar>(name);
    bar->setMovable(false);
    bar->setIconSize({iconSize, iconSize});
    for (const ToolButton& entry : buttons) {
        QAction* action = bar->addAction(Icon(entry.icon), entry.caption);
        action->setObjectName(entry.key);
        action->setToolTip(entry.toolTip);
        // The key is copied into the handler, which outlives the table that the caller passed.
        QObject::connect(action, &QAction::triggered, action, [click, key = entry.key] { click(key); });

        auto* button = static_cast<QToolButton*>(bar->widgetForAction(action));
        if (!entry.caption.isEmpty())
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (!entry.dropDown.empty()) {
            // The menu is named after its button: key "Open" gives "OpenMenu".
            button->setMenu(MakeMenu(*bar, SubMenu(entry.key + "Menu", {}, entry.dropDown)));
            // The button itself still triggers its action; only the arrow beside it opens the
            // menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    return bar;
}

} // namespace qv
