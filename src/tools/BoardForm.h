#pragma once

#include "platform/forms/Form.h"

namespace qv {

/// A window that is only read: a toolbar whose one button closes it, room for a board, and an empty status bar. It
/// can be neither minimised nor maximised.
class BoardForm : public Form {
protected:
    BoardForm(const QString& name, Qt::WindowType type);

    /// What the two bars take of the window's height.
    int BarsHeight() const;

private:
    void tlbMain_ButtonClick(const QString& key);

    QToolBar* tlbMain;
};

} // namespace qv
