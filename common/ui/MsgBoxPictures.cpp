// SPDX-License-Identifier: MIT
#include "common/ui/MsgBoxPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace ui {

namespace {

// Every picture is drawn in a 48-unit square; the second frame of a pair is drawn smaller
// around the same centre, which gives the pulsing of the animation.
constexpr double SmallFrameScale = 0.8;

// A newly made QPixmap has undefined contents, so every picture starts from a transparent fill.
QPixmap Blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Runs draw on a painter whose 48-unit square is scaled by scale around the picture's centre.
QPixmap DrawScaled(int size, double scale, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double unit = size / 48.0;
    // The three transforms map the square's centre (24, 24) to the pixmap's centre. At scale 0.8
    // on 48 pixels the square covers 4.8 to 43.2, so the small frame shrinks about the same
    // middle.
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(unit * scale, unit * scale);
    painter.translate(-24.0, -24.0);
    draw(painter);
    return pixmap;
}

QList<QPixmap> TwoFrames(const std::function<void(QPainter&)>& draw) {
    // Frame 0 is full size and frame 1 is at SmallFrameScale; the message box timer shows them in
    // turn.
    return {DrawScaled(48, 1.0, draw), DrawScaled(48, SmallFrameScale, draw)};
}

void DrawError(QPainter& p) {
    QRadialGradient fill(QPointF(19, 16), 30);
    fill.setColorAt(0.0, QColor(0xFF, 0x8A, 0x7A));
    fill.setColorAt(0.55, QColor(0xE8, 0x22, 0x14));
    fill.setColorAt(1.0, QColor(0xA8, 0x08, 0x04));
    p.setPen(QPen(QColor(0x7A, 0x04, 0x02), 1.5));
    p.setBrush(fill);
    // A radius of 22 about the centre leaves 2 units of margin for the 1.5-wide outline; the cross
    // spans 16 to 32, a third of the square.
    p.drawEllipse(QPointF(24, 24), 22, 22);
    QPen cross(Qt::white, 6.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

void DrawWarning(QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(24, 3);
    triangle.lineTo(46, 43);
    triangle.lineTo(2, 43);
    triangle.closeSubpath();
    QLinearGradient fill(QPointF(0, 3), QPointF(0, 43));
    fill.setColorAt(0.0, QColor(0xFF, 0xF1, 0x8C));
    fill.setColorAt(1.0, QColor(0xF5, 0xB8, 0x00));
    p.setPen(QPen(QColor(0xA8, 0x70, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
    // The exclamation mark is a bar 5.6 units wide at the top that narrows to 2.8 at y 31, then a
    // dot of radius 2.8 centred 5.5 below it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    QPainterPath bar;
    bar.moveTo(21.2, 15);
    bar.lineTo(26.8, 15);
    bar.lineTo(25.4, 31);
    bar.lineTo(22.6, 31);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(24, 36.5), 2.8, 2.8);
}

// The speech bubble of the information and question pictures: a round body with a tail at the
// lower left.
void DrawBubble(QPainter& p) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(4, 3, 40, 34));
    QPainterPath tail;
    tail.moveTo(12, 30);
    tail.lineTo(7, 45);
    tail.lineTo(22, 35);
    tail.closeSubpath();
    // Uniting the paths gives one outline, so no stroke is drawn where the tail meets the ellipse.
    bubble = bubble.united(tail);
    QLinearGradient fill(QPointF(0, 3), QPointF(0, 45));
    fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1.0, QColor(0xBF, 0xD7, 0xF6));
    p.setPen(QPen(QColor(0x2E, 0x5E, 0xA8), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(bubble);
}

void DrawInformation(QPainter& p) {
    DrawBubble(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1C, 0x55, 0xB8));
    // The letter i is a dot near the top of the bubble and a rounded stem below it, both centred
    // on x = 24.
    p.drawEllipse(QPointF(24, 11.5), 3.0, 3.0);
    p.drawRoundedRect(QRectF(21.3, 17, 5.4, 14.5), 1.2, 1.2);
}

void DrawQuestion(QPainter& p) {
    DrawBubble(p);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(28);
    font.setBold(true);
    QPainterPath mark;
    // The glyph is laid out at the origin first. Its bounding box then shifts it so its centre
    // sits at (24, 20), the centre of the bubble's ellipse (4 to 44 across, 3 to 37 down).
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(24 - box.center().x(), 20 - box.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1C, 0x55, 0xB8));
    p.drawPath(mark);
}

// The clock in a 32-pixel square: face, hour ticks and one hand pointing to hour
// (0 = 12 o'clock, 3, 6, 9).
QPixmap Clock(int hour) {
    QPixmap pixmap = Blank(32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 16);
    QRadialGradient face(QPointF(13, 12), 18);
    face.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    face.setColorAt(1.0, QColor(0xD5, 0xE4, 0xF7));
    p.setPen(QPen(QColor(0x24, 0x4C, 0x8A), 2.0));
    p.setBrush(face);
    p.drawEllipse(centre, 14, 14);
    p.setPen(QPen(QColor(0x24, 0x4C, 0x8A), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int tick = 0; tick < 12; ++tick) {
        // Each tick is 30 degrees on from the last. x uses sin and y minus cos, so 0 points up and
        // angles run clockwise, since y grows downward. Ticks at 12, 3, 6 and 9 start at radius 9,
        // the rest at 10.5, and all end at 12.
        const double angle = tick * 3.14159265358979 / 6.0;
        const double inner = tick % 3 == 0 ? 9.0 : 10.5;
        p.drawLine(QPointF(centre.x() + inner * std::sin(angle), centre.y() - inner * std::cos(angle)),
                   QPointF(centre.x() + 12.0 * std::sin(angle), centre.y() - 12.0 * std::cos(angle)));
    }
    // Hour 3 gives an angle of pi/2 and a hand end at (25.5, 16), to the right of the centre.
    const double angle = hour * 3.14159265358979 / 6.0;
    p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, QPointF(centre.x() + 9.5 * std::sin(angle), centre.y() - 9.5 * std::cos(angle)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x24, 0x4C, 0x8A));
    // The hub is drawn last, over the inner end of the hand.
    p.drawEllipse(centre, 2.0, 2.0);
    return pixmap;
}

} // namespace

QList<QPixmap> ErrorFrames() {
    return TwoFrames(DrawError);
}
QList<QPixmap> WarningFrames() {
    return TwoFrames(DrawWarning);
}
QList<QPixmap> InformationFrames() {
    return TwoFrames(DrawInformation);
}
QList<QPixmap> QuestionFrames() {
    return TwoFrames(DrawQuestion);
}
QList<QPixmap> ClockFrames() {
    // Steps of 3 hours turn the hand a quarter turn per frame.
    return {Clock(0), Clock(3), Clock(6), Clock(9)};
}

QPixmap TickPicture() {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    // The same path is stroked twice, wide and dark then narrow and bright, which leaves a dark
    // rim around a green tick.
    p.setPen(QPen(QColor(0x1E, 0x6B, 0x12), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(0x4C, 0xC2, 0x2E), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}

QPixmap NoEntryPicture() {
    QPixmap pixmap = Blank(18);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(QPointF(7, 6), 11);
    fill.setColorAt(0.0, QColor(0xFF, 0x70, 0x60));
    fill.setColorAt(1.0, QColor(0xC8, 0x12, 0x0A));
    p.setPen(QPen(QColor(0x80, 0x06, 0x02), 1.0));
    p.setBrush(fill);
    p.drawEllipse(QPointF(9, 9), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white bar runs 4 to 14 across and 7.5 to 10.5 down, centred on the circle at (9, 9).
    p.drawRect(QRectF(4, 7.5, 10, 3));
    return pixmap;
}

QPixmap CrossPicture() {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8B, 0x00, 0x00), 3.0, Qt::SolidLine, Qt::RoundCap));
    // The diagonals run from 3.5 to 12.5, which leaves room in the 16-pixel square for the round
    // caps of the 3-wide pen.
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return pixmap;
}

} // namespace ui
