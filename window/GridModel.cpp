// SPDX-License-Identifier: MIT
#include "window/GridModel.h"

#include "window/Text.h"

#include <QMetaObject>
#include <algorithm>

namespace window {

// The view sees the grid's rows without header row 0; an empty grid gives 0, not -1. addedRows_
// starts equal to rows_, so no rows are waiting. The model registers itself as the grid's
// observer, and the destructor unregisters it so the grid stops calling it.
GridModel::GridModel(engine::StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(std::max(grid.RowCount() - 1, 0)),
      cols_(grid.ColCount()), addedRows_(rows_) {
    grid_.SetObserver(this);
}

GridModel::~GridModel() {
    grid_.SetObserver(nullptr);
}

QString GridModel::CellText(int col, int gridRow) const {
    return FromCp1250(grid_.Cell(col, gridRow));
}

void GridModel::SetLookRule(LookRule rule) {
    lookRule_ = std::move(rule);
    // Every cell's look may change, so the whole table and the header are marked changed. With no
    // rows or columns, no valid index exists, and only the header signal is sent.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    emit headerDataChanged(Qt::Horizontal, 0, std::max(columnCount() - 1, 0));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int col = index.column();
    // Model row 0 is grid row 1, because grid row 0 is the header.
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return CellText(col, row);
    case Qt::CheckStateRole:
        if (grid_.HasCheckBox(col, row)) {
            return grid_.IsChecked(col, row) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::TextAlignmentRole: {
        // Without a rule, cells get no colours and are aligned left and vertically centred.
        if (!lookRule_) {
            return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                                                 : QVariant();
        }
        CellLook look;
        lookRule_(grid_, col, row, look);
        if (role == Qt::TextAlignmentRole) {
            return int(look.alignment);
        }
        const QColor& colour = role == Qt::ForegroundRole ? look.foreground : look.background;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return CellText(section, 0);
    case Qt::TextAlignmentRole: {
        CellLook look;
        if (lookRule_) {
            lookRule_(grid_, section, 0, look);
        }
        return int(look.alignment);
    }
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell is checkable only where MayChange allows it, so a cell without a check box never
    // offers one.
    if (MayChange(index.column(), index.row() + 1)) {
        result |= Qt::ItemIsUserCheckable;
    }
    return result;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // While locked, user changes are refused.
    if (!index.isValid() || role != Qt::CheckStateRole || locked_) {
        return false;
    }
    const int col = index.column();
    const int row = index.row() + 1;
    const bool checked = value.toInt() == Qt::Checked;
    // The signal is sent only when the grid accepted the new state.
    if (!MayChange(col, row) || !grid_.SetChecked(col, row, checked)) {
        return false;
    }
    emit CheckBoxClicked(col, row, checked);
    return true;
}

bool GridModel::MayChange(int col, int row) const {
    return grid_.HasCheckBox(col, row) && (!editRule_ || editRule_(col, row));
}

void GridModel::OnGridReset() {
    // The reset repaints everything, so the pending dirty range and queued flush are dropped. A
    // FlushChanges call already queued then finds flushQueued_ false and returns.
    beginResetModel();
    rows_ = std::max(grid_.RowCount() - 1, 0);
    addedRows_ = rows_;
    cols_ = grid_.ColCount();
    flushQueued_ = false;
    dirtyFirstRow_ = 0;
    dirtyLastRow_ = -1;
    endResetModel();
}

void GridModel::SetLocked(bool locked) {
    locked_ = locked;
    if (!locked) {
        InsertAddedRows();
    }
}

void GridModel::OnRowsAdded(int first, int /*count*/) {
    const int rows = std::max(grid_.RowCount() - 1, 0);
    // A column count that changed, or fewer rows than the view knows or has pending, cannot be
    // told as an insertion. Example: rows_ is 100 and the grid now has 50 data rows, so the model
    // resets.
    if (grid_.ColCount() != cols_ || rows < std::max(rows_, addedRows_)) {
        OnGridReset();
        return;
    }
    addedRows_ = rows;
    if (first >= 2) {
        OnCellChanged(0, first - 1); // a column source may show the row before them anew
    }
    // While locked, the rows wait for a queued flush; otherwise the view learns of them at once.
    if (locked_) {
        QueueFlush();
    } else {
        InsertAddedRows();
    }
}

void GridModel::InsertAddedRows() {
    if (addedRows_ > rows_) {
        // Example: rows_ 10 and addedRows_ 25 insert model rows 10..24.
        beginInsertRows(QModelIndex(), rows_, addedRows_ - 1);
        rows_ = addedRows_;
        endInsertRows();
    }
}

void GridModel::OnCellChanged(int col, int row) {
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const int modelRow = row - 1;
    // A last row below the first marks an empty range; the first changed cell starts a new one.
    if (dirtyLastRow_ < dirtyFirstRow_) {
        dirtyFirstRow_ = modelRow;
        dirtyLastRow_ = modelRow;
    } else {
        dirtyFirstRow_ = std::min(dirtyFirstRow_, modelRow);
        dirtyLastRow_ = std::max(dirtyLastRow_, modelRow);
    }
    QueueFlush();
}

void GridModel::QueueFlush() {
    // At most one flush is queued, however many cells change before the event loop runs it.
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &GridModel::FlushChanges, Qt::QueuedConnection);
    }
}

void GridModel::FlushChanges() {
    if (!flushQueued_) {
        return;
    }
    flushQueued_ = false;
    // While an operation adds rows, the view learns of them in a few large steps: the first
    // screenfuls at once, then each time they have doubled. Each step costs the view time in
    // proportion to all its rows, so a step per pass of the event loop would cost time in
    // proportion to the square of a search's hits.
    if (!locked_ || rows_ < FewRows || addedRows_ - rows_ >= rows_) {
        InsertAddedRows();
    }
    // Changed rows among those not yet inserted are clamped away, because the view has no index
    // for them.
    const int last = std::min(dirtyLastRow_, rowCount() - 1);
    if (last >= dirtyFirstRow_ && columnCount() > 0) {
        emit dataChanged(index(dirtyFirstRow_, 0), index(last, columnCount() - 1));
    }
    dirtyFirstRow_ = 0;
    dirtyLastRow_ = -1;
}

} // namespace window
