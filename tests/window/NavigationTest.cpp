// SPDX-License-Identifier: MIT
// The grids at work in the window: colours and alignment through the models, focus following
// the mouse, the grid clicked last, entry texts, row fitting, the pop-up menu, check marks and
// the help button. The grids are filled directly, as the engine would fill them.
#include "window/Navigation.h"
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "engine/find/ObjectRangeTable.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/HelpButton.h"
#include "window/Pager.h"
#include "window/Text.h"

#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using window::GridView;
using window::TF_GML_E_Kavel;

namespace {

// The shown window, hidden again at the end, with its navigation at hand.
struct Fixture : testing_support::WindowFixture {
    Fixture() {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) {
            qWarning("window not exposed");
        }
    }
    ~Fixture() { w->hide(); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    window::Navigation& Nav() { return *w->findChild<window::Navigation*>(); }
};

// Fills Br_CSV with entries: mark, line, id, text; each with an unticked check box.
void FillReport(engine::StringGrid& g, const QList<QStringList>& rows) {
    g.BeginUpdate();
    g.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            g.SetCell(c, r, cp::Cp1250FromUtf8(rows[r - 1][c].toStdString()));
        }
        g.AddCheckBox(4, r, false);
    }
    g.EndUpdate();
}

// Fills an object grid with lines: mark, line, tag, text.
void FillObject(engine::StringGrid& g, const QList<QStringList>& rows) {
    FillReport(g, {});
    g.BeginUpdate();
    g.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            g.SetCell(c, r, cp::Cp1250FromUtf8(rows[r - 1][c].toStdString()));
        }
    }
    g.EndUpdate();
}

// The part of a grid that shows a column: column 0 stays in place in a view of its own.
window::GridTable* PartOf(GridView* view, int col) {
    return col == 0 && view->FixedColumnView() != nullptr ? view->FixedColumnView() : view;
}

QPoint CellCentre(GridView* view, int gridRow, int col) {
    return PartOf(view, col)->visualRect(view->Model().index(gridRow - 1, col)).center();
}

// A listing of two members: A1 (GML lines 3 to 7) links to B2 (lines 8 to 12) with "#B2".
const char* const Listing[] = {
    "linia 1 [I1-T05] x:Root",
    "",
    "----------------------------------------------------------------------------------------",
    "linia 3 [I2-T05] x:member",
    "linia 4 [I3-T05] x:A",
    "linia 4 [I4-T06] gml:id = A1",
    "linia 5 [I4-T06] xlink:href = #B2",
    "linia 5 [I4-T06] xlink:type = simple",
    "linia 6 [I3-T09] x:A",
    "linia 7 [I2-T09] x:member",
    "",
    "----------------------------------------------------------------------------------------",
    "linia 8 [I2-T05] x:member",
    "linia 9 [I3-T05] x:B",
    "linia 9 [I4-T06] gml:id = B2",
    "linia 10 [I4-T05] x:v",
    "linia 10 [I5-T10] tekst",
    "linia 10 [I4-T09] x:v",
    "linia 11 [I3-T09] x:B",
    "linia 12 [I2-T09] x:member",
    "linia 13 [I1-T09] x:Root",
};

