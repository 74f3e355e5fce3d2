// SPDX-License-Identifier: MIT
// The grids on screen: the table model over an engine grid, the cell text with its formatting
// tags, the hint of a cell that does not fit, and the sizing of an object grid's columns.
#include "window/GridView.h"
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "window/AlignPanel.h"
#include "window/CellText.h"
#include "window/GML_E_Kavel.h"
#include "window/Pager.h"
#include "window/Text.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using window::CellDelegate;
using window::GridModel;

// Lets QList<int> serve as the column type of the format ranges in CellTextTags_data.
Q_DECLARE_METATYPE(QList<int>)

class GridViewTest : public QObject {
    Q_OBJECT
private slots:
    void ModelShowsGrid();
    void CheckBoxes();
    void CellChangesReportedOncePerPass();
    void RowsAddedDuringAnOperationReachTheViewInFewSteps();
    void CellTextTags_data();
    void CellTextTags();
    void TextOverflows_data();
    void TextOverflows();
    void HintOnlyWhenTextDoesNotFit();
    void ObjectGridColumns_data();
    void ObjectGridColumns();
    void CellLinesBreakAtBlanksOnly_data();
    void CellLinesBreakAtBlanksOnly();
    void DrawnLinesStopAtTheRowsHeight_data();
    void DrawnLinesStopAtTheRowsHeight();
    void LinkValueShowsOnOneLineRow();
    void HitNumberColumnWidensToItsNumbers();
    void FirstLineAtSameHeightInEveryCell();
    void RowHeightDraggedInFixedColumnOnly();
    void ClickKeepsColumnsInViewSideways();
    void ColumnZeroStaysWhenScrolledSideways();
    void RowPositionsByArithmetic();
    void ViewOfTensOfMillionsOfRows();
};

namespace {

// A model of empty cells whose rows are only counted.
class CountedRows : public QAbstractTableModel {
public:
    // Holds only a row count and three empty columns, so tests can have tens of millions of rows
    // without storing cells.
    explicit CountedRows(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& /*index*/, int /*role*/) const override { return {}; }
    void Insert(int first, int count) {
        // Qt takes an inclusive last row, hence first + count - 1: Insert(3, 2) announces rows
        // 3..4 and raises the count by 2.
        beginInsertRows(QModelIndex(), first, first + count - 1);
        rows_ += count;
        endInsertRows();
    }
    // The count stays the same; only the reset signals are sent, which is what RowHeights reacts
    // to.
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    int rows_;
};

} // namespace

void GridViewTest::ModelShowsGrid() {
    // StringGrid takes columns then rows; grid row 0 becomes the header, so the model shows 3 rows
    // and grid row r+1 is model row r.
    engine::StringGrid grid(3, 4);
    grid.SetCell(0, 0, "S");
    // Cells hold code page 1250 bytes; the model hands them back decoded, tags kept as plain text.
    grid.SetCell(2, 0, cp::Cp1250FromUtf8("Treść"));
    grid.SetCell(2, 1, cp::Cp1250FromUtf8("źdźbło <i>kursywa</i>"));
    GridModel model(grid);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Treść"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("źdźbło <i>kursywa</i>"));
    QCOMPARE(model.index(1, 2).data().toString(), QString());

    // Added rows are told as one insertion, which keeps the view's place.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Growing to 1000001 grid rows gives model rows 3..999999 in a single rowsInserted, with no
    // reset.
    grid.SetRowCount(1000001);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 3);
    QCOMPARE(inserted[0][2].toInt(), 999999);
    QCOMPARE(model.rowCount(), 1000000);
    // The row before added ones is drawn anew: a column source (the search hits) may show it.
    QCoreApplication::processEvents();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One more row marks the previous last model row 999999 changed, as both first and last index
    // of the range.
    grid.SetRowCount(1000002);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 999999);
    QCOMPARE(changed[0][1].toModelIndex().row(), 999999);
    // After Empty the model shows a single row whose cells are empty.
    grid.Empty();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 2).data().toString(), QString());
}

