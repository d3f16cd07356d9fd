#pragma once

#include "platform/forms/Controls.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <vector>

// Menus and toolbars from tables. Each entry becomes a QAction with the entry's name as object name.
namespace qv {

struct MenuEntry {
    QString name; ///< Empty for a separator.
    QString caption;
    Handler click;
    QKeySequence shortcut;
    std::vector<MenuEntry> entries; ///< Makes it a sub-menu.
};

inline const MenuEntry kSeparator;

MenuEntry SubMenu(const QString& name, const QString& caption, std::vector<MenuEntry> entries);

void FillMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& menus);

/// A pop-up menu, or the drop-down of a button.
QMenu* MakeMenu(QWidget& owner, const MenuEntry& menu);

struct ToolButton {
    QString key;
    QString icon;
    QString toolTip;
    QString caption; ///< Beside the picture; empty for the picture alone.
    std::vector<MenuEntry> dropDown;
};

/// `click` is given the key of the button.
QToolBar* MakeToolBar(const QString& name, int iconSize, const std::vector<ToolButton>& buttons,
                      std::function<void(const QString&)> click);

} // namespace qv
