// SPDX-License-Identifier: MIT
#include "window/GridTable.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <limits>
#include <vector>

namespace window {

// The uniform height is raised to at least 1, so RowAt never divides by zero. The model's
// top-level row signals keep each kept height attached to its own row as rows come and go.
RowHeights::RowHeights(QAbstractItemModel* model, int uniform, QObject* parent)
    : QObject(parent), uniform_(std::max(uniform, 1)) {
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& under, int first, int last) {
                // Only top-level rows count. When no kept height lies at or after the first
                // inserted row, nothing moves and no Changed is emitted.
                if (under.isValid() || heights_.empty() || heights_.rbegin()->first < first) {
                    return;
                }
                // The keys are rebuilt into a new map because a std::map key cannot be changed in
                // place. Example: kept {2:30, 5:40} with rows 3..4 inserted (count 2) gives {2:30,
                // 7:40}.
                std::map<int, int> moved;
                const int count = last - first + 1;
                for (const auto& [row, height] : heights_) {
                    moved.emplace(row < first ? row : row + count, height);
                }
                heights_.swap(moved);
                emit Changed();
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& under, int first, int last) {
                if (under.isValid() || heights_.empty() || heights_.rbegin()->first < first) {
                    return;
                }
                // Heights of the removed rows are dropped, and those below them move up by count.
                // Example: {2:30, 5:40, 9:50} with rows 4..6 removed gives {2:30, 6:50}.
                std::map<int, int> kept;
                const int count = last - first + 1;
                for (const auto& [row, height] : heights_) {
                    if (row < first) {
                        kept.emplace(row, height);
                    } else if (row > last) {
                        kept.emplace(row - count, height);
                    }
                }
                heights_.swap(kept);
                emit Changed();
            });
    // After a reset the old row numbers mean nothing, so every row returns to the uniform height.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        heights_.clear();
        emit Changed();
    });
}

int RowHeights::Height(int row) const {
    const auto found = heights_.find(row);
    return found == heights_.end() ? uniform_ : found->second;
}

void RowHeights::Set(int row, int height) {
    height = std::max(height, 1);
    // Negative rows are ignored, but there is no upper bound here; GridTable::SetRowHeight checks
    // the row count. An unchanged height emits nothing.
    if (row < 0 || Height(row) == height) {
        return;
    }
    // A row set back to the uniform height is erased rather than stored, so the map holds only
    // rows that differ from it.
    if (height == uniform_) {
        heights_.erase(row);
    } else {
        heights_[row] = height;
    }
    emit Changed();
}

std::int64_t RowHeights::Top(int row) const {
    // The sum is kept in 64 bits because row times uniform_ overflows int for very long grids.
    // Example: uniform 20 and kept {3:50} give Top(5) = 100 + 30 = 130.
    std::int64_t top = static_cast<std::int64_t>(row) * uniform_;
    for (auto it = heights_.begin(); it != heights_.end() && it->first < row; ++it) {
        top += it->second - uniform_;
    }
    return top;
}

int RowHeights::RowAt(std::int64_t y, int rowCount) const {
    if (y < 0) {
        return -1;
    }
    // Walk the rows of a height of their own: between them every row is uniform_ high.
    std::int64_t runTop = 0; // top of the first row after the previous row of its own height
    int runRow = 0;
    std::int64_t row = -1;
    for (const auto& [own, height] : heights_) {
        // The rows from runRow up to own - 1 are all uniform_ high, so the top of row own follows
        // by multiplication.
        const std::int64_t ownTop = runTop + static_cast<std::int64_t>(own - runRow) * uniform_;
        if (y < ownTop) {
            // y lies in the uniform run before the kept row.
            row = runRow + (y - runTop) / uniform_;
            break;
        }
        if (y < ownTop + height) {
            row = own;
            break;
        }
        runTop = ownTop + height;
        runRow = own + 1;
    }
    // y lies below every kept row, in the trailing uniform run. Example: uniform 20 and kept
    // {3:50}: y = 75 gives ownTop 60, and 75 < 110 gives row 3; y = 115 gives runTop 110, runRow
    // 4, and so row 4.
    if (row < 0) {
        row = runRow + (y - runTop) / uniform_;
    }
    // A y past the last row gives -1, just as a y above row 0 does.
    return row < rowCount ? static_cast<int>(row) : -1;
}

