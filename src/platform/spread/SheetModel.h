#pragma once

#include "platform/spread/Sheet.h"

#include <QAbstractTableModel>

namespace qv {

/// A copy of a sheet in Qt's terms: rows and columns count from 0, and row 0 of the sheet is the horizontal header.
class SheetModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const Sheet& Cells() const { return sheet_; }
    void SetCells(const Sheet& sheet);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Sheet sheet_;
};

} // namespace qv
