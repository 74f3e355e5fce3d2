// SPDX-License-Identifier: MIT
// The grids' colour, alignment and edit rules, checked on single rows without a window.
#include "window/GridRules.h"

#include <QTest>

using window::GridName;

// Registers GridName so it can serve as a column type of the data-driven tests below.
Q_DECLARE_METATYPE(GridName)

namespace {

// A colour as "#rrggbb", or "-" for the grid's own colour.
QString Name(const QColor& c) {
    // An invalid colour means the rule keeps the grid's own colour; mapping it to "-" lets such
    // cells compare with the rows that expect no colour.
    return c.isValid() ? c.name() : QStringLiteral("-");
}

} // namespace

// Calls the grid rule functions directly on engine grids; each test slot reads its cases through
// QFETCH from the rows of its _data slot.
class GridRulesTest : public QObject {
    Q_OBJECT
private slots:
    void ReportRowColours_data();
    void ReportRowColours();
    void ObjectLineColours_data();
    void ObjectLineColours();
    void CentredColumns_data();
    void CentredColumns();
    void EditableCells_data();
    void EditableCells();
};

// Each row gives the grid row, the severity mark put in column 0 and the expected font colour; the
// header row, a mark with a leading blank and three marks all expect none, so marks must match
// exactly and only on data rows.
void GridRulesTest::ReportRowColours_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("font");
    QTest::newRow("critical") << 1 << "!!"
                              << "#ff0000";
    QTest::newRow("non-critical") << 2 << "!"
                                  << "#800000";
    QTest::newRow("not verified") << 3 << "-"
                                  << "#ff00ff";
    QTest::newRow("no severity") << 4 << ""
                                 << "-";
    QTest::newRow("header never coloured") << 0 << "!!"
                                           << "-";
    QTest::newRow("marks compare exactly") << 5 << " !!"
                                           << "-";
    QTest::newRow("three marks") << 6 << "!!!"
                                 << "-";
}

// The whole row takes the severity colour, the mark and check-box columns included; the
// background never changes.
void GridRulesTest::ReportRowColours() {
    QFETCH(int, row);
    QFETCH(QString, mark);
    QFETCH(QString, font);
    // The grid has row+1 rows, so the row under test is its last; for row 0 that leaves only the
    // header.
    engine::StringGrid grid(5, row + 1);
    grid.SetCell(0, row, mark.toStdString());
    grid.SetCell(1, row, "12");
    // A check box in column 4 shows that the box column takes the severity colour like the text
    // cells.
    grid.AddCheckBox(4, row, true);
    // All five columns are checked, so a colour that stopped short of the row's end, or any
    // background, would fail.
    for (int col = 0; col < 5; ++col) {
        const window::CellColors colors = window::CellColorsOf(GridName::Br_CSV, grid, col, row);
        QCOMPARE(Name(colors.font), font);
        QCOMPARE(Name(colors.background), QStringLiteral("-"));
    }
}

void GridRulesTest::ObjectLineColours_data() {
    QTest::addColumn<GridName>("grid");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("tag");
    // Expected font and background of columns 0..3, "-" for the grid's own.
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QStringList>("backgrounds");
    // The lists hold one entry per column 0..3; in `found`, column 0 keeps the grid's background
    // and columns 1..3 turn green.
    const QString n = QStringLiteral("-");
    const QString red = QStringLiteral("#ff0000");
    const QString blue = QStringLiteral("#0000ff");
    const QString grey = QStringLiteral("#808080");
    const QString green = QStringLiteral("#e8fbe6");
    const QStringList plain{n, n, n, n};
    const QStringList found{n, green, green, green};

    // The tag in column 2 sets only column 3's font: kind T10 blue, T05, T08 and T09 grey, T06 and
    // an unknown kind nothing; columns 0..2 stay plain.
    QTest::newRow("text line") << GridName::Br_GML << ""
                               << " [I4-T10] " << QStringList{n, n, n, blue} << plain;
    QTest::newRow("element open") << GridName::Br_GML << ""
                                  << " [I3-T05] " << QStringList{n, n, n, grey} << plain;
    QTest::newRow("empty-element end") << GridName::Br_GML << ""
                                       << " [I3-T08] " << QStringList{n, n, n, grey} << plain;
    QTest::newRow("element close") << GridName::Br_GML << ""
                                   << " [I3-T09] " << QStringList{n, n, n, grey} << plain;
    QTest::newRow("attribute keeps the grid's colour") << GridName::Br_GML << ""
                                                       << " [I4-T06] " << plain << plain;
    QTest::newRow("unknown kind") << GridName::Br_GML << ""
                                  << " [I4-T99] " << plain << plain;
    // A tag holding both "T10]" and "T09]" expects grey, so the grey kinds take precedence over
    // blue, and the match is on the "Txx]" text rather than on the whole bracket.
    QTest::newRow("grey wins over blue") << GridName::Br_GML << ""
                                         << "T10] T09]" << QStringList{n, n, n, grey} << plain;
    // On Br_GML the mark "!" turns the font of columns 1..3 red, column 3's kind colour included,
    // whatever the kind.
    QTest::newRow("target text line is red") << GridName::Br_GML << "!"
                                             << " [I4-T10] " << QStringList{n, red, red, red} << plain;
    QTest::newRow("target attribute is red") << GridName::Br_GML << "!"
                                             << " [I4-T06] " << QStringList{n, red, red, red} << plain;
    // The mark "=" changes only the background of columns 1..3; column 3's font still follows the
    // kind.
    QTest::newRow("found text line keeps blue") << GridName::Br_GML << "="
                                                << " [I4-T10] " << QStringList{n, n, n, blue} << found;
    QTest::newRow("found element line") << GridName::Br_GML << "="
                                        << " [I2-T05] " << QStringList{n, n, n, grey} << found;
    QTest::newRow("other marks do nothing") << GridName::Br_GML << "!!"
                                            << " [I4-T06] " << plain << plain;
    // Br_Link follows the kind colours but ignores both marks; Br_Szukaj colours nothing even with
    // a mark and a known kind.
    QTest::newRow("link text line") << GridName::Br_Link << ""
                                    << " [I4-T10] " << QStringList{n, n, n, blue} << plain;
    QTest::newRow("link has no target rule") << GridName::Br_Link << "!"
                                             << " [I4-T06] " << plain << plain;
    QTest::newRow("link found mark ignored") << GridName::Br_Link << "="
                                             << " [I2-T05] " << QStringList{n, n, n, grey} << plain;
    QTest::newRow("search grid has no colours") << GridName::Br_Szukaj << "!"
                                                << "T10]" << plain << plain;
}

