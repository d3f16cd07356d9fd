/*
 * Checks the version texts and drives the about dialog through its widgets: each dialog test
 * starts with its own program folder and a dialog already shown, sends keys, pointer moves or
 * clicks, and reads back labels, messages or the arguments of started programs.
 */
#include "app/frmQVAbout.h"

#include "app/Version.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

class About : public testing::Test {
protected:
    About() { about.show(); }

    // Declared before the dialog, so it is set up first and torn down last.
    ProgramFolder folder{Data::None};
    frmQVAbout about{nullptr};
};

TEST(Version, TheRevisionHasAtLeastFourDigitsInTheLongForm)
{
    EXPECT_EQ(LongVersionText({2, 10, 7}), "Version 2.10 ( build 0007 )");
    EXPECT_EQ(LongVersionText({2, 10, 12345}), "Version 2.10 ( build 12345 )");
    EXPECT_EQ(ShortVersionText({2, 10, 7}), "Version 2.10.7");
}

TEST_F(About, NamesTheProgramAndClosesOnEnterAndEscape)
{
    EXPECT_EQ(about.windowTitle(), "QV データビューワ のバージョン情報");
    EXPECT_EQ(Find<QLabel>(about, "lblVersion").text(), LongVersionText(kVersion));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The key of the previous round has closed the dialog.
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(About, TheAddressLooksLikeALinkUnderThePointer)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const auto& address = Find<QLabel>(about, "Label2");
    const auto isBlue = [&] { return address.palette().color(address.foregroundRole()) == Qt::blue; };

    // The pointer enters at (2, 2), off the label, and returns there later to end the highlight.
    QEnterEvent enter({2, 2}, {2, 2}, about.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(about.windowHandle(), &enter);
    QTest::mouseMove(about.windowHandle(), address.geometry().center());
    EXPECT_TRUE(WaitFor([&] { return address.font().underline() && isBlue(); }));
    QTest::mouseMove(about.windowHandle(), {2, 2});
    EXPECT_TRUE(WaitFor([&] { return !address.font().underline() && !isBlue(); }));
}

TEST_F(About, SystemInformationStartsTheFirstRegisteredTool)
{
    const QByteArray byPath = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=tool.exe\n";
    const QByteArray byFolder = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=info\n";
    const auto clickWith = [&](const QByteArray& registry) {
        folder.Write("home/registry.ini", registry);
        Click(about, "cmdSysInfo");
    };

    // Three failures, one message each: nothing registered, a folder without msinfo32.exe, then a
    // PATH whose tool.exe is missing. In the last, msinfo32.exe already exists, so a registered
    // PATH that fails does not fall back to the folder.
    clickWith("");
    clickWith(byFolder);
    folder.AddProgram("info/msinfo32.exe");
    clickWith(byPath + byFolder);
    ASSERT_EQ(folder.messages.size(), 3);
    EXPECT_EQ(folder.messages[2].text, "現時点ではｼｽﾃﾑ情報を使用できません");

    // Now both starts succeed without arguments: the folder entry alone, then PATH ahead of the
    // folder. The message count stays at 3.
    clickWith(byFolder);
    EXPECT_EQ(folder.ArgumentsOf("info/msinfo32.exe"), QStringList());
    folder.AddProgram("tool.exe");
    clickWith(byPath + byFolder);
    EXPECT_EQ(folder.ArgumentsOf("tool.exe"), QStringList());
    EXPECT_EQ(folder.messages.size(), 3);
}

} // namespace
} // namespace qv::test
