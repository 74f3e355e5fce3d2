// SPDX-License-Identifier: MIT
#include "window/GridView.h"

#include "window/CellText.h"
#include "window/Text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace window {

namespace {

const QColor TextColour(0x08, 0x37, 0x72);

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Width of text[from, to) drawn with the cell font, bold where the text's formats say so.
class TextMeasure {
public:
    TextMeasure(const CellText& cell, const QFont& font)
        : text_(cell.text), plain_(font), bold_([&font] {
              QFont b(font);
              b.setBold(true);
              return b;
          }()) {
        for (const QTextLayout::FormatRange& range : cell.formats) {
            if (range.format.fontWeight() >= QFont::Bold) {
                if (boldAt_.empty()) {
                    boldAt_.assign(static_cast<std::size_t>(text_.size()), false);
                }
                for (int i = range.start; i < range.start + range.length && i < text_.size(); ++i) {
                    boldAt_[static_cast<std::size_t>(i)] = true;
                }
            }
        }
    }

    qreal Width(int from, int to) const {
        qreal width = 0;
        while (from < to) {
            const bool bold = IsBold(from);
            int end = from + 1;
            while (end < to && IsBold(end) == bold) {
                ++end;
            }
            width += (bold ? bold_ : plain_).horizontalAdvance(text_.mid(from, end - from));
            from = end;
        }
        return width;
    }

private:
    bool IsBold(int i) const { return !boldAt_.empty() && boldAt_[static_cast<std::size_t>(i)]; }

    const QString& text_;
    QFontMetricsF plain_;
    QFontMetricsF bold_;
    std::vector<bool> boldAt_;
};

// The lines a cell's text is drawn in, each as its number of characters, and whether text is
// left below the last of them. A line ends at every line break of the text; a line wider than
// width is broken at blanks only, taking as many whole words as fit. A word wider than width is
// never broken: it stands on a line of its own and is clipped at the cell's edge when drawn.
// The blanks at a break stay at the end of the line before it, the line break with the line it
// ends. Wrapping stops at the last line the cell shows (maxLines): that line holds the rest of
// its text line, clipped at the cell's edge, so that what stands at its beginning is seen
// rather than wrapped below the cell's lower edge.
struct BrokenLines {
    std::vector<int> counts;
    bool more = false; // text left below the last line
};

BrokenLines BreakAtBlanks(const CellText& cell, const TextMeasure& measure, qreal width, int maxLines) {
    const QString& text = cell.text;
    const int n = static_cast<int>(text.size());
    BrokenLines broken;
    std::vector<int>& lines = broken.counts;
    int lineStart = 0;
    while (lineStart <= n) {
        int hardEnd = lineStart;
        while (hardEnd < n && text.at(hardEnd) != QChar::LineSeparator) {
            ++hardEnd;
        }
        // Lines within [lineStart, hardEnd), wrapped while a line below this one is shown.
        int start = lineStart;
        while (static_cast<int>(lines.size()) + 1 < maxLines && measure.Width(start, hardEnd) > width) {
            // The first word, with the blanks before it (indentation), always stays on the line.
            int end = start;
            while (end < hardEnd && IsBlank(text.at(end))) {
                ++end;
            }
            while (end < hardEnd && !IsBlank(text.at(end))) {
                ++end;
            }
            qreal used = measure.Width(start, end);
            int next = end;
            for (;;) {
                while (next < hardEnd && IsBlank(text.at(next))) {
                    ++next;
                }
                if (next >= hardEnd) {
                    break;
                }
                int wordEnd = next;
                while (wordEnd < hardEnd && !IsBlank(text.at(wordEnd))) {
                    ++wordEnd;
                }
                const qreal wider = used + measure.Width(end, wordEnd);
                if (wider > width) {
                    break;
                }
                used = wider;
                end = wordEnd;
                next = wordEnd;
            }
            if (next >= hardEnd) {
                break; // the rest stays on this line: one word wider than the cell
            }
            lines.push_back(next - start);
            start = next;
        }
        // The last line of this text line, with its line break.
        const bool hasBreak = hardEnd < n;
        lines.push_back(hardEnd - start + (hasBreak ? 1 : 0));
        if (!hasBreak) {
            break;
        }
        if (static_cast<int>(lines.size()) >= maxLines) {
            broken.more = true;
            break;
        }
        lineStart = hardEnd + 1;
    }
    return broken;
}

// Height of every drawn line, in whole pixels: that of the cell font, or of its bold face when
// taller, so that the lines of a cell stand at the same distances whatever their formatting.
qreal LineHeight(const QFont& font) {
    QFont bold(font);
    bold.setBold(true);
    return std::ceil(std::max(QFontMetricsF(font).height(), QFontMetricsF(bold).height()));
}

struct TextExtent {
    qreal height = 0;
    // The widest line, wider than the cell when a word is clipped.
    qreal widest = 0;
    // Text left below the last line laid out.
    bool more = false;
};

// Lays the text of the layout out in the lines BreakAtBlanks gives for the width, at most
// maxLines of them.
TextExtent LayoutText(QTextLayout& layout, const CellText& cell, const QFont& font, qreal width,
                      int maxLines) {
    const TextMeasure measure(cell, font);
    const BrokenLines broken = BreakAtBlanks(cell, measure, std::max(width, qreal(1)), maxLines);
    const qreal lineHeight = LineHeight(font);
    QTextOption option;
    // Each line is given its exact number of characters; no break of the toolkit's own applies.
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    TextExtent extent;
    extent.more = broken.more;
    int start = 0;
    for (const int count : broken.counts) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setNumColumns(count);
        line.setPosition(QPointF(0, extent.height));
        extent.height += lineHeight;
        // Measured as the breaking measures it, without the blanks and the break at its end.
        int end = start + count;
        while (end > start &&
               (IsBlank(cell.text.at(end - 1)) || cell.text.at(end - 1) == QChar::LineSeparator)) {
            --end;
        }
        extent.widest = std::max(extent.widest, measure.Width(start, end));
        start += count;
    }
    layout.endLayout();
    return extent;
}

