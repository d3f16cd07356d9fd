#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBoxes.h"
#include "tools/Notes.h"

class QBoxLayout;

namespace qv {

/// What the comment dialog and the watch-label dialogs have in common: a comment and a memo, saved into one row.
/// A save that changed the row raises gUserDataUpdate; one that failed is logged and leaves the dialog open.
class NoteDialog : public Dialog {
protected:
    NoteDialog(const QString& name, const QString& caption, NoteRow row, QWidget* owner);

    /// Completes the window. A dialog's own controls go between the help text and the comment.
    void LayOut(QSize size, const QStringList& help, QLayout* controls = nullptr);

    /// A heading, with a remark in red beside it.
    static QBoxLayout* Heading(const QString& title, const QString& remark);

    /// Tells the user what cannot be saved as it is.
    virtual bool Validate() { return true; }

    /// What is saved beside the comment.
    virtual NoteRow::Fields OtherFields() const = 0;

    void keyPressEvent(QKeyEvent* event) override;

    LineBox* txtUser;
    MemoBox* txtUserMemo;

private:
    void tlbMain_ButtonClick(const QString& key);

    NoteRow row_;
};

} // namespace qv
