/*
 * Types into the text controls with simulated keys and compares the text they give back. The line
 * box is tested for its length limit, the memo box for keeping stored text exact until it is
 * edited, and the list for leaving typed text alone.
 */
#include "platform/forms/TextBoxes.h"

#include "support/Widgets.h"

#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace qv::test {
namespace {

TEST(LineBox, CountsCharactersAndDropsOnlyWhatWasJustEntered)
{
    // The limit counts characters, not UTF-16 units: each of these takes two units, so four of
    // them are eight units long. The fifth is dropped.
    LineBox box(4);
    Type(box, "𠮷𠮷🐎🐎🐎");
    EXPECT_EQ(box.text(), "𠮷𠮷🐎🐎");
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "𠮷𠮷🐎🐎");

    box.SetText("abc");
    // SetText leaves the cursor at the start, so "x" goes before "abc" and fills the box, and "y"
    // is dropped.
    QTest::keyClicks(&box, "xy");
    EXPECT_EQ(box.text(), "xabc");
}

TEST(LineBox, KeepsALongerStoredTextButDoesNotLetItGrow)
{
    LineBox box(4);
    box.SetText("abcdef");
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "abcdef");
    // Deleting one of six leaves five, still over the limit of four, so the next key is refused
    // too.
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "bcdef");
}

TEST(MemoBox, ChangesNothingButTheLineBreaksOfAnEditedText)
{
    MemoBox box;
    box.SetText("a\u00a0b\u2028c\nd\r\n");
    EXPECT_EQ(box.Text(), "a\u00a0b\u2028c\nd\r\n");

    box.selectAll();
    // Cutting and pasting counts as an edit, after which plain line breaks come back as CR LF,
    // while U+00A0 and U+2028 stay. Return and Shift+Return each add one more CR LF.
    box.cut();
    box.paste();
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "a\u00a0b\u2028c\r\nd\r\n\r\n\r\n");
}

TEST(MemoBox, ShowsTheSameTextAfreshOnceItWasTouched)
{
    const std::pair<const char*, std::function<void(MemoBox&)>> touches[] = {
        {"typed and undone", [](MemoBox& box) { QTest::keyClicks(&box, "x"), box.undo(); }},
        {"cursor moved", [](MemoBox& box) { box.moveCursor(QTextCursor::End); }},
        {"all selected", [](MemoBox& box) { box.selectAll(); }},
    };
    for (const auto& [touch, apply] : touches) {
        MemoBox box;
        box.SetText("ab\ncd");
        apply(box);
        // The text equals what the box already holds, but the cursor, selection and undo history
        // must still be reset.
        box.SetText("ab\ncd");
        EXPECT_EQ(box.textCursor().position(), 0) << touch;
        EXPECT_FALSE(box.textCursor().hasSelection()) << touch;
        EXPECT_FALSE(box.document()->isUndoAvailable() || box.document()->isRedoAvailable()) << touch;
        EXPECT_EQ(box.Text(), "ab\ncd") << touch;
    }
}

TEST(EditableList, NeitherCompletesNorLearns)
{
    const std::unique_ptr<QComboBox> list(MakeEditableList("list", {"ABCD", "AB"}, {}));
    EXPECT_EQ(list->currentText(), "");
    // An ordinary editable combo box would complete "ab" from the entries regardless of case and
    // add it to them on Return.
    QTest::keyClicks(list.get(), "ab");
    QTest::keyClick(list.get(), Qt::Key_Return);
    EXPECT_EQ(list->currentText(), "ab");
    EXPECT_EQ(list->count(), 2);
}

} // namespace
} // namespace qv::test
