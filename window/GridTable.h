// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>

class QHeaderView;

namespace window {

// Heights of the rows of one model: one height for every row but the few whose height was
// changed, which alone are kept. A row's position is found by arithmetic over those few, so a
// grid of tens of millions of rows costs no memory per row. Rows inserted into the model move
// the kept heights below them down; a reset of the model forgets them.
class RowHeights : public QObject {
    Q_OBJECT
public:
    RowHeights(QAbstractItemModel* model, int uniform, QObject* parent = nullptr);

    int Uniform() const { return uniform_; }
    int Height(int row) const;
    // Sets a row's height (at least 1).
    void Set(int row, int height);
    // Distance from the top of row 0 to the top of row.
    std::int64_t Top(int row) const;
    // The row that holds position y (measured from the top of row 0), or -1 when y is above row 0
    // or below the last of rowCount rows.
    int RowAt(std::int64_t y, int rowCount) const;

signals:
    void Changed();

private:
    int uniform_;
    std::map<int, int> heights_;
};

// A table view whose row geometry is arithmetic (RowHeights), with a header row of columns
// above it. The view scrolls a whole row at a time downwards and by pixels sideways. Two views
// may share one RowHeights, and then show their rows at the same heights.
class GridTable : public QAbstractItemView {
    Q_OBJECT
public:
    // rowHeight: the height of every row whose height was not changed.
    explicit GridTable(int rowHeight, QWidget* parent = nullptr);
    ~GridTable() override;
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    // Shares the row heights of another view over the same model; set after the model.
    void ShareRowHeights(RowHeights* heights);
    RowHeights* Heights() const { return heights_; }

    void setModel(QAbstractItemModel* model) override;

    // The header row of columns.
    QHeaderView* Header() const { return header_; }
    int ColumnWidth(int col) const;
    // Sets a column's width; a negative width shows as 0.
    void SetColumnWidth(int col, int width);
    int ColumnViewportPosition(int col) const;
    int ColumnAt(int x) const;
    void SetColumnHidden(int col, bool hide);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    // Position of the row's top in the viewport (negative above it, clamped far away).
    int RowViewportPosition(int row) const;
    int RowAt(int y) const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    int RowCount() const;
    int ColCount() const;
    // Position of the row's top relative to the top row's (64 bits: far rows lie far away).
    std::int64_t RowOffset(int row) const;
    // The first row that can stand at the top with row still wholly in view (row itself when
    // the row is taller than the viewport).
    int TopShowingAtBottom(int row, int room) const;
    int FirstVisibleColumn() const;
    int LastVisibleColumn() const;
    int NextVisibleColumn(int col, int step) const;

    QHeaderView* header_;
    int rowHeight_;
    // Shared heights may go before this view (with the view that made them).
    QPointer<RowHeights> heights_;
};

} // namespace window