// A window with an analysed report: the listing above beside "obreb.csv" and its range table.
struct Analysed : Fixture {
    QTemporaryDir dir;
    Analysed() {
        QFile listing(dir.filePath(QStringLiteral("obreb.txt")));
        if (listing.open(QIODevice::WriteOnly)) {
            for (const char* line : Listing) {
                listing.write(line);
                listing.write("\r\n");
            }
        }
        listing.close();
        w->FPlik->setText(dir.filePath(QStringLiteral("obreb.csv")));
        w->Workspace().ShowAnalysedReport(engine::ReportFiles(window::ToCp1250(w->FPlik->text())));
        engine::BuildObjectRangeTable(w->Workspace(), w->Workspace().report.Base());
    }
    // Column `col` of the rows of an object grid, joined with "|".
    QString Column(const engine::StringGrid& g, int col) const {
        QStringList cells;
        for (int r = 1; r < g.RowCount(); ++r) {
            cells << QString::fromStdString(std::string(g.Cell(col, r)));
        }
        return cells.join(QLatin1Char('|'));
    }
    void DoubleClick(GridView* view, int gridRow, int col) {
        // As the system delivers a double click: a click, then the double click and its release.
        const QPoint at = CellCentre(view, gridRow, col);
        QWidget* target = PartOf(view, col)->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
};

QString Colour(const QVariant& v) {
    return v.isValid() ? v.value<QColor>().name() : QStringLiteral("-");
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void ColoursAndAlignmentThroughTheModels();
    void FocusFollowsTheMouse_data();
    void FocusFollowsTheMouse();
    void ClicksSetActiveGridName();
    void EntryTextOnClick();
    void RightClickFitsTheRow();
    void MenuCopiesTheLine();
    void MenuPutsThePhrase_data();
    void MenuPutsThePhrase();
    void MenuWithoutObjectGrid();
    void CheckBoxWritesTheFile();
    void HelpButton();
    void EntryToItsObject_data();
    void EntryToItsObject();
    void FollowingLinks();
    void SearchHitToItsObject();
    void CurrentReportRow();
    void NoSecondLookUpWhileOneRuns();
};

void NavigationTest::ColoursAndAlignmentThroughTheModels() {
    Fixture f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV, {{"!!", "5", "A", "x"}, {"", "6", "B", "y"}});
    FillObject(ws.Br_GML, {{"=", "7", " [I4-T10] ", "tekst"}, {"!", "8", " [I3-T05] ", "<a>"}});
    const window::GridModel& csv = f.w->Br_CSV->Model();
    const window::GridModel& gml = f.w->Br_GML->Model();
    QCOMPARE(Colour(csv.data(csv.index(0, 4), Qt::ForegroundRole)), QStringLiteral("#ff0000"));
    QCOMPARE(Colour(csv.data(csv.index(1, 2), Qt::ForegroundRole)), QStringLiteral("-"));
    QCOMPARE(Colour(gml.data(gml.index(0, 3), Qt::ForegroundRole)), QStringLiteral("#0000ff"));
    QCOMPARE(Colour(gml.data(gml.index(0, 1), Qt::BackgroundRole)), QStringLiteral("#e8fbe6"));
    QCOMPARE(Colour(gml.data(gml.index(0, 0), Qt::BackgroundRole)), QStringLiteral("-"));
    QCOMPARE(Colour(gml.data(gml.index(1, 3), Qt::ForegroundRole)), QStringLiteral("#ff0000"));
    const auto hAlign = [](const QVariant& v) { return Qt::Alignment(v.toInt()) & Qt::AlignHorizontal_Mask; };
    QCOMPARE(hAlign(csv.data(csv.index(0, 4), Qt::TextAlignmentRole)), Qt::AlignHCenter);
    QCOMPARE(hAlign(csv.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignHCenter);
    QCOMPARE(hAlign(csv.data(csv.index(0, 3), Qt::TextAlignmentRole)), Qt::AlignLeft);
    QCOMPARE(hAlign(gml.data(gml.index(1, 0), Qt::TextAlignmentRole)), Qt::AlignHCenter);
    // Only the check boxes of Br_CSV can be changed.
    QVERIFY(csv.flags(csv.index(0, 4)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(csv.flags(csv.index(0, 3)) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)));
    QVERIFY(!(gml.flags(gml.index(0, 3)) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)));
}

void NavigationTest::FocusFollowsTheMouse_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("focus"); // the widget holding the focus afterwards
    QTest::newRow("Br_GML") << "Br_GML"
                            << "Br_GML";
    QTest::newRow("Br_Link") << "Br_Link"
                             << "Br_Link";
    QTest::newRow("Br_Szukaj") << "Br_Szukaj"
                               << "Br_Szukaj";
    QTest::newRow("notepad") << "Memo2"
                             << "Memo2";
    QTest::newRow("information memo keeps it away") << "Memo1"
                                                    << "Br_CSV";
}

