// SPDX-License-Identifier: MIT
#include "window/AlignPanel.h"

#include "window/Pager.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace window {

AlignPanel::AlignPanel(QWidget* parent) : QFrame(parent) {}

// The child is re-parented if needed. entries_ keeps first-registration order; setting an
// alignment again changes it but not the child's place. That order decides which widget sits
// outermost on each side.
void AlignPanel::SetAlign(QWidget* child, Align align) {
    if (child->parentWidget() != this) {
        child->setParent(this);
    }
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [child](const Entry& e) { return e.widget == child; });
    if (it != entries_.end()) {
        it->align = align;
    } else {
        entries_.push_back({child, align});
    }
    Realign();
}

void AlignPanel::SetPadding(QMargins padding) {
    padding_ = padding;
    Realign();
}

// A widget never passed to SetAlign reports None.
Align AlignPanel::AlignOf(const QWidget* child) const {
    for (const Entry& e : entries_) {
        if (e.widget == child) {
            return e.align;
        }
    }
    return Align::None;
}

// Subtracts the visible bars from the padded rect exactly as Realign places them, but moves
// nothing. Splitter uses it to learn how much room the client area has.
QRect AlignPanel::ClientSpace() const {
    QRect space = rect().marginsRemoved(padding_);
    // Top and bottom bars are taken first, so they span the full width; left and right bars get
    // only the height between them.
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right}) {
        for (const Entry& e : entries_) {
            if (e.align != pass || e.widget->isHidden()) {
                continue;
            }
            switch (pass) {
            case Align::Top:
                space.setTop(space.top() + e.widget->height());
                break;
            case Align::Bottom:
                space.setBottom(space.bottom() - e.widget->height());
                break;
            case Align::Left:
                space.setLeft(space.left() + e.widget->width());
                break;
            case Align::Right:
                space.setRight(space.right() - e.widget->width());
                break;
            default:
                break;
            }
        }
    }
    return space;
}

void AlignPanel::Realign() {
    // Example: on a 400×300 panel with no padding, a Top bar of height 30 gets (0,0,400,30). A
    // Left bar of width 100 then gets (0,30,100,270), and a Client widget gets (100,30,300,270).
    QRect space = rect().marginsRemoved(padding_);
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (const Entry& e : entries_) {
            if (e.align != pass || e.widget->isHidden()) {
                continue;
            }
            QWidget* w = e.widget;
            switch (pass) {
            case Align::Top: {
                const int h = w->height();
                // The max keeps widths and heights from going negative when the bars need more
                // room than the panel has.
                w->setGeometry(space.left(), space.top(), std::max(space.width(), 0), h);
                space.setTop(space.top() + h);
                break;
            }
            case Align::Bottom: {
                const int h = w->height();
                // QRect::bottom() is inclusive, so bottom() + 1 - h puts the widget's last row on
                // the space's last row.
                w->setGeometry(space.left(), space.bottom() + 1 - h, std::max(space.width(), 0), h);
                space.setBottom(space.bottom() - h);
                break;
            }
            case Align::Left: {
                const int wd = w->width();
                w->setGeometry(space.left(), space.top(), wd, std::max(space.height(), 0));
                space.setLeft(space.left() + wd);
                break;
            }
            case Align::Right: {
                const int wd = w->width();
                w->setGeometry(space.right() + 1 - wd, space.top(), wd, std::max(space.height(), 0));
                space.setRight(space.right() - wd);
                break;
            }
            case Align::Client:
                w->setGeometry(space.left(), space.top(), std::max(space.width(), 0),
                               std::max(space.height(), 0));
                break;
            default:
                break;
            }
            // Hidden widgets get no resize event, so nested panels are placed here directly.
            if (auto* panel = qobject_cast<AlignPanel*>(w)) {
                panel->Realign();
            } else if (auto* pager = qobject_cast<Pager*>(w)) {
                pager->Relayout();
            }
        }
    }
}

// Returns the last visible entry with the same alignment registered before child, the widget a
// splitter sits against. It returns null if there is none or child is not registered.
QWidget* AlignPanel::Neighbour(QWidget* child) const {
    const Align align = AlignOf(child);
    QWidget* previous = nullptr;
    for (const Entry& e : entries_) {
        if (e.widget == child) {
            return previous;
        }
        if (e.align == align && !e.widget->isHidden()) {
            previous = e.widget;
        }
    }
    return nullptr;
}

void AlignPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Realign();
}

// A vertical bar is 4 pixels wide and drags along x; a horizontal bar is 5 pixels high and drags
// along y.
Splitter::Splitter(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {
    setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    if (orientation == Qt::Vertical) {
        resize(4, height());
    } else {
        resize(width(), 5);
    }
}

// delta is in pixels along the drag axis. The neighbour's new size is kept at least MinSize and no
// larger than current + clientSize - MinSize, so the client area keeps MinSize. The final max
// stops a neighbour already under MinSize from being shrunk further.
void Splitter::MoveBy(int delta) {
    auto* panel = qobject_cast<AlignPanel*>(parentWidget());
    if (panel == nullptr || delta == 0) {
        return;
    }
    QWidget* neighbour = panel->Neighbour(this);
    if (neighbour == nullptr) {
        return;
    }
    const Align align = panel->AlignOf(this);
    const bool horizontalMove = align == Align::Left || align == Align::Right;
    // A bar on the right or bottom edge grows its neighbour when dragged toward the centre.
    if (align == Align::Right || align == Align::Bottom) {
        delta = -delta;
    }
    const QRect client = panel->ClientSpace();
    const int current = horizontalMove ? neighbour->width() : neighbour->height();
    const int clientSize = horizontalMove ? client.width() : client.height();
    int wanted = std::max(current + delta, MinSize);
    wanted = std::min(wanted, current + clientSize - MinSize);
    wanted = std::max(wanted, std::min(current, MinSize));
    if (wanted == current) {
        return;
    }
    if (horizontalMove) {
        neighbour->resize(wanted, neighbour->height());
    } else {
        neighbour->resize(neighbour->width(), wanted);
    }
    // The splitter is itself an entry of the panel, so Realign moves it next to its resized
    // neighbour.
    panel->Realign();
}

void Splitter::DragBy(int delta) {
    // Unlike MoveBy alone, DragBy also emits Moved.
    MoveBy(delta);
    emit Moved();
}

void Splitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        // Global coordinates are used because the bar moves under the pointer during a drag.
        dragOrigin_ = orientation_ == Qt::Vertical ? event->globalPosition().toPoint().x()
                                                   : event->globalPosition().toPoint().y();
    }
}

void Splitter::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    const int pos = orientation_ == Qt::Vertical ? event->globalPosition().toPoint().x()
                                                 : event->globalPosition().toPoint().y();
    const QPoint before = this->pos();
    MoveBy(pos - dragOrigin_);
    // Follow the bar where it really went (it stops at the minimum sizes).
    dragOrigin_ += orientation_ == Qt::Vertical ? this->pos().x() - before.x() : this->pos().y() - before.y();
}

void Splitter::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        // Moved is emitted once on release, not on every move.
        emit Moved();
    }
}

void Splitter::paintEvent(QPaintEvent* /*event*/) {
    // The brush, not its colour: a styled panel's background is a gradient.
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    // A grip of raised dots in the middle of the bar shows where it can be taken.
    constexpr int Dots = 9;
    constexpr int Step = 4;
    const bool across = orientation_ == Qt::Horizontal;
    const int length = across ? width() : height();
    const int thickness = across ? height() : width();
    // Nine dots four pixels apart span 32 pixels. Example: length 100 gives first = (100 - 32) / 2
    // - 1 = 33, so dots sit at 33, 37, … 65.
    const int first = (length - (Dots - 1) * Step) / 2 - 1;
    // Example: a thickness of 4 gives middle 1, so the shadow dot covers rows 1 and 2.
    const int middle = (thickness - 2) / 2;
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < Dots; ++i) {
        const int along = first + i * Step;
        const QPoint at = across ? QPoint(along, middle) : QPoint(middle, along);
        // The light square, one pixel down and right, is painted first and the shadow square over
        // it, so each dot looks raised.
        painter.fillRect(QRect(at + QPoint(1, 1), QSize(2, 2)), light);
        painter.fillRect(QRect(at, QSize(2, 2)), shadow);
    }
}

} // namespace window
