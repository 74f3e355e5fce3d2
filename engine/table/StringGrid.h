// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/ColumnBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Told of changes to a grid, so that a view can follow it (the window's table model).
class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Rows or columns were added or removed, or a batch update ended: reread everything.
    virtual void OnGridReset() = 0;
    // One cell's text or check box changed (outside a batch update).
    virtual void OnCellChanged(int col, int row) = 0;
    // Rows were added after the rows from 0 to first - 1 (outside a batch update); they are
    // empty unless a column source shows them, and the row before them (first - 1) may show
    // new texts of a column source too. By default, a reset.
    virtual void OnRowsAdded(int first, int count) {
        static_cast<void>(first);
        static_cast<void>(count);
        OnGridReset();
    }
};

// Supplies the cells of one grid column from data kept elsewhere (a table's records), so that
// the grid holds no copy of them.
class GridColumnSource {
public:
    virtual ~GridColumnSource() = default;
    // Number of rows the source supplies.
    virtual std::size_t Rows() const = 0;
    // The text of the source's row i (from 0). A text that has to be made (a number, a changed
    // copy) is made in scratch, and the view may point into it.
    virtual std::string_view Text(std::size_t i, std::string& scratch) const = 0;
};

// A grid of text cells without any toolkit: cells are code page 1250 texts addressed as
// (column, row), row 0 being the header row. Cells are kept per column in one growing buffer,
// so a million rows cost little more than their text (the buffers of large columns are mapped
// as the tables' are); a column can instead show its rows from a source (SetColumnSource) and
// then keeps nothing per row.
class StringGrid {
public:
    explicit StringGrid(int colCount = 1, int rowCount = 2);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    // New rows are empty; rows cut off are forgotten.
    void SetRowCount(int count);

    // The text of a cell; empty outside the grid. The text of a cell that a column source
    // makes stays valid until the next call of Cell for the same column.
    std::string_view Cell(int col, int row) const;
    // Sets a cell's text; cells outside the grid are ignored.
    void SetCell(int col, int row, std::string_view text);

    // Column col shows rows firstRow, firstRow + 1, ... from the source's rows 0, 1, ... (rows
    // beyond the source's are empty). The rows before firstRow keep their own texts (those of an
    // earlier source are copied first). The source stays until its rows are cleared or cut off;
    // setting one of its cells first copies the column's texts into the grid. Changes are
    // reported as a reset.
    void SetColumnSource(int col, int firstRow, std::shared_ptr<const GridColumnSource> source);
    // The source column col shows its rows from, or nullptr; firstRow is set to its first row.
    const GridColumnSource* ColumnSource(int col, int& firstRow) const;

    // Check boxes (only cells that were given one have one).
    void AddCheckBox(int col, int row, bool checked);
    bool HasCheckBox(int col, int row) const;
    bool IsChecked(int col, int row) const;
    // Sets the state of an existing check box; false when the cell has none.
    bool SetChecked(int col, int row, bool checked);

    // Makes room for that many bytes of cell text in a column, so that a fill of known size
    // does not grow the column's buffer step by step.
    void ReserveText(int col, std::size_t bytes);

    // Clears the texts and check boxes of rows first..last (inclusive).
    void ClearRows(int first, int last);
    // Empties the grid: rows 1 to the last cleared, row count 2 (header and one empty row).
    void Empty();

    // Between BeginUpdate and EndUpdate no cell change is reported; EndUpdate reports a reset.
    void BeginUpdate();
    void EndUpdate();

    void SetObserver(GridObserver* observer) { observer_ = observer; }

private:
    struct CellRef {
        std::uint64_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Column {
        ColumnBuffer<char> text;          // all cell texts of the column, one after another
        ColumnBuffer<CellRef> cells;      // from row 0; rows beyond it are empty
        std::vector<std::uint8_t> checks; // 0 none, 1 unchecked, 2 checked; empty when unused
        std::uint64_t garbage = 0;        // bytes of text no longer referenced
        // Rows from sourceFirst on come from source (cells then ends before sourceFirst).
        std::shared_ptr<const GridColumnSource> source;
        int sourceFirst = 0;
        mutable std::string scratch; // texts the source makes
    };

    bool Inside(int col, int row) const;
    void Compact(Column& column);
    // Takes copies of the source's texts into the column and drops the source.
    void Materialise(Column& column);
    static void DropSource(Column& column);
    // Cuts a column's own rows to count, giving back memory no longer needed.
    static void CutCells(Column& column, std::size_t count);
    void NotifyReset();
    void NotifyCell(int col, int row);

    int colCount_;
    int rowCount_;
    std::vector<Column> columns_;
    int updateDepth_ = 0;
    GridObserver* observer_ = nullptr;
};

// Holds a grid in a batch update for its lifetime, so that the update ends on every path and the
// grid goes on repainting after an error.
class BatchUpdate {
public:
    explicit BatchUpdate(StringGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
    ~BatchUpdate() { grid_.EndUpdate(); }
    BatchUpdate(const BatchUpdate&) = delete;
    BatchUpdate& operator=(const BatchUpdate&) = delete;

private:
    StringGrid& grid_;
};

} // namespace engine
