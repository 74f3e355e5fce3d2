// SPDX-License-Identifier: MIT
#include "common/ui/Tms.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace ui {

namespace {

using enum TTMSStyle;

// Turns the program-wide ProgramStyle into concrete looks for panels, forms, tab pagers, glow
// buttons and item-view grids, and applies them. The ...For functions start from design defaults
// (Design... or an existing look) and override fields per style. Forms and panels get palettes or
// TmsPanel's own painting, pagers and buttons get style sheets built from two-half gradients, and
// grids get a GridLookStyle proxy that paints selection, active row, active cell and header
// sections. ApplyGridStyle reuses a proxy already attached to the grid, so a repeated call updates
// the look instead of adding another style. White and Amber are the shared end colours of the
// selection and active-row gradients.
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Amber(0xFC, 0xD4, 0x58);

// The widgets of the look use pixel sizes: the layout is given for 96 dots per inch and is not
// scaled with the screen's text size (10 pt = 13 px, 9 pt = 12 px).
QFont ArialPixels(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    // Setting each attribute, even to its default, marks it as explicitly set in the font, so a
    // widget given this font does not pick up bold, italic or decorations from its parent's font.
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// A vertical gradient over rect: upper half from..to, lower half mirror..mirrorTo. Missing
// colours fall back to the one before, so a single colour gives a plain fill.
QLinearGradient TwoHalfBrush(const QRectF& rect, QColor from, QColor to, QColor mirror, QColor mirrorTo) {
    // Fallback chain, for example from=White with the rest invalid gives White in all four stops,
    // a plain fill; from=White, to=Amber, mirror invalid gives a White-to-Amber upper half and a
    // solid Amber lower half.
    if (!to.isValid()) {
        to = from;
    }
    if (!mirror.isValid()) {
        mirror = to;
    }
    if (!mirrorTo.isValid()) {
        mirrorTo = mirror;
    }
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, from);
    gradient.setColorAt(0.5, to);
    // The stop just after 0.5 makes a hard edge between the two halves instead of a blend from to
    // into mirror.
    gradient.setColorAt(0.5001, mirror);
    gradient.setColorAt(1.0, mirrorTo);
    return gradient;
}

// Gives "#rrggbb" for style sheets; any alpha of the colour is dropped.
QString Css(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Draws the selection, the active row and the active cell of one styled grid, and keeps the
// cell's own text colour in selected cells.
class GridLookStyle : public QProxyStyle {
    Q_OBJECT
public:
    // No base style is passed, so the proxy draws through the application's style for everything
    // it does not handle.
    explicit GridLookStyle(const GridLook& look) : look_(look) {}
    void SetLook(const GridLook& look) { look_ = look; }
    const GridLook& Look() const { return look_; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // With HideFocusRect the dotted focus frame around the current cell is not drawn at all.
        if (element == PE_FrameFocusRect && look_.HideFocusRect) {
            return;
        }
        // PE_PanelItemViewItem is the cell background; PaintCell reports whether it painted one of
        // the styled states, otherwise the base style paints the normal background.
        if (element == PE_PanelItemViewItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                if (PaintCell(*item, painter, widget)) {
                    return;
                }
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                // The option is copied so that the palette changes below affect only this cell's
                // drawing.
                QStyleOptionViewItem copy(*item);
                // SelectionTextColor is left invalid by GridLookFor, so for ordinary selected
                // cells text stays invalid and the loop below falls back to the Text brush; a
                // selected cell whose model foreground is red is then drawn red, not in the
                // highlight text colour.
                QColor text = look_.SelectionTextColor;
                if (IsActiveCell(*item, widget)) {
                    text = look_.ActiveCellTextColor;
                    copy.palette.setColor(QPalette::Text, text);
                }
                // Selected text is drawn in HighlightedText: give it the cell's own colour
                // (the model's foreground, which the delegate put into Text).
                for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                    copy.palette.setBrush(group, QPalette::HighlightedText,
                                          text.isValid() ? QBrush(text)
                                                         : copy.palette.brush(group, QPalette::Text));
                }
                QProxyStyle::drawControl(element, &copy, painter, widget);
                return;
            }
        }
        // Only the section background and two edge lines are replaced; the base style still draws
        // the header labels. With FixedGradientTo #C0C0C0 the edge pen darker(130) is about
        // #949494.
        if (element == CE_HeaderSection && look_.FixedGradientFrom.isValid()) {
            const QRectF r = option->rect;
            painter->fillRect(r, TwoHalfBrush(r, look_.FixedGradientFrom, look_.FixedGradientTo,
                                              look_.FixedGradientMirrorFrom, look_.FixedGradientMirrorTo));
            painter->setPen(look_.FixedGradientTo.isValid() ? look_.FixedGradientTo.darker(130) : Qt::gray);
            painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
            // The bottom and right edges act as separators between neighbouring sections.
            painter->drawLine(option->rect.topRight(), option->rect.bottomRight());
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // A widget that is not an item view (or null) gives an invalid index, so nothing counts as the
    // active cell or row.
    static QModelIndex CurrentOf(const QWidget* widget) {
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        return view ? view->currentIndex() : QModelIndex();
    }

    bool IsActiveCell(const QStyleOptionViewItem& item, const QWidget* widget) const {
        return look_.ActiveCellShow && item.index.isValid() && item.index == CurrentOf(widget);
    }

    // Only the row numbers are compared, so every cell in the current index's row counts as the
    // active row, whatever its column.
    bool IsActiveRow(const QStyleOptionViewItem& item, const QWidget* widget) const {
        if (!look_.ActiveRowShow || !item.index.isValid()) {
            return false;
        }
        const QModelIndex current = CurrentOf(widget);
        return current.isValid() && current.row() == item.index.row();
    }

    // Paints the cell background for the styled states; false leaves it to the base style.
    bool PaintCell(const QStyleOptionViewItem& item, QPainter* painter, const QWidget* widget) const {
        const QRectF r = item.rect;
        if (IsActiveCell(item, widget)) {
            // Passing ActiveCellColorTo for the last three colours gives a gradient over the upper
            // half and a solid ActiveCellColorTo lower half.
            painter->fillRect(r, TwoHalfBrush(r, look_.ActiveCellColor, look_.ActiveCellColorTo,
                                              look_.ActiveCellColorTo, look_.ActiveCellColorTo));
            return true;
        }
        if (item.state & State_Selected) {
            painter->fillRect(r, TwoHalfBrush(r, look_.SelectionColor, look_.SelectionColorTo,
                                              look_.SelectionMirrorColor, look_.SelectionMirrorColorTo));
            return true;
        }
        if (IsActiveRow(item, widget)) {
            painter->fillRect(r, TwoHalfBrush(r, look_.ActiveRowColor, look_.ActiveRowColorTo,
                                              look_.ActiveRowColorMirror, look_.ActiveRowColorMirrorTo));
            return true;
        }
        return false;
    }

    GridLook look_;
};

GridLookStyle* GridStyleOf(const QAbstractItemView& grid) {
    // ApplyGridStyle parents its proxy directly to the grid, so a direct-child search finds it; a
    // grid that was never styled gives null.
    return grid.findChild<GridLookStyle*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Enumerators without a panel counterpart break out of the switch and share the fallback return
// after it.
TAdvPanelStyle PanelStyleFor(TTMSStyle style) {
    switch (style) {
    case tsOffice2003Blue:
        return TAdvPanelStyle::psOffice2003Blue;
    case tsOffice2003Silver:
        return TAdvPanelStyle::psOffice2003Silver;
    case tsOffice2003Olive:
        return TAdvPanelStyle::psOffice2003Olive;
    case tsOffice2003Classic:
        return TAdvPanelStyle::psOffice2003Classic;
    case tsOffice2007Luna:
        return TAdvPanelStyle::psOffice2007Luna;
    case tsOffice2007Obsidian:
        return TAdvPanelStyle::psOffice2007Obsidian;
    case tsWindowsXP:
        return TAdvPanelStyle::psWindowsXP;
    case tsWhidbey:
        return TAdvPanelStyle::psWhidbey;
    case tsOffice2007Silver:
        return TAdvPanelStyle::psOffice2007Silver;
    case tsWindowsVista:
        return TAdvPanelStyle::psWindowsVista;
    case tsWindows7:
        return TAdvPanelStyle::psWindows7;
    case tsTerminal:
        return TAdvPanelStyle::psTerminal;
    case tsOffice2010Blue:
        return TAdvPanelStyle::psOffice2010Blue;
    case tsOffice2010Silver:
        return TAdvPanelStyle::psOffice2010Silver;
    case tsOffice2010Black:
        return TAdvPanelStyle::psOffice2010Black;
    case tsCustom:
    case tsWindows8:
    case tsOffice2013White:
    case tsOffice2013LightGray:
    case tsOffice2013Gray:
        break;
    }
    return TAdvPanelStyle::psOffice2007Luna;
}

PanelLook PanelLookFor(TAdvPanelStyle /*style*/) {
    PanelLook look;
    // 13 px is 10 pt at 96 dots per inch, the panel text size.
    look.Font = ArialPixels(13);
    look.TextColor = QColor(0x08, 0x37, 0x72);
    look.Color = QColor(0xFA, 0xFC, 0xFF);
    look.ColorTo = QColor(0xDD, 0xEA, 0xFB);
    look.BorderColor = QColor(0x8D, 0xB2, 0xE3);
    look.StatusBarColor = QColor(0xE3, 0xEF, 0xFF);
    look.StatusBarColorTo = QColor(0xBF, 0xD6, 0xF5);
    look.StatusBarBorderColor = QColor(0x8D, 0xB2, 0xE3);
    return look;
}

// Design-time tab colours; PagerTabAppearanceFor turns them into the pager look, so changes here
// reach every pager only through that function.
TabAppearance DesignTabAppearance() {
    TabAppearance a;
    a.Color = QColor(0xE3, 0xEF, 0xFF);
    a.ColorTo = QColor(0xC4, 0xDD, 0xFF);
    a.ColorMirror = QColor(0xC4, 0xDD, 0xFF);
    a.ColorMirrorTo = QColor(0xE3, 0xEF, 0xFF);
    a.ColorSelected = QColor(0xF0, 0xF6, 0xFE);
    a.ColorSelectedTo = QColor(0xE9, 0xF1, 0xFA);
    a.ColorMirrorSelected = QColor(0xE9, 0xF1, 0xFA);
    a.ColorMirrorSelectedTo = QColor(0xF0, 0xF6, 0xFE);
    a.ColorHot = QColor(0xFF, 0xFC, 0xEC);
    a.ColorHotTo = QColor(0xFF, 0xF0, 0xC4);
    a.ColorMirrorHot = QColor(0xFF, 0xE7, 0x9E);
    a.ColorMirrorHotTo = QColor(0xFF, 0xF6, 0xDA);
    a.TextColor = QColor(0x15, 0x42, 0x8B);
    a.TextColorSelected = QColor(0x15, 0x42, 0x8B);
    a.BorderColor = QColor(0x8D, 0xB2, 0xE3);
    a.BorderColorSelected = QColor(0x8D, 0xB2, 0xE3);
    a.Font = ArialPixels(11);
    a.TabRounding = 0;
    return a;
}

TabAppearance PagerTabAppearanceFor(TTMSStyle style, TabAppearance a) {
    // Unselected tabs take the selected colours, with the lower half ending in white (for the
    // default branch: #F0F6FE to #E9F1FA, then #E9F1FA to white); the styles below mostly change
    // only the borders.
    a.TabRounding = 2;
    a.Font = ArialPixels(12);
    a.Color = a.ColorSelected;
    a.ColorTo = a.ColorSelectedTo;
    a.ColorMirror = a.ColorMirrorSelected;
    a.ColorMirrorTo = White;
    // Styles not listed keep the design borders (#8DB2E3) and the colours set above.
    switch (style) {
    case tsOffice2007Luna:
        a.Color = White;
        a.BorderColorSelected = QColor(0x85, 0xAC, 0xE0);
        a.BorderColor = QColor(0xAB, 0xC7, 0xEB);
        break;
    case tsOffice2003Blue:
        a.BorderColorSelected = QColor(0x55, 0x85, 0xDD);
        a.BorderColor = QColor(0x86, 0xA9, 0xE9);
        break;
    case tsOffice2003Silver:
        a.Color = QColor(0xBF, 0xBE, 0xCD);
        a.ColorTo = QColor(0xBF, 0xBE, 0xCD);
        a.BorderColorSelected = QColor(0x6F, 0x6C, 0x8C);
        a.BorderColor = QColor(0x8E, 0x8C, 0xA6);
        break;
    case tsOffice2003Olive:
        a.BorderColorSelected = QColor(0x84, 0x97, 0x51);
        a.BorderColor = QColor(0xB6, 0xC4, 0x92);
        break;
    case tsOffice2003Classic:
    case tsWhidbey:
    case tsOffice2007Silver:
    case tsTerminal:
        a.BorderColorSelected = QColor(0x80, 0x80, 0x80);
        a.BorderColor = QColor(0xC0, 0xC0, 0xC0);
        break;
    case tsOffice2007Obsidian:
        a.TextColor = QColor(0x00, 0x00, 0x00);
        a.BorderColorSelected = QColor(0x80, 0x80, 0x80);
        a.BorderColor = QColor(0xC0, 0xC0, 0xC0);
        break;
    case tsWindowsXP:
        a.Color = QColor(0xBF, 0xBE, 0xCD);
        a.ColorTo = QColor(0xBF, 0xBE, 0xCD);
        a.ColorMirror = QColor(0xBF, 0xBE, 0xCD);
        a.BorderColorSelected = QColor(0x80, 0x80, 0x80);
        a.BorderColor = QColor(0x9F, 0x9F, 0x9F);
        break;
    default:
        break;
    }
    return a;
}

// Design-time button colours for the normal, hot, down and disabled states;
// GlowButtonAppearanceFor adjusts them before they become a style sheet.
GlowButtonAppearance DesignGlowButtonAppearance() {
    GlowButtonAppearance a;
    a.Color = QColor(0xF7, 0xFA, 0xFE);
    a.ColorTo = QColor(0xD9, 0xE7, 0xF9);
    a.ColorMirror = QColor(0xC9, 0xDC, 0xF6);
    a.ColorMirrorTo = QColor(0xE2, 0xEE, 0xFD);
    a.ColorHot = QColor(0xFF, 0xFB, 0xE6);
    a.ColorHotTo = QColor(0xFF, 0xEB, 0xAE);
    a.ColorMirrorHot = QColor(0xFF, 0xD9, 0x6A);
    a.ColorMirrorHotTo = QColor(0xFF, 0xEC, 0xA8);
    a.ColorDown = QColor(0xFE, 0xD9, 0xA8);
    a.ColorDownTo = QColor(0xFC, 0xBB, 0x6E);
    a.ColorMirrorDown = QColor(0xFB, 0xA0, 0x3C);
    a.ColorMirrorDownTo = QColor(0xFD, 0xC8, 0x7F);
    a.ColorDisabled = QColor(0xF0, 0xF0, 0xF0);
    a.ColorDisabledTo = QColor(0xE0, 0xE0, 0xE0);
    a.ColorMirrorDisabled = QColor(0xE0, 0xE0, 0xE0);
    a.ColorMirrorDisabledTo = QColor(0xF0, 0xF0, 0xF0);
    a.BorderColor = QColor(0x8D, 0xB2, 0xE3);
    a.BorderColorHot = QColor(0xDB, 0xB7, 0x5A);
    a.BorderColorDown = QColor(0xC2, 0x8A, 0x4A);
    return a;
}

GlowButtonAppearance GlowButtonAppearanceFor(TTMSStyle style, GlowButtonAppearance a) {
    a.ColorDisabled = QColor(0xD2, 0xD2, 0xD2);
    a.ColorDisabledTo = White;
    // The disabled gradient repeats in both halves: #D2D2D2 to white, then #D2D2D2 to white again.
    a.ColorMirrorDisabled = a.ColorDisabled;
    a.ColorMirrorDisabledTo = a.ColorDisabledTo;
    // The normal state likewise repeats its upper half, so the design's ColorMirror values are not
    // used: #F7FAFE to #D9E7F9 twice.
    a.ColorMirror = a.Color;
    a.ColorMirrorTo = a.ColorTo;
    switch (style) {
    case tsOffice2003Olive:
        a.BorderColor = QColor(0x9B, 0xAF, 0x6B);
        break;
    case tsOffice2007Obsidian:
    case tsWindowsXP:
        a.BorderColor = QColor(0x80, 0x80, 0x80);
        break;
    default:
        break;
    }
    return a;
}

// Without an active row the selection runs White to Amber and back to White, deepest in the
// middle; the active-cell settings apply only when activeRow is also true.
GridLook GridLookFor(TTMSStyle style, bool activeRow, bool activeCell, GridLook look) {
    if (!activeRow) {
        look.SelectionColor = White;
        look.SelectionColorTo = Amber;
        look.SelectionMirrorColor = look.SelectionColorTo;
        look.SelectionMirrorColorTo = look.SelectionColor;
        // An invalid SelectionTextColor keeps each selected cell's own text colour (see
        // GridLookStyle::drawControl).
        look.SelectionTextColor = QColor();
    } else {
        look.ActiveRowShow = true;
        // RowSelect false makes ApplyGridStyle switch the grid to selecting single cells, since
        // the active row already marks the whole row.
        look.RowSelect = false;
        look.HideFocusRect = true;
        if (activeCell) {
            look.ActiveCellColor = QColor(0xF9, 0xD8, 0x9D);
            look.ActiveCellColorTo = QColor(0xF1, 0xC1, 0x5E);
            look.ActiveCellTextColor = QColor(0x80, 0x00, 0x00);
            look.ActiveCellShow = true;
        }
        look.ActiveRowColor = White;
        look.ActiveRowColorTo = Amber;
        look.ActiveRowColorMirror = Amber;
        look.ActiveRowColorMirrorTo = White;
        look.SelectionColor = White;
        look.SelectionColorTo = QColor(0xFE, 0xE8, 0xA5);
        look.SelectionMirrorColor = look.SelectionColorTo;
        look.SelectionMirrorColorTo = look.SelectionColor;
        look.SelectionTextColor = QColor();
    }
    switch (style) {
    case tsWindowsXP:
    case tsTerminal:
        // Only the upper pair is set, so TwoHalfBrush fills the lower half of each header section
        // with solid #C0C0C0.
        look.FixedGradientFrom = White;
        look.FixedGradientTo = QColor(0xC0, 0xC0, 0xC0);
        break;
    case tsOffice2010Silver:
    case tsOffice2010Black:
        look.FixedGradientFrom = White;
        look.FixedGradientTo = QColor(0xC0, 0xC0, 0xC0);
        // Mirrored header: white to grey, then grey back to white.
        look.FixedGradientMirrorFrom = look.FixedGradientTo;
        look.FixedGradientMirrorTo = look.FixedGradientFrom;
        break;
    default:
        break;
    }
    return look;
}

// The pointer refers to the look inside the grid's proxy and stays valid while that proxy, a child
// of the grid, exists; null when the grid was never styled.
const GridLook* StyledGridLook(const QAbstractItemView& grid) {
    const GridLookStyle* style = GridStyleOf(grid);
    return style ? &style->Look() : nullptr;
}

// Style-sheet counterpart of TwoHalfBrush with the same colour fallbacks; for example White and
// Amber with the other two invalid give stops White, Amber, Amber, Amber.
QString TwoHalfGradient(const QColor& from, const QColor& to, const QColor& mirror, const QColor& mirrorTo) {
    const QColor t = to.isValid() ? to : from;
    const QColor m = mirror.isValid() ? mirror : t;
    const QColor mt = mirrorTo.isValid() ? mirrorTo : m;
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.5 %2, "
                          "stop:0.5001 %3, stop:1 %4)")
        .arg(Css(from), Css(t), Css(m), Css(mt));
}

// The look is taken from ProgramStyle at construction; a later change of ProgramStyle reaches the
// panel only through SetLook or ApplyPanelStyle.
TmsPanel::TmsPanel(QWidget* parent) : QWidget(parent), look_(PanelLookFor(PanelStyleFor(ProgramStyle))) {}

void TmsPanel::SetLook(const PanelLook& look) {
    look_ = look;
    update();
}

void TmsPanel::SetStatusBarHeight(int height) {
    // A negative height is clamped to 0, which switches the status bar off in paintEvent.
    statusBarHeight_ = height < 0 ? 0 : height;
    update();
}

void TmsPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF all = rect();
    // The body gradient covers the whole panel; the status bar is then painted over its bottom
    // part.
    QLinearGradient body(all.topLeft(), all.bottomLeft());
    body.setColorAt(0.0, look_.Color);
    body.setColorAt(1.0, look_.ColorTo);
    painter.fillRect(all, body);
    if (statusBarHeight_ > 0) {
        // For a panel 200 px high with a 46 px bar, the bar spans y = 154 to 200.
        const QRectF bar(0, height() - statusBarHeight_, width(), statusBarHeight_);
        QLinearGradient barBrush(bar.topLeft(), bar.bottomLeft());
        barBrush.setColorAt(0.0, look_.StatusBarColor);
        barBrush.setColorAt(1.0, look_.StatusBarColorTo);
        painter.fillRect(bar, barBrush);
        painter.setPen(look_.StatusBarBorderColor);
        // The half-pixel offsets put each 1-pixel line on a single pixel row: the border colour on
        // the bar's first row, a white highlight on the second.
        painter.drawLine(QPointF(0, bar.top() + 0.5), QPointF(width(), bar.top() + 0.5));
        painter.setPen(White);
        painter.drawLine(QPointF(0, bar.top() + 1.5), QPointF(width(), bar.top() + 1.5));
    }
}

void ApplyFormStyle(QWidget& form) {
    // The form styler's Office 2007 Luna window colour; the panels that fill the windows bring
    // the rest of the look.
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, QColor(0xBF, 0xDB, 0xFF));
    form.setPalette(palette);
    // Without auto-fill a child widget would not paint the palette's Window colour behind itself.
    form.setAutoFillBackground(true);
}