void GridRulesTest::ObjectLineColours() {
    QFETCH(GridName, grid);
    QFETCH(QString, mark);
    QFETCH(QString, tag);
    QFETCH(QStringList, fonts);
    QFETCH(QStringList, backgrounds);
    // Four columns and three rows; the row under test is 2, the last one, below the header and an
    // empty row.
    engine::StringGrid cells(4, 3);
    const int row = 2;
    cells.SetCell(0, row, mark.toStdString());
    cells.SetCell(1, row, "17");
    cells.SetCell(2, row, tag.toStdString());
    // Column 3 holds the same text in every case, so only the mark and the tag decide the colours.
    cells.SetCell(3, row, "  <gml:name>");
    for (int col = 0; col < 4; ++col) {
        const window::CellColors colors = window::CellColorsOf(grid, cells, col, row);
        QCOMPARE(Name(colors.font), fonts.at(col));
        QCOMPARE(Name(colors.background), backgrounds.at(col));
    }
}

void GridRulesTest::CentredColumns_data() {
    QTest::addColumn<GridName>("grid");
    QTest::addColumn<QList<bool>>("centred"); // columns 0..4
    // Br_CSV centres columns 0 and 4, its severity mark and check box; the other grids centre
    // column 0 only.
    QTest::newRow("Br_CSV") << GridName::Br_CSV << QList<bool>{true, false, false, false, true};
    QTest::newRow("Br_GML") << GridName::Br_GML << QList<bool>{true, false, false, false, false};
    QTest::newRow("Br_Link") << GridName::Br_Link << QList<bool>{true, false, false, false, false};
    QTest::newRow("Br_Szukaj") << GridName::Br_Szukaj << QList<bool>{true, false, false, false, false};
}

void GridRulesTest::CentredColumns() {
    QFETCH(GridName, grid);
    QFETCH(QList<bool>, centred);
    // Only columns 0..4 are checked; wider columns are not covered.
    for (int col = 0; col < centred.size(); ++col) {
        QCOMPARE(window::IsCentredColumn(grid, col), centred.at(col));
    }
}

void GridRulesTest::EditableCells_data() {
    QTest::addColumn<GridName>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("editable");
    // CanEditCell is given no grid contents, so row 5000 counts as editable although no grid here
    // has that many rows: only the grid, column and row decide.
    QTest::newRow("check box of a data row") << GridName::Br_CSV << 4 << 1 << true;
    QTest::newRow("check box of a far row") << GridName::Br_CSV << 4 << 5000 << true;
    // The header row 0 is never editable, even in the check-box column.
    QTest::newRow("header of the check boxes") << GridName::Br_CSV << 4 << 0 << false;
    QTest::newRow("entry text") << GridName::Br_CSV << 3 << 1 << false;
    QTest::newRow("severity mark") << GridName::Br_CSV << 0 << 1 << false;
    QTest::newRow("object line") << GridName::Br_GML << 3 << 1 << false;
    QTest::newRow("fifth column elsewhere") << GridName::Br_Link << 4 << 1 << false;
    QTest::newRow("search hit") << GridName::Br_Szukaj << 1 << 1 << false;
}

void GridRulesTest::EditableCells() {
    QFETCH(GridName, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, editable);
    QCOMPARE(window::CanEditCell(grid, col, row), editable);
}

// GUILESS_MAIN makes a QCoreApplication, enough because the rules need no widget.
QTEST_GUILESS_MAIN(GridRulesTest)
#include "GridRulesTest.moc"