// Space above the first line of every cell: a single line stands in the middle of a row of the
// default height, and the lines of a wrapped cell start at the same height.
int TopMargin(const QFont& font) {
    const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    return std::max((GridView::DataRowHeight - lineHeight) / 2, 0);
}

// The number of lines a cell of that height shows: those that end above its lower edge, and
// always the first.
int LinesShown(const QFont& font, int cellHeight) {
    const qreal room = cellHeight - TopMargin(font);
    return std::max(static_cast<int>(std::floor(room / LineHeight(font) + 1e-6)), 1);
}

void DrawHeaderLikeCell(QPainter* painter, const QRect& rect, const QPalette& palette) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, palette.color(QPalette::Button).lighter(108));
    gradient.setColorAt(1, palette.color(QPalette::Button).darker(104));
    painter->fillRect(rect, gradient);
}

} // namespace

CellDelegate::CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect CellDelegate::CheckRect(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!index.data(Qt::CheckStateRole).isValid()) {
        return {};
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    QStyleOptionButton button;
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &button, widget);
    const QSize size = indicator.size();
    const QRect& cell = option.rect;
    const bool hasText = !index.data(Qt::DisplayRole).toString().isEmpty();
    const int x = hasText ? cell.left() + Padding : cell.left() + (cell.width() - size.width()) / 2;
    return QRect(QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect& cell = option.rect;

    painter->save();
    // Background: column 0 like the header; the other cells through the style (the rule's
    // background colour and the selection).
    if (index.column() == 0) {
        DrawHeaderLikeCell(painter, cell, option.palette);
    } else {
        QStyleOptionViewItem background(opt);
        background.text.clear();
        background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        background.state &= ~QStyle::State_HasFocus;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
    }

    // Check box.
    const QRect check = CheckRect(option, index);
    int textLeft = cell.left() + Padding;
    if (check.isValid()) {
        QStyleOptionViewItem checkOption(opt);
        checkOption.rect = check;
        checkOption.state &= ~QStyle::State_HasFocus;
        checkOption.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &checkOption, painter, widget);
        textLeft = check.right() + 1 + Padding;
    }

    // Text, in the cell's own colour also when selected.
    const QString raw = index.data(Qt::DisplayRole).toString();
    if (!raw.isEmpty()) {
        const CellText parsed = ParseCellText(raw);
        QTextLayout layout(parsed.text, opt.font);
        layout.setFormats(parsed.formats);
        const QRect textRect(QPoint(textLeft, cell.top()), QPoint(cell.right() - Padding, cell.bottom()));
        LayoutText(layout, parsed, opt.font, textRect.width(), LinesShown(opt.font, cell.height()));
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(foreground.canConvert<QColor>() ? foreground.value<QColor>()
                                                        : option.palette.color(QPalette::Text));
        painter->setClipRect(cell);
        // Every cell, wrapped or not, starts its first line at the same height.
        const qreal top = textRect.top() + TopMargin(opt.font);
        const Qt::Alignment alignment = opt.displayAlignment;
        // The layout holds the lines the cell's height shows, and only those.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // A line wider than the cell shows its beginning, whatever the alignment.
            const qreal room = std::max(textRect.width() - line.naturalTextWidth(), qreal(0));
            qreal left = textRect.left();
            if ((alignment & Qt::AlignHCenter) != 0) {
                left += room / 2;
            } else if ((alignment & Qt::AlignRight) != 0) {
                left += room;
            }
            // The line is drawn with the painter's pen and the layout's bold and underline ranges.
            line.draw(painter, QPointF(left, top));
        }
    }
    painter->restore();
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    // A check box changes on a click inside its box (or Space on its cell).
    if (!(model->flags(index) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton ||
            !CheckRect(option, index).contains(mouse->position().toPoint())) {
            return false;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        return CheckRect(option, index).contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) {
            return false;
        }
    } else {
        return false;
    }
    const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    return model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool CellDelegate::TextOverflows(const QString& raw, const QFont& font, QSize cell) {
    if (raw.isEmpty()) {
        return false;
    }
    const CellText parsed = ParseCellText(raw);
    QTextLayout layout(parsed.text, font);
    layout.setFormats(parsed.formats);
    const int width = cell.width() - 2 * Padding;
    const TextExtent extent = LayoutText(layout, parsed, font, width, LinesShown(font, cell.height()));
    // Text below the last line shown, or a line clipped at the cell's right edge.
    return extent.more || extent.widest > width;
}