void ApplyPanelStyle(QWidget& panel) {
    const PanelLook look = PanelLookFor(PanelStyleFor(ProgramStyle));
    panel.setFont(look.Font);
    // Hints: Qt shows a widget's tool tip without further settings.
    if (auto* styled = qobject_cast<TmsPanel*>(&panel)) {
        styled->SetLook(look);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::WindowText, look.TextColor);
        panel.setPalette(palette);
        return;
    }
    QLinearGradient body(0, 0, 0, 1);
    // In object-bounding mode (0,0)-(0,1) means top to bottom of whatever rectangle is filled, so
    // the gradient stretches to any panel size.
    body.setCoordinateMode(QGradient::ObjectBoundingMode);
    body.setColorAt(0.0, look.Color);
    body.setColorAt(1.0, look.ColorTo);
    QPalette palette = panel.palette();
    palette.setBrush(QPalette::Window, QBrush(body));
    palette.setColor(QPalette::WindowText, look.TextColor);
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
}

void ApplyPagerStyle(QTabWidget& pager) {
    const TabAppearance a = PagerTabAppearanceFor(ProgramStyle, DesignTabAppearance());
    // The sheet is set on the tab bar only, so the pages of the tab widget keep their own look; %6
    // appears twice and QString::arg fills both radii with TabRounding.
    const QString tab =
        QStringLiteral(
            "QTabBar::tab { font-family: \"%1\"; font-size: %2px; font-weight: normal; "
            "font-style: normal; text-decoration: none; color: %3; background: %4; "
            "border: 1px solid %5; border-top-left-radius: %6px; "
            "border-top-right-radius: %6px; padding: 3px 10px 3px 10px; margin: 2px 1px 0px 1px; }\n")
            .arg(a.Font.family())
            .arg(a.Font.pixelSize())
            .arg(Css(a.TextColor), TwoHalfGradient(a.Color, a.ColorTo, a.ColorMirror, a.ColorMirrorTo),
                 Css(a.BorderColor))
            .arg(a.TabRounding);
    const QString hot =
        QStringLiteral("QTabBar::tab:hover:!selected { background: %1; }\n")
            .arg(TwoHalfGradient(a.ColorHot, a.ColorHotTo, a.ColorMirrorHot, a.ColorMirrorHotTo));
    // The selected tab's bottom border takes the lower gradient's end colour so it merges into the
    // page, and its zero top margin against 2 px for the others makes it stand 2 px taller.
    const QString selected =
        QStringLiteral("QTabBar::tab:selected { color: %1; background: %2; border-color: %3; "
                       "border-bottom-color: %4; margin-top: 0px; }\n")
            .arg(Css(a.TextColorSelected),
                 TwoHalfGradient(a.ColorSelected, a.ColorSelectedTo, a.ColorMirrorSelected,
                                 a.ColorMirrorSelectedTo),
                 Css(a.BorderColorSelected), Css(a.ColorMirrorSelectedTo));
    pager.tabBar()->setStyleSheet(tab + hot + selected);
}

