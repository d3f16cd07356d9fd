/*
 * Drives real windows, message boxes, fonts and icons through Qt and checks what a user would see
 * or what the settings would hold. The form tests send native window events or run an event loop,
 * with timers that close or unload forms while that loop turns. Forms made with new are followed
 * by a QPointer where their end matters, since it turns null once the object is gone. The
 * placement test goes through the settings store in a temporary folder, and the icon tests walk
 * the compiled-in resources, so a new picture is covered without a change here.
 */
#include "platform/forms/Form.h"
#include "platform/forms/Application.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Look.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/os/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"
#include "svg/SvgPicture.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRawFont>
#include <QResource>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace qv::test {

TEST(Form, ADisabledWindowSwallowsInputButKeepsItsFocusAndItsDialogs)
{
    int refreshes = 0;
    auto* form = new Form("frmTest");
    auto* box = new QLineEdit;
    form->setCentralWidget(box);
    FillMenuBar(*form->menuBar(),
                {SubMenu("mnuView", "表示", {{"mnuReplace", "更新", [&] { ++refreshes; }, Qt::Key_F5}})});
    form->Show();
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const auto press = [&] {
        QTest::keyClick(form->windowHandle(), Qt::Key_A);
        QTest::keyClick(form->windowHandle(), Qt::Key_F5);
    };

    {
        // Two of these are alive at once below. The inner one ends first, and the window must stay
        // disabled until the outer one ends as well.
        const Disabled disabled(*form);
        {
            const Disabled nested(*form);
        }
        // The keys go to the native window and not to the box, so they pass through the same
        // dispatch as real input.
        press();
        QCloseEvent closeBox;
        QApplication::sendEvent(form->windowHandle(), &closeBox);
        EXPECT_TRUE(form->IsLoaded());
        EXPECT_TRUE(box->hasFocus());

        Dialog dialog("frmOwned", {}, form);
        QLineEdit owned(&dialog);
        QTest::keyClick(&owned, Qt::Key_B);
        EXPECT_EQ(owned.text(), "b");
    }
    // Looked at before the next press, which shows that the swallowed keys were dropped and not
    // kept for later.
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(refreshes, 0);

    press();
    EXPECT_EQ(box->text(), "a");
    EXPECT_EQ(refreshes, 1);
    delete form;
}

TEST(Form, AHiddenFormKeepsTheProgramAlive)
{
    const QPointer hidden = new Form("frmHidden");
    auto* shown = new Form("frmShown");
    shown->Show();
    // The zero timer fires once the loop runs, so the only visible form closes inside it. A loop
    // that ended there would leave the hidden form loaded 20 ms too early for its Unload, and the
    // check below would find it.
    QTimer::singleShot(0, [&] {
        shown->close();
        QTimer::singleShot(20, hidden, [&] { hidden->Unload(); });
    });
    RunWhileAFormIsLoaded();
    EXPECT_EQ(Loaded(hidden), nullptr);
}

TEST(Form, TheProgramEndsWhenItsLastFormWentBeforeTheMainLoopBegan)
{
    (new Form("frmTest"))->Unload();
    DoEvents();

    // Without this a loop that does not end by itself would hang the run. After 30 seconds it ends
    // with 1, which fails the check.
    QTimer patience;
    patience.callOnTimeout([] { QApplication::exit(1); });
    patience.start(30'000);
    EXPECT_EQ(RunWhileAFormIsLoaded(), 0);
}

TEST(Form, OneClosedWhileItsOwnCommandWaitsOutlivesThatCommand)
{
    // Keeps a second form loaded, so that closing the other is not the end of the last one.
    const Form another("frmAnother");
    const QPointer form = new Form("frmTest");
    bool outlived = false;
    QPushButton* button = MakeButton("cmdWait", {}, [&] {
        // The nested loop handles the close while the button's handler is still on the stack. The
        // further timer lets the loop turn once more, so a deletion put off to the event loop
        // would have struck before the pointer is looked at.
        QEventLoop waiting;
        QTimer::singleShot(0, [&] {
            form->close();
            QTimer::singleShot(1, &waiting, &QEventLoop::quit);
        });
        waiting.exec();
        outlived = !form.isNull();
    });
    form->setCentralWidget(button);
    form->Show();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(outlived);
    // The form must still go once its command has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 30'000));
}

TEST(Placement, AnEdgeOffTheScreenReadsAsZeroAndTheRestIsKept)
{
    const TempFolder folder;
    // Stored values are twips, 15 to a pixel here: 1500 gives top 100 and 12000 gives width 800.
    // Left -2000 becomes 0, and the unreadable height leaves the 7200 / 15 = 480 set by the
    // resize.
    SaveSettings(AppTitle(), "frmTest_Settings",
                 {{"MainLeft", "-2000"}, {"MainTop", "1500"}, {"MainWidth", "12000"}, {"MainHeight", "junk"}});
    Form form("frmTest");
    form.resize(Twips(9600, 7200));
    RestorePlacement(form, Keep::Both);
    EXPECT_EQ(QRect(form.pos(), form.size()), QRect(0, 100, 800, 480));

    form.move(10, 20);
    SavePlacement(form, Keep::Both);
    form.move(30, 40);
    // Saving while minimised must not replace the stored left edge: 10 * 15 = 150 stays, where the
    // later move would have given 450.
    form.showMinimized();
    SavePlacement(form, Keep::Both);
    EXPECT_EQ(GetSetting(AppTitle(), "frmTest_Settings", "MainLeft"), "150");
    EXPECT_EQ(GetSetting(AppTitle(), "frmTest_Settings", "MainHeight"), "7200");
}

TEST(MsgBox, AsksInJapanesePlainTextAndDefaultsToNo)
{
    // Starts as true, so only the box's answer can make it false.
    bool answer = true;
    WithModal(
        "MsgBox", [&] { answer = AskYesNo("<b>削除</b>しますか"); },
        [](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "はい(&Y)");
            EXPECT_EQ(box.windowTitle(), "QV データビューワ");
            // Return presses the default button, so the answer shows which button that is.
            QTest::keyClick(&box, Qt::Key_Return);
        });
    EXPECT_FALSE(answer);
}

