#pragma once

#include "db/Racing.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBoxes.h"

class QLabel;

namespace qv {

/// The user's notes on one race of this week. They are saved when the window closes or leaves the race; as long as
/// that fails, it stays on its race with the text.
class frmQVMemo : public Form {
public:
    explicit frmQVMemo(const RaceKey& key);

    /// Saves a changed memo. After a failure, of which the user is told, the result is false.
    bool Save();

    /// Saves, then goes over to that race. False when it has to stay.
    bool MoveTo(const RaceKey& key);

private:
    void LoadMemo(const RaceKey& key);

    /// What went wrong, in words for the user; empty when nothing is left unsaved.
    QString SaveMemo();

    bool Form_Unload() override;

    RaceKey RACE_KEY;
    QString loaded_; ///< The text on which the user began.
    bool flgChange = false;

    QLabel* lblCheck;
    QLabel* lblUser;
    MemoBox* txtMemo;
};

} // namespace qv