void ApplyGlowButtonStyle(QAbstractButton& button) {
    const GlowButtonAppearance a = GlowButtonAppearanceFor(ProgramStyle, DesignGlowButtonAppearance());
    // Later rules win for matching states: %1 is reused so a disabled button keeps the normal
    // border, and a focused button shows the down border colour.
    const QString sheet =
        QStringLiteral(
            "QAbstractButton { border: 1px solid %1; border-radius: 3px; background: %2; "
            "padding: 0px 4px 0px 4px; }\n"
            "QAbstractButton:hover { border-color: %3; background: %4; }\n"
            "QAbstractButton:pressed, QAbstractButton:checked { border-color: %5; background: %6; }\n"
            "QAbstractButton:disabled { border-color: %1; background: %7; }\n"
            "QAbstractButton:focus { border-color: %5; }\n")
            .arg(Css(a.BorderColor), TwoHalfGradient(a.Color, a.ColorTo, a.ColorMirror, a.ColorMirrorTo),
                 Css(a.BorderColorHot),
                 TwoHalfGradient(a.ColorHot, a.ColorHotTo, a.ColorMirrorHot, a.ColorMirrorHotTo),
                 Css(a.BorderColorDown),
                 TwoHalfGradient(a.ColorDown, a.ColorDownTo, a.ColorMirrorDown, a.ColorMirrorDownTo),
                 TwoHalfGradient(a.ColorDisabled, a.ColorDisabledTo, a.ColorMirrorDisabled,
                                 a.ColorMirrorDisabledTo));
    button.setStyleSheet(sheet);
}

