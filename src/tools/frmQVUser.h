#pragma once

#include "tools/NoteDialog.h"

namespace qv {

/// The user's comment and memo on one runner of one race. This memo carries no tags.
class frmQVUser : public NoteDialog {
public:
    /// What the dialog needs of the runner's row.
    static inline const QString kFields = "馬名, ユーザ短評, ユーザメモ";

    frmQVUser(const NoteRow& row, const FieldRecord& runner, QWidget* owner);

private:
    NoteRow::Fields OtherFields() const override;
};

} // namespace qv
