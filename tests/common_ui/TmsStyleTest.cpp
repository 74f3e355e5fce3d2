// SPDX-License-Identifier: MIT
// The component look: the style tables, and how grids, tabs, buttons and panels draw.
#include "common/ui/Tms.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cstdlib>

using namespace ui;

// Registers both enums with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// them as data-table columns; without it the data slots below would not compile.
Q_DECLARE_METATYPE(TTMSStyle)
Q_DECLARE_METATYPE(TAdvPanelStyle)

namespace {

using enum TTMSStyle;

// Builds a colour from "#RRGGBB" text, so the expected colours in the tables read the same way as
// the style tables they check.
QColor Hex(const char* rgb) {
    return QColor(QString::fromLatin1(rgb));
}

// Compares red, green and blue each within an absolute tolerance and ignores alpha. For example,
// with tolerance 12, #FCD458 (252, 212, 88) matches (240, 220, 80), but a red channel of 239 would
// fail. Rendered gradients and antialiased edges rarely hit an exact value, so the pixel checks
// below use this comparison.
bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// True when some pixel of the rectangle is within tolerance of colour.
bool Contains(const QImage& image, const QRect& rect, const QColor& colour, int tolerance) {
    // Both bounds are inclusive because QRect::bottom() and right() are the last pixel inside the
    // rectangle. The loop stops at the first match, and an empty rectangle yields false. The
    // rectangle is expected to lie inside the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (Near(image.pixelColor(x, y), colour, tolerance))
                return true;
    return false;
}

} // namespace

// Uses Qt Test's data-driven pattern: each foo_data slot declares columns and rows, QTest then
// runs foo once per row, and QFETCH reads that row's values into locals.
class TmsStyleTest : public QObject {
    Q_OBJECT

private slots:

    // Styles with no panel counterpart (custom, Windows 8 and 2013 Gray) are expected to fall back
    // to the Luna panel style rather than to any neighbouring value.
    void panelStyle_data() {
        QTest::addColumn<TTMSStyle>("style");
        QTest::addColumn<TAdvPanelStyle>("panel");
        QTest::newRow("Luna") << tsOffice2007Luna << TAdvPanelStyle::psOffice2007Luna;
        QTest::newRow("2003 Blue") << tsOffice2003Blue << TAdvPanelStyle::psOffice2003Blue;
        QTest::newRow("Windows XP") << tsWindowsXP << TAdvPanelStyle::psWindowsXP;
        QTest::newRow("Windows 7") << tsWindows7 << TAdvPanelStyle::psWindows7;
        QTest::newRow("2010 Black") << tsOffice2010Black << TAdvPanelStyle::psOffice2010Black;
        QTest::newRow("Custom keeps Luna") << tsCustom << TAdvPanelStyle::psOffice2007Luna;
        QTest::newRow("Windows 8 keeps Luna") << tsWindows8 << TAdvPanelStyle::psOffice2007Luna;
        QTest::newRow("2013 Gray keeps Luna") << tsOffice2013Gray << TAdvPanelStyle::psOffice2007Luna;
    }

    // One comparison per row, so a style added to the enum without a row here is not checked.
    void panelStyle() {
        QFETCH(TTMSStyle, style);
        QFETCH(TAdvPanelStyle, panel);
        QCOMPARE(PanelStyleFor(style), panel);
    }

    // The tab table; the unselected tabs first take the selected tab's gradient, ending white.
    void pagerTabs_data() {
        QTest::addColumn<TTMSStyle>("style");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("colorTo");
        QTest::addColumn<QColor>("colorMirror");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<QColor>("borderSelected");
        QTest::addColumn<QColor>("border");
        // The design appearance is the base passed to PagerTabAppearanceFor, so rows that expect
        // d's own fields state that the style leaves those fields as designed. For example,
        // Windows 8 changes nothing, while Luna replaces the gradient with white to #E9F1FA.
        const TabAppearance d = DesignTabAppearance();
        QTest::newRow("Luna") << tsOffice2007Luna << Hex("#FFFFFF") << Hex("#E9F1FA") << Hex("#E9F1FA")
                              << d.TextColor << Hex("#85ACE0") << Hex("#ABC7EB");
        QTest::newRow("2003 Blue") << tsOffice2003Blue << d.ColorSelected << d.ColorSelectedTo
                                   << d.ColorMirrorSelected << d.TextColor << Hex("#5585DD")
                                   << Hex("#86A9E9");
        QTest::newRow("2003 Silver") << tsOffice2003Silver << Hex("#BFBECD") << Hex("#BFBECD")
                                     << d.ColorMirrorSelected << d.TextColor << Hex("#6F6C8C")
                                     << Hex("#8E8CA6");
        QTest::newRow("Terminal") << tsTerminal << d.ColorSelected << d.ColorSelectedTo
                                  << d.ColorMirrorSelected << d.TextColor << Hex("#808080") << Hex("#C0C0C0");
        QTest::newRow("Obsidian") << tsOffice2007Obsidian << d.ColorSelected << d.ColorSelectedTo
                                  << d.ColorMirrorSelected << Hex("#000000") << Hex("#808080")
                                  << Hex("#C0C0C0");
        QTest::newRow("Windows XP") << tsWindowsXP << Hex("#BFBECD") << Hex("#BFBECD") << Hex("#BFBECD")
                                    << d.TextColor << Hex("#808080") << Hex("#9F9F9F");
        QTest::newRow("Windows 8 keeps the design")
            << tsWindows8 << d.ColorSelected << d.ColorSelectedTo << d.ColorMirrorSelected << d.TextColor
            << d.BorderColorSelected << d.BorderColor;
    }

