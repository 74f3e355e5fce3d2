// SPDX-License-Identifier: MIT
// The main window: start-up state, design layout, width rules and keyboard actions.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"
#include "window/Text.h"

#include "tests/support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using window::TF_GML_E_Kavel;
using namespace testing_support;

// Qt Test runs each private slot below as a test; a slot named X_data supplies the rows its slot X
// runs once per row, each with a fresh WindowFixture so no state carries from row to row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void StartUpState();
    void HintInStatusBar();
    void DesignLayout_data();
    void DesignLayout();
    void WidthRules_data();
    void WidthRules();
    void OtherSplittersMoveOnlyTheirPanes();
    void KeyboardActions_data();
    void KeyboardActions();
    void CtrlSSavesTheNotepad_data();
    void CtrlSSavesTheNotepad();
    void AcceptAndEsc_data();
    void AcceptAndEsc();
};

// RunWindow runs its own event loop, so the checks that need the window live are queued with a
// zero timer and run once that loop starts; close() then ends it without acceptance.
void MainWindowTest::StartUpState() {
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    // Design-time texts are put in first so that the later empty comparisons show RunWindow
    // clearing both edits rather than their merely starting empty.
    w.FPlik->setText(QStringLiteral("design text"));
    w.FFraza->setText(QStringLiteral("design phrase"));
    QString caption;
    // Starting at "?" makes the comparisons fail if the queued lambda never runs.
    QString plik = QStringLiteral("?");
    QString fraza = QStringLiteral("?");
    QTimer::singleShot(0, &w, [&] {
        caption = w.windowTitle();
        plik = w.FPlik->text();
        fraza = w.FFraza->text();
        w.close();
    });
    // The caption below is the title given here, two spaces, then the version in parentheses, the
    // same version text that Memo1 holds.
    const bool accepted = w.RunWindow(true, QStringLiteral("Tytuł"));
    QCOMPARE(accepted, false);
    QCOMPARE(caption, QStringLiteral("Tytuł  (Wersja: 1.20 z 12.04.2016)"));
    QCOMPARE(plik, QString());
    QCOMPARE(fraza, QString());
    QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("Wersja: 1.20 z 12.04.2016"));
    QCOMPARE(w.Memo2->toPlainText(), QString());
    QCOMPARE(w.AOP1->ActivePage(), static_cast<QWidget*>(w.AOP1_Info));
    // Column 2 of both object grids starts at width 0, hidden; WidthRules gives them 50 to show
    // them.
    QCOMPARE(w.Br_GML->ColumnWidth(2), 0);
    QCOMPARE(w.Br_Link->ColumnWidth(2), 0);
    // The minimum size equals the design client size, 1067 by 931, which DesignLayout's geometries
    // assume.
    QCOMPARE(w.minimumSize(), QSize(1067, 931));
    QCOMPARE(w.ActiveGridName, std::string());
    QCOMPARE(w.F_StopTag, 0);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(w.StatusClock->text()).hasMatch());
}

// The hint is shown from hover events, so QTRY_COMPARE polls until the event loop has delivered
// them.
void MainWindowTest::HintInStatusBar() {
    WindowFixture f;
    f.Show();
    QTest::mouseMove(f.w->FAnaliza, QPoint(10, 10));
    QTRY_COMPARE(f.w->StatusHint->text(), QStringLiteral("Uruchamia analizę dla wybranego pliku CSV"));
    // A point inside the window but over no control with a hint must leave the status hint empty.
    QTest::mouseMove(f.w->FZapisz->window(), QPoint(300, 600));
    QTRY_COMPARE(f.w->StatusHint->text(), QString());
}