void GridViewTest::CheckBoxes() {
    // Boxes sit at grid rows 1 and 2 of column 4, so model rows 0 and 1 show unchecked and
    // checked.
    engine::StringGrid grid(5, 3);
    grid.AddCheckBox(4, 1, false);
    grid.AddCheckBox(4, 2, true);
    GridModel model(grid);
    QSignalSpy clicked(&model, &GridModel::CheckBoxClicked);
    QCOMPARE(model.index(0, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model.index(1, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!model.index(0, 3).data(Qt::CheckStateRole).isValid());
    QVERIFY(model.flags(model.index(0, 4)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsUserCheckable));

    // Setting model row 0 writes grid row 1 and emits CheckBoxClicked with the grid column, the
    // grid row and the new state: 4, 1, true.
    QVERIFY(model.setData(model.index(0, 4), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(grid.IsChecked(4, 1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0][0].toInt(), 4);
    QCOMPARE(clicked[0][1].toInt(), 1);
    QCOMPARE(clicked[0][2].toBool(), true);
    // A cell without a box, and any box while an engine operation runs, cannot change.
    QVERIFY(!model.setData(model.index(0, 3), Qt::Checked, Qt::CheckStateRole));
    // While locked, setData refuses and the grid keeps its state, and no CheckBoxClicked is sent.
    model.SetLocked(true);
    QVERIFY(!model.setData(model.index(1, 4), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(grid.IsChecked(4, 2));
    QCOMPARE(clicked.count(), 1);
}

void GridViewTest::CellChangesReportedOncePerPass() {
    // Changes are gathered and sent at the next event-loop pass: grid rows 10..5000 become one
    // dataChanged over model rows 9..4999.
    engine::StringGrid grid(2, 5001);
    GridModel model(grid);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (int row = 10; row <= 5000; ++row) {
        grid.SetCell(1, row, "x");
    }
    // No signal before processEvents shows the notice is deferred rather than sent per cell.
    QCOMPARE(changed.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 9);
    QCOMPARE(changed[0][1].toModelIndex().row(), 4999);
    // A reset in between drops what was pending.
    grid.SetCell(1, 3, "y");
    grid.SetRowCount(3);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

void GridViewTest::RowsAddedDuringAnOperationReachTheViewInFewSteps() {
    // The lock stands for a running engine operation; the model's row count then waits for an
    // event-loop pass.
    engine::StringGrid grid(2, 2);
    GridModel model(grid);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.SetLocked(true);
    // The calls for 3..1000 rows send nothing; the model still shows 1 row until the pass, which
    // inserts up to model row 998 in one step, 999 rows.
    for (int rows = 3; rows <= 1000; ++rows) {
        grid.SetRowCount(rows);
    }
    QCOMPARE(model.rowCount(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 999);
    // The first screenfuls reach the view at every pass; after them, only rows that double what
    // the view knows.
    grid.SetRowCount(5001);
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 5000);
    grid.SetRowCount(9000);
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 5000);
    grid.SetRowCount(10001);
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 10000);
    QCOMPARE(inserted.count(), 3);
    // The end of the operation tells the view of the rows added since the last step.
    grid.SetRowCount(10005);
    QCoreApplication::processEvents();
    QCOMPARE(model.rowCount(), 10000);
    // Unlocking delivers the 4 waiting rows at once, with no event pass, as model rows
    // 10000..10003.
    model.SetLocked(false);
    QCOMPARE(inserted.count(), 4);
    QCOMPARE(model.rowCount(), 10004);
    QCOMPARE(inserted[3][1].toInt(), 10000);
}

// Raw cell text; the text drawn (line breaks shown as '|'); bold and underline ranges as
// start, length, bold (1/0), underline (1/0).
void GridViewTest::CellTextTags_data() {
    // Only upper-case <B> and <U> with their closing tags are read as formatting; every other
    // text, HTML included, stays as it is.
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("ranges");
    QTest::newRow("plain") << "abc"
                           << "abc" << QList<int>{};
    // Tags take no room in the drawn text: "#PL.1" starts at 16 and its 5 characters are bold and
    // underlined.
    QTest::newRow("href line") << "   xlink:href = <B><U>#PL.1</U></B>"
                               << "   xlink:href = #PL.1" << QList<int>{16, 5, 1, 1};
    // Separate tags give separate ranges: "a" bold at 0, "c" underlined at 2.
    QTest::newRow("bold then underline") << "<B>a</B>b<U>c</U>"
                                         << "abc" << QList<int>{0, 1, 1, 0, 2, 1, 0, 1};
    QTest::newRow("lower-case tags are text") << "<b>a</b>"
                                              << "<b>a</b>" << QList<int>{};
    QTest::newRow("html is text") << "<script>x</script>&amp;"
                                  << "<script>x</script>&amp;" << QList<int>{};
    // An unclosed <B> runs to the end: "a<B>b" makes "b", start 1 length 1, bold.
    QTest::newRow("unclosed tag") << "a<B>b"
                                  << "ab" << QList<int>{1, 1, 1, 0};
    QTest::newRow("lone angle bracket") << "a < b <B"
                                        << "a < b <B" << QList<int>{};
    // CR, CRLF and LF each end one line, so four lines come out, not five.
    QTest::newRow("CR breaks lines") << "one\rtwo\r\nthree\nfour"
                                     << "one|two|three|four" << QList<int>{};
}

void GridViewTest::CellTextTags() {
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    QFETCH(QList<int>, ranges);
    const window::CellText parsed = window::ParseCellText(raw);
    QString text = parsed.text;
    // Line breaks come back as QChar::LineSeparator and are shown as '|' to compare with `shown`.
    text.replace(QChar::LineSeparator, QLatin1Char('|'));
    QCOMPARE(text, shown);
    QList<int> got;
    // Each range is turned into four ints, so the whole list compares with one QCOMPARE.
    for (const auto& range : parsed.formats) {
        got << range.start << range.length << (range.format.fontWeight() == QFont::Bold ? 1 : 0)
            << (range.format.fontUnderline() ? 1 : 0);
    }
    QCOMPARE(got, ranges);
    // The tooltip form escapes everything that is not one of the four tags.
    QVERIFY(!window::CellTextToHtml(raw).contains(QStringLiteral("<script>")));
}

void GridViewTest::TextOverflows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("overflows");
    // The cell is one data row high: a CR needs two lines and so overflows even at 300 px, while
    // tags add no width.
    QTest::newRow("empty") << "" << 50 << false;
    QTest::newRow("short") << "123" << 80 << false;
    QTest::newRow("long in a narrow cell") << "a rather long line of text that wraps" << 80 << true;
    QTest::newRow("two lines at one row's height") << "a\rb" << 300 << true;
    QTest::newRow("tags take no room") << "<B><U>ab</U></B>" << 40 << false;
    QTest::newRow("word clipped at the edge") << "urn:pzgik:id:PL.PZGiK.1004.EGiB:7060" << 120 << true;
    QTest::newRow("number wider than the cell") << "1000" << 20 << true;
}

void GridViewTest::TextOverflows() {
    QFETCH(QString, text);
    QFETCH(int, width);
    // A 12-pixel Arial sets the widths the rows are sized for, apart from the desktop's font size
    // settings.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QTEST(CellDelegate::TextOverflows(text, font, QSize(width, window::GridView::DataRowHeight)),
          "overflows");
}

void GridViewTest::HintOnlyWhenTextDoesNotFit() {
    window::TF_GML_E_Kavel w;
    // The message-box hook returns OK, so no dialog opens while the window is shown.
    w.SetMessageBox([](const QString&, std::uint16_t) -> std::uint16_t { return MsgResultOk; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The view shows this workspace grid, so cells set here appear in Br_GML.
    engine::StringGrid& grid = w.Workspace().Br_GML;
    grid.SetRowCount(3);
    grid.SetCell(3, 1, "krotki");
    // 400 x's then a bold "&": the hint must hold the whole text and give the tag as HTML with the
    // & escaped.
    grid.SetCell(3, 2, std::string(400, 'x') + "<B>&</B>");
    window::GridView* view = w.Br_GML;
    // Sends a tooltip event to the centre of column 3 of a model row and returns the hint shown
    // there, empty when none; hideText first keeps an earlier hint from being read.
    auto hintAt = [&](int row) {
        const QModelIndex index = view->model()->index(row, 3);
        const QRect rect = view->visualRect(index);
        QHelpEvent event(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
        QToolTip::hideText();
        QCoreApplication::sendEvent(view->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Model row 0 is grid row 1, "krotki", which fits, so no hint is shown.
    QCOMPARE(hintAt(0), QString());
    const QString hint = hintAt(1);
    QVERIFY(hint.contains(QString(400, QLatin1Char('x'))));
    QVERIFY(hint.contains(QStringLiteral("<b>&amp;</b>")));
    // The report grid shows no hints.
    w.Workspace().Br_CSV.SetCell(3, 1, std::string(400, 'y'));
    const QModelIndex index = w.Br_CSV->model()->index(0, 3);
    const QRect rect = w.Br_CSV->visualRect(index);
    QHelpEvent event(QEvent::ToolTip, rect.center(), w.Br_CSV->viewport()->mapToGlobal(rect.center()));
    QToolTip::hideText();
    QCoreApplication::sendEvent(w.Br_CSV->viewport(), &event);
    QVERIFY(!QToolTip::text().contains(QStringLiteral("yyyy")));
}

// Text of "Treść"; whether the Tag column was shown; then "Treść" wider than the remainder?
void GridViewTest::ObjectGridColumns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tagShown");
    QTest::addColumn<bool>("widerThanRemainder");
    QTest::newRow("short line, tag hidden") << "  " + QString(10, QLatin1Char('w')) << false << false;
    QTest::newRow("short line, tag shown") << "  " + QString(10, QLatin1Char('w')) << true << false;
    QTest::newRow("long line") << "  " + QString(300, QLatin1Char('w')) << false << true;
    QTest::newRow("long link line")
        << "         xlink:href = <B><U>PL.PZGiK.1004.EGiB_706074de-a102-4b16-8c2e-"
           "5d1f0a9b3c7e_2021-03-04T10:11:12</U></B>"
        << false << true;
    QTest::newRow("long id line")
        << "         gml:id = PL.PZGiK.1004.EGiB_706074de-a102-4b16-8c2e-5d1f0a9b3c7e_xxxxxxxxxxxxxxxxxxxx"
        << false << true;
}

void GridViewTest::ObjectGridColumns() {
    QFETCH(QString, text);
    QFETCH(bool, tagShown);
    QFETCH(bool, widerThanRemainder);
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    window::GridView* view = w.Br_GML;
    // The Tag column is set to 50 or 0 before sizing; sizing then hides it either way.
    view->SetColumnWidth(2, tagShown ? 50 : 0);
    engine::StringGrid& grid = w.Workspace().Br_GML;
    grid.SetRowCount(3);
    grid.SetCell(3, 1, window::ToCp1250(text));
    // The remainder is taken with the Tag column as it was, which is then hidden.
    const int remainder = view->width() - 24 - 80 - (tagShown ? 50 : 0) - 24;
    w.Host().SizeObjectGridColumns(grid);
    QCOMPARE(view->ColumnWidth(2), 0);
    // Text wider than that remainder makes column 3 as wide as its widest cell, wider than the
    // view; otherwise column 3 fills the remainder exactly.
    if (widerThanRemainder) {
        QCOMPARE(view->ColumnWidth(3), view->WidestCell(3));
        QVERIFY(view->ColumnWidth(3) > remainder);
    } else {
        QCOMPARE(view->ColumnWidth(3), remainder);
    }
    // The widest text stands whole on its one-line row: the cell is drawn a grid line narrower
    // than its column.
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(view->model()->index(0, 3));
    QCOMPARE(cell.width(), view->ColumnWidth(3) - view->GridLine());
    const QString shown = window::ParseCellText(text).text;
    // The tag-free text must come out as the single line drawn.
    QCOMPARE(CellDelegate::DrawnLines(text, view->font(), cell.size()), QStringList{shown});
    QVERIFY(!CellDelegate::TextOverflows(text, view->font(), cell.size()));
}

// Text, cell width; the number of lines the text is drawn in.
void GridViewTest::CellLinesBreakAtBlanksOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    // Hyphens, dots, colons and slashes are no break points: only blanks and CRs break a line.
    QTest::newRow("local id wider than the cell")
        << "urn:pzgik:id:PL.PZGiK.1004.EGiB:706074de-a102-4b16" << 150 << 1;
    QTest::newRow("hyphens and dots") << "a-b-c-d-e-f-g.h.i.j.k.l.m/n/o/p" << 30 << 1;
    QTest::newRow("hit number in a narrow column") << "100" << 24 << 1;
    QTest::newRow("two words in a narrow cell") << "Weryfikacje atrybutowe" << 90 << 2;
    QTest::newRow("long word after a short one") << "id: urn:pzgik:id:PL.PZGiK.1004.EGiB:7060" << 150 << 2;
    QTest::newRow("words that fit together") << "ab cd ef" << 300 << 1;
    QTest::newRow("CR breaks") << "ab cd\ref" << 300 << 2;
    QTest::newRow("CR then wrap") << "Weryfikacje atrybutowe\rBlad" << 90 << 3;
    QTest::newRow("empty line between") << "a\r\rb" << 300 << 3;
    // The leading blanks do not let the line break before the word, so it stays on one line.
    QTest::newRow("indentation stays with the word") << "        egb:EGB_DzialkaEwidencyjna" << 60 << 1;
    QTest::newRow("bold tags") << "xlink:href = <B><U>#PL.PZGiK.1004.EGiB_1</U></B>" << 120 << 2;
}

void GridViewTest::CellLinesBreakAtBlanksOnly() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    // Line height is measured, not assumed: one line of "x", then the extra a second line adds.
    const int oneLine = CellDelegate::TextHeight(QStringLiteral("x"), font, 1000);
    const int lineHeight = CellDelegate::TextHeight(QStringLiteral("x\rx"), font, 1000) - oneLine;
    QVERIFY(lineHeight > 0);
    const int height = CellDelegate::TextHeight(text, font, width);
    // A height must be one line plus whole extra lines; with, say, 15 px for one line and 14 per
    // extra, 43 px means 3 lines.
    QCOMPARE((height - oneLine) % lineHeight, 0);
    QTEST(1 + (height - oneLine) / lineHeight, "lines");
}

// Height of a cell (as drawn, a grid line lower than its row) whose row is fitted to n lines.
static int CellHeightForLines(const QFont& font, int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        lines << QStringLiteral("x");
    }
    // The 1 subtracted is that grid line, so the cell holds exactly n lines and no more.
    return CellDelegate::TextHeight(lines.join(QLatin1Char('\r')), font, 1000) - 1;
}

// Text, cell width, lines the row's height shows; the lines drawn, joined with "|".
void GridViewTest::DrawnLinesStopAtTheRowsHeight_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rowLines");
    QTest::addColumn<QString>("drawn");
    // At 120 px the link is drawn on one line on a one-line row, breaks after "= " on a taller
    // row, and a row of five lines adds no empty lines.
    const QString link = QStringLiteral("       xlink:href = <B><U>PL.PZGiK.1004.EGiB_706074de</U></B>");
    QTest::newRow("link, one-line row")
        << link << 120 << 1 << "       xlink:href = PL.PZGiK.1004.EGiB_706074de";
    QTest::newRow("link, two-line row")
        << link << 120 << 2 << "       xlink:href = |PL.PZGiK.1004.EGiB_706074de";
    QTest::newRow("link, tall row") << link << 120 << 5 << "       xlink:href = |PL.PZGiK.1004.EGiB_706074de";
    QTest::newRow("id, one-line row")
        << "gml:id = PL.PZGiK.1004.EGiB_706074de" << 60 << 1 << "gml:id = PL.PZGiK.1004.EGiB_706074de";
    QTest::newRow("words, one-line row")
        << "Weryfikacje atrybutowe\rBlad" << 90 << 1 << "Weryfikacje atrybutowe";
    QTest::newRow("words, two-line row")
        << "Weryfikacje atrybutowe\rBlad" << 90 << 2 << "Weryfikacje |atrybutowe";
    QTest::newRow("words, three-line row")
        << "Weryfikacje atrybutowe\rBlad" << 90 << 3 << "Weryfikacje |atrybutowe|Blad";
    // At 12 px and three lines, the first two lines take one word each and the last holds all that
    // is left, "c d e".
    QTest::newRow("last line takes the rest") << "a b c d e" << 12 << 3 << "a |b |c d e";
    QTest::newRow("CR still breaks") << "ab cd\ref" << 300 << 5 << "ab cd|ef";
    QTest::newRow("CR below the row") << "ab cd\ref" << 300 << 1 << "ab cd";
    // A number stays whole in 19 px, whatever the row height.
    QTest::newRow("number never split") << "9281" << 19 << 1 << "9281";
    QTest::newRow("number on a tall row") << "9281" << 19 << 3 << "9281";
}

void GridViewTest::DrawnLinesStopAtTheRowsHeight() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, rowLines);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    // One-line rows are a data row high less the grid line; taller rows use CellHeightForLines.
    const QSize cell(width, rowLines == 1 ? window::GridView::DataRowHeight - 1
                                          : CellHeightForLines(font, rowLines));
    QTEST(CellDelegate::DrawnLines(text, font, cell).join(QLatin1Char('|')), "drawn");
}

// An xlink:href line and a search hit on an id show the beginning of their value on a one-line
// row however narrow the column, and the hint shows the whole text.
void GridViewTest::LinkValueShowsOnOneLineRow() {
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The link is ASCII, so its code page 1250 bytes and FromCp1250 give the same text.
    const std::string link = "         xlink:href = <B><U>PL.PZGiK.1004.EGiB_706074de-a102-4b16-8c2e</U></B>";
    engine::StringGrid& linked = w.Workspace().Br_Link;
    linked.SetRowCount(3);
    linked.SetCell(3, 1, link);
    engine::StringGrid& hits = w.Workspace().Br_Szukaj;
    hits.SetRowCount(3);
    hits.SetCell(2, 1, "gml:id = PL.PZGiK.1004.EGiB_706074de-a102-4b16-8c2e");
    // The search page is made active so Br_Szukaj is laid out and its cell rectangles are real.
    w.AOP1->SetActivePage(w.AOP1_Szukaj);
    // At each narrower width the drawn result must stay one line starting with the value.
    for (const int width : {342, 200, 120}) {
        w.Br_Link->SetColumnWidth(3, width);
        QCoreApplication::processEvents();
        const QRect cell = w.Br_Link->visualRect(w.Br_Link->model()->index(0, 3));
        const QStringList drawn =
            CellDelegate::DrawnLines(window::FromCp1250(link), w.Br_Link->font(), cell.size());
        QCOMPARE(drawn, QStringList{QStringLiteral(
                            "         xlink:href = PL.PZGiK.1004.EGiB_706074de-a102-4b16-8c2e")});
    }
    for (const int width : {228, 120}) {
        w.Br_Szukaj->SetColumnWidth(2, width);
        QCoreApplication::processEvents();
        const QRect cell = w.Br_Szukaj->visualRect(w.Br_Szukaj->model()->index(0, 2));
        const QStringList drawn =
            CellDelegate::DrawnLines(w.Br_Szukaj->Model().CellText(2, 1), w.Br_Szukaj->font(), cell.size());
        QCOMPARE(drawn, QStringList{QStringLiteral("gml:id = PL.PZGiK.1004.EGiB_706074de-a102-4b16-8c2e")});
    }
}

// A search's hits number the rows; the number column widens to the widest of them, the text
// column giving up as much, and never narrows below its design width or what it had.
void GridViewTest::HitNumberColumnWidensToItsNumbers() {
    QTemporaryDir dir;
    QFile listing(dir.filePath(QStringLiteral("obreb.txt")));
    QVERIFY(listing.open(QIODevice::WriteOnly));
    for (int line = 1; line <= 9300; ++line) {
        listing.write(QStringLiteral("linia %1 [I2-T10] wartosc\r\n").arg(line).toLatin1());
    }
    listing.close();
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // FPlik and the shown report name obreb.csv beside the listing, as an analysis would leave
    // them.
    w.FPlik->setText(dir.filePath(QStringLiteral("obreb.csv")));
    w.Workspace().ShowAnalysedReport(engine::ReportFiles(window::ToCp1250(w.FPlik->text())));
    w.AOP1->SetActivePage(w.AOP1_Szukaj);
    window::GridView* view = w.Br_Szukaj;
    // The two widths' sum is kept to check that column 2 gives up what column 0 gains.
    const int total = view->ColumnWidth(0) + view->ColumnWidth(2);
    auto search = [&](const char* phrase) {
        w.FFraza->setText(QString::fromLatin1(phrase));
        w.FSzukajClick();
        QCoreApplication::processEvents();
    };
    // A few hits fit the design width.
    search("linia 5 ");
    QCOMPARE(view->ColumnWidth(0), 24);
    // Thousands of hits: every number shows whole in its cell.
    w.Workspace().Br_Szukaj.Empty();
    search("wartosc");
    // Grid row n holds hit number n in column 0; grid row 9281 is model row 9280.
    QCOMPARE(w.Workspace().Br_Szukaj.Cell(0, 9281), std::string_view("9281"));
    const int row = 9281 - 1;
    view->scrollTo(view->model()->index(row, 0));
    // The pass lets the view scroll before the cell's rectangle is read.
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QVERIFY(view->ColumnWidth(0) > 24);
    QCOMPARE(CellDelegate::DrawnLines(QStringLiteral("9281"), view->font(), cell.size()),
             QStringList{"9281"});
    QVERIFY(!CellDelegate::TextOverflows(QStringLiteral("9281"), view->font(), cell.size()));
    QCOMPARE(view->ColumnWidth(0) + view->ColumnWidth(2), total);
    // An emptied grid with few hits keeps the width.
    const int wide = view->ColumnWidth(0);
    w.Workspace().Br_Szukaj.Empty();
    search("linia 5 ");
    QCOMPARE(view->ColumnWidth(0), wide);
}

// The topmost row of pixels of a cell that is not the cell's background, -1 for none.
static int FirstInkRow(const QImage& image, const QRect& cell) {
    // The background is sampled just above the cell's bottom, 2 px in; rows are scanned from one
    // below the top, and a margin stays clear of the grid lines.
    const QRgb background = image.pixel(cell.left() + 2, cell.bottom() - 1);
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x) {
            if (image.pixel(x, y) != background) {
                // The result is the offset from the cell's top, so cells in different columns
                // compare directly.
                return y - cell.top();
            }
        }
    }
    return -1;
}

