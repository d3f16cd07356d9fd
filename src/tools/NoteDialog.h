#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBoxes.h"
#include "tools/Notes.h"

class QLabel;

namespace qv {

/// What the comment dialog and the watch-label dialogs have in common: a comment and a memo, saved into one row.
/// A save that changed the row raises gUserDataUpdate; one that failed is logged and leaves the dialog open.
class NoteDialog : public Dialog {
protected:
    NoteDialog(const QString& name, const QString& caption, QWidget* owner);

    /// A hidden label that holds a key of the row.
    QLabel* MakeKeyLabel(const QString& name, const QString& key);

    /// Completes the window. A dialog's own controls go between the help text and the comment.
    void LayOut(QSize size, const QStringList& help, QLayout* controls = nullptr);

    /// A remark in red.
    static QLabel* MakeRemark(const QString& text);

    virtual NoteRow Row() const = 0;

    /// Tells the user what cannot be saved as it is.
    virtual bool Validate() { return true; }

    /// What is saved beside the comment.
    virtual NoteRow::Fields OtherFields() const = 0;

    void keyPressEvent(QKeyEvent* event) override;

    LineBox* txtUser;
    MemoBox* txtUserMemo;

private:
    void tlbMain_ButtonClick(const QString& key);
};

} // namespace qv