    // Besides the per-row colours, every style must give a white mirror end, a rounding of 2 and a
    // plain 12-pixel Arial font.
    void pagerTabs() {
        QFETCH(TTMSStyle, style);
        QFETCH(QColor, color);
        QFETCH(QColor, colorTo);
        QFETCH(QColor, colorMirror);
        QFETCH(QColor, textColor);
        QFETCH(QColor, borderSelected);
        QFETCH(QColor, border);
        const TabAppearance a = PagerTabAppearanceFor(style, DesignTabAppearance());
        QCOMPARE(a.Color, color);
        QCOMPARE(a.ColorTo, colorTo);
        QCOMPARE(a.ColorMirror, colorMirror);
        QCOMPARE(a.ColorMirrorTo, Hex("#FFFFFF"));
        QCOMPARE(a.TextColor, textColor);
        QCOMPARE(a.BorderColorSelected, borderSelected);
        QCOMPARE(a.BorderColor, border);
        QCOMPARE(a.TabRounding, 2);
        QCOMPARE(a.Font.family(), QStringLiteral("Arial"));
        QCOMPARE(a.Font.pixelSize(), 12);
        QVERIFY(!a.Font.bold() && !a.Font.italic() && !a.Font.underline() && !a.Font.strikeOut());
    }

    // Luna and Windows 7 must pass the design border through untouched, while the other rows
    // replace it with a fixed colour.
    void glowButton_data() {
        QTest::addColumn<TTMSStyle>("style");
        QTest::addColumn<QColor>("border");
        const GlowButtonAppearance d = DesignGlowButtonAppearance();
        QTest::newRow("Luna keeps the border") << tsOffice2007Luna << d.BorderColor;
        QTest::newRow("2003 Olive") << tsOffice2003Olive << Hex("#9BAF6B");
        QTest::newRow("Obsidian") << tsOffice2007Obsidian << Hex("#808080");
        QTest::newRow("Windows XP") << tsWindowsXP << Hex("#808080");
        QTest::newRow("Windows 7 keeps the border") << tsWindows7 << d.BorderColor;
    }

    // Every style gives the same disabled gradients. The mirror half copies the base's main Color
    // and ColorTo, so the mirror is checked against d rather than against a per-row column.
    void glowButton() {
        QFETCH(TTMSStyle, style);
        QFETCH(QColor, border);
        const GlowButtonAppearance d = DesignGlowButtonAppearance();
        const GlowButtonAppearance a = GlowButtonAppearanceFor(style, d);
        QCOMPARE(a.ColorDisabled, Hex("#D2D2D2"));
        QCOMPARE(a.ColorDisabledTo, Hex("#FFFFFF"));
        QCOMPARE(a.ColorMirrorDisabled, Hex("#D2D2D2"));
        QCOMPARE(a.ColorMirrorDisabledTo, Hex("#FFFFFF"));
        QCOMPARE(a.ColorMirror, d.Color);
        QCOMPARE(a.ColorMirrorTo, d.ColorTo);
        QCOMPARE(a.BorderColor, border);
    }

    // The two flags choose the selection end colour: #FCD458 without an active row and #FEE8A5
    // with one. An invalid QColor() column means the style must leave that header gradient field
    // unset, as XP sets only the start and 2010 Black sets both starts.
    void gridLook_data() {
        QTest::addColumn<TTMSStyle>("style");
        QTest::addColumn<bool>("activeRow");
        QTest::addColumn<bool>("activeCell");
        QTest::addColumn<QColor>("selectionTo");
        QTest::addColumn<QColor>("fixedFrom");
        QTest::addColumn<QColor>("fixedMirrorFrom");
        QTest::newRow("the program's use")
            << tsOffice2007Luna << false << false << Hex("#FCD458") << QColor() << QColor();
        QTest::newRow("active row") << tsOffice2007Luna << true << false << Hex("#FEE8A5") << QColor()
                                    << QColor();
        QTest::newRow("active row and cell")
            << tsOffice2007Luna << true << true << Hex("#FEE8A5") << QColor() << QColor();
        QTest::newRow("XP header") << tsWindowsXP << false << false << Hex("#FCD458") << Hex("#FFFFFF")
                                   << QColor();
        QTest::newRow("2010 Black header")
            << tsOffice2010Black << false << false << Hex("#FCD458") << Hex("#FFFFFF") << Hex("#C0C0C0");
    }