TEST(Fonts, TheStandInCountsAsALatinFontAndStaysItself)
{
    // Otherwise Qt loads it anew for each script that a Japanese text mixes.
    EXPECT_TRUE(QFontDatabase::writingSystems(kProportionalStandIn).contains(QFontDatabase::Latin));
    const QFont font = Font(kProportionalFont, 9);
    EXPECT_EQ(QFontInfo(font).family(), kProportionalStandIn);
    EXPECT_EQ(QRawFont::fromFont(font, QFontDatabase::Latin).familyName(), kProportionalStandIn);
    EXPECT_EQ(QRawFont::fromFont(font, QFontDatabase::Japanese).familyName(), kProportionalStandIn);
}

TEST(Fonts, TheShaperIsLeftOutOnlyWhereItCouldChangeNothing)
{
    const QFont proportional = Font(kProportionalFont, 9);
    // The first two rows may skip the shaper. Each later row holds one thing that rules this out,
    // so losing a single check fails its own row.
    const struct {
        QString text;
        QFont font;
        bool shaped;
    } cases[] = {
        {"ＩＤＭ 52.3 ◎ 鹿毛　(坂路)", proportional, false},
        {"1:23.4", Font(kProportionalFont, 12, true), false},
        {"か\u3099ら", proportional, true},   // a mark to compose
        {"騎手\u200d名", proportional, true}, // a character that does not show
        {"A\u00a0B", proportional, true},
        {"段\u2028落", proportional, true},    // a space that the font lacks
        {"ÝÀ", proportional, true},            // from another font
        {"出走馬", Font(kFixedFont, 9), true}, // a font with rules of its own
    };
    for (const auto& [text, font, shaped] : cases)
        EXPECT_EQ(NeedsShaper(text, QRawFont::fromFont(font)), shaped) << text;
}

TEST(Icons, NoneIsBlank)
{
    const QFileInfoList pictures = QDir(":/icons").entryInfoList();
    // With an empty list the loop below would pass without checking a picture.
    ASSERT_FALSE(pictures.isEmpty());
    QImage blank(32, 32, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    for (const QFileInfo& picture : pictures) {
        // Images of different format or size never compare equal, so without the conversion and
        // the size check a blank icon would pass as drawn.
        const QImage drawn = Icon(picture.baseName()).pixmap(32).toImage().convertToFormat(blank.format());
        EXPECT_EQ(drawn.size(), blank.size());
        EXPECT_NE(drawn, blank) << picture.baseName();
    }
}

/// The pictures that the build drew beforehand are those that the program would draw, at every size.
TEST(Icons, DrawnBeforehandAsNow)
{
    for (const QFileInfo& picture : QDir(":/icons").entryInfoList()) {
        // The comparison below cannot tell a stored picture from one drawn on the spot, so the
        // stored one is looked up by itself.
        EXPECT_TRUE(QResource(":/icon-pictures/32/" + picture.baseName() + ".argb").isValid()) << picture.baseName();
        for (const int side : {16, 24, 32, 48, 64, 128}) {
            const QImage now = DrawSvg(picture.filePath(), QSize(side, side));
            EXPECT_EQ(Icon(picture.baseName()).pixmap(side).toImage(), now) << picture.baseName() << " at " << side;
        }
    }
}

} // namespace qv::test