// Places, sizes, texts and hints of the components at design size.
void MainWindowTest::DesignLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("FPlik") << "FPlik" << QRect(160, 8, 557, 24) << ""
                           << "";
    QTest::newRow("FPlik label") << "FPlikLabel" << QRect() << "Plik raportu błędów GML  "
                                 << "";
    QTest::newRow("FOtworz_CSV") << "FOtworz_CSV" << QRect(720, 8, 73, 26) << "Plik"
                                 << "Wskaż plik raportu CSV do analizy";
    QTest::newRow("FAnaliza") << "FAnaliza" << QRect(816, 8, 121, 26) << "Analiza"
                              << "Uruchamia analizę dla wybranego pliku CSV";
    QTest::newRow("F_Stop") << "F_Stop" << QRect(944, 8, 73, 26) << "Stop"
                            << "Dla wybranych zadań, pozwala przerwać wykonywanie zadania";
    QTest::newRow("FHelp") << "FHelp" << QRect(1032, 8, 29, 26) << ""
                           << "Instrukcja i historia zmian w programie";
    QTest::newRow("AdvProgress1") << "AdvProgress1" << QRect(4, 40, 1057, 18) << ""
                                  << "";
    QTest::newRow("AdvPanel_01") << "AdvPanel_01" << QRect(0, 0, 1067, 69) << ""
                                 << "";
    QTest::newRow("AdvPanel_02") << "AdvPanel_02" << QRect(0, 69, 1067, 216) << ""
                                 << "";
    QTest::newRow("Br_CSV") << "Br_CSV" << QRect(0, 0, 705, 216) << ""
                            << "";
    QTest::newRow("AdvSplitter3") << "AdvSplitter3" << QRect(705, 0, 4, 216) << ""
                                  << "";
    QTest::newRow("AOP1") << "AOP1" << QRect(709, 0, 358, 216) << ""
                          << "";
    QTest::newRow("AdvSplitter1") << "AdvSplitter1" << QRect(0, 285, 1067, 5) << ""
                                  << "";
    // 931 less the 21-pixel status bar, less 8, less the top at 290 gives 612, the height
    // AdvSplitter2 and AdvPanel_04 share below.
    QTest::newRow("AdvPanel_03") << "AdvPanel_03" << QRect(0, 290, 533, 931 - 21 - 8 - 290) << ""
                                 << "";
    QTest::newRow("AdvSplitter2") << "AdvSplitter2" << QRect(533, 290, 4, 612) << ""
                                  << "";
    QTest::newRow("AdvPanel_04") << "AdvPanel_04" << QRect(537, 290, 530, 612) << ""
                                 << "";
    QTest::newRow("AdvPanel_03a") << "AdvPanel_03a" << QRect(0, 0, 533, 33) << ""
                                  << "";
    QTest::newRow("Label1") << "Label1" << QRect() << "Główny węzeł (obiekt)"
                            << "";
    QTest::newRow("Label2") << "Label2" << QRect() << "Podrzędny węzeł (obiekt)"
                            << "";
    QTest::newRow("Br_GML") << "Br_GML" << QRect(0, 33, 533, 579) << ""
                            << "";
    QTest::newRow("AdvPanel3") << "AdvPanel3" << QRect(0, 0, 352, 35) << ""
                               << "";
    QTest::newRow("FSzukaj") << "FSzukaj" << QRect(319, 8, 29, 24) << ""
                             << "Uruchamia wyszukiwanie frazy w pliku";
    QTest::newRow("FFraza label") << "FFrazaLabel" << QRect() << "Fraza "
                                  << "";
    QTest::newRow("AdvPanel2") << "AdvPanel2" << QRect(310, 0, 42, 189) << ""
                               << "";
    QTest::newRow("FZapisz") << "FZapisz" << QRect(7, 64, 26, 26) << ""
                             << "Zapisz notatnik [Ctrl+S]";
    QTest::newRow("StatusBar") << "StatusBar" << QRect(0, 910, 1067, 21) << ""
                               << "";
}

