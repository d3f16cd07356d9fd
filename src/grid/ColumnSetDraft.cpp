/*
 * Keeps the edited columns in memory in step with the rows written inside an open transaction.
 * Toggle and Swap change a copy and pass it to Write, which opens the transaction if there is none
 * and adopts the copy only after the rows are written. Apply commits.
 */
#include "grid/ColumnSetDraft.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"

#include <QScopeGuard>

#include <algorithm>

namespace qv {

ColumnSetDraft::ColumnSetDraft(const Database& database, const QString& name)
    : name_(name), columns_(ColumnSetRows(database, name)), storedPlaces_(ColumnSetPlaces(database, name))
{
}

void ColumnSetDraft::Toggle(const SetColumn& column)
{
    std::vector<SetColumn> columns = columns_;
    if (const auto found = std::ranges::find(columns, column); found != columns.end())
        columns.erase(found);
    else
        columns.push_back(column);
    Write(columns);
}

void ColumnSetDraft::Swap(int first, int second)
{
    // `at` throws for a place outside the set, before anything is written.
    std::vector<SetColumn> columns = columns_;
    std::swap(columns.at(first), columns.at(second));
    Write(columns);
}

void ColumnSetDraft::Apply()
{
    if (!flgTrans)
        return;
    // After a failure the rolled-back edits live on only in columns_, so they are written again
    // before the commit.
    if (!transaction_)
        Write(columns_);
    const auto end = qScopeGuard([this] { EndTransaction(); });
    transaction_->Commit();
    flgTrans = false;
}

void ColumnSetDraft::Write(const std::vector<SetColumn>& columns)
{
    // If anything below throws, the transaction ends and columns_ stays as it was.
    auto abandon = qScopeGuard([this] { EndTransaction(); });
    if (!transaction_) {
        dbTrans = DBOpn(gQVDB);
        transaction_.emplace(SharedWorkspace());
    }
    WriteColumnSet(dbTrans, name_, columns);
    abandon.dismiss();
    columns_ = columns;
    storedPlaces_.clear();
    flgTrans = true;
}

void ColumnSetDraft::EndTransaction()
{
    // The transaction is rolled back, unless committed, before its database is let go.
    transaction_.reset();
    dbTrans = {};
}

} // namespace qv
