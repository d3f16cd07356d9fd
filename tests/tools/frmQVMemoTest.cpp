/*
 * Drives the memo window of a race and compares the stored column, which holds a header of colour
 * and date tags followed by the text. Closing the window saves a changed memo. If the row has
 * changed since it was loaded, the save merges both texts, and if it fails, the window stays open
 * with the input until the user agrees to discard it.
 */
#include "tools/frmQVMemo.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "platform/forms/Look.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"
#include "tools/Notes.h"

#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

const QString kRace = "06195401";
// The header that a memo without earlier tags gets on the test's day.
const QString kToday = "%AD{20191208}%ED{20191208}";

class MemoWindow : public testing::Test {
protected:
    MemoWindow() { folder.Insert("T番組データ", {{"レースキー", kRace}}); }

    void Open()
    {
        memo = new frmQVMemo(kRace);
        memo->Show();
    }
    MemoBox& Box() const { return static_cast<MemoBox&>(Find(*memo, "txtMemo")); }
    // The text is passed as a parameter, so quotes in it reach the column unchanged.
    void Store(const QString& text) const { folder.Execute({"UPDATE T番組データ SET ユーザメモ = ?", {text}}); }
    QString Stored() const { return folder.Rows("SELECT ユーザメモ FROM T番組データ").value(0); }

    ProgramFolder folder;
    // Only watches the window and doesn't own it; it turns null once the window is destroyed.
    QPointer<frmQVMemo> memo;
};

TEST_F(MemoWindow, ShowsTheLabelAndWritesOnlyAfterAChange)
{
    folder.Execute("UPDATE T番組データ SET チェック = '勝負', ユーザ短評 = '<b>堅い'");
    Store("%FC{0}%BC{65535}%AD{20190101}%ED{20190102}前");
    Open();
    EXPECT_EQ(memo->windowTitle(), "中山 01R - QVMEMO");
    EXPECT_EQ(LabelText(*memo, "lblUser"), "<b>堅い");
    // 65535 is 255 + 255 * 256, full red and green, hence yellow.
    EXPECT_EQ(ToColour(Find(*memo, "lblCheck").palette().color(QPalette::Window)), Rgb(255, 255, 0));
    EXPECT_EQ(Box().Text(), "前");
    Choose(*memo, "mnuQuit");
    EXPECT_EQ(Stored(), "%FC{0}%BC{65535}%AD{20190101}%ED{20190102}前");

    Open();
    // Replaces "前" by a lone space, which is stored as an empty text. The header stays and only
    // its %ED date moves.
    Type(Box(), " ");
    memo->close();
    EXPECT_FALSE(Loaded(memo));
    EXPECT_EQ(Stored(), "%FC{0}%BC{65535}%AD{20190101}%ED{20191208}");
}

TEST_F(MemoWindow, AMegabyteComesBackAsItWentIn)
{
    // The %ED{1} in the text must not be taken for the header. The no-break space and U+2028 are
    // characters that Qt's toPlainText replaces, so they show whether the text survives the
    // editor.
    const QString text =
        QString("'\"30%{注}%ED{1}&<b>𠮷\u00a0\u2028 と、その続き。\r\n").repeated(10'000) + QString(500'000, u'x');
    Open();
    Type(Box(), text);
    memo->close();
    Open();
    QTest::keyClicks(&Box(), "x");
    memo->close();
    // Compared with == so that a failure doesn't print both huge texts.
    EXPECT_TRUE(Stored() == kToday + 'x' + text);
}

TEST_F(MemoWindow, WhatAnotherProgramIsSavingMeanwhileSurvives)
{
    Open();
    Type(Box(), "こちら");
    OtherProgram other(gQVDB, "BEGIN IMMEDIATE");
    other.Run("UPDATE T番組データ SET ユーザメモ = '%BC{0}%AD{20190101}%ED{20190101}あちら'");
    other.CommitAfter(100ms);
    // Save fails while the other program holds the write lock, so it is repeated until the commit
    // has come through. The other's text, colour and %AD date then survive, with the typed text on
    // a line below.
    ASSERT_TRUE(WaitFor([&] { return memo->Save(); }));
    EXPECT_EQ(Stored(), "%BC{0}%AD{20190101}%ED{20191208}あちら\r\nこちら");
}

TEST(MergeMemo, KeepsEveryTextThatSomebodyWrote)
{
    // An unchanged row takes the typed text, even an empty one, and outer spaces don't count as a
    // change. If only the row changed, it wins. If both changed, the typed text is appended,
    // unless the two are equal or one is blank.
    const struct {
        const char *loaded, *stored, *typed, *merged;
    } cases[] = {
        {"a", "a", "b", "b"}, {"a", "a", "", ""},   {" a", "a", "b", "b"}, {"a", "b", "b", "b"},
        {"a", "b", "a", "b"}, {"a", "b", " ", "b"}, {"a", "", "b", "b"},   {"a", "b", "c", "b\r\nc"},
    };
    for (const auto& [loaded, stored, typed, merged] : cases)
        EXPECT_EQ(MergeMemo(loaded, stored, typed), merged) << loaded << '|' << stored << '|' << typed;
}

TEST_F(MemoWindow, AMemoThatCannotBeSavedStaysUntilTheUserDiscardsIt)
{
    Open();
    Type(Box(), "大事");
    folder.MakeReadOnly("QV.mdb");

    // Moving on fails with a plain message, while closing asks whether to discard; the default
    // answer here keeps the window.
    EXPECT_FALSE(memo->MoveTo("06195402"));
    memo->close();
    ASSERT_EQ(folder.messages.size(), 2u);
    EXPECT_FALSE(folder.messages[0].asks);
    EXPECT_EQ(folder.messages[0].text, "中山 01R のメモを保存できませんでした。\r\nファイルが読み取り専用です。\r\n"
                                       "入力した内容はメモ画面に残っています。");
    EXPECT_TRUE(folder.messages[1].asks);
    EXPECT_EQ(folder.messages[1].text, "中山 01R のメモを保存できませんでした。\r\nファイルが読み取り専用です。\r\n"
                                       "入力した内容を破棄して閉じますか？");
    EXPECT_EQ(folder.Log().filter("SaveMemo").filter("attempt to write a readonly database").size(), 2);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->windowTitle(), "中山 01R - QVMEMO");
    EXPECT_EQ(Box().Text(), "大事");

    folder.answerYes = true;
    memo->close();
    EXPECT_FALSE(Loaded(memo));
}

TEST_F(MemoWindow, ARaceThatIsGoneCountsAsAFailure)
{
    Open();
    Type(Box(), "大事");
    folder.Execute("DELETE FROM T番組データ");
    // Saving to a deleted row changes nothing, which must not pass for success.
    EXPECT_FALSE(memo->Save());
}

TEST_F(MemoWindow, TheOptionIsKeptOnlyByOK)
{
    Open();
    // Cancel comes first, because OK leaves the option switched off for good.
    for (const auto& [button, enabled] : {std::pair("cmdCancel", true), std::pair("cmdOK", false)}) {
        const auto untick = [button = button](QWidget& options) {
            Click(options, "chkMemoEnabled");
            Click(options, button);
        };
        WithModal("frmQVMemoOpt", std::bind_front(Choose, std::ref(*memo), "mnuOption"), untick);
        EXPECT_EQ(gMemoEnabled, enabled);
        // Reads the stored setting back, so that the saved value is checked as well as the
        // variable.
        ReadMemoOption();
        EXPECT_EQ(gMemoEnabled, enabled);
    }
}

} // namespace
} // namespace qv::test