// The geometry is checked only for rows with a valid QRect; an empty QRect() marks a widget whose
// place is not fixed, and the text column is compared only for buttons and labels.
void MainWindowTest::DesignLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    WindowFixture f;
    f.Show();
    auto* widget = f.w->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    if (geometry.isValid()) {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        // A caption left of its edit shows whole, inside its panel.
        if (label->buddy() != nullptr) {
            QVERIFY(label->x() >= 0);
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
            QVERIFY(label->geometry().right() < label->buddy()->x());
        }
    }
    // Each control carries its hint twice, as tooltip and as status tip, and both must match the
    // same row value; "" means no hint at all.
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(widget->statusTip(), hint);
}

// Client width, width given to AdvSplitter3's drag, the user's own width of Br_CSV's column 2 (0:
// left alone), whether the Tag columns are shown; then the widths the rules give.
void MainWindowTest::WidthRules_data() {
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("splitter3Drag");
    QTest::addColumn<int>("idWidth");
    QTest::addColumn<bool>("tagShown");
    QTest::addColumn<int>("panel03");
    QTest::addColumn<int>("opis");
    QTest::addColumn<int>("tresc");
    QTest::addColumn<int>("trescLink");
    QTest::addColumn<int>("znaleziono");
    QTest::addColumn<int>("frazaWidth");
    QTest::addColumn<int>("szukajLeft");
    // The worked case at design size.
    QTest::newRow("design") << 1067 << 0 << 0 << false << 533 << 233 << 405 << 402 << 228 << 279 << 319;
    // Wider by 100: the object panes take 50 each, the pager all of it; Br_CSV keeps its size.
    QTest::newRow("wider by 100") << 1167 << 0 << 0 << false << 583 << 233 << 455 << 452 << 328 << 379 << 419;
    // An odd width: the main pane gets the half rounded down.
    QTest::newRow("odd width") << 1200 << 0 << 0 << false << 600 << 233 << 472 << 468 << 361 << 412 << 452;
    // AdvSplitter3 dragged 100 to the left: "Opis błędu" gives up 100, the search row takes them.
    QTest::newRow("splitter3 left") << 1067 << -100 << 0 << false << 533 << 133 << 405 << 402 << 328 << 379
                                    << 419;
    // A column width the user dragged stays; the remainder column absorbs the difference.
    QTest::newRow("user column") << 1067 << 0 << 300 << false << 533 << 255 << 405 << 402 << 228 << 279
                                 << 319;
    // A shown Tag column (50) is taken from "Treść".
    QTest::newRow("tag shown") << 1067 << 0 << 0 << true << 533 << 233 << 355 << 352 << 228 << 279 << 319;
    // Dragged very narrow: a negative remainder shows as width 0.
    QTest::newRow("narrow report grid")
        << 1067 << -600 << 0 << false << 533 << 0 << 405 << 402 << 828 << 879 << 919;
}

// The pane and column widths are read after the last resize and drag, so each row checks the state
// the layout rules leave once the user has finished.
void MainWindowTest::WidthRules() {
    QFETCH(int, clientWidth);
    QFETCH(int, splitter3Drag);
    QFETCH(int, idWidth);
    QFETCH(bool, tagShown);
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    // A zero idWidth leaves column 2 of Br_CSV untouched, so the remainder column keeps its design
    // share.
    if (idWidth != 0) {
        w.Br_CSV->SetColumnWidth(2, idWidth);
    }
    if (tagShown) {
        w.Br_GML->SetColumnWidth(2, 50);
        w.Br_Link->SetColumnWidth(2, 50);
    }
    // The user drags AdvSplitter2 first: the next resize gives the main pane half again.
    w.AdvSplitter2->DragBy(-70);
    // Qt sends no resize event when the size does not change, so going one pixel wider first
    // forces the rules to run even for the 1067 design row.
    w.resize(clientWidth + 1, w.height());
    w.resize(clientWidth, w.height());
    // The drag comes after the resize: at design width in "splitter3 left", column 3 of Br_CSV
    // drops from 233 to 133 while the search column rises from 228 to 328.
    if (splitter3Drag != 0) {
        w.AdvSplitter3->DragBy(splitter3Drag);
    }
    // In the "design" row the -70 drag had left AdvPanel_03 at 463; the resize puts it back to
    // 533, half of 1067 rounded down.
    QTEST(w.AdvPanel_03->width(), "panel03");
    QTEST(w.Br_CSV->ColumnWidth(3), "opis");
    QTEST(w.Br_GML->ColumnWidth(3), "tresc");
    QTEST(w.Br_Link->ColumnWidth(3), "trescLink");
    QTEST(w.Br_Szukaj->ColumnWidth(2), "znaleziono");
    QTEST(w.FFraza->width(), "frazaWidth");
    QTEST(w.FSzukaj->x(), "szukajLeft");
    // The tool row keeps its places whatever the width.
    QCOMPARE(w.FHelp->geometry(), QRect(1032, 8, 29, 26));
    QCOMPARE(w.AdvProgress1->geometry(), QRect(4, 40, 1057, 18));
}