GridTable::GridTable(int rowHeight, QWidget* parent)
    : QAbstractItemView(parent), header_(new QHeaderView(Qt::Horizontal, this)), rowHeight_(rowHeight) {
    header_->setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(true);
    // A column resize changes the header's length and so the horizontal scroll range; the whole
    // viewport is repainted.
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    connect(header_, &QHeaderView::geometriesChanged, this, &GridTable::updateGeometries);
}

GridTable::~GridTable() {
    // The header, the heights and the model must not call into a view that is half destroyed.
    disconnect(header_, nullptr, this, nullptr);
    if (heights_ != nullptr) {
        disconnect(heights_, nullptr, this, nullptr);
    }
    if (model() != nullptr) {
        disconnect(model(), nullptr, this, nullptr);
    }
}

void GridTable::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    header_->setModel(model);
    // Only heights this view made (parented to it) are deleted here. Heights shared from another
    // view are left to their owner. The QPointer is cleared either way.
    if (heights_ != nullptr && heights_->parent() == this) {
        delete heights_.data();
    }
    heights_.clear();
    if (model != nullptr) {
        ShareRowHeights(new RowHeights(model, rowHeight_, this));
        // Inserted rows reach updateGeometries through the rowsInserted override instead.
        connect(model, &QAbstractItemModel::modelReset, this, &GridTable::updateGeometries);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &GridTable::updateGeometries);
    }
}

void GridTable::ShareRowHeights(RowHeights* heights) {
    if (heights_ != nullptr) {
        disconnect(heights_, nullptr, this, nullptr);
        // Shared heights that another view owns are only disconnected. Heights owned by this view
        // are deleted later, because a signal from them may still be running.
        if (heights_->parent() == this) {
            heights_->deleteLater();
        }
    }
    heights_ = heights;
    connect(heights_, &RowHeights::Changed, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    // The scroll range depends on the row heights, so it is recomputed at once.
    updateGeometries();
}

int GridTable::RowCount() const {
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int GridTable::ColCount() const {
    return model() != nullptr ? model()->columnCount(rootIndex()) : 0;
}

int GridTable::ColumnWidth(int col) const {
    return header_->sectionSize(col);
}

void GridTable::SetColumnWidth(int col, int width) {
    header_->resizeSection(col, std::max(width, 0));
}

int GridTable::ColumnViewportPosition(int col) const {
    return header_->sectionViewportPosition(col);
}

int GridTable::ColumnAt(int x) const {
    return header_->logicalIndexAt(x);
}

void GridTable::SetColumnHidden(int col, bool hide) {
    header_->setSectionHidden(col, hide);
}

int GridTable::RowHeight(int row) const {
    // With no model there are no heights, and every row is rowHeight_ high.
    return heights_ != nullptr ? heights_->Height(row) : rowHeight_;
}

void GridTable::SetRowHeight(int row, int height) {
    // The row is bounded by the model's row count here, because RowHeights::Set only rejects
    // negative rows.
    if (heights_ != nullptr && row >= 0 && row < RowCount()) {
        heights_->Set(row, height);
    }
}

std::int64_t GridTable::RowOffset(int row) const {
    if (heights_ == nullptr) {
        return 0;
    }
    // The vertical scroll bar's value is the index of the top row, not pixels. Rows above it give
    // negative offsets.
    return heights_->Top(row) - heights_->Top(verticalScrollBar()->value());
}

int GridTable::RowViewportPosition(int row) const {
    // The clamp stops adding a height or a viewport coordinate to the result from overflowing int.
    constexpr std::int64_t Far = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(RowOffset(row), -Far, Far));
}

int GridTable::RowAt(int y) const {
    if (heights_ == nullptr) {
        return -1;
    }
    // The viewport y is made absolute by adding the top of the top row, then looked up among all
    // rows.
    return heights_->RowAt(heights_->Top(verticalScrollBar()->value()) + y, RowCount());
}

QRect GridTable::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || isIndexHidden(index)) {
        return {};
    }
    // One pixel is taken off each side for the grid lines that paintEvent draws on the last column
    // and row of pixels.
    return {ColumnViewportPosition(index.column()), RowViewportPosition(index.row()),
            ColumnWidth(index.column()) - 1, RowHeight(index.row()) - 1};
}