void ApplyGridStyle(QAbstractItemView& grid, bool activeRow, bool activeCell) {
    // Starting from the look already attached keeps settings from an earlier call; a first call
    // starts from GridLook's defaults.
    GridLook design;
    if (const GridLook* old = StyledGridLook(grid)) {
        design = *old;
    }
    // RowSelect mirrors the grid's current selection behaviour before GridLookFor may clear it.
    design.RowSelect = grid.selectionBehavior() == QAbstractItemView::SelectRows;
    const GridLook look = GridLookFor(ProgramStyle, activeRow, activeCell, design);

    GridLookStyle* style = GridStyleOf(grid);
    if (style == nullptr) {
        style = new GridLookStyle(look);
        // QWidget::setStyle does not take ownership of the style, so parenting it to the grid is
        // what frees it.
        style->setParent(&grid); // freed with the grid
        grid.setStyle(style);
    } else {
        style->SetLook(look);
    }
    if (!look.RowSelect) {
        grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    }
    // Header sections get the proxy only when a fixed gradient is set; otherwise they keep their
    // normal drawing.
    if (look.FixedGradientFrom.isValid()) {
        for (QHeaderView* header : grid.findChildren<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly)) {
            header->setStyle(style);
        }
    }
    // Delegates that paint the selection themselves find its main colour in the palette.
    QPalette palette = grid.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        // The Highlight colour is the selection's middle colour: #FEE8A5 with an active row, Amber
        // without.
        palette.setColor(group, QPalette::Highlight, look.SelectionColorTo);
    }
    grid.setPalette(palette);
    // The viewport is repainted so cells already on screen pick up the new look at once.
    grid.viewport()->update();
}

} // namespace ui

#include "Tms.moc"
