#pragma once

#include "grid/ColumnSetDraft.h"
#include "platform/forms/Form.h"

#include <functional>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace qv {

class FieldList;
class OrderList;

/// The editor of the column sets. gViewOptCancel stays true until the user applies.
class frmQVViewOpt : public Dialog {
    Q_OBJECT

public:
    explicit frmQVViewOpt(QWidget* owner);

    /// Fills both lists for the selected set and table page.
    void ViewKomoku();

Q_SIGNALS:
    // Both are final: a later "キャンセル" undoes neither.
    void SetAdded(const QString& name);
    void SetDeleted(const QString& name);

private:
    void LayOut();
    void Form_Load();
    void Form_Unload() override;

    void cmbViewName_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdOK_Click();

    /// False when it failed: that is logged under `procedure` and told, and the edits stay pending.
    bool Apply(const QString& procedure);

    /// Makes one edit of the draft and shows what is stored. A failure to write it is logged under `procedure` and
    /// told; false then.
    bool Edit(const QString& procedure, const std::function<void()>& edit);
    void ShowDraft();
    void EnableControls();

    std::optional<ColumnSetDraft> draft_; ///< Nothing while no set could be read; both lists are empty then.

    QComboBox* cmbViewName;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QPushButton* cmdApply;
    QTabWidget* SSTab1;
    FieldList* fields_;
    OrderList* order_;
};

} // namespace qv