    void gridLook() {
        QFETCH(TTMSStyle, style);
        QFETCH(bool, activeRow);
        QFETCH(bool, activeCell);
        QFETCH(QColor, selectionTo);
        QFETCH(QColor, fixedFrom);
        QFETCH(QColor, fixedMirrorFrom);
        // Starting from a default GridLook{} means any field the style does not touch stays an
        // invalid colour, which the fixedFrom columns and the SelectionTextColor check depend on.
        const GridLook look = GridLookFor(style, activeRow, activeCell, GridLook{});
        QCOMPARE(look.SelectionColor, Hex("#FFFFFF"));
        QCOMPARE(look.SelectionColorTo, selectionTo);
        QCOMPARE(look.SelectionMirrorColor, selectionTo);
        QCOMPARE(look.SelectionMirrorColorTo, Hex("#FFFFFF"));
        QVERIFY(!look.SelectionTextColor.isValid());
        // Row selection and the active row exclude each other: RowSelect is the inverse of
        // activeRow, and the focus rectangle is hidden exactly when the active row is shown.
        QCOMPARE(look.RowSelect, !activeRow);
        QCOMPARE(look.HideFocusRect, activeRow);
        QCOMPARE(look.ActiveRowShow, activeRow);
        QCOMPARE(look.ActiveCellShow, activeCell);
        // The active-row and active-cell colours are only specified when that feature is on, so
        // they are checked only then.
        if (activeRow) {
            QCOMPARE(look.ActiveRowColorTo, Hex("#FCD458"));
            QCOMPARE(look.ActiveRowColorMirror, Hex("#FCD458"));
        }
        if (activeCell)
            QCOMPARE(look.ActiveCellTextColor, Hex("#800000"));
        QCOMPARE(look.FixedGradientFrom, fixedFrom);
        QCOMPARE(look.FixedGradientMirrorFrom, fixedMirrorFrom);
    }

