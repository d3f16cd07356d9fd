#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// Boxes that give a text back exactly as it was stored or typed, which Qt's own do not.
namespace qv {

/// A box of one line that takes no more than `limit` characters, counted as a user counts them.
class LineBox : public QLineEdit {
public:
    explicit LineBox(int limit);

    /// Shows a stored text whole, even one beyond the limit; such a text cannot grow.
    void SetText(const QString& text);

private:
    class Limiter;
    Limiter* limiter_;
};

/// A box of any number of lines.
class MemoBox : public QPlainTextEdit {
public:
    MemoBox();

    void SetText(const QString& text);

    /// What was set, as long as it is not edited; after that, with CR LF for every line break.
    QString Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    /// True while the box shows `text` just as it was set: not edited, the cursor and the view at its start.
    bool Shows(const QString& text) const;

    /// Before the text grows to that length.
    void ChooseWrap(qsizetype length);

    QString given_;
};

/// An editable list that neither completes what is typed nor adds it to its entries.
QComboBox* MakeEditableList(const QString& name, const QStringList& entries, const QString& text);

/// Hands what the input method is still composing to its box. Toolbars, menus and the close box leave the focus where
/// it is, so nothing else would.
void FinishTyping();

} // namespace qv