int GridTable::TopShowingAtBottom(int row, int room) const {
    int top = row;
    int used = RowHeight(row);
    // Rows above are taken while they still fit in room with the target row. Example: room 100
    // with 20 px rows and row 10 takes rows 9 down to 6, giving top 6.
    while (top > 0 && used + RowHeight(top - 1) <= room) {
        --top;
        used += RowHeight(top);
    }
    return top;
}

void GridTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model()) {
        return;
    }
    const int row = index.row();
    const int room = viewport()->height();
    const int top = verticalScrollBar()->value();
    int newTop = top;
    switch (hint) {
    case PositionAtTop:
        newTop = row;
        break;
    case PositionAtBottom:
        newTop = TopShowingAtBottom(row, room);
        break;
    case PositionAtCenter:
        // The room is cut to the space from the viewport's top down to the row's middle, plus half
        // the row. Example: room 100 and height 20 give 60, so two rows fit above the row. Its top
        // then stands at 40 and its middle at 50.
        newTop = TopShowingAtBottom(row, (room + RowHeight(row)) / 2);
        break;
    case EnsureVisible:
        if (row < top) {
            newTop = row;
        } else if (RowOffset(row) + RowHeight(row) > room) {
            // The max keeps EnsureVisible from ever scrolling up when the row's lower edge is
            // below the viewport.
            newTop = std::max(TopShowingAtBottom(row, room), top);
        }
        break;
    }
    // setValue clamps to the range that updateGeometries set.
    verticalScrollBar()->setValue(newTop);

    const int col = index.column();
    if (!header_->isSectionHidden(col)) {
        const int left = header_->sectionPosition(col);
        const int width = header_->sectionSize(col);
        const int shown = viewport()->width();
        int offset = horizontalScrollBar()->value();
        if (left < offset) {
            offset = left;
        } else if (left + width > offset + shown) {
            // A column wider than the viewport is aligned by its left edge, so its beginning
            // shows.
            offset = width > shown ? left : left + width - shown;
        }
        horizontalScrollBar()->setValue(offset);
    }
    update(index);
}

QModelIndex GridTable::indexAt(const QPoint& point) const {
    const int row = RowAt(point.y());
    const int col = ColumnAt(point.x());
    // Points below the last row or right of the last column give no index.
    if (row < 0 || col < 0) {
        return {};
    }
    return model()->index(row, col, rootIndex());
}

int GridTable::FirstVisibleColumn() const {
    return NextVisibleColumn(-1, 1);
}

int GridTable::LastVisibleColumn() const {
    return NextVisibleColumn(ColCount(), -1);
}

int GridTable::NextVisibleColumn(int col, int step) const {
    const int count = ColCount();
    for (int c = col + step; c >= 0 && c < count; c += step) {
        // Zero-width columns are skipped as well as hidden ones, so the cursor never lands on a
        // cell it cannot show.
        if (!header_->isSectionHidden(c) && header_->sectionSize(c) > 0) {
            return c;
        }
    }
    return -1;
}

QModelIndex GridTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const int rows = RowCount();
    const int first = FirstVisibleColumn();
    // With no rows or no visible column there is nowhere to move.
    if (rows == 0 || first < 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model()->index(0, first, rootIndex());
    }
    int row = current.row();
    int col = current.column();
    const int last = LastVisibleColumn();
    switch (cursorAction) {
    case MoveUp:
        // Up and down stop at the first and last row.
        row = std::max(row - 1, 0);
        break;
    case MoveDown:
        row = std::min(row + 1, rows - 1);
        break;
    case MoveLeft: {
        const int left = NextVisibleColumn(col, -1);
        col = left >= 0 ? left : col;
        break;
    }
    case MoveRight: {
        const int right = NextVisibleColumn(col, 1);
        col = right >= 0 ? right : col;
        break;
    }
    case MovePrevious: {
        const int left = NextVisibleColumn(col, -1);
        if (left >= 0) {
            col = left;
        } else {
            col = last;
            // Previous and Next wrap to the neighbouring row at a row's ends, and from the first
            // row to the last row (or back).
            row = row > 0 ? row - 1 : rows - 1;
        }
        break;
    }
    case MoveNext: {
        const int right = NextVisibleColumn(col, 1);
        if (right >= 0) {
            col = right;
        } else {
            col = first;
            row = row + 1 < rows ? row + 1 : 0;
        }
        break;
    }
    case MoveHome:
        col = first;
        if ((modifiers & Qt::ControlModifier) != 0) {
            row = 0;
        }
        break;
    case MoveEnd:
        col = last;
        if ((modifiers & Qt::ControlModifier) != 0) {
            row = rows - 1;
        }
        break;
    case MovePageUp: {
        // The current cell's bottom moves one viewport height up. Above row 0, RowAt gives -1,
        // which becomes row 0.
        const int above = RowAt(visualRect(current).bottom() - viewport()->height());
        row = above < 0 ? 0 : above;
        break;
    }
    case MovePageDown: {
        const int below = RowAt(visualRect(current).top() + viewport()->height());
        // Below the last row, RowAt gives -1, which becomes the last row.
        row = below < 0 ? rows - 1 : below;
        break;
    }
    }
    return model()->index(row, col, rootIndex());
}