void NavigationTest::FocusFollowsTheMouse() {
    QFETCH(QString, target);
    QFETCH(QString, focus);
    Fixture f;
    f.w->activateWindow();
    f.w->Br_CSV->setFocus();
    QWidget* widget = f.w->findChild<QWidget*>(target);
    QVERIFY(widget != nullptr);
    if (target == QStringLiteral("Memo2")) {
        f.w->AOP1->SetActivePage(f.w->AOP1_Notatnik);
    } else if (target == QStringLiteral("Br_Szukaj")) {
        f.w->AOP1->SetActivePage(f.w->AOP1_Szukaj);
    }
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &enter);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void NavigationTest::ClicksSetActiveGridName() {
    Fixture f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV, {{"", "1", "", "x"}});
    FillObject(ws.Br_GML, {{"", "1", "", "a"}});
    f.w->AOP1->SetActivePage(f.w->AOP1_Szukaj);
    for (GridView* view : {f.w->Br_GML, f.w->Br_CSV, f.w->Br_Szukaj, f.w->Br_Link}) {
        for (const int col : {0, 1}) {
            f.w->ActiveGridName.clear();
            QTest::mouseClick(PartOf(view, col)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(QString::fromStdString(f.w->ActiveGridName), view->objectName());
        }
    }
}

void NavigationTest::EntryTextOnClick() {
    Fixture f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV,
               {{"!", "5", "A", "Weryfikacje składniowe\rBłąd niekrytyczny\rx"}, {"", "", "", ""}});
    f.w->AOP1->SetActivePage(f.w->AOP1_Szukaj);
    QTest::mouseClick(f.w->Br_CSV->viewport(), Qt::LeftButton, {}, CellCentre(f.w->Br_CSV, 1, 2));
    QCOMPARE(f.w->Memo1->toPlainText(), QStringLiteral("Weryfikacje składniowe\nBłąd niekrytyczny\nx"));
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Info));
    QCOMPARE(f.w->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A row without text changes nothing.
    f.w->AOP1->SetActivePage(f.w->AOP1_Szukaj);
    QTest::mouseClick(f.w->Br_CSV->viewport(), Qt::LeftButton, {}, CellCentre(f.w->Br_CSV, 2, 2));
    QCOMPARE(f.w->Memo1->toPlainText(), QStringLiteral("Weryfikacje składniowe\nBłąd niekrytyczny\nx"));
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Szukaj));
}

void NavigationTest::RightClickFitsTheRow() {
    Fixture f;
    const QString wrapped = QStringLiteral("Weryfikacje atrybutowe\rBłąd krytyczny\rAtrybut gml:id obiektu "
                                           "PL.PZGiK.1004.EGiB_706074de nie jest unikalny w całym pliku GML");
    FillReport(f.w->Workspace().Br_CSV,
               {{"!!", "5", "A", "jeden\rdwa\rtrzy\rcztery\rpięć"}, {"!", "6", "B", wrapped}});
    f.Nav().Br_CSVRightClickCell(1, 3);
    QCOMPARE(f.w->ActiveGridName, std::string("Br_CSV"));
    // All five lines of the entry show.
    QVERIFY2(f.w->Br_CSV->RowHeight(0) >= 5 * QFontMetrics(f.w->Br_CSV->font()).height(),
             qPrintable(QString::number(f.w->Br_CSV->RowHeight(0))));
    // A fitted row shows its text wrapped at blanks, all of it; unfitted, its first line.
    GridView* view = f.w->Br_CSV;
    const QModelIndex cell = view->model()->index(1, 3);
    QCOMPARE(window::CellDelegate::DrawnLines(wrapped, view->font(), view->visualRect(cell).size()),
             QStringList{QStringLiteral("Weryfikacje atrybutowe")});
    f.Nav().Br_CSVRightClickCell(2, 3);
    const QStringList drawn =
        window::CellDelegate::DrawnLines(wrapped, view->font(), view->visualRect(cell).size());
    QVERIFY2(drawn.size() > 3, qPrintable(drawn.join(QLatin1Char('|'))));
    QCOMPARE(drawn.join(QString()), QString(wrapped).remove(QLatin1Char('\r')));
    QVERIFY(!window::CellDelegate::TextOverflows(wrapped, view->font(), view->visualRect(cell).size()));
}

