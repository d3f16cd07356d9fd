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

/// Events as the window system stamps them, in milliseconds.
void SendMouse(QWidget& to, QEvent::Type type, quint64 at)
{
    const QPointF point(5, 5);
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, point, to.mapToGlobal(point), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
    event.setTimestamp(at);
    QCoreApplication::sendEvent(&to, &event);
}

void SendKey(QWidget& to, QEvent::Type type, quint64 at, bool flaggedAsRepeat = false)
{
    QKeyEvent event(type, Qt::Key_Return, {}, {}, flaggedAsRepeat);
    event.setTimestamp(at);
    QCoreApplication::sendEvent(&to, &event);
}

/// A form beneath the dialogs, with a button and a text box that count what they get.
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
            SendMouse(*ok, QEvent::MouseButtonPress, at);
            SendMouse(*ok, QEvent::MouseButtonRelease, at + 80);
        }
        EXPECT_FALSE(dialog.isVisible());
    }

    /// A click on the button, or a double-click when the second click of one.
    void ClickBeneath(quint64 at, bool second = false) const
    {
        SendMouse(*button, QEvent::MouseButtonPress, at);
        if (second)
            SendMouse(*button, QEvent::MouseButtonDblClick, at);
        SendMouse(*button, QEvent::MouseButtonRelease, at + 80);
    }

    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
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

    // A slow hand: to Qt a click of its own, from press to press.
    Answer(5000);
    ClickBeneath(5000 + interval + 10);
    EXPECT_EQ(clicks, 0);

    // Clicks in a row are one, however long the row.
    Answer(9000);
    ClickBeneath(9000 + 80 + 100, true);
    ClickBeneath(9000 + 80 + 100 + 80 + 300, true);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Beneath, AClickOfItsOwnAfterADialogCounts)
{
    Answer(1000);
    ClickBeneath(1000 + 80 + interval);
    EXPECT_EQ(clicks, 1);

    // A key in between ends what the dialog began.
    Answer(5000);
    SendKey(*box, QEvent::KeyPress, 5000 + 80 + 50);
    SendKey(*box, QEvent::KeyRelease, 5000 + 80 + 60);
    ClickBeneath(5000 + 80 + 100);
    EXPECT_EQ(clicks, 2);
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

} // namespace
} // namespace qv::test