void GridViewTest::FirstLineAtSameHeightInEveryCell() {
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    engine::StringGrid& grid = w.Workspace().Br_CSV;
    grid.SetRowCount(3);
    // Column 2 holds one short line; column 3 holds text that wraps plus a CR, so it spans several
    // lines.
    grid.SetCell(2, 1, "TTT");
    grid.SetCell(3, 1,
                 "TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT TTT\rTTT");
    window::GridView* view = w.Br_CSV;
    QCoreApplication::processEvents();
    // At the data row height and at 60 px, where the wrapped cell shows more lines, the first line
    // must start at the same offset in both cells.
    for (const int height : {window::GridView::DataRowHeight, 60}) {
        view->SetRowHeight(0, height);
        const QImage image = view->viewport()->grab().toImage();
        const int single = FirstInkRow(image, view->visualRect(view->model()->index(0, 2)));
        const int wrapped = FirstInkRow(image, view->visualRect(view->model()->index(0, 3)));
        QVERIFY(single > 0);
        QCOMPARE(wrapped, single);
    }
}

void GridViewTest::RowHeightDraggedInFixedColumnOnly() {
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    window::GridView* view = w.Br_CSV;
    w.Workspace().Br_CSV.SetRowCount(5);
    QCOMPARE(view->Header()->height(), window::GridView::HeaderHeight);
    QCOMPARE(view->RowHeight(1), window::GridView::DataRowHeight);
    // `line` is the viewport y of the line under model row 1.
    const int line = view->RowViewportPosition(1) + view->RowHeight(1);
    // In the data cells a press 1 px above a row line selects that row, and a double click
    // there is a double click on it.
    QWidget* cells = view->viewport();
    QSignalSpy doubleClicked(view, &QAbstractItemView::doubleClicked);
    // 1 px above the line picks model row 1, grid row 2; 1 px below picks model row 2, grid row 3;
    // the double click reports the model row.
    for (const int offset : {-1, 1}) {
        QTest::mouseClick(cells, Qt::LeftButton, {}, QPoint(100, line + offset));
        QCOMPARE(view->CurrentGridRow(), offset < 0 ? 2 : 3);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, QPoint(100, line + offset));
        QCOMPARE(doubleClicked.count(), offset < 0 ? 1 : 2);
        QCOMPARE(doubleClicked.last()[0].value<QModelIndex>().row(), offset < 0 ? 1 : 2);
    }
    // Clicks in data cells, even next to a row line, leave the row height alone.
    QCOMPARE(view->RowHeight(1), window::GridView::DataRowHeight);
    // The fixed column drags the line.
    QWidget* fixed = view->FixedColumnView()->viewport();
    // A press 1 px above the line and a drag to line + 24 move it 25 px: model row 1 grows by 25
    // and the fixed column's row follows.
    QTest::mousePress(fixed, Qt::LeftButton, {}, QPoint(10, line - 1));
    QTest::mouseMove(fixed, QPoint(10, line + 24));
    QTest::mouseRelease(fixed, Qt::LeftButton, {}, QPoint(10, line + 24));
    QCOMPARE(view->RowHeight(1), window::GridView::DataRowHeight + 25);
    QCOMPARE(view->RowHeight(2), window::GridView::DataRowHeight);
    QCOMPARE(view->FixedColumnView()->RowHeight(1), window::GridView::DataRowHeight + 25);
}

