// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <cstdint>

class QAbstractButton;
class QTabWidget;
class QAbstractItemView;

namespace ui {

// The one component look of the program (Office 2007 Luna, Arial fonts) and the five procedures
// that give a window's widgets that look. Each procedure is called once per widget, after the
// widget exists and before its window is shown; calling it again gives the same look.
//
// What each procedure expects:
//   ApplyFormStyle(form)        the top-level window (QWidget, QDialog or QMainWindow); sets its
//                               background. Child widgets keep their own looks.
//   ApplyPanelStyle(panel)      one panel (QWidget, QFrame or TmsPanel); call it for every panel
//                               that carries the look. Sets the panel's font (Arial 10 pt = 13 px;
//                               children without a font of their own inherit it), text colour
//                               #083772 and gradient background.
//   ApplyPagerStyle(pager)      the QTabWidget of pages; styles its tab bar only (the pages and
//                               their contents are left alone).
//   ApplyGlowButtonStyle(btn)   a QPushButton or QToolButton; its gradient, border and disabled
//                               look come from a style sheet set on the button alone. Icons and
//                               the text colour (palette ButtonText) stay the caller's.
//   ApplyGridStyle(grid, ...)   a table view; its selection becomes the white-amber gradient,
//                               drawn by a small proxy style set on the view. The cell keeps its
//                               own text colour (the model's Qt::ForegroundRole) when selected.
//                               Delegates must paint through the view's style (QStyledItemDelegate
//                               does); a delegate that paints its own text should draw the cell
//                               background with style->drawPrimitive(PE_PanelItemViewItem, ...)
//                               and its text in the option's palette Text colour. Whole-row
//                               selection and the focus rectangle are left as the caller set them.

// The style values of the component pack, in its order.
enum class TTMSStyle : std::uint8_t {
    tsOffice2003Blue,
    tsOffice2003Silver,
    tsOffice2003Olive,
    tsOffice2003Classic,
    tsOffice2007Luna,
    tsOffice2007Obsidian,
    tsWindowsXP,
    tsWhidbey,
    tsCustom,
    tsOffice2007Silver,
    tsWindowsVista,
    tsWindows7,
    tsTerminal,
    tsOffice2010Blue,
    tsOffice2010Silver,
    tsOffice2010Black,
    tsWindows8,
    tsOffice2013White,
    tsOffice2013LightGray,
    tsOffice2013Gray
};

// The panel styles that a TTMSStyle maps to (same names with the prefix "ps").
enum class TAdvPanelStyle : std::uint8_t {
    psOffice2003Blue,
    psOffice2003Silver,
    psOffice2003Olive,
    psOffice2003Classic,
    psOffice2007Luna,
    psOffice2007Obsidian,
    psWindowsXP,
    psWhidbey,
    psOffice2007Silver,
    psWindowsVista,
    psWindows7,
    psTerminal,
    psOffice2010Blue,
    psOffice2010Silver,
    psOffice2010Black
};

// The program's one style; nothing changes it.
inline constexpr TTMSStyle ProgramStyle = TTMSStyle::tsOffice2007Luna;

// An invalid QColor stands for "no colour" (the property is not applied).

// Panel style of the same name as style; the styles without one give psOffice2007Luna.
TAdvPanelStyle PanelStyleFor(TTMSStyle style);

// Colours and font of a styled panel. The status bar is the strip along the bottom of a TmsPanel.
struct PanelLook {
    QFont Font;
    QColor TextColor;
    QColor Color, ColorTo; // body gradient, top to bottom
    QColor BorderColor;
    QColor StatusBarColor, StatusBarColorTo, StatusBarBorderColor;
};

// The look a panel gets from ApplyPanelStyle (Arial 10 pt). Only the Office 2007 Luna colours
// are drawn; the other panel styles show them too.
PanelLook PanelLookFor(TAdvPanelStyle style);

// One tab's gradient (upper half Color..ColorTo, lower half ColorMirror..ColorMirrorTo) and the
// pager's tab settings.
struct TabAppearance {
    QColor Color, ColorTo, ColorMirror, ColorMirrorTo;
    QColor ColorSelected, ColorSelectedTo, ColorMirrorSelected, ColorMirrorSelectedTo;
    QColor ColorHot, ColorHotTo, ColorMirrorHot, ColorMirrorHotTo;
    QColor TextColor, TextColorSelected;
    QColor BorderColor, BorderColorSelected;
    QFont Font;
    int TabRounding = 0;
};

// The design values of the main window's pager styler.
TabAppearance DesignTabAppearance();

// The tab appearance after ApplyPagerStyle's steps for style, starting from design.
TabAppearance PagerTabAppearanceFor(TTMSStyle style, TabAppearance design);

// A glow button's gradients (upper half Color..ColorTo, lower half ColorMirror..ColorMirrorTo)
// in its normal, hot (mouse over), down and disabled states, and its borders.
struct GlowButtonAppearance {
    QColor Color, ColorTo, ColorMirror, ColorMirrorTo;
    QColor ColorHot, ColorHotTo, ColorMirrorHot, ColorMirrorHotTo;
    QColor ColorDown, ColorDownTo, ColorMirrorDown, ColorMirrorDownTo;
    QColor ColorDisabled, ColorDisabledTo, ColorMirrorDisabled, ColorMirrorDisabledTo;
    QColor BorderColor, BorderColorHot, BorderColorDown;
};

// The Office 2007 Luna design values of a glow button.
GlowButtonAppearance DesignGlowButtonAppearance();

// The appearance after ApplyGlowButtonStyle's steps for style, starting from design.
GlowButtonAppearance GlowButtonAppearanceFor(TTMSStyle style, GlowButtonAppearance design);

// A grid's selection, active row and active cell colours and options.
struct GridLook {
    QColor SelectionColor, SelectionColorTo, SelectionMirrorColor, SelectionMirrorColorTo;
    QColor SelectionTextColor; // invalid: the cell keeps its own text colour
    bool ActiveRowShow = false;
    QColor ActiveRowColor, ActiveRowColorTo, ActiveRowColorMirror, ActiveRowColorMirrorTo;
    bool ActiveCellShow = false;
    QColor ActiveCellColor, ActiveCellColorTo, ActiveCellTextColor;
    bool RowSelect = true;      // whole-row selection (the caller's setting when untouched)
    bool HideFocusRect = false; // the focus rectangle is not drawn
    // Gradient of the fixed (header) cells; invalid colours leave the header's own look.
    QColor FixedGradientFrom, FixedGradientTo, FixedGradientMirrorFrom, FixedGradientMirrorTo;
};

// The grid look after ApplyGridStyle's steps for style, activeRow and activeCell, starting from
// design (whose RowSelect is the grid's current whole-row setting).
GridLook GridLookFor(TTMSStyle style, bool activeRow, bool activeCell, GridLook design);

// The look of the grid when ApplyGridStyle was applied to it; nullptr for a grid never styled.
const GridLook* StyledGridLook(const QAbstractItemView& grid);

// A panel that paints the styled gradient body and, when its status bar height is above 0, a
// status bar strip along its bottom edge.
class TmsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TmsPanel(QWidget* parent = nullptr);
    // Sets the colours (ApplyPanelStyle calls it).
    void SetLook(const PanelLook& look);
    const PanelLook& Look() const { return look_; }
    // Height of the status bar strip; 0 hides it.
    void SetStatusBarHeight(int height);
    int StatusBarHeight() const { return statusBarHeight_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelLook look_;
    int statusBarHeight_ = 0;
};

// Gives the window the program's style (the form styler's look).
void ApplyFormStyle(QWidget& form);
// Gives one panel the panel styler's look (Arial 10 pt, the panel colours, hints on).
void ApplyPanelStyle(QWidget& panel);
// Gives the pager's tabs their look (Arial 9 pt, rounding 2, gradients, borders).
void ApplyPagerStyle(QTabWidget& pager);
// Gives a button the glow button look (gradients, disabled #D2D2D2 to white).
void ApplyGlowButtonStyle(QAbstractButton& button);
// Gives a grid the white-amber selection (activeRow and activeCell false in this program).
void ApplyGridStyle(QAbstractItemView& grid, bool activeRow, bool activeCell);

// The style sheet fragment of a vertical two-half gradient (upper from..to, lower mirror..
// mirrorTo); a missing colour falls back to the one before it.
QString TwoHalfGradient(const QColor& from, const QColor& to, const QColor& mirror, const QColor& mirrorTo);

} // namespace ui
