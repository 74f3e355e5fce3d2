// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QMargins>
#include <vector>

namespace window {

// How a child of an AlignPanel is placed: along an edge (keeping its own height for Top and
// Bottom, its own width for Left and Right), filling what is left (Client), or where it stands.
enum class Align { None, Top, Bottom, Left, Right, Client };

// A panel that places its children by alignment, in pixels: first every Top child, then Bottom,
// Left, Right and last the Client child, each in the order it was added, each taking a strip
// of the space the ones before it left. Sizes are the children's own, so resizing a child and
// calling Realign moves its neighbours.
class AlignPanel : public QFrame {
    Q_OBJECT
public:
    explicit AlignPanel(QWidget* parent = nullptr);

    // Adds (or re-aligns) a child of this panel.
    void SetAlign(QWidget* child, Align align);
    // Space kept free inside the panel's edges.
    void SetPadding(QMargins padding);
    // Places the aligned children anew.
    void Realign();

    // The child aligned just before child on the same edge, with nothing between them.
    QWidget* Neighbour(QWidget* child) const;
    Align AlignOf(const QWidget* child) const;
    // Space left for the Client child after the other aligned children.
    QRect ClientSpace() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QWidget* widget;
        Align align;
    };
    std::vector<Entry> entries_;
    QMargins padding_;
};

// A bar between two aligned controls of an AlignPanel: dragging it changes the size of the control
// aligned just before it on the same edge. Moved is emitted when the user lets go.
class Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Splitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Drags the bar by delta pixels, as a mouse drag would (the neighbour and the space left
    // for the Client child keep at least MinSize), and then reports Moved.
    void DragBy(int delta);

    static constexpr int MinSize = 30;

signals:
    void Moved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveBy(int delta);

    Qt::Orientation orientation_;
    bool dragging_ = false;
    int dragOrigin_ = 0;
};

} // namespace window
