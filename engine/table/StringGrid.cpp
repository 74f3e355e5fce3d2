// SPDX-License-Identifier: MIT
#include "engine/table/StringGrid.h"

#include <algorithm>
#include <utility>

namespace engine {

// The counts start at 0 so that the setters build the columns and rows from nothing.
StringGrid::StringGrid(int colCount, int rowCount) : colCount_(0), rowCount_(0) {
    SetColCount(colCount);
    SetRowCount(rowCount);
}

// A negative count gives no columns; columns that already have check boxes keep one check per row.
void StringGrid::SetColCount(int count) {
    count = std::max(count, 0);
    if (count == colCount_) {
        return;
    }
    columns_.resize(static_cast<size_t>(count));
    for (auto& column : columns_) {
        if (!column.checks.empty()) {
            column.checks.resize(static_cast<size_t>(rowCount_), 0);
        }
    }
    colCount_ = count;
    NotifyReset();
}

void StringGrid::SetRowCount(int count) {
    count = std::max(count, 0);
    if (count == rowCount_) {
        return;
    }
    // Growing adds no cells, because Cell reads any row past cells.size() as empty; only the check
    // boxes get the new rows, and the observer hears of the added rows rather than a reset.
    if (count > rowCount_) {
        // New rows are empty: only the check boxes grow (a search adds its hits one by one).
        for (auto& column : columns_) {
            if (column.source && count <= column.sourceFirst) {
                DropSource(column);
            }
            if (!column.checks.empty()) {
                column.checks.resize(static_cast<size_t>(count), 0);
            }
        }
        const int first = rowCount_;
        rowCount_ = count;
        if (observer_ != nullptr && updateDepth_ == 0) {
            observer_->OnRowsAdded(first, count - first);
        }
        return;
    }
    for (auto& column : columns_) {
        if (column.source && count <= column.sourceFirst) {
            DropSource(column);
        }
        if (static_cast<size_t>(count) < column.cells.size()) {
            CutCells(column, static_cast<size_t>(count));
        }
        if (!column.checks.empty()) {
            column.checks.resize(static_cast<size_t>(count), 0);
            // The checks give back their room once it is far beyond their size: for 1000 rows,
            // once the capacity exceeds 8096.
            if (column.checks.capacity() > 4 * column.checks.size() + 4096) {
                column.checks.shrink_to_fit();
            }
        }
        // Cut rows leave their text behind as garbage; emptying the grid, or garbage over half the
        // buffer, rebuilds the text.
        if (count == 0 || column.garbage > column.text.size() / 2) {
            Compact(column);
        }
    }
    rowCount_ = count;
    NotifyReset();
}

// The cut rows' texts stay in the column's text buffer, so their lengths count as garbage until
// Compact.
void StringGrid::CutCells(Column& column, std::size_t count) {
    for (size_t r = count; r < column.cells.size(); ++r) {
        column.garbage += column.cells[r].length;
    }
    column.cells.resize(count);
    // A grid emptied after a large fill does not keep the room of its old rows.
    if (column.cells.capacity() > 4 * count + 4096) {
        column.cells.shrink_to_fit();
    }
}

bool StringGrid::Inside(int col, int row) const {
    return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_;
}

// Rows from sourceFirst on come from the source at index row - sourceFirst, which may build the
// text in the column's scratch string; rows the source lacks, and own rows past cells.size(), read
// as empty.
std::string_view StringGrid::Cell(int col, int row) const {
    if (!Inside(col, row)) {
        return {};
    }
    const Column& column = columns_[static_cast<size_t>(col)];
    if (column.source && row >= column.sourceFirst) {
        const auto i = static_cast<size_t>(row - column.sourceFirst);
        return i < column.source->Rows() ? column.source->Text(i, column.scratch) : std::string_view();
    }
    if (static_cast<size_t>(row) >= column.cells.size()) {
        return {};
    }
    const CellRef ref = column.cells[static_cast<size_t>(row)];
    return std::string_view(column.text.data() + ref.offset, ref.length);
}

// A write into a source row first copies the source's rows into the column's own text, since a
// source row has no cell to change; rows up to this one are added as empty cells.
void StringGrid::SetCell(int col, int row, std::string_view text) {
    if (!Inside(col, row)) {
        return;
    }
    Column& column = columns_[static_cast<size_t>(col)];
    if (column.source && row >= column.sourceFirst) {
        Materialise(column);
    }
    if (static_cast<size_t>(row) >= column.cells.size()) {
        column.cells.resize(static_cast<size_t>(row) + 1);
    }
    CellRef& ref = column.cells[static_cast<size_t>(row)];
    // A text no longer than the old one overwrites it, the difference becoming garbage; a longer
    // one is appended and the whole old length becomes garbage.
    if (text.size() <= ref.length) {
        // Shrinking in place keeps the buffer from growing on repeated writes.
        std::copy(text.begin(), text.end(), column.text.data() + ref.offset);
        column.garbage += ref.length - text.size();
        ref.length = static_cast<std::uint32_t>(text.size());
    } else {
        column.garbage += ref.length;
        ref.offset = column.text.size();
        ref.length = static_cast<std::uint32_t>(text.size());
        column.text.Append(text.data(), text.size());
        // Compaction needs both more than 1 MiB of garbage and garbage over half the buffer, for
        // example 1.6 MiB of 3 MiB, so a column with little garbage is not rebuilt on every write.
        if (column.garbage > (1u << 20) && column.garbage > column.text.size() / 2) {
            Compact(column);
        }
    }
    NotifyCell(col, row);
}

// When the old source starts before firstRow, its texts are copied in so the rows before firstRow
// keep them; otherwise it is dropped. With a new source, own cells from firstRow on are cut, as
// the source serves those rows.
void StringGrid::SetColumnSource(int col, int firstRow, std::shared_ptr<const GridColumnSource> source) {
    if (col < 0 || col >= colCount_) {
        return;
    }
    Column& column = columns_[static_cast<size_t>(col)];
    if (column.source && column.sourceFirst < firstRow) {
        Materialise(column); // the rows before firstRow keep the old source's texts
    } else {
        DropSource(column);
    }
    if (source) {
        firstRow = std::max(firstRow, 0);
        if (column.cells.size() > static_cast<size_t>(firstRow)) {
            CutCells(column, static_cast<size_t>(firstRow));
        }
        column.source = std::move(source);
        column.sourceFirst = firstRow;
    }
    NotifyReset();
}

const GridColumnSource* StringGrid::ColumnSource(int col, int& firstRow) const {
    if (col < 0 || col >= colCount_) {
        return nullptr;
    }
    const Column& column = columns_[static_cast<size_t>(col)];
    firstRow = column.sourceFirst;
    return column.source.get();
}

// The source is moved out before DropSource, which keeps it alive for the copy. Only the rows the
// source has below rowCount_ are copied: with sourceFirst 2, rowCount_ 10 and 20 source rows, rows
// 2 to 9 get 8 texts appended.
void StringGrid::Materialise(Column& column) {
    const std::shared_ptr<const GridColumnSource> source = std::move(column.source);
    DropSource(column);
    const auto first = static_cast<size_t>(column.sourceFirst);
    const size_t rows = static_cast<size_t>(rowCount_) > first
                            ? std::min(source->Rows(), static_cast<size_t>(rowCount_) - first)
                            : 0;
    column.cells.resize(first + rows);
    std::string scratch;
    for (size_t i = 0; i < rows; ++i) {
        const std::string_view text = source->Text(i, scratch);
        column.cells[first + i] = CellRef{column.text.size(), static_cast<std::uint32_t>(text.size())};
        column.text.Append(text.data(), text.size());
    }
}

// Assigning a new string gives back the scratch's memory; sourceFirst is left as it was.
void StringGrid::DropSource(Column& column) {
    column.source.reset();
    column.scratch = std::string();
}

void StringGrid::ReserveText(int col, std::size_t bytes) {
    if (col < 0 || col >= colCount_) {
        return;
    }
    Column& column = columns_[static_cast<size_t>(col)];
    column.text.reserve(column.text.size() + bytes);
}

// The checks are made with the first box, one per row: 0 no box, 1 unchecked, 2 checked.
void StringGrid::AddCheckBox(int col, int row, bool checked) {
    if (!Inside(col, row)) {
        return;
    }
    Column& column = columns_[static_cast<size_t>(col)];
    if (column.checks.empty()) {
        column.checks.assign(static_cast<size_t>(rowCount_), 0);
    }
    column.checks[static_cast<size_t>(row)] = checked ? 2 : 1;
    NotifyCell(col, row);
}

bool StringGrid::HasCheckBox(int col, int row) const {
    if (!Inside(col, row)) {
        return false;
    }
    const Column& column = columns_[static_cast<size_t>(col)];
    return !column.checks.empty() && column.checks[static_cast<size_t>(row)] != 0;
}

bool StringGrid::IsChecked(int col, int row) const {
    if (!Inside(col, row)) {
        return false;
    }
    const Column& column = columns_[static_cast<size_t>(col)];
    return !column.checks.empty() && column.checks[static_cast<size_t>(row)] == 2;
}

bool StringGrid::SetChecked(int col, int row, bool checked) {
    if (!HasCheckBox(col, row)) {
        return false;
    }
    columns_[static_cast<size_t>(col)].checks[static_cast<size_t>(row)] = checked ? 2 : 1;
    NotifyCell(col, row);
    return true;
}

// A source column is dropped when the range covers it from its first row to the grid's last row;
// otherwise it is copied in so that its rows can be cleared. Cleared rows lose their text, as
// garbage, and their check boxes.
void StringGrid::ClearRows(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rowCount_ - 1);
    if (first > last) {
        return;
    }
    for (auto& column : columns_) {
        if (column.source && last >= column.sourceFirst) {
            if (first <= column.sourceFirst && last == rowCount_ - 1) {
                DropSource(column); // every row of the source cleared
            } else {
                Materialise(column);
            }
        }
        const int ownLast = std::min(last, static_cast<int>(column.cells.size()) - 1);
        for (int r = first; r <= ownLast; ++r) {
            CellRef& ref = column.cells[static_cast<size_t>(r)];
            column.garbage += ref.length;
            ref = CellRef{};
        }
        if (!column.checks.empty()) {
            std::fill(column.checks.begin() + first, column.checks.begin() + last + 1, 0);
        }
    }
    NotifyReset();
}

