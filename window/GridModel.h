// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/StringGrid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

namespace window {

// Shows one of the engine's string grids in a table view. Row 0 of the grid is the header row;
// data row r of the grid is model row r - 1. Only the cells the view asks for are converted from
// code page 1250, so a grid of a million rows costs nothing up front.
class GridModel : public QAbstractTableModel, public engine::GridObserver {
    Q_OBJECT
public:
    // Colour and alignment of one cell, decided by the window's presentation rules.
    struct CellLook {
        QColor foreground; // invalid: the grid's own text colour
        QColor background; // invalid: the grid's own background
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // The presentation rule of a grid: the look of cell (col, row) in grid coordinates.
    using LookRule = std::function<void(const engine::StringGrid&, int col, int row, CellLook&)>;

    explicit GridModel(engine::StringGrid& grid, QObject* parent = nullptr);
    ~GridModel() override;

    engine::StringGrid& Grid() { return grid_; }
    const engine::StringGrid& Grid() const { return grid_; }

    // The text of a grid cell as Unicode.
    QString CellText(int col, int gridRow) const;

    // Installs the rule that colours and aligns cells (the header row included).
    void SetLookRule(LookRule rule);
    // The rule of the cells (col, row in grid coordinates) whose check box the user may change;
    // without one, every check box may be changed.
    using EditRule = std::function<bool(int col, int row)>;
    void SetEditRule(EditRule rule) { editRule_ = std::move(rule); }
    // While locked, the user cannot change check boxes (an engine operation runs), and rows
    // added to the grid reach the view at passes of the event loop, in steps that double the
    // rows it knows; unlocking tells the view of them at once.
    void SetLocked(bool locked);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void OnGridReset() override;
    void OnCellChanged(int col, int row) override;
    // Told to the view as inserted rows, which keeps its place and costs far less than a reset.
    void OnRowsAdded(int first, int count) override;

signals:
    // The user changed the check box of grid cell (col, gridRow); the grid already holds the
    // new state.
    void CheckBoxClicked(int col, int gridRow, bool checked);

private:
    // Whether the user may change the check box of grid cell (col, row).
    bool MayChange(int col, int row) const;
    void FlushChanges();
    void QueueFlush();
    // Tells the view of the rows added up to addedRows_.
    void InsertAddedRows();

    engine::StringGrid& grid_;
    // The size the view was last told of: during a batch update the grid changes size without
    // telling, and the view must keep seeing the size it knows until the update ends.
    int rows_;
    int cols_;
    LookRule lookRule_;
    EditRule editRule_;
    bool locked_ = false;
    // Changed cells are reported to the view once per pass of the event loop, not per cell:
    // an engine filling a million cells outside a batch update must not emit a million signals.
    bool flushQueued_ = false;
    int dirtyFirstRow_ = 0;
    int dirtyLastRow_ = -1;
    // Rows told to the view at every pass of the event loop, however few were added.
    static constexpr int FewRows = 4096;
    // The model's row count after rows added and not yet told (an engine operation adds a
    // search's hits one row at a time: the view learns of them when it can repaint).
    int addedRows_ = 0;
};

} // namespace window
