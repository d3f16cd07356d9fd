#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

/// Events as the window system stamps them, in milliseconds, at a point of the screen.
void SendMouse(QWidget& to, QEvent::Type type, quint64 at, QPointF onScreen)
{
    const bool down = type != QEvent::MouseButtonRelease;
    const QPointF inside = to.rect().center();
    QMouseEvent event(type, inside, onScreen, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
    event.setTimestamp(at);
    QCoreApplication::sendEvent(&to, &event);
}

void SendKey(QWidget& to, QEvent::Type type, quint64 at, bool flaggedAsRepeat = false)
{
    QKeyEvent event(type, Qt::Key_Return, {}, {}, flaggedAsRepeat);
    event.setTimestamp(at);
    QCoreApplication::sendEvent(&to, &event);
}

/// A form beneath the dialogs, with a button and a text box that count what they get. The dialogs' OK buttons lie
/// over its button.
class Beneath : public testing::Test {
protected:
    Beneath()
    {
        auto* central = new QWidget;
        auto* lines = new QVBoxLayout(central);
        lines->addWidget(button);
        lines->addWidget(box);
        QObject::connect(box, &QLineEdit::returnPressed, [this] { ++entered; });
        form->setCentralWidget(central);
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }

    ~Beneath() override { delete form; }

    /// A dialog whose OK closes it, clicked with the press at `at`, or answered with Return then.
    void Answer(quint64 at, bool withReturn = false) const
    {
        Dialog dialog("frmDialog", {}, form);
        QPushButton* ok = MakeButton("cmdOK", "OK", [&] { dialog.accept(); });
        (new QVBoxLayout(&dialog))->addWidget(ok);
        ok->setDefault(true);
        dialog.show();
        if (withReturn) {
            SendKey(*ok, QEvent::KeyPress, at);
        } else {
            SendMouse(*ok, QEvent::MouseButtonPress, at, Over());
            SendMouse(*ok, QEvent::MouseButtonRelease, at + 80, Over());
        }
        EXPECT_FALSE(dialog.isVisible());
    }

    /// A click on the button beneath, or a double-click when the second click of one, `moved` from the OK button.
    void ClickBeneath(quint64 at, bool second = false, QPointF moved = {}) const
    {
        SendMouse(*button, QEvent::MouseButtonPress, at, Over() + moved);
        if (second)
            SendMouse(*button, QEvent::MouseButtonDblClick, at, Over() + moved);
        SendMouse(*button, QEvent::MouseButtonRelease, at + 80, Over() + moved);
    }

    QPointF Over() const { return button->mapToGlobal(button->rect().center()); }

    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    Form* form = new Form("frmBeneath");
    int clicks = 0;
    QPushButton* button = MakeButton("cmdBeneath", "下", [this] { ++clicks; });
    QLineEdit* box = new QLineEdit;
    int entered = 0;
};

TEST_F(Beneath, TheRestOfADoubleClickOnADialogsButtonGoesNowhere)
{
    Answer(1000);
    ClickBeneath(1000 + 80 + 100, true);
    EXPECT_EQ(clicks, 0);

    // The press on OK alone began it: a click that follows is one of its own, however soon.
    ClickBeneath(1000 + 80 + 100 + 80 + 20);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Beneath, AClickOfItsOwnAfterADialogCounts)
{
    // Timed from the press on OK, as Qt times a double-click: a slow hand makes two clicks.
    Answer(1000);
    ClickBeneath(1000 + interval);
    EXPECT_EQ(clicks, 1);

    // Soon, but farther from OK than a double-click may stray.
    Answer(5000);
    ClickBeneath(5000 + 80 + 50, false, {0, distance + 1.0});
    EXPECT_EQ(clicks, 2);

    // Ten clicks in a row after the rest of a double-click, each as soon after the last as a double-click.
    Answer(9000);
    ClickBeneath(9000 + 80 + 100, true);
    for (quint64 click = 1; click <= 10; ++click)
        ClickBeneath(9000 + 80 + 100 + click * (interval * 9 / 10));
    EXPECT_EQ(clicks, 2 + 10);

    // A key in between ends what the dialog began.
    Answer(20000);
    SendKey(*box, QEvent::KeyPress, 20000 + 80 + 50);
    SendKey(*box, QEvent::KeyRelease, 20000 + 80 + 60);
    ClickBeneath(20000 + 80 + 100);
    EXPECT_EQ(clicks, 2 + 10 + 1);
    EXPECT_EQ(entered, 1);
}

TEST_F(Beneath, AReturnHeldDownOnADialogEntersNothingBeneath)
{
    Answer(1000, true);
    SendKey(*box, QEvent::KeyPress, 1500, true);
    // Under X11 a repeat may also come as a release and a press of the same moment.
    SendKey(*box, QEvent::KeyRelease, 1530);
    SendKey(*box, QEvent::KeyPress, 1530);
    EXPECT_EQ(entered, 0);

    SendKey(*box, QEvent::KeyRelease, 1560);
    SendKey(*box, QEvent::KeyPress, 2000);
    EXPECT_EQ(entered, 1);
}

TEST_F(Beneath, AReturnTypedAgainAnswersADialogUnlessItRepeats)
{
    quint64 at = 1000;
    for (const bool repeats : {false, true}) {
        SendKey(*box, QEvent::KeyPress, at);
        SendKey(*box, QEvent::KeyRelease, at + 60);
        Dialog dialog("frmDialog", {}, form);
        QPushButton* ok = MakeButton("cmdOK", "OK", [&] { dialog.accept(); });
        (new QVBoxLayout(&dialog))->addWidget(ok);
        ok->setDefault(true);
        dialog.show();
        SendKey(*ok, QEvent::KeyPress, at + 61, repeats);
        EXPECT_EQ(dialog.isVisible(), repeats) << (repeats ? "held down" : "typed again");
        at += 1000;
    }
}

} // namespace
} // namespace qv::test
