#pragma once

#include "platform/spread/Sheet.h"

#include <QAbstractTableModel>

#include <functional>

namespace qv {

/// A copy of a sheet in Qt's terms: rows and columns count from 0, and row 0 of the sheet is the horizontal header.
class SheetModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const Sheet& Cells() const { return sheet_; }
    void SetCells(const Sheet& sheet);

    /// What a header shows as its tooltip, by the sheet's column number: the caption that it cannot show whole.
    void SetHeaderToolTips(std::function<QString(int col)> toolTipOf) { headerToolTipOf_ = std::move(toolTipOf); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : sheet_.MaxRows(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : sheet_.MaxCols(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Sheet sheet_;
    std::function<QString(int col)> headerToolTipOf_;
};

} // namespace qv