void GridViewTest::ClickKeepsColumnsInViewSideways() {
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    window::GridView* view = w.Br_GML;
    engine::StringGrid& grid = w.Workspace().Br_GML;
    grid.SetRowCount(4);
    grid.SetCell(3, 1, std::string(600, 'w'));
    // Column 3 at 3000 px makes the view scroll sideways.
    view->SetColumnWidth(3, 3000);
    QCoreApplication::processEvents();
    QScrollBar* sideways = view->horizontalScrollBar();
    QCOMPARE(sideways->value(), 0);
    const QRect cell = view->visualRect(view->model()->index(1, 3));
    // The point lies 50 px into the cell, visible with the view unscrolled.
    const QPoint inCell(cell.left() + 50, cell.center().y());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(view->viewport(), button, {}, inCell);
        // The view scrolls to the current cell only after the double-click time has passed.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        w.Menu1->hide();
        QCOMPARE(sideways->value(), 0);
        QCOMPARE(view->CurrentGridRow(), 2);
    }
    // The keyboard still brings a column out of view into it.
    view->SetColumnWidth(1, 3000);
    view->SetColumnWidth(3, 80);
    sideways->setValue(0);
    view->setCurrentIndex(view->model()->index(2, 3));
    QVERIFY(sideways->value() > 0);
}

