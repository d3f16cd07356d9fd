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
    if (const auto found = std::ranges::find(columns_, column); found != columns_.end())
        columns_.erase(found);
    else
        columns_.push_back(column);
    Write();
}

void ColumnSetDraft::Swap(int first, int second)
{
    std::swap(columns_.at(first), columns_.at(second));
    Write();
}

void ColumnSetDraft::Apply()
{
    if (!flgTrans)
        return;
    if (!transaction_)
        Write();
    const auto end = qScopeGuard([this] { EndTransaction(); });
    transaction_->Commit();
    flgTrans = false;
}

void ColumnSetDraft::Write()
{
    flgTrans = true;
    storedPlaces_.clear();
    auto abandon = qScopeGuard([this] { EndTransaction(); });
    if (!transaction_) {
        dbTrans = DBOpn(gQVDB);
        transaction_.emplace(SharedWorkspace());
    }
    WriteColumnSet(dbTrans, name_, columns_);
    abandon.dismiss();
}

void ColumnSetDraft::EndTransaction()
{
    transaction_.reset();
    dbTrans = {};
}

} // namespace qv
