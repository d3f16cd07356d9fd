/*
 * Boxes that give back text as it was stored or typed. The one-line box cuts new input through a
 * validator that counts characters. The multi-line box keeps the given string beside its document
 * and answers from it until an edit marks the document modified. SetText prepares what later edits
 * rely on: the allowance for an over-long text in one, the wrap mode and a clear modified flag in
 * the other.
 */
#include "platform/forms/TextBoxes.h"

#include "platform/forms/Controls.h"
#include "platform/text/Text.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QValidator>

#include <algorithm>

namespace qv {

/// Drops the end of what was just entered, as QLineEdit::maxLength does for UTF-16 units.
class LineBox::Limiter : public QValidator {
public:
    Limiter(LineBox& box, int limit) : QValidator(&box), limit_(limit) {}

    // With a limit of 10 and a stored text of 14, typing is cut back to 14; once the user deletes
    // down to 12, 12 is the most it can hold again.
    void Allow(const QString& text) { held_ = CharacterCount(text); }

    State validate(QString& text, int& cursor) const override
    {
        // What was just entered ends at the cursor, so the cut goes backwards from there and the
        // text behind the cursor stays. With a limit of 5, "XY" typed into "abcde" after "ab"
        // gives "abXYcde", and "XY" goes again.
        int cut = cursor;
        // A surrogate pair goes as a whole, since half of one is no character.
        for (qsizetype excess = CharacterCount(text) - std::max(limit_, held_); excess > 0 && cut > 0; --excess)
            cut -= cut > 1 && text[cut - 1].isLowSurrogate() ? 2 : 1;
        text.remove(cut, cursor - cut);
        cursor = cut;
        return Acceptable;
    }

private:
    qsizetype limit_;
    qsizetype held_ = 0;
};

LineBox::LineBox(int limit) : limiter_(new Limiter(*this, limit))
{
    setValidator(limiter_);
    connect(this, &QLineEdit::textChanged, limiter_, [this](const QString& text) { limiter_->Allow(text); });
}

void LineBox::SetText(const QString& text)
{
    // Must come before setText(), which runs the validator and would otherwise cut a stored text
    // beyond the limit.
    limiter_->Allow(text);
    setText(text);
    setCursorPosition(0);
}

MemoBox::MemoBox()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void MemoBox::SetText(const QString& text)
{
    if (Shows(text))
        return; // laid out and painted anew, it would look the same
    given_ = text;
    // The old text goes first, so that the change of wrap mode need not lay it out again.
    clear();
    // ChooseWrap() only ever switches word wrap off, so a long text before this one may have left
    // it off.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ChooseWrap(text.size());
    setPlainText(text);
    document()->setModified(false);
}

bool MemoBox::Shows(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    // An edit that was undone leaves the text unmodified but can be redone; only setting the text
    // anew drops that history.
    return text == given_ && !document()->isModified() && !document()->isUndoAvailable() &&
           !document()->isRedoAvailable() && cursor.position() == 0 && !cursor.hasSelection() &&
           verticalScrollBar()->value() == 0 && horizontalScrollBar()->value() == 0;
}

QString MemoBox::Text() const
{
    // toPlainText() would turn a no-break space into a space and U+2028 into a line break.
    return document()->isModified() ? document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n") : given_;
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::InsertLineSeparator))
        insertPlainText("\n"); // Shift+Enter is a line break like any other, not U+2028
    else
        QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Chosen before the insertion, which lays the text out. The sum may be too high, as it still
    // counts a selection about to be replaced.
    ChooseWrap(document()->characterCount() + event->commitString().size());
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    ChooseWrap(document()->characterCount() + source->text().size());
    QPlainTextEdit::insertFromMimeData(source);
}

void MemoBox::ChooseWrap(qsizetype length)
{
    // Seeking word ends takes quadratic time in a long text without any.
    constexpr qsizetype kLong = 10'000;
    if (length > kLong)
        setWordWrapMode(QTextOption::WrapAnywhere);
}

QMimeData* MemoBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    return data;
}

QComboBox* MakeEditableList(const QString& name, const QStringList& entries, const QString& text)
{
    auto* list = Make<QComboBox>(name);
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    // A text that is not among the entries gives -1, which selects none. The edit text is set
    // afterwards because a change of index overwrites it.
    list->setCurrentIndex(int(entries.indexOf(text)));
    list->setEditText(text);
    return list;
}

void FinishTyping()
{
    QGuiApplication::inputMethod()->commit();
}

} // namespace qv