void NavigationTest::MenuCopiesTheLine() {
    Fixture f;
    engine::Workspace& ws = f.w->Workspace();
    FillObject(ws.Br_Link, {{"", "7", "", "  <egb:a>"}, {"", "8", "", "    xlink:href = <B><U>#x1</U></B>"}});
    f.w->Memo2->setPlainText(QStringLiteral("notatka"));
    // A right click on the mark column of the second line.
    QWidget* part = PartOf(f.w->Br_Link, 0)->viewport();
    const QPoint at = CellCentre(f.w->Br_Link, 2, 0);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, part->mapToGlobal(at));
    QApplication::sendEvent(part, &menu);
    QCOMPARE(f.w->ActiveGridName, std::string("Br_Link"));
    QCOMPARE(f.w->Br_Link->CurrentGridRow(), 2);
    QVERIFY(f.w->Menu1->isVisible());
    f.w->Menu1->close();
    f.w->M_Kopiuj->trigger();
    QCOMPARE(f.w->Memo2->toPlainText(), QStringLiteral("notatka\nxlink:href = <B><U>#x1</U></B>"));
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Notatnik));
    // A notepad ending with a line break gets the line in its empty last line.
    f.w->Memo2->setPlainText(QStringLiteral("notatka\n"));
    f.w->M_Kopiuj->trigger();
    QCOMPARE(f.w->Memo2->toPlainText(), QStringLiteral("notatka\nxlink:href = <B><U>#x1</U></B>\n"));
    f.w->Memo2->clear();
    f.w->M_Kopiuj->trigger();
    QCOMPARE(f.w->Memo2->toPlainText(), QStringLiteral("xlink:href = <B><U>#x1</U></B>\n"));
}

void NavigationTest::MenuPutsThePhrase_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("href value with its #") << "      xlink:href = <B><U>#PL.1_a</U></B>"
                                           << "#PL.1_a";
    QTest::newRow("other line, indentation removed") << "    <egb:idDzialki>"
                                                     << "<egb:idDzialki>";
    QTest::newRow("Polish letters") << "  Łódź"
                                    << "Łódź";
    const QString longValue = QStringLiteral("PL.PZGiK.179.EGiB_") + QString(212, QLatin1Char('v'));
    QTest::newRow("href value of 230 characters")
        << QStringLiteral("    xlink:href = <B><U>") + longValue + QStringLiteral("</U></B>") << longValue;
}

// "Wstaw do frazy szukania": the phrase stands in FFraza, the hits are gone, the search page is
// in front and nothing has been searched.
void NavigationTest::MenuPutsThePhrase() {
    QFETCH(QString, line);
    QFETCH(QString, phrase);
    Fixture f;
    engine::Workspace& ws = f.w->Workspace();
    FillObject(ws.Br_GML, {{"", "3", "", line}});
    ws.Br_Szukaj.SetRowCount(4);
    ws.Br_Szukaj.SetCell(1, 1, "12");
    f.w->FFraza->setText(QStringLiteral("stara"));
    f.Nav().Br_GMLRightClickCell(1, 3);
    f.w->Menu1->close();
    f.w->M_Wstaw_do_frazy_szukania->trigger();
    QCOMPARE(f.w->FFraza->text(), phrase);
    QCOMPARE(ws.Br_Szukaj.RowCount(), 2);
    QCOMPARE(ws.Br_Szukaj.Cell(1, 1), std::string_view());
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Szukaj));
}