void GridViewTest::ColumnZeroStaysWhenScrolledSideways() {
    window::TF_GML_E_Kavel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    window::GridView* view = w.Br_GML;
    engine::StringGrid& grid = w.Workspace().Br_GML;
    grid.SetRowCount(4);
    grid.SetCell(0, 2, "!");
    view->SetColumnWidth(3, 3000);
    QCoreApplication::processEvents();
    // At the far right, the fixed column stays at the frame's edge, 24 px wide, with grid row 2's
    // mark on its model row 1.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    window::GridTable* fixed = view->FixedColumnView();
    QVERIFY(fixed->isVisible());
    QCOMPARE(fixed->x(), view->frameWidth());
    QCOMPARE(fixed->ColumnWidth(0), 24);
    QCOMPARE(fixed->model()->index(1, 0).data().toString(), QStringLiteral("!"));
    // A click on the fixed column selects the grid's row; a row height follows the grid's.
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    const QRect cell = fixed->visualRect(fixed->model()->index(1, 0));
    // A click on the fixed column's model row 1 makes grid row 2 current and sends the main view's
    // clicked once.
    QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(view->CurrentGridRow(), 2);
    QCOMPARE(clicked.count(), 1);
    // A height set on the main view reaches the fixed column's row.
    view->SetRowHeight(1, 33);
    QCOMPARE(fixed->RowHeight(1), 33);
    // A grid whose column 0 has width 0 shows no fixed column.
    view->SetColumnWidth(0, 0);
    QVERIFY(!fixed->isVisible());
}