// Dragging AdvSplitter2 by -70 moves 70 pixels from AdvPanel_03 (533 to 463) to AdvPanel_04 (530
// to 600), and AdvSplitter1 by 50 grows the top pane from 216 to 266.
void MainWindowTest::OtherSplittersMoveOnlyTheirPanes() {
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    w.AdvSplitter2->DragBy(-70);
    w.AdvSplitter1->DragBy(50);
    QCOMPARE(w.AdvPanel_03->width(), 463);
    QCOMPARE(w.AdvPanel_04->width(), 600);
    QCOMPARE(w.AdvPanel_02->height(), 266);
    QCOMPARE(w.Br_CSV->height(), 266);
    // The column widths stay at their design values, 405, 402 and 233, so these drags change only
    // the pane sizes, not the grids' columns.
    QCOMPARE(w.Br_GML->ColumnWidth(3), 405);
    QCOMPARE(w.Br_Link->ColumnWidth(3), 402);
    QCOMPARE(w.Br_CSV->ColumnWidth(3), 233);
    // A splitter stops where its neighbour or the rest would get narrower than 30.
    w.AdvSplitter2->DragBy(-1000);
    // A drag far past the limit leaves the pane at exactly MinSize, in either direction.
    QCOMPARE(w.AdvPanel_03->width(), window::Splitter::MinSize);
    w.AdvSplitter2->DragBy(5000);
    QCOMPARE(w.AdvPanel_04->width(), window::Splitter::MinSize);
}

// Key, widget that has the focus, then what must follow.
void MainWindowTest::KeyboardActions_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("notepadAfter");
    QTest::addColumn<bool>("open");
    QTest::newRow("Enter in the notepad") << int(Qt::Key_Return) << 0 << "Memo2"
                                          << "Memo2"
                                          << "ab\n"
                                          << true;
    QTest::newRow("Enter in FPlik") << int(Qt::Key_Return) << 0 << "FPlik"
                                    << "FOtworz_CSV"
                                    << "ab" << true;
    QTest::newRow("Enter on a button") << int(Qt::Key_Return) << 0 << "FAnaliza"
                                       << "F_Stop"
                                       << "ab" << true;
    QTest::newRow("F12 changes nothing") << int(Qt::Key_F12) << 0 << "Memo2"
                                         << "Memo2"
                                         << "ab" << true;
    QTest::newRow("Esc in the notepad") << int(Qt::Key_Escape) << 0 << "Memo2"
                                        << ""
                                        << "ab" << false;
    QTest::newRow("Esc in a grid") << int(Qt::Key_Escape) << 0 << "Br_CSV"
                                   << ""
                                   << "ab" << false;
    QTest::newRow("Ctrl+Enter in FPlik") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "FPlik"
                                         << ""
                                         << "ab" << false;
}

