#pragma once

#include "platform/forms/Controls.h"
#include "platform/spread/Sheet.h"

#include <QHash>

#include <optional>

namespace qv {

class CardWindow;

inline const QStringList kCommentColumns = {"ユーザ短評（競走馬）", "ユーザメモ（競走馬）", "ユーザメモ"};

using CellHandler = std::function<void(int col, int row)>;

/// What the mouse does on a race card. Columns are known by their header alone, so every tab behaves alike. What both
/// windows do is built in; a window adds its own columns with the On... functions.
class GridInteraction {
public:
    explicit GridInteraction(CardWindow& window);
    Q_DISABLE_COPY_MOVE(GridInteraction)

    /// Runs before the clicked row is highlighted.
    void OnClick(const QStringList& headers, const CellHandler& handler);

    /// Runs with the window at work.
    void OnDblClick(const QStringList& headers, const CellHandler& handler);

    /// A double-click that opens a dialog: runs with the window enabled and the clicked runner in UMA_NO.
    void OnDblClickEdit(const QStringList& headers, const Handler& handler);

    /// The opening order of a new card: by finishing place once there is one.
    void SortByFinish();

    /// Stores the mark of the runner last right-clicked and shows it in the current cell; empty for none. A mark that
    /// cannot be stored is told, and the cell keeps the stored one.
    void SetUserMark(const QString& mark);

private:
    void sprData_Click(int col, int row);
    void sprData_DblClick(int col, int row);
    void sprData_RightClick(int col, int row);

    void SortOnHeader(int col);
    void Sort(int col, qv::SortOrder order);
    void ClearSelection();
    void TakeRunner(int row);
    QString Text(int col, int row) const;

    CardWindow& window_;
    QHash<QString, CellHandler> clicks_;
    QHash<QString, CellHandler> dblClicks_;

    // The last sort.
    int SortCol = 0;
    std::optional<qv::SortOrder> SortOrder;
};

} // namespace qv
