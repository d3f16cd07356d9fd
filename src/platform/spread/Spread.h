#pragma once

#include "platform/spread/Printout.h"
#include "platform/spread/SheetPainter.h"

#include <QTableView>

#include <optional>

namespace qv {

class SheetModel;
namespace test {
struct SpreadState; // what the tests read of a grid's state
} // namespace test

/// The grid control: shows one Sheet and reports the mouse. The user cannot change a cell in it.
class Spread : public QTableView {
    Q_OBJECT

public:
    /// Write access to the cells. The screen keeps its last picture until the outermost Edit ends, then shows the
    /// result at once.
    class Edit {
    public:
        explicit Edit(Spread& spread) : spread_(spread) { ++spread_.openEdits_; }
        ~Edit();
        Q_DISABLE_COPY_MOVE(Edit)

        Sheet& operator*() const { return spread_.sheet_; }
        Sheet* operator->() const { return &**this; }

    private:
        Spread& spread_;
    };

    explicit Spread(QWidget* parent = nullptr);

    PrintOptions printOptions;

    const Sheet& Cells() const { return sheet_; }

    /// A new content; the highlight, the mark and the current cell go with the old one.
    void SetSheet(Sheet sheet);

    /// Whether the cells are drawn. Unlike hide(), this moves neither the layout nor the focus.
    void SetCellsVisible(bool visible);

    /// The first `count` columns, drawn or not, stay put while the others scroll.
    void SetFrozenCols(int count);
    void ScrollHome();

    /// The cell that commands act on; {0, 0} when there is none.
    CellPlace Current() const { return current_; }
    void SetCurrent(CellPlace place) { current_ = place; }

    // Overlays: they never change a cell's stored colours.
    void SetHighlight(std::optional<int> row, Colour colour);
    std::optional<int> HighlightedRow() const { return overlays_.highlightedRow; }
    void SetMark(std::optional<CellPlace> place);
    std::optional<CellPlace> MarkedCell() const { return overlays_.mark; }

    /// Where a cell is drawn: in the viewport or, for row 0, in the header's viewport. Empty when it is not drawn.
    QRect CellRect(CellPlace place) const;

    /// A cell's or a header's text as it is drawn.
    const FittedText& Fitted(CellPlace place) { return painter_.Fitted(place); }

    // Qt's view of the same geometry, frozen columns included.
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    // Row 0 is the header. A double-click comes after the click that began it. Clicks are reported when the button
    // is released, so a handler may open a menu.
    void Click(int col, int row);
    void DblClick(int col, int row);
    void RightClick(int col, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    friend struct test::SpreadState;

    enum class Pane { Body, Header };

    /// Part of a pane: the columns that scroll, or those that stay put.
    struct Strip {
        QRect clip;    ///< In the pane.
        QPoint offset; ///< Of the pane in the sheet.
        Block block;
    };

    void Publish();
    void Repaint();

    /// The frozen columns in effect: none while they would leave the others no room.
    int PinnedCols() const;
    int PinnedWidth() const { return painter_.Left(PinnedCols() + 1); }
    std::optional<CellPlace> PlaceAt(Pane pane, QPoint point) const;

    bool PaneEvent(Pane pane, const QEvent& event);
    QWidget* Surface(Pane pane) const;
    std::vector<Strip> Strips(Pane pane) const;
    void Paint(Pane pane);
    void Mouse(Pane pane, const QMouseEvent& event);
    void ShowToolTip(Pane pane, const QHelpEvent& event);

    Sheet sheet_;
    SheetModel* model_; ///< Holds what the screen shows: the sheet as the last finished Edit left it.
    SheetPainter painter_{Medium::Screen};
    int openEdits_ = 0;

    bool cellsVisible_ = true;
    int frozenCols_ = 0;
    Overlays overlays_;
    CellPlace current_;
    std::optional<CellPlace> pressed_;
};

} // namespace qv
