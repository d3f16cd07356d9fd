/*
 * Serves a copied sheet to Qt's views, adding 1 to their row and column numbers on the way to the
 * cells. SetCells replaces the copy and tells the views how much to read again; data and
 * headerData answer from it.
 */
#include "platform/spread/SheetModel.h"

#include "platform/forms/Look.h"

namespace qv {
namespace {

Qt::Alignment ToAlignment(HAlign align)
{
    return Qt::AlignVCenter | (align == HAlign::Left    ? Qt::AlignLeft
                               : align == HAlign::Right ? Qt::AlignRight
                                                        : Qt::AlignHCenter);
}

} // namespace

void SheetModel::SetCells(const Sheet& sheet)
{
    // A reset makes views drop their selection and current cell, so it is kept for a change of
    // size. With the same size, change signals are enough.
    if (sheet.MaxCols() != sheet_.MaxCols() || sheet.MaxRows() != sheet_.MaxRows()) {
        beginResetModel();
        sheet_ = sheet;
        endResetModel();
        return;
    }
    sheet_ = sheet;
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (columnCount() > 0 && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    // Sheet::At throws outside the sheet, so a wrong index is answered here with an empty value.
    if (!hasIndex(index.row(), index.column()))
        return {};
    const Cell& cell = sheet_.At(index.column() + 1, index.row() + 1);
    const bool checkBox = cell.type == CellType::CheckBox;
    switch (role) {
    case Qt::DisplayRole:
        return checkBox ? cell.caption : cell.Text();
    case Qt::CheckStateRole:
        // An empty value, unlike Unchecked, tells the view to draw no check box.
        return checkBox ? QVariant(cell.IsTicked() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ForegroundRole:
        return ToQColor(cell.foreColor);
    case Qt::BackgroundRole:
        return ToQColor(cell.backColor);
    case Qt::FontRole:
        return Font(cell.fontName, sheet_.fontSize, cell.bold);
    case Qt::TextAlignmentRole:
        return ToAlignment(cell.align).toInt();
    default:
        return {};
    }
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    // An empty tooltip text means that there is nothing to show.
    if (role == Qt::ToolTipRole && headerToolTipOf_) {
        const QString toolTip = headerToolTipOf_(section + 1);
        return toolTip.isEmpty() ? QVariant() : toolTip;
    }
    return role == Qt::DisplayRole ? sheet_.GetText(section + 1, 0) : QVariant();
}

} // namespace qv