void GridViewTest::RowPositionsByArithmetic() {
    constexpr int Rows = 33'000'000;
    CountedRows model(Rows);
    // Rows have 20 px unless set; Top(r) is r × 20 plus the differences of the set rows above r,
    // so no per-row table of positions is needed.
    window::RowHeights heights(&model, 20);
    heights.Set(5, 45);
    heights.Set(1000, 7);
    heights.Set(Rows - 1, 60);
    // Top(5) = 5 × 20 = 100; row 5 is 45 px, so Top(6) = 145; row 1000 is 7 px, so Top(1001) =
    // 1000 × 20 + 25 + 7, and Top(Rows) adds the last row's extra 40.
    QCOMPARE(heights.Top(5), std::int64_t(100));
    QCOMPARE(heights.Top(6), std::int64_t(145));
    QCOMPARE(heights.Top(1001), std::int64_t(1000) * 20 + 25 + 7);
    QCOMPARE(heights.Top(Rows), std::int64_t(Rows) * 20 + 25 - 13 + 40);
    // Every row is found at its first and its last pixel, also next to the rows of their own height.
    for (const int row : {0, 4, 5, 6, 999, 1000, 1001, Rows - 2, Rows - 1}) {
        // RowAt must find each row at its top pixel and at the pixel before the next row's top.
        QCOMPARE(heights.RowAt(heights.Top(row), Rows), row);
        QCOMPARE(heights.RowAt(heights.Top(row + 1) - 1, Rows), row);
    }
    // Above the first row and from the end of the last, RowAt gives -1.
    QCOMPARE(heights.RowAt(-1, Rows), -1);
    QCOMPARE(heights.RowAt(heights.Top(Rows), Rows), -1);
    // Rows inserted above a row take its height down with it; a reset forgets the heights.
    model.Insert(3, 2);
    QCOMPARE(heights.Height(5), 20);
    QCOMPARE(heights.Height(7), 45);
    QCOMPARE(heights.Height(1002), 7);
    heights.Set(7, 20);
    // With row 7 back at 20, every row above 1002 has the default height; row 1002's own 7 px lies
    // below its top.
    QCOMPARE(heights.Top(1002), std::int64_t(1002) * 20);
    model.Reset();
    QCOMPARE(heights.Height(1002), 20);
    // After the reset Top(Rows) is the plain product, with no heights kept.
    QCOMPARE(heights.Top(Rows), std::int64_t(Rows) * 20);
}