// After a click on Br_CSV there is no current line: the phrase is emptied, and nothing is copied.
void NavigationTest::MenuWithoutObjectGrid() {
    Fixture f;
    engine::Workspace& ws = f.w->Workspace();
    FillObject(ws.Br_GML, {{"", "3", "", "linia"}});
    f.Nav().Br_GMLRightClickCell(1, 3);
    f.w->Menu1->close();
    f.Nav().Br_CSVRightClickCell(1, 3);
    f.w->FFraza->setText(QStringLiteral("stara"));
    f.w->M_Wstaw_do_frazy_szukania->trigger();
    QCOMPARE(f.w->FFraza->text(), QString());
    f.w->M_Kopiuj->trigger();
    QCOMPARE(f.w->Memo2->toPlainText(), QString());
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Notatnik));
}

void NavigationTest::CheckBoxWritesTheFile() {
    Fixture f;
    QTemporaryDir dir;
    FillReport(f.w->Workspace().Br_CSV, {{"", "1", "", "a"}, {"", "2", "", "b"}, {"", "3", "", "c"}});
    f.w->Workspace().report =
        engine::ReportFiles(window::ToCp1250(dir.filePath(QStringLiteral("obręb.csv"))));
    window::GridModel& model = f.w->Br_CSV->Model();
    QVERIFY(model.setData(model.index(2, 4), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(0, 4), Qt::Checked, Qt::CheckStateRole));
    QFile spr(dir.filePath(QStringLiteral("obręb.spr")));
    QVERIFY(spr.open(QIODevice::ReadOnly));
    QCOMPARE(spr.readAll(), QByteArray("1\r\n3\r\n"));
    spr.close();
    // A report path whose folder is gone: the error is shown and the tick stays.
    f.w->Workspace().report =
        engine::ReportFiles(window::ToCp1250(dir.filePath(QStringLiteral("brak/obreb.csv"))));
    QVERIFY(model.setData(model.index(1, 4), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(f.w->Workspace().Br_CSV.IsChecked(4, 2));
}

// The program's folder of the test is the test's own, which holds no help file: with a help
// folder the copy fails with an error; without one the file beside the program is opened.
void NavigationTest::HelpButton() {
    Fixture f;
    QTemporaryDir data;
    QList<QUrl> opened;
    window::SetDocumentOpener([&opened](const QUrl& url) { opened.push_back(url); });
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    f.w->FHelp->click();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].toLocalFile(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/GML_Kavel.chm"));
    QVERIFY(!QFile::exists(data.filePath(QStringLiteral("Temp"))));
    QVERIFY(QDir(data.path()).mkdir(QStringLiteral("Temp")));
    f.w->FHelp->click();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(f.boxes.size(), 1);
    qputenv("XDG_DATA_HOME", old);
    window::SetDocumentOpener({});
}

void NavigationTest::EntryToItsObject_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("lines"); // Br_GML's "Linia" column afterwards
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("col"); // the column double-clicked
    // clang-format off
    QTest::newRow("by line")             << "10" << ""      << "8|9|9|10|10|10|11|12|" << "|||!|!|!|||" << 3;
    QTest::newRow("on the mark column")  << "10" << ""      << "8|9|9|10|10|10|11|12|" << "|||!|!|!|||" << 0;
    QTest::newRow("line before id")      << "4"  << "B2"    << "3|4|4|5|5|6|7|"        << "|!|!|||||"   << 2;
    QTest::newRow("by trimmed id")       << ""   << "  B2 " << "8|9|9|10|10|10|11|12|" << "||||||||"    << 4;
    QTest::newRow("neither: grids kept") << ""   << ""      << "99"                    << ""            << 3;
    // clang-format on
}

// A double click on a report entry shows the object in Br_GML, empties Br_Link and brings the
// entry's text back on the page "Informacje".
void NavigationTest::EntryToItsObject() {
    QFETCH(QString, line);
    QFETCH(QString, id);
    QFETCH(QString, lines);
    QFETCH(QString, marks);
    QFETCH(int, col);
    Analysed f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV, {{"!!", line, id, "Weryfikacje atrybutowe\rBłąd krytyczny"}});
    FillObject(ws.Br_GML, {{"", "99", "", "stare"}});
    FillObject(ws.Br_Link, {{"", "98", "", "stare"}});
    f.DoubleClick(f.w->Br_CSV, 1, col);
    QCOMPARE(f.Column(ws.Br_GML, 1), lines);
    QCOMPARE(f.Column(ws.Br_GML, 0), marks);
    QCOMPARE(f.Column(ws.Br_Link, 1),
             line.isEmpty() && id.isEmpty() ? QStringLiteral("98") : QStringLiteral(""));
    QCOMPARE(f.w->Memo1->toPlainText(), QStringLiteral("Weryfikacje atrybutowe\nBłąd krytyczny"));
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Info));
}

