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

    /// Saves a changed memo; false after a failure. The user is told once, not at each race of a print-all.
    bool Save();

    /// Saves, then goes over to that race. False when it has to stay.
    bool MoveTo(const RaceKey& key);

    RaceKey RACE_KEY; ///< Changed by MoveTo alone, so that a text never goes to another race.

private:
    void LayOut();
    void Form_Load();
    bool Form_Unload() override;
    void txtMemo_Change();

    void LoadMemo();

    /// False when a change is left unsaved.
    bool SaveMemo();

    QString loaded_; ///< The text on which the user began.
    bool flgChange = false;
    bool told_ = false; ///< The user knows that the text, as it is now, could not be saved.
    QString cause_;     ///< Why the last save failed, for the user.

    QLabel* lblCheck;
    QLabel* lblUser;
    MemoBox* txtMemo;
};

} // namespace qv
