#pragma once

#include "platform/spread/Sheet.h"

#include <QTableView>

#include <optional>

namespace qv {

struct CellPlace {
    int col = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

/// The grid control: shows one Sheet and reports the mouse. The user cannot change a cell in it.
class Spread : public QTableView {
    Q_OBJECT

public:
    /// Write access to the cells. The screen keeps its last picture until the outermost Edit ends, then shows the
    /// result at once.
    class Edit {
    public:
        explicit Edit(Spread& spread);
        ~Edit();
        Q_DISABLE_COPY_MOVE(Edit)

        Sheet& operator*() const;
        Sheet* operator->() const { return &**this; }

    private:
        Spread& spread_;
    };

    explicit Spread(QWidget* parent = nullptr);

    const Sheet& Cells() const;

    /// A new content; the highlight, the mark and the current cell go with the old one.
    void SetSheet(Sheet sheet);

    /// Whether the cells are drawn. Unlike hide(), this moves neither the layout nor the focus.
    void SetCellsVisible(bool visible);
    bool CellsVisible() const;

    /// The first `count` columns, drawn or not, stay put while the others scroll.
    void SetFrozenCols(int count);
    int FrozenCols() const;
    void ScrollHome();

    /// The cell that commands act on; {0, 0} when there is none.
    CellPlace Current() const;
    void SetCurrent(CellPlace place);

    // Overlays: they never change a cell's stored colours.
    void SetHighlight(std::optional<int> row, Colour colour);
    std::optional<int> HighlightedRow() const;
    void SetMark(std::optional<CellPlace> place);
    std::optional<CellPlace> MarkedCell() const;

    /// Where a cell is drawn: in the viewport or, for row 0, in the header's viewport. Empty when it is not drawn.
    QRect CellRect(CellPlace place) const;

Q_SIGNALS:
    // Row 0 is the header. A double-click comes after the click that began it.
    void Click(int col, int row);
    void DblClick(int col, int row);
    void RightClick(int col, int row);
};

} // namespace qv