void GridViewTest::ViewOfTensOfMillionsOfRows() {
    constexpr int Rows = 33'000'000;
    CountedRows model(Rows);
    // The view is made with 20 px rows, the default height of its rows.
    window::GridTable view(20);
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = view.verticalScrollBar();
    // `fit` counts the rows wholly visible; the bar scrolls by rows, so its maximum, Rows - fit,
    // shows the last `fit` rows, e.g. 14 rows in a 280 px viewport.
    const int fit = view.viewport()->height() / 20;
    QCOMPARE(bar->maximum(), Rows - fit);
    view.setCurrentIndex(model.index(0, 1));
    // Ctrl+End reaches the last row, which then stands wholly at the bottom of the view.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.currentIndex().row(), Rows - 1);
    QCOMPARE(bar->value(), bar->maximum());
    QRect last = view.visualRect(view.currentIndex());
    QVERIFY(last.top() >= 0 && last.bottom() < view.viewport()->height());
    QCOMPARE(view.indexAt(last.center()), view.currentIndex());
    // Page keys move by what the view shows; a click selects the row under it.
    QTest::keyClick(&view, Qt::Key_PageUp);
    // Page Up moves by `fit` or `fit` - 1 rows.
    const int paged = Rows - 1 - view.currentIndex().row();
    QVERIFY2(paged >= fit - 1 && paged <= fit, qPrintable(QString::number(paged)));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // A click near the top selects the top visible row, whose number equals the bar's value, since
    // the bar counts rows.
    QCOMPARE(view.currentIndex().row(), bar->value());
    QVERIFY(view.selectionModel()->isRowSelected(bar->value(), QModelIndex()));
    // A taller last row is still reached whole.
    view.SetRowHeight(Rows - 1, 100);
    // With a 100 px last row the last page holds it plus the 20 px rows that fit above it: in a
    // 280 px viewport, 1 + 9, so the maximum is Rows - 10.
    QCOMPARE(bar->maximum(), Rows - (1 + (view.viewport()->height() - 100) / 20));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    last = view.visualRect(view.currentIndex());
    QVERIFY(last.top() >= 0 && last.bottom() < view.viewport()->height());
    // Ctrl+Home goes back to row 0 and scrolls the bar to 0.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view.currentIndex().row(), 0);
    QCOMPARE(bar->value(), 0);
}

// QTEST_MAIN makes a QApplication, which the widget tests need.
QTEST_MAIN(GridViewTest)
#include "GridViewTest.moc"