    // A selected row runs white to amber and keeps each cell's own text colour.
    void gridSelectionKeepsTextColour() {
        QTableView grid;
        grid.resize(400, 200);
        // Three rows of two wide "MMMMMMMM" cells in red give enough glyph pixels for Contains to
        // find the text colour in both a selected and a plain row.
        QStandardItemModel model(3, 2);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                auto* item = new QStandardItem(QStringLiteral("MMMMMMMM"));
                item->setForeground(QColor(Qt::red));
                model.setItem(row, column, item);
            }
        }
        grid.setModel(&model);
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        // Thirty-pixel rows leave room for the top, middle and bottom samples to land on distinct
        // parts of the white-to-amber-to-white gradient.
        grid.verticalHeader()->setDefaultSectionSize(30);
        ApplyGridStyle(grid, false, false);
        ApplyGridStyle(grid, false, false); // a second call gives the same look
        // After two calls there must be exactly one QStyle directly owned by the grid, so a
        // repeated call does not stack styles.
        QCOMPARE(grid.findChildren<QStyle*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        // With no active row, row selection set before the call survives it.
        QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(StyledGridLook(grid) != nullptr);
        // The grid is shown, the row selected and focus given before grabbing, so the selection is
        // painted in its focused state.
        grid.show();
        grid.selectRow(1);
        grid.setFocus();

        // Grabbing the viewport rather than the whole view keeps pixel coordinates in the same
        // space as visualRect().
        const QImage image = grid.viewport()->grab().toImage();
        const QRect selected = grid.visualRect(model.index(1, 0));
        const QRect plain = grid.visualRect(model.index(0, 0));
        // Three pixels inside the right edge keeps the samples off the grid line and away from the
        // left-aligned text.
        const int x = selected.right() - 3;
        // The edge samples allow 24 per channel because the gradient ends blend with the cell
        // border, while the middle must be within 12 of amber.
        QVERIFY(Near(image.pixelColor(x, selected.top() + 1), Hex("#FFFFFF"), 24));
        QVERIFY(Near(image.pixelColor(x, selected.center().y()), Hex("#FCD458"), 12));
        QVERIFY(Near(image.pixelColor(x, selected.bottom() - 1), Hex("#FFFFFF"), 24));
        // Red text found in the selected row shows that the invalid SelectionTextColor leaves each
        // cell's foreground in place. The last check proves the amber stays out of the unselected
        // row.
        QVERIFY(Contains(image, selected, QColor(Qt::red), 40));
        QVERIFY(Contains(image, plain, QColor(Qt::red), 40));
        QVERIFY(!Contains(image, plain, Hex("#FCD458"), 12));
    }

    // Asking for an active row must switch the view from row to item selection even though rows
    // were set first. The stored look then reports the active cell as shown.
    void gridActiveRowLosesRowSelect() {
        QTableView grid;
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        ApplyGridStyle(grid, true, true);
        QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(StyledGridLook(grid)->ActiveCellShow);
    }

    // The unselected tab starts white at the top and ends near #E9F1FA at its middle, outlined
    // in #ABC7EB; the selected tab is outlined in #85ACE0.
    void pagerDraws() {
        QTabWidget pager;
        // Tab 0 is the current tab after the first addTab, so it is the selected one measured
        // below.
        pager.addTab(new QWidget, QStringLiteral("Informacje"));
        pager.addTab(new QWidget, QStringLiteral("Szukaj "));
        pager.resize(400, 200);
        ApplyPagerStyle(pager);
        pager.show();
        QTabBar* bar = pager.tabBar();
        const QImage image = bar->grab().toImage();
        const QRect unselected = bar->tabRect(1);
        const QRect selected = bar->tabRect(0);
        // Only the upper half of the unselected tab is searched for its outline colour, so the
        // check concerns the top edge and sides, not the bottom line it may share with the page.
        QVERIFY(Contains(image, unselected.adjusted(0, 0, 0, -unselected.height() / 2), Hex("#ABC7EB"), 4));
        QVERIFY(!Contains(image, unselected, Hex("#85ACE0"), 4));
        QVERIFY(Contains(image, selected, Hex("#85ACE0"), 4));
        // Scans down at four pixels in from the tab's left until the first outline pixel; two
        // pixels below that lies the start of the fill. The outline must be found above the tab's
        // middle for the white and #E9F1FA samples to be meaningful.
        const int x = unselected.left() + 4;
        int top = unselected.top();
        while (top < unselected.bottom() && !Near(image.pixelColor(x, top), Hex("#ABC7EB"), 4))
            ++top;
        QVERIFY(top < unselected.center().y());
        QVERIFY(Near(image.pixelColor(x, top + 2), Hex("#FFFFFF"), 10));
        QVERIFY(Near(image.pixelColor(x, unselected.center().y()), Hex("#E9F1FA"), 6));
        // QFontInfo reports the font as resolved, so this confirms the bar really renders at 12
        // pixels, not just that a font was requested.
        QCOMPARE(QFontInfo(bar->font()).pixelSize(), 12);
    }

    // A disabled glow button is light grey fading to white, its border unchanged.
    void disabledButtonDraws() {
        QPushButton button(QStringLiteral("x"));
        // A 24-pixel-high button splits at row 12. Row 2 lies near the top of the #D2D2D2-to-white
        // upper gradient, row 11 at its white end, and row 13 at the #D2D2D2 start of the mirror
        // half.
        button.resize(86, 24);
        ApplyGlowButtonStyle(button);
        // The button is disabled only after the style is applied, so the check covers the look
        // painted for the current state.
        button.setEnabled(false);
        const QImage image = button.grab().toImage();
        const int x = 60;
        QVERIFY(Near(image.pixelColor(x, 2), Hex("#D2D2D2"), 12));
        QVERIFY(Near(image.pixelColor(x, 11), Hex("#FFFFFF"), 12));
        QVERIFY(Near(image.pixelColor(x, 13), Hex("#D2D2D2"), 12));
        // Column 0 is the button's outline, which must keep the design border colour even when
        // disabled.
        QVERIFY(Near(image.pixelColor(0, 12), DesignGlowButtonAppearance().BorderColor, 6));
    }

    // A plain widget gets the font, the dark blue text colour and background filling; a TmsPanel
    // also keeps the text colour in its Look().
    void panelTakesArial10() {
        QWidget panel;
        ApplyPanelStyle(panel);
        QCOMPARE(panel.font().family(), QStringLiteral("Arial"));
        QCOMPARE(panel.font().pixelSize(), 13);
        QCOMPARE(panel.palette().color(QPalette::WindowText), Hex("#083772"));
        QVERIFY(panel.autoFillBackground());
        TmsPanel styled;
        ApplyPanelStyle(styled);
        QCOMPARE(styled.font().pixelSize(), 13);
        QCOMPARE(styled.Look().TextColor, Hex("#083772"));
    }
};

// Creates the application object and runs every private slot, with the data slots feeding their
// rows.
QTEST_MAIN(TmsStyleTest)
#include "TmsStyleTest.moc"
