#pragma once

#include "grid/ColumnSets.h"
#include "platform/engine/Workspace.h"

#include <optional>

namespace qv {

/// One column set while it is edited. Each edit is written at once, inside a transaction that lasts until Apply and is
/// rolled back with the draft. An edit whose write fails is not made. When a write or the commit fails, the stored set
/// is as it was and the draft keeps its earlier edits, so that Apply can be tried again.
class ColumnSetDraft {
public:
    ColumnSetDraft(const Database& database, const QString& name);

    const std::vector<SetColumn>& Columns() const { return columns_; }
    bool IsPending() const { return flgTrans; }

    /// The columns' numbers as they were stored; none once an edit has renumbered them from 1.
    const QStringList& StoredPlaces() const { return storedPlaces_; }

    /// Takes the column out, or adds it at the end.
    void Toggle(const SetColumn& column);

    /// Places count from 0.
    void Swap(int first, int second);

    void Apply();

private:
    /// Makes them the draft's columns once they are written.
    void Write(const std::vector<SetColumn>& columns);
    void EndTransaction();

    QString name_;
    std::vector<SetColumn> columns_;
    QStringList storedPlaces_;

    bool flgTrans = false; ///< Edits wait for Apply. It outlasts a transaction that has failed.
    Database dbTrans;
    std::optional<Transaction> transaction_;
};

} // namespace qv