// Each row sets up the same window: the notepad page in front holding "ab" with the cursor at its
// end, then the key goes to the widget named by focus.
void MainWindowTest::KeyboardActions() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(QString, focusAfter);
    QFETCH(QString, notepadAfter);
    QFETCH(bool, open);
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    w.activateWindow();
    // Memo2 sits on the notepad page; making that page active lets it and the other widgets take
    // the focus.
    w.AOP1->SetActivePage(w.AOP1_Notatnik);
    w.Memo2->setPlainText(QStringLiteral("ab"));
    // With the cursor after "ab", an Enter that the notepad keeps gives "ab\n"; with the cursor
    // elsewhere the break would land inside the text.
    w.Memo2->moveCursor(QTextCursor::End);
    auto* target = w.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->setFocus();
    // Focus changes arrive through events after activateWindow, so this waits until the target has
    // it before the key is sent.
    QTRY_VERIFY(target->hasFocus());
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Pending events are processed so a close the key started has emitted Closed before it is
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(w.Memo2->toPlainText(), notepadAfter);
    QCOMPARE(closed.count(), open ? 0 : 1);
    // Focus is checked only while the window stays open; rows that close it count one Closed
    // signal instead.
    if (open) {
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    }
}

// FPlik's file name ("" for none), the notepad; whether the file is written and confirmed.
void MainWindowTest::CtrlSSavesTheNotepad_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("notepad");
    QTest::addColumn<bool>("saved");
    QTest::newRow("report and notepad") << "r.csv"
                                        << "uwaga" << true;
    QTest::newRow("no report") << ""
                               << "uwaga" << false;
    QTest::newRow("empty notepad") << "r.csv"
                                   << "" << false;
}

void MainWindowTest::CtrlSSavesTheNotepad() {
    QFETCH(QString, report);
    QFETCH(QString, notepad);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    // An empty report column passes an empty path, which ShowReport turns into an empty
    // ReportFiles, so no report is on screen.
    ShowReport(w, report.isEmpty() ? QString() : dir.filePath(report));
    w.Memo2->setPlainText(notepad);
    w.Memo2->setFocus();
    QTest::keyClick(w.Memo2, Qt::Key_S, Qt::ControlModifier);
    const QString path = dir.filePath(QStringLiteral("r.not"));
    QCOMPARE(QFile::exists(path), saved);
    // No box is shown when nothing is written, whether no report is shown or the notepad is empty.
    QCOMPARE(f.boxes.size(), saved ? 1 : 0);
    if (saved) {
        QCOMPARE(ReadAll(path), notepad.toUtf8());
        QCOMPARE(f.boxes[0].text,
                 QStringLiteral("Zawartość notatnika została zapisana do pliku:\r\r") + path);
        QCOMPARE(f.boxes[0].flags, std::uint16_t(0x0402));
    }
    // The key is the action's: the notepad has no "s" typed into it.
    QCOMPARE(w.Memo2->toPlainText(), notepad);
}

// The window is ended by a key; RunWindow answers Accepted.
void MainWindowTest::AcceptAndEsc_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("canAccept");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Ctrl+Enter accepts") << int(Qt::ControlModifier) << int(Qt::Key_Return) << true << true;
    QTest::newRow("Ctrl+Enter without CanAccept")
        << int(Qt::ControlModifier) << int(Qt::Key_Return) << false << false;
    QTest::newRow("Esc") << 0 << int(Qt::Key_Escape) << true << false;
}

// The zero-timer lambda runs inside RunWindow's loop, after the window is exposed, and sends the
// key to FPlik; RunWindow's result is then compared with the row's accepted column.
void MainWindowTest::AcceptAndEsc() {
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(bool, canAccept);
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    QTimer::singleShot(0, &w, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.FPlik, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QTEST(w.RunWindow(canAccept, QStringLiteral("T")), "accepted");
    // In every row, whether accepted or not, RunWindow returns only once the window is hidden.
    QVERIFY(!w.isVisible());
}

// QTEST_MAIN supplies main, creating the application and running every slot of MainWindowTest in
// order.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