int GridTable::horizontalOffset() const {
    return header_->offset();
}

int GridTable::verticalOffset() const {
    if (heights_ == nullptr) {
        return 0;
    }
    // The pixel offset of the top row is capped at the int maximum.
    const std::int64_t top = heights_->Top(verticalScrollBar()->value());
    return static_cast<int>(std::min<std::int64_t>(top, std::numeric_limits<int>::max()));
}

bool GridTable::isIndexHidden(const QModelIndex& index) const {
    return header_->isSectionHidden(index.column());
}

void GridTable::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int rows = RowCount();
    const int cols = ColCount();
    if (rows == 0 || cols == 0 || selectionModel() == nullptr) {
        return;
    }
    const QRect area = rect.normalized();
    auto rowOf = [&](int y) {
        const int row = RowAt(y);
        // A point outside the rows or columns stands for the nearest edge, so a drag past the last
        // row selects through the last row.
        return row >= 0 ? row : (y < 0 ? 0 : rows - 1);
    };
    auto colOf = [&](int x) {
        const int col = ColumnAt(x);
        return col >= 0 ? col : (x < 0 ? 0 : cols - 1);
    };
    const QModelIndex topLeft = model()->index(rowOf(area.top()), colOf(area.left()), rootIndex());
    const QModelIndex bottomRight = model()->index(rowOf(area.bottom()), colOf(area.right()), rootIndex());
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion GridTable::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const std::int64_t shown = viewport()->height();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid()) {
            continue;
        }
        const std::int64_t top = RowOffset(range.top());
        const std::int64_t bottom = RowOffset(range.bottom()) + RowHeight(range.bottom());
        // Ranges wholly above or below the viewport add nothing.
        if (bottom < 0 || top > shown) {
            continue;
        }
        const int left = ColumnViewportPosition(range.left());
        const int right = ColumnViewportPosition(range.right()) + ColumnWidth(range.right());
        // The y values are clamped to just outside the viewport so that far offsets fit in int.
        const int y = static_cast<int>(std::max<std::int64_t>(top, -1));
        const int yEnd = static_cast<int>(std::min(bottom, shown + 1));
        // The min and abs keep the rectangle valid whichever of the two column positions lies
        // further left.
        region += QRect(std::min(left, right), y, std::abs(right - left), yEnd - y);
    }
    return region;
}

void GridTable::updateGeometries() {
    const QSize headerHint = header_->sizeHint();
    // A hidden header takes no space; otherwise its size hint is held within its minimum and
    // maximum heights.
    const int headerHeight =
        header_->isHidden()
            ? 0
            : std::min(std::max(headerHint.height(), header_->minimumHeight()), header_->maximumHeight());
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect shown = viewport()->geometry();
    header_->setGeometry(shown.left(), shown.top() - headerHeight, shown.width(), headerHeight);

    // Downwards a whole row at a time: the scroll bar's range ends where the last rows fill the
    // viewport.
    const int rows = RowCount();
    const int room = viewport()->height();
    int fit = 0;
    if (rows > 0) {
        // The rows that fit with the last row at the bottom set both the page step and the end of
        // the range. Example: 100 rows of 20 px and room 110 give top 95 and fit 5, so the range
        // is 0..95.
        const int top = TopShowingAtBottom(rows - 1, room);
        fit = rows - top;
        if (RowHeight(rows - 1) > room) {
            fit = 1;
        }
    }
    // At least 1, so an empty grid still gets a valid page step.
    fit = std::max(fit, 1);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(fit);
    verticalScrollBar()->setRange(0, std::max(rows - fit, 0));

    // Sideways by pixels.
    const int width = header_->length();
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setRange(0, std::max(width - shown.width(), 0));
    // The scroll bar may have clamped its value to the new range, and the header follows it.
    header_->setOffset(horizontalScrollBar()->value());

    QAbstractItemView::updateGeometries();
}

