/*
 * Finds controls by object name and drives them with synthetic input, so a test takes the same
 * event path as a user. Find throws when a name is missing, which ends the test at that point.
 * Modal dialogs block the call that opens them, so WithModal does its work from a timer that fires
 * inside the dialog's own event loop.
 */
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace qv::test {

QString LabelText(const QWidget& window, const QString& name)
{
    return Find<QLabel>(window, name).text();
}

QWidget* ShownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void Click(QWidget& window, const QString& name)
{
    QWidget* button = window.findChild<QAbstractButton*>(name);
    if (!button) {
        // A toolbar button does not carry the name; its action does. The action must have the
        // toolbar as its parent, because the toolbar is asked for the button that shows it.
        auto& action = Find<QAction>(window, name);
        button = qobject_cast<QToolBar*>(action.parent())->widgetForAction(&action);
    }
    // Near the left edge: a check box answers only there, and a drop-down arrow lies at the right.
    QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
}

void Choose(QWidget& window, const QString& name)
{
    auto& entry = Find<QAction>(window, name);
    ASSERT_TRUE(entry.isEnabled()) << name << " is disabled";
    // The menu closes before the entry acts, so a dialog that the entry opens does not come up
    // under a pop-up.
    if (QWidget* popUp = QApplication::activePopupWidget())
        popUp->close();
    entry.trigger();
}

void Type(QWidget& box, const QString& text)
{
    auto* list = qobject_cast<QComboBox*>(&box);
    // A combo box passes its typing to its line edit, so the list has to be editable.
    QWidget* target = list ? list->lineEdit() : &box;
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(target, &commit);
}

void WithModal(const QString& name, const std::function<void()>& open, const std::function<void(QWidget&)>& use)
{
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QPointer<QWidget> window = ShownWindow(name);
        if (!window)
            return;
        // `use` may run an event loop of its own, in which a running timer would call it again.
        poll.stop();
        shown = true;
        try {
            use(*window);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // `use` may have closed or even destroyed the window; the QPointer is null in the second
        // case.
        if (window && window->isVisible())
            window->close();
    });
    poll.start(1);
    open();
    EXPECT_TRUE(shown) << name << " never showed";
}

} // namespace qv::test
