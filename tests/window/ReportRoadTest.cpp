// SPDX-License-Identifier: MIT
// The road of one report through the window: a generated report and GML file are analysed, a
// report row is clicked and double-clicked, a link is followed, a line is searched from the
// pop-up menu and a hit shown, two rows are ticked, the notepad is typed and saved, the window
// closed with Esc, and a second window reuses the analysis with the ticks and the notepad back.
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"

#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using testing_support::ReadAll;
using testing_support::WindowFixture;
using window::GridView;
using window::TF_GML_E_Kavel;

namespace {

constexpr int Parcels = 12;
// The report's heading lines make an entry of their own before the parcels' entries, so parcel
// i is shown in row i + 1.
constexpr int Entries = Parcels + 1;

// What the generator wrote: the GML line of each parcel's number, the parcels' ids.
struct Generated {
    QList<int> parcelNumberLines;
};

// Writes BASE.gml (parcels P1..P12, each linked by "#J<k>" to one of three registration units
// J1..J3) and BASE.csv (one entry per parcel: even parcels by their number's GML line, odd ones
// by their local id only), code page 1250 with CR LF.
Generated GenerateReport(const QString& base) {
    Generated g;
    QStringList gml = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
                       "xmlns:egb=\"urn:egb\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" gml:id=\"FC\">"),
    };
    for (int i = 1; i <= Parcels; ++i) {
        gml << QStringLiteral("  <gml:featureMember>")
            << QStringLiteral("    <egb:EGB_DzialkaEwidencyjna gml:id=\"P%1\">").arg(i);
        g.parcelNumberLines << static_cast<int>(gml.size()) + 1;
        gml << QStringLiteral("      <egb:idDzialki>146501_1.0001.%1</egb:idDzialki>").arg(i)
            << QStringLiteral("      <egb:opis>Działka przy ulicy Źródlanej</egb:opis>")
            << QStringLiteral("      <egb:JRG xlink:href=\"#J%1\"/>").arg((i - 1) % 3 + 1)
            << QStringLiteral("    </egb:EGB_DzialkaEwidencyjna>")
            << QStringLiteral("  </gml:featureMember>");
    }
    for (int k = 1; k <= 3; ++k) {
        gml << QStringLiteral("  <gml:featureMember>")
            << QStringLiteral("    <egb:EGB_JednostkaRejestrowaGruntow gml:id=\"J%1\">").arg(k)
            << QStringLiteral("      <egb:idJednostkiRejestrowej>G.%1</egb:idJednostkiRejestrowej>").arg(k)
            << QStringLiteral("    </egb:EGB_JednostkaRejestrowaGruntow>")
            << QStringLiteral("  </gml:featureMember>");
    }
    gml << QStringLiteral("</gml:FeatureCollection>");
    QFile gmlFile(base + QStringLiteral(".gml"));
    if (gmlFile.open(QIODevice::WriteOnly)) {
        gmlFile.write(gml.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }

    QStringList csv = {QStringLiteral("Raport z weryfikacji pliku GML: obreb.gml")};
    for (int i = 1; i <= Parcels; ++i) {
        csv << QStringLiteral("Weryfikacje atrybutowe;%1;EGB_DzialkaEwidencyjna;Uwaga do działki %2;")
                   .arg(i % 3 == 0 ? QStringLiteral("Błąd krytyczny") : QStringLiteral("Błąd niekrytyczny"))
                   .arg(i)
            << QStringLiteral("Lokalny ID: P%1").arg(i);
        if (i % 2 == 0) {
            csv << QStringLiteral("Linia: %1").arg(g.parcelNumberLines[i - 1]);
        }
    }
    csv << QStringLiteral("Koniec raportu");
    QFile csvFile(base + QStringLiteral(".csv"));
    if (csvFile.open(QIODevice::WriteOnly)) {
        const std::string bytes = cp::Cp1250FromUtf8(csv.join(QStringLiteral("\r\n")).toStdString() + "\r\n");
        csvFile.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    return g;
}

QString Cell(const engine::StringGrid& g, int col, int row) {
    return QString::fromStdString(cp::Utf8FromCp1250(g.Cell(col, row)));
}

// The first data row of a grid whose column `col` contains `text`, 0 when none does.
int RowWith(const engine::StringGrid& g, int col, const QString& text) {
    for (int r = 1; r < g.RowCount(); ++r) {
        if (Cell(g, col, r).contains(text)) {
            return r;
        }
    }
    return 0;
}

QPoint CellCentre(GridView* view, int gridRow, int col) {
    view->scrollTo(view->Model().index(gridRow - 1, col));
    return view->visualRect(view->Model().index(gridRow - 1, col)).center();
}

// A double click as the system delivers it: a click, then the double click and its release.
void DoubleClick(GridView* view, int gridRow, int col) {
    const QPoint at = CellCentre(view, gridRow, col);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

void RightClick(GridView* view, int gridRow, int col) {
    const QPoint at = CellCentre(view, gridRow, col);
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &menu);
}

// Types a text into a widget key by key, Polish letters included.
void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

class ReportRoadTest : public QObject {
    Q_OBJECT
private slots:
    void RoadOfOneReport();
};

void ReportRoadTest::RoadOfOneReport() {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("obreb"));
    const Generated generated = GenerateReport(base);
    const QString note = QStringLiteral("Działki 2 i 3 do wyjaśnienia");
    {
        WindowFixture s;
        s.ShowActive();
        TF_GML_E_Kavel& w = *s.w;
        engine::Workspace& ws = w.Workspace();
        w.FPlik->setText(base + QStringLiteral(".csv"));
        QTest::mouseClick(w.FAnaliza, Qt::LeftButton);
        QCOMPARE(s.boxes.size(), 0);
        QCOMPARE(ws.Br_CSV.RowCount(), Entries + 1);
        QCOMPARE(Cell(ws.Br_CSV, 0, 4), QStringLiteral("!!"));
        QCOMPARE(Cell(ws.Br_CSV, 0, 3), QStringLiteral("!"));

        // A click shows the entry's text, a double click its object with the aimed line in red.
        DoubleClick(w.Br_CSV, 3, 3);
        QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("Weryfikacje atrybutowe\nBłąd niekrytyczny\n"
                                                        "EGB_DzialkaEwidencyjna\nUwaga do działki 2\n"));
        const int aimed = RowWith(ws.Br_GML, 3, QStringLiteral("146501_1.0001.2"));
        QVERIFY(aimed > 0);
        QCOMPARE(Cell(ws.Br_GML, 0, aimed), QStringLiteral("!"));
        QCOMPARE(Cell(ws.Br_GML, 1, aimed), QString::number(generated.parcelNumberLines[1]));
        const window::GridModel& gml = w.Br_GML->Model();
        QCOMPARE(gml.data(gml.index(aimed - 1, 3), Qt::ForegroundRole).value<QColor>(), QColor(0xFF0000));

        // The link of parcel 2 leads to the registration unit J2.
        const int link = RowWith(ws.Br_GML, 3, QStringLiteral("xlink:href"));
        QVERIFY(link > 0);
        DoubleClick(w.Br_GML, link, 3);
        QVERIFY(RowWith(ws.Br_Link, 3, QStringLiteral("gml:id = J2")) > 0);
        QVERIFY(RowWith(ws.Br_Link, 3, QStringLiteral("G.2")) > 0);

        // "Szukaj" from the pop-up menu on the parcel's number searches it; a double click on
        // the hit shows the parcel with the hit's line on the light green.
        RightClick(w.Br_GML, aimed, 3);
        QCOMPARE(w.ActiveGridName, std::string("Br_GML"));
        w.Menu1->close();
        w.M_Szukaj->trigger();
        QCOMPARE(w.FFraza->text(), QStringLiteral("146501_1.0001.2"));
        QCOMPARE(w.AOP1->ActivePage(), static_cast<QWidget*>(w.AOP1_Szukaj));
        QCOMPARE(Cell(ws.Br_Szukaj, 1, 1), QString::number(generated.parcelNumberLines[1]));
        QCOMPARE(Cell(ws.Br_Szukaj, 1, 2), QStringLiteral("Koniec"));
        DoubleClick(w.Br_Szukaj, 1, 2);
        const int found = RowWith(ws.Br_GML, 3, QStringLiteral("146501_1.0001.2"));
        QVERIFY(found > 0);
        QCOMPARE(Cell(ws.Br_GML, 0, found), QStringLiteral("="));
        QCOMPARE(gml.data(gml.index(found - 1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0xE8FBE6));

        // Two ticks, the later one above the earlier.
        QTest::mouseClick(w.Br_CSV->viewport(), Qt::LeftButton, {}, CellCentre(w.Br_CSV, 7, 4));
        QTest::mouseClick(w.Br_CSV->viewport(), Qt::LeftButton, {}, CellCentre(w.Br_CSV, 3, 4));
        QCOMPARE(ReadAll(base + QStringLiteral(".spr")), QByteArray("3\r\n7\r\n"));

        // The notepad: typed, saved with Ctrl+S and its confirmation; Esc closes the window.
        // The pop-up menu took the activation with it.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.AOP1->SetActivePage(w.AOP1_Notatnik);
        w.Memo2->setFocus();
        QTRY_VERIFY(w.Memo2->hasFocus());
        Type(w.Memo2, note);
        QCOMPARE(w.Memo2->toPlainText(), note);
        QTest::keyClick(w.Memo2, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(s.boxes.size(), 1);
        QVERIFY(s.boxes[0].text.startsWith(QStringLiteral("Zawartość notatnika została zapisana do pliku:")));
        QCOMPARE(ReadAll(base + QStringLiteral(".not")),
                 QByteArray::fromStdString(cp::Cp1250FromUtf8(note.toStdString())));
        QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
        QTest::keyClick(w.Memo2, Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
    }
    {
        // A new start reuses the analysis: the ticks and the notepad come back.
        WindowFixture s;
        s.ShowActive();
        TF_GML_E_Kavel& w = *s.w;
        engine::Workspace& ws = w.Workspace();
        s.answers = {MsgResultYes};
        w.FPlik->setText(base + QStringLiteral(".csv"));
        QTest::mouseClick(w.FAnaliza, Qt::LeftButton);
        QCOMPARE(s.boxes.size(), 1);
        QCOMPARE(s.boxes[0].flags, std::uint16_t(MsgKindQuestion | MsgButtonYes | MsgButtonNo));
        QCOMPARE(ws.Br_CSV.RowCount(), Entries + 1);
        for (int r = 1; r <= Entries; ++r) {
            QCOMPARE(ws.Br_CSV.IsChecked(4, r), r == 3 || r == 7);
        }
        QCOMPARE(w.Memo2->toPlainText(), note);
        w.hide();
    }
}

QTEST_MAIN(ReportRoadTest)
#include "ReportRoadTest.moc"