void GridTable::scrollContentsBy(int dx, int dy) {
    if (dx != 0) {
        // The header follows only sideways moves; downward scrolling does not shift it.
        header_->setOffset(horizontalScrollBar()->value());
    }
    if (dx != 0 || dy != 0) {
        // The viewport is repainted instead of shifted. paintEvent works out every position again
        // from the scroll values.
        viewport()->update();
    }
}

void GridTable::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // The row count changed, so the vertical scroll range is recomputed.
    updateGeometries();
}

void GridTable::paintEvent(QPaintEvent* event) {
    const int rows = RowCount();
    const int cols = ColCount();
    if (rows == 0 || cols == 0 || heights_ == nullptr) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    const QItemSelectionModel* selection = selectionModel();

    // A top past the last row makes firstRow equal rows, so the loop draws nothing.
    int firstRow = RowAt(std::max(area.top(), 0));
    if (firstRow < 0) {
        firstRow = rows; // below the last row
    }
    int contentBottom = -1;
    std::vector<int> lines; // lower grid line of each row drawn
    for (int row = firstRow; row < rows; ++row) {
        const int top = RowViewportPosition(row);
        if (top > area.bottom()) {
            break;
        }
        const int height = RowHeight(row);
        // contentBottom follows the lowest row drawn, so the column lines stop there.
        contentBottom = top + height - 1;
        lines.push_back(contentBottom);
        for (int col = 0; col < cols; ++col) {
            if (header_->isSectionHidden(col) || header_->sectionSize(col) <= 0) {
                continue;
            }
            const int left = ColumnViewportPosition(col);
            const int width = ColumnWidth(col);
            if (left > area.right() || left + width <= area.left()) {
                continue;
            }
            const QModelIndex index = model()->index(row, col, rootIndex());
            QStyleOptionViewItem cell(option);
            // The same one-pixel inset as visualRect leaves the last pixel row and column for the
            // grid lines.
            cell.rect = QRect(left, top, width - 1, height - 1);
            if (selection != nullptr && selection->isSelected(index)) {
                cell.state |= QStyle::State_Selected;
            }
            if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
                cell.state &= ~QStyle::State_Enabled;
            }
            if (focus && index == current) {
                cell.state |= QStyle::State_HasFocus;
            }
            itemDelegateForIndex(index)->paint(&painter, cell, index);
        }
    }
    if (lines.empty()) {
        // When no row was drawn, the column lines still stop at the last row's bottom. An area
        // below the content then draws no lines.
        contentBottom = rows > 0 ? RowViewportPosition(rows - 1) + RowHeight(rows - 1) - 1 : -1;
    }

    // Grid lines: below each row and right of each column, as far as the cells reach.
    const int gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    // The style hint is an ARGB value. A pen of width 0 draws cosmetic one-pixel lines.
    painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 0));
    // The row lines stop at the right edge of the last column instead of crossing empty viewport.
    const int contentRight = header_->length() - header_->offset() - 1;
    const int right = std::min(area.right(), contentRight);
    for (const int y : lines) {
        painter.drawLine(area.left(), y, right, y);
    }
    const int bottom = std::min(area.bottom(), contentBottom);
    // The column lines are drawn only when the content reaches into the repainted area.
    if (bottom >= area.top()) {
        for (int col = 0; col < cols; ++col) {
            if (header_->isSectionHidden(col)) {
                continue;
            }
            const int x = ColumnViewportPosition(col) + ColumnWidth(col) - 1;
            if (x >= area.left() && x <= area.right()) {
                painter.drawLine(x, area.top(), x, bottom);
            }
        }
    }
}

} // namespace window