int CellDelegate::TextHeight(const QString& raw, const QFont& font, int cellWidth) {
    if (raw.isEmpty()) {
        return 0;
    }
    const CellText parsed = ParseCellText(raw);
    QTextLayout layout(parsed.text, font);
    layout.setFormats(parsed.formats);
    const TextExtent extent =
        LayoutText(layout, parsed, font, cellWidth - 2 * Padding, std::numeric_limits<int>::max());
    return static_cast<int>(std::ceil(extent.height)) + 2 * TopMargin(font);
}

int CellDelegate::TextWidth(const QString& raw, const QFont& font) {
    if (raw.isEmpty()) {
        return 0;
    }
    // Measured as the drawing measures a line to decide whether it fits.
    const CellText parsed = ParseCellText(raw);
    const TextMeasure measure(parsed, font);
    const int n = static_cast<int>(parsed.text.size());
    qreal widest = 0;
    for (int start = 0; start <= n;) {
        int end = start;
        while (end < n && parsed.text.at(end) != QChar::LineSeparator) {
            ++end;
        }
        widest = std::max(widest, measure.Width(start, end));
        start = end + 1;
    }
    return static_cast<int>(std::ceil(widest)) + 2 * Padding;
}

QStringList CellDelegate::DrawnLines(const QString& raw, const QFont& font, QSize cell) {
    QStringList drawn;
    if (raw.isEmpty()) {
        return drawn;
    }
    const CellText parsed = ParseCellText(raw);
    QTextLayout layout(parsed.text, font);
    layout.setFormats(parsed.formats);
    LayoutText(layout, parsed, font, cell.width() - 2 * Padding, LinesShown(font, cell.height()));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString text = parsed.text.mid(line.textStart(), line.textLength());
        text.remove(QChar::LineSeparator);
        drawn.push_back(text);
    }
    return drawn;
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const QString raw = index.data(Qt::DisplayRole).toString();
    if (showHints_ && TextOverflows(raw, option.font, option.rect.size())) {
        QToolTip::showText(event->globalPos(), CellTextToHtml(raw), view, option.rect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

GridView::GridView(engine::StringGrid& grid, const QString& name, QWidget* parent)
    : GridTable(DataRowHeight, parent), model_(new GridModel(grid, this)), delegate_(new CellDelegate(this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPixelSize(12);
    setFont(cellFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, TextColour);
    pal.setColor(QPalette::Highlight, QColor(0xF1, 0xC1, 0x5E));
    pal.setColor(QPalette::HighlightedText, TextColour);
    // A flat window colour of its own: a styled panel around the grid has a gradient, whose
    // colour the style would take as black for the grid lines.
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);

    QHeaderView* header = Header();
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setPixelSize(11);
    headerFont.setBold(true);
    header->setFont(headerFont);
    header->setFixedHeight(HeaderHeight);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    CreateFixedColumn();
}

void GridView::CreateFixedColumn() {
    fixed_ = new GridTable(DataRowHeight, this);
    fixed_->setObjectName(objectName() + QStringLiteral("_fixed"));
    fixed_->setModel(model_);
    fixed_->ShareRowHeights(Heights());
    fixed_->setSelectionModel(selectionModel());
    fixed_->setItemDelegate(delegate_);
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setFrameShape(QFrame::NoFrame);
    fixed_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fixed_->setSelectionMode(QAbstractItemView::SingleSelection);
    fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollMode(verticalScrollMode());
    fixed_->setFont(font());
    fixed_->setPalette(palette());
    fixed_->setMouseTracking(true);
    fixed_->viewport()->installEventFilter(this);
    QHeaderView* header = fixed_->Header();
    header->setFont(Header()->font());
    header->setFixedHeight(HeaderHeight);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Header()->defaultAlignment());
    auto hideOthers = [this] {
        for (int col = 1; col < model_->columnCount(); ++col) {
            fixed_->SetColumnHidden(col, true);
        }
        fixed_->SetColumnWidth(0, ColumnWidth(0));
    };
    hideOthers();
    connect(model_, &QAbstractItemModel::modelReset, this, hideOthers);
    connect(Header(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (col == 0) {
            fixed_->SetColumnWidth(0, size);
            PlaceFixedColumn();
        }
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    // Clicks on the fixed column count as clicks on the grid.
    connect(fixed_, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(fixed_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(fixed_, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
    connect(fixed_, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
    PlaceFixedColumn();
}

void GridView::PlaceFixedColumn() {
    const int width = ColumnWidth(0);
    fixed_->setVisible(width > 0);
    fixed_->setGeometry(frameWidth(), frameWidth(), width, viewport()->height() + Header()->height());
}

void GridView::resizeEvent(QResizeEvent* event) {
    GridTable::resizeEvent(event);
    PlaceFixedColumn();
}

void GridView::scrollContentsBy(int dx, int dy) {
    GridTable::scrollContentsBy(dx, dy);
    PlaceFixedColumn();
}

int GridView::RowLineAt(int y) const {
    constexpr int Grip = 2;
    const int row = RowAt(y);
    if (row >= 0) {
        const int bottom = RowViewportPosition(row) + RowHeight(row);
        if (std::abs(y - bottom) <= Grip) {
            return row;
        }
        const int top = RowViewportPosition(row);
        if (row > 0 && std::abs(y - top) <= Grip) {
            return row - 1;
        }
    }
    return -1;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (fixed_ == nullptr || watched != fixed_->viewport()) {
        return GridTable::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int y = mouse->position().toPoint().y();
        const int row = mouse->button() == Qt::LeftButton ? RowLineAt(y) : -1;
        if (row < 0) {
            return false;
        }
        resizingRow_ = row;
        resizeOrigin_ = y;
        resizeStartHeight_ = RowHeight(row);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int y = mouse->position().toPoint().y();
        if (resizingRow_ >= 0) {
            SetRowHeight(resizingRow_, std::max(resizeStartHeight_ + y - resizeOrigin_, 1));
            return true;
        }
        if (mouse->buttons() == Qt::NoButton) {
            if (RowLineAt(y) >= 0) {
                fixed_->viewport()->setCursor(Qt::SplitVCursor);
            } else {
                fixed_->viewport()->unsetCursor();
            }
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (resizingRow_ >= 0) {
            resizingRow_ = -1;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int left = ColumnViewportPosition(index.column());
    const bool seenSideways =
        index.isValid() && left < viewport()->width() && left + ColumnWidth(index.column()) > 0;
    const int sideways = horizontalScrollBar()->value();
    GridTable::scrollTo(index, hint);
    if (seenSideways) {
        horizontalScrollBar()->setValue(sideways);
    }
}

int GridView::GridLine() const {
    return 1; // the grid lines are always drawn, 1 px wide
}

int GridView::DrawnWidth(int col) const {
    return std::max(ColumnWidth(col) - GridLine(), 0);
}

int GridView::CellWidth(int col, int gridRow) const {
    const std::string_view cell = model_->Grid().Cell(col, gridRow);
    if (cell.empty()) {
        return 0;
    }
    // Plain one-line texts (nearly all) are measured directly; the rest through the cell text,
    // both as the drawing measures a line to decide whether it fits.
    const bool plain = cell.find_first_of("<\r\n") == std::string_view::npos;
    const QString text = FromCp1250(cell);
    const int width = plain ? static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))) +
                                  2 * CellDelegate::Padding
                            : CellDelegate::TextWidth(text, font());
    return width + GridLine();
}

int GridView::WidestCell(int col) const {
    int widest = CellDelegate::TextWidth(model_->CellText(col, 0), Header()->font());
    const int rowCount = model_->Grid().RowCount();
    for (int row = 1; row < rowCount; ++row) {
        widest = std::max(widest, CellWidth(col, row));
    }
    return widest;
}

int GridView::CurrentGridRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int GridView::CurrentCol() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

void GridView::SetCurrentGridRow(int gridRow) {
    if (gridRow < 1 || gridRow > model_->rowCount()) {
        return;
    }
    const int col = std::max(CurrentCol(), 0);
    setCurrentIndex(model_->index(gridRow - 1, col));
}

} // namespace window