void NavigationTest::FollowingLinks() {
    Analysed f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV, {{"!", "5", "", "wpis"}});
    f.DoubleClick(f.w->Br_CSV, 1, 3);
    QCOMPARE(f.Column(ws.Br_GML, 1), QStringLiteral("3|4|4|5|5|6|7|"));
    // Only the "Treść" column follows the link.
    f.DoubleClick(f.w->Br_GML, 4, 1);
    QCOMPARE(f.Column(ws.Br_Link, 1), QString());
    f.w->AOP1->SetActivePage(f.w->AOP1_Notatnik);
    f.DoubleClick(f.w->Br_GML, 4, 3);
    QCOMPARE(f.Column(ws.Br_Link, 1), QStringLiteral("8|9|9|10|10|10|11|12|"));
    QCOMPARE(f.Column(ws.Br_Link, 0), QStringLiteral("||||||||"));
    QCOMPARE(f.Column(ws.Br_GML, 1), QStringLiteral("3|4|4|5|5|6|7|"));
    QCOMPARE(f.w->Memo1->toPlainText(), QStringLiteral("wpis"));
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Info));
    // Another xlink attribute has no value to follow: Br_Link is emptied and stays empty.
    f.DoubleClick(f.w->Br_GML, 5, 3);
    QCOMPARE(f.Column(ws.Br_Link, 1), QString());
}

// A double click on a hit shows its object with the hit's line on the light green, and the
// search page stays in front; the closing row leads nowhere.
void NavigationTest::SearchHitToItsObject() {
    Analysed f;
    engine::Workspace& ws = f.w->Workspace();
    f.w->AOP1->SetActivePage(f.w->AOP1_Szukaj);
    ws.Br_Szukaj.SetRowCount(3);
    ws.Br_Szukaj.SetCell(0, 1, "1");
    ws.Br_Szukaj.SetCell(1, 1, "10");
    ws.Br_Szukaj.SetCell(2, 1, "tekst");
    ws.Br_Szukaj.SetCell(1, 2, "Koniec");
    f.DoubleClick(f.w->Br_Szukaj, 1, 2);
    QCOMPARE(f.Column(ws.Br_GML, 0), QStringLiteral("|||=|=|=|||"));
    const window::GridModel& gml = f.w->Br_GML->Model();
    QCOMPARE(Colour(gml.data(gml.index(3, 2), Qt::BackgroundRole)), QStringLiteral("#e8fbe6"));
    QCOMPARE(f.w->AOP1->ActivePage(), static_cast<QWidget*>(f.w->AOP1_Szukaj));
    QCOMPARE(f.w->Memo1->toPlainText(), QString());
    f.DoubleClick(f.w->Br_Szukaj, 2, 1);
    QCOMPARE(f.Column(ws.Br_GML, 1), QString());

    // Another report chosen and not analysed: the hits stay, and each still opens its object
    // from the listing it was found in.
    f.w->SetReportDialog(
        [&f](const window::ReportDialogSettings&) { return f.dir.filePath(QStringLiteral("inny.csv")); });
    f.w->FOtworz_CSV->click();
    QCOMPARE(f.BoxTexts(), QStringList{QStringLiteral("Czy uruchomić analizę ?")});
    QVERIFY(ws.report.Empty());
    QCOMPARE(ws.Br_Szukaj.RowCount(), 3);
    f.DoubleClick(f.w->Br_Szukaj, 1, 2);
    QCOMPARE(f.Column(ws.Br_GML, 1), QStringLiteral("8|9|9|10|10|10|11|12|"));
    QCOMPARE(f.Column(ws.Br_GML, 0), QStringLiteral("|||=|=|=|||"));
    QCOMPARE(f.boxes.size(), 1);
}