// Leaves two rows, row 0 with its texts and row 1 empty; with no outer update open, the observer
// hears a single reset at EndUpdate.
void StringGrid::Empty() {
    // Cutting the rows first spares clearing texts that go anyway.
    BeginUpdate();
    SetRowCount(std::min(rowCount_, 2));
    ClearRows(1, rowCount_ - 1);
    SetRowCount(2);
    EndUpdate();
}

void StringGrid::BeginUpdate() {
    ++updateDepth_;
}

// An EndUpdate without a matching BeginUpdate does nothing; the outermost one sends one reset for
// the notices held back meanwhile.
void StringGrid::EndUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        NotifyReset();
    }
}

// Copies each row's live text into a new buffer in row order and points the row at its copy:
// lengths 3 and 5 get offsets 0 and 3. The reserve is the text less its garbage, clamped at zero.
void StringGrid::Compact(Column& column) {
    ColumnBuffer<char> text;
    text.reserve(column.text.size() - std::min<std::uint64_t>(column.garbage, column.text.size()));
    for (size_t r = 0; r < column.cells.size(); ++r) {
        CellRef& ref = column.cells[r];
        const std::uint64_t offset = text.size();
        text.Append(column.text.data() + ref.offset, ref.length);
        ref.offset = offset;
    }
    column.text = std::move(text);
    column.garbage = 0;
}

void StringGrid::NotifyReset() {
    if (observer_ != nullptr && updateDepth_ == 0) {
        observer_->OnGridReset();
    }
}

void StringGrid::NotifyCell(int col, int row) {
    if (observer_ != nullptr && updateDepth_ == 0) {
        observer_->OnCellChanged(col, row);
    }
}

} // namespace engine
