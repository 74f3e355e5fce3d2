// SPDX-License-Identifier: MIT
#pragma once

#include "window/GridModel.h"
#include "window/GridTable.h"

#include <QStringList>
#include <QStyledItemDelegate>

namespace window {

// Draws one cell of a grid: text broken at CR and wrapped at blanks (a word wider than the cell
// is clipped, never broken) down to the last line the row's height shows, which holds the rest
// of its line clipped at the cell's edge; the first line at the same height in every cell, the
// bold and underline tags as formatting (nothing else interpreted), a check box, column 0 drawn
// like the header. The background and the selection are drawn through the view's style, so a
// style set on the grid decides them.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellDelegate(QObject* parent = nullptr);

    // Whether a cell whose text does not fit shows it whole as a tooltip.
    void SetShowHints(bool show) { showHints_ = show; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // True when the text does not fit into a cell of the given size (as drawn) with the given
    // font: text is left below the last line the cell shows, or a line is wider than the cell.
    static bool TextOverflows(const QString& raw, const QFont& font, QSize cell);
    // Height the text takes in a cell of the given width (as drawn), wrapped at blanks without a
    // limit, with the space above and below it that a single line has in a row of the default
    // height.
    static int TextHeight(const QString& raw, const QFont& font, int cellWidth);
    // Width a text needs on one line per CR-separated line (the widest of them), with padding:
    // in a cell of that width (as drawn) each of its lines fits.
    static int TextWidth(const QString& raw, const QFont& font);
    // The lines drawn in a cell of the given size (as drawn), each as the text it holds, the
    // formatting tags and line breaks taken out.
    static QStringList DrawnLines(const QString& raw, const QFont& font, QSize cell);

    static constexpr int Padding = 2;

private:
    QRect CheckRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool showHints_ = false;
};

// One grid of the main window: a table view over a GridModel with the grid look (header row 26
// high in bold Arial 11 px, data rows 20 high, text in Arial 12 px, whole-row selection, no
// editing in place, grid lines, the user may drag column widths, selection colour #F1C15E).
// Rows keep no record of their own unless their height was changed, so a grid of tens of
// millions of rows costs the view nothing per row.
class GridView : public GridTable {
    Q_OBJECT
public:
    GridView(engine::StringGrid& grid, const QString& name, QWidget* parent = nullptr);

    GridModel& Model() { return *model_; }
    CellDelegate& Delegate() { return *delegate_; }

    // Width of the grid line drawn at a cell's right and lower edge: a cell is drawn that much
    // narrower and lower than its column and row.
    int GridLine() const;
    // Width of a column's cells as drawn: the column's width less the grid line.
    int DrawnWidth(int col) const;
    // Column width that shows the text of grid cell (col, gridRow) on one line per CR-separated
    // line; 0 for an empty cell.
    int CellWidth(int col, int gridRow) const;
    // Column width that shows the widest cell of the column so (header row included).
    int WidestCell(int col) const;

    // Grid-row (1 = first data row) of the current cell, 0 when none; and the current column.
    int CurrentGridRow() const;
    int CurrentCol() const;
    // Makes data row gridRow (from 1) the current row.
    void SetCurrentGridRow(int gridRow);

    static constexpr int HeaderHeight = 26;
    static constexpr int DataRowHeight = 20;

    // The view that keeps column 0 in place while the grid scrolls sideways.
    GridTable* FixedColumnView() const { return fixed_; }

    // Scrolls a cell into view. A cell the user can already see, at least in part, keeps the
    // grid where it is sideways: a click in a column wider than the grid does not scroll the
    // columns left of it out of view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The user changes a row's height by dragging the grid line below it in the fixed column;
    // in the other columns every click selects.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row whose lower grid line is at y (viewport coordinates), or -1.
    int RowLineAt(int y) const;
    // Builds the fixed column: a second view over the same model and selection, showing only
    // column 0, laid over the left edge of this one.
    void CreateFixedColumn();
    void PlaceFixedColumn();

    int resizingRow_ = -1;
    int resizeOrigin_ = 0;
    int resizeStartHeight_ = 0;
    GridModel* model_;
    CellDelegate* delegate_;
    GridTable* fixed_ = nullptr;
};

} // namespace window