// Br_CSV has a current row from the moment it is filled, and a click on a row's check box makes
// that row current: a link followed afterwards brings back that entry's text.
void NavigationTest::CurrentReportRow() {
    Analysed f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV, {{"!", "5", "", "pierwszy"}, {"", "10", "", "drugi"}});
    QCOMPARE(f.w->Br_CSV->CurrentGridRow(), 1);
    // A search hit's object, then its link, without any click on Br_CSV.
    f.w->AOP1->SetActivePage(f.w->AOP1_Szukaj);
    ws.Br_Szukaj.SetRowCount(3);
    ws.Br_Szukaj.SetCell(1, 1, "5");
    f.DoubleClick(f.w->Br_Szukaj, 1, 1);
    QCOMPARE(f.Column(ws.Br_GML, 1), QStringLiteral("3|4|4|5|5|6|7|"));
    f.DoubleClick(f.w->Br_GML, 4, 3);
    QCOMPARE(f.Column(ws.Br_Link, 1), QStringLiteral("8|9|9|10|10|10|11|12|"));
    QCOMPARE(f.w->Memo1->toPlainText(), QStringLiteral("pierwszy"));
    // Ticking the second entry makes it current.
    QTest::mouseClick(f.w->Br_CSV->viewport(), Qt::LeftButton, {}, CellCentre(f.w->Br_CSV, 2, 4));
    QVERIFY(ws.Br_CSV.IsChecked(4, 2));
    QCOMPARE(f.w->Br_CSV->CurrentGridRow(), 2);
    f.DoubleClick(f.w->Br_GML, 4, 3);
    QCOMPARE(f.w->Memo1->toPlainText(), QStringLiteral("drugi"));
    // A report filled anew starts again at its first row.
    FillReport(ws.Br_CSV, {{"", "4", "", "trzeci"}, {"", "4", "", "czwarty"}});
    QCOMPARE(f.w->Br_CSV->CurrentGridRow(), 1);
}

// A double click that arrives while a look-up runs (the look-up lets pending events through)
// starts no second one.
void NavigationTest::NoSecondLookUpWhileOneRuns() {
    Analysed f;
    engine::Workspace& ws = f.w->Workspace();
    FillReport(ws.Br_CSV, {{"", "10", "", "a"}, {"", "4", "", "b"}});
    const QString gmlBefore = f.Column(ws.Br_GML, 1);
    const QString linkBefore = f.Column(ws.Br_Link, 1);
    bool ran = false;
    QVERIFY(f.w->RunEngineOperation([&] {
        f.Nav().Br_CSVDblClickCell(2, 3);
        f.Nav().Br_SzukajDblClickCell(1, 1);
        f.Nav().Br_GMLDblClickCell(3, 3);
        ran = true;
    }));
    QVERIFY(ran);
    QCOMPARE(f.Column(ws.Br_GML, 1), gmlBefore);
    QCOMPARE(f.Column(ws.Br_Link, 1), linkBefore);
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
