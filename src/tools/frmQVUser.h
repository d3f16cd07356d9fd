#pragma once

#include "tools/NoteDialog.h"

namespace qv {

/// The user's comment and memo on one runner of one race. This memo carries no tags.
class frmQVUser : public NoteDialog {
public:
    /// What the dialog needs of the runner's row.
    static inline const QString kFields = "馬名, ユーザ短評, ユーザメモ";

    frmQVUser(TableFamily family, const RaceKey& key, const QString& horseNumber, const FieldRecord& runner,
              QWidget* owner);

    const TableFamily flgTD;

private:
    NoteRow Row() const override;
    NoteRow::Fields OtherFields() const override;

    QLabel* lblRaceKey;
    QLabel* lblNo;
};

} // namespace qv
