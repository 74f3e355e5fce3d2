// SPDX-License-Identifier: MIT
// The main window: start-up state, width rules, keyboard actions, the notepad at close, opening a
// report, and the guard around engine operations.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"
#include "window/Text.h"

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

namespace {

struct Box {
    QString text;
    std::uint16_t flags;
};

// A window whose message boxes are recorded and answered from a queue (MsgResultOk when empty).
struct Fixture {
    std::unique_ptr<TF_GML_E_Kavel> w = std::make_unique<TF_GML_E_Kavel>();
    QList<Box> boxes;
    QList<std::uint16_t> answers;

    Fixture() {
        w->SetMessageBox([this](const QString& text, std::uint16_t flags) -> std::uint16_t {
            boxes.push_back({text, flags});
            return answers.isEmpty() ? MsgResultOk : answers.takeFirst();
        });
    }
    void Show() {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
};

// The window as an analysis of the report leaves it: the path in FPlik and the report on screen.
void ShowReport(TF_GML_E_Kavel& w, const QString& path) {
    w.FPlik->setText(path);
    w.Workspace().report =
        path.isEmpty() ? engine::ReportFiles() : engine::ReportFiles(window::ToCp1250(path));
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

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
    void NotepadAtClose_data();
    void NotepadAtClose();
    void CloseCancelledWhenNotepadCannotBeWritten();
    void NotesWithoutReportAtClose_data();
    void NotesWithoutReportAtClose();
    void PathOutsideCodePage1250IsRefused_data();
    void PathOutsideCodePage1250IsRefused();
    void OpeningReport_data();
    void OpeningReport();
    void WorkingFolderGoneMeanwhile();
    void AnalysisThroughTheWindow();
    void OperationGuard();
    void StopDuringOperation();
    void HostReachesTheControls();
    void NotepadLinesForTheEngine_data();
    void NotepadLinesForTheEngine();
};

void MainWindowTest::StartUpState() {
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    w.FPlik->setText(QStringLiteral("design text"));
    w.FFraza->setText(QStringLiteral("design phrase"));
    QString caption;
    QString plik = QStringLiteral("?");
    QString fraza = QStringLiteral("?");
    QTimer::singleShot(0, &w, [&] {
        caption = w.windowTitle();
        plik = w.FPlik->text();
        fraza = w.FFraza->text();
        w.close();
    });
    const bool accepted = w.RunWindow(true, QStringLiteral("Tytuł"));
    QCOMPARE(accepted, false);
    QCOMPARE(caption, QStringLiteral("Tytuł  (Wersja: 1.20 z 12.04.2016)"));
    QCOMPARE(plik, QString());
    QCOMPARE(fraza, QString());
    QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("Wersja: 1.20 z 12.04.2016"));
    QCOMPARE(w.Memo2->toPlainText(), QString());
    QCOMPARE(w.AOP1->ActivePage(), static_cast<QWidget*>(w.AOP1_Info));
    QCOMPARE(w.Br_GML->ColumnWidth(2), 0);
    QCOMPARE(w.Br_Link->ColumnWidth(2), 0);
    QCOMPARE(w.minimumSize(), QSize(1067, 931));
    QCOMPARE(w.ActiveGridName, std::string());
    QCOMPARE(w.F_StopTag, 0);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(w.StatusClock->text()).hasMatch());
}

void MainWindowTest::HintInStatusBar() {
    Fixture f;
    f.Show();
    QTest::mouseMove(f.w->FAnaliza, QPoint(10, 10));
    QTRY_COMPARE(f.w->StatusHint->text(), QStringLiteral("Uruchamia analizę dla wybranego pliku CSV"));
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

void MainWindowTest::DesignLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    Fixture f;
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

void MainWindowTest::WidthRules() {
    QFETCH(int, clientWidth);
    QFETCH(int, splitter3Drag);
    QFETCH(int, idWidth);
    QFETCH(bool, tagShown);
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    if (idWidth != 0) {
        w.Br_CSV->SetColumnWidth(2, idWidth);
    }
    if (tagShown) {
        w.Br_GML->SetColumnWidth(2, 50);
        w.Br_Link->SetColumnWidth(2, 50);
    }
    // The user drags AdvSplitter2 first: the next resize gives the main pane half again.
    w.AdvSplitter2->DragBy(-70);
    w.resize(clientWidth + 1, w.height());
    w.resize(clientWidth, w.height());
    if (splitter3Drag != 0) {
        w.AdvSplitter3->DragBy(splitter3Drag);
    }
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

void MainWindowTest::OtherSplittersMoveOnlyTheirPanes() {
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    w.AdvSplitter2->DragBy(-70);
    w.AdvSplitter1->DragBy(50);
    QCOMPARE(w.AdvPanel_03->width(), 463);
    QCOMPARE(w.AdvPanel_04->width(), 600);
    QCOMPARE(w.AdvPanel_02->height(), 266);
    QCOMPARE(w.Br_CSV->height(), 266);
    QCOMPARE(w.Br_GML->ColumnWidth(3), 405);
    QCOMPARE(w.Br_Link->ColumnWidth(3), 402);
    QCOMPARE(w.Br_CSV->ColumnWidth(3), 233);
    // A splitter stops where its neighbour or the rest would get narrower than 30.
    w.AdvSplitter2->DragBy(-1000);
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

void MainWindowTest::KeyboardActions() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(QString, focusAfter);
    QFETCH(QString, notepadAfter);
    QFETCH(bool, open);
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    w.activateWindow();
    w.AOP1->SetActivePage(w.AOP1_Notatnik);
    w.Memo2->setPlainText(QStringLiteral("ab"));
    w.Memo2->moveCursor(QTextCursor::End);
    auto* target = w.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCoreApplication::processEvents();
    QCOMPARE(w.Memo2->toPlainText(), notepadAfter);
    QCOMPARE(closed.count(), open ? 0 : 1);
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
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    ShowReport(w, report.isEmpty() ? QString() : dir.filePath(report));
    w.Memo2->setPlainText(notepad);
    w.Memo2->setFocus();
    QTest::keyClick(w.Memo2, Qt::Key_S, Qt::ControlModifier);
    const QString path = dir.filePath(QStringLiteral("r.not"));
    QCOMPARE(QFile::exists(path), saved);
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

void MainWindowTest::AcceptAndEsc() {
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(bool, canAccept);
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    QTimer::singleShot(0, &w, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.FPlik, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QTEST(w.RunWindow(canAccept, QStringLiteral("T")), "accepted");
    QVERIFY(!w.isVisible());
}

// FPlik's text ("" for none) and the notepad; the .not file that closing leaves.
void MainWindowTest::NotepadAtClose_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("notepad");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("report and text") << "raport.csv"
                                     << "pierwsza\nżółta" << QByteArray("pierwsza\r\n\xBF\xF3\xB3ta");
    QTest::newRow("text ending in a line break") << "raport.csv"
                                                 << "a\n"
                                                 << QByteArray("a\r\n");
    QTest::newRow("empty notepad") << "raport.csv"
                                   << "" << QByteArray("<missing>");
    QTest::newRow("no report") << ""
                               << "tekst" << QByteArray("<missing>");
    QTest::newRow("name with two dots") << "obreb.nowy.csv"
                                        << "x" << QByteArray("x");
}

void MainWindowTest::NotepadAtClose() {
    QFETCH(QString, report);
    QFETCH(QString, notepad);
    QTemporaryDir dir;
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    QTimer::singleShot(0, &w, [&] {
        ShowReport(w, report.isEmpty() ? QString() : dir.filePath(report));
        w.Memo2->setPlainText(notepad);
        w.close();
    });
    w.RunWindow(true, QStringLiteral("T"));
    const QString base = report.isEmpty() ? QStringLiteral("raport") : report.section(QLatin1Char('.'), 0, 0);
    QTEST(ReadAll(dir.filePath(base + QStringLiteral(".not"))), "file");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
             notepad.isEmpty() || report.isEmpty() ? 0 : 1);
    QVERIFY(f.boxes.isEmpty());
}

// A report chosen but not analysed: the typed notes go after the notes of the report in FPlik;
// when they cannot be written the user is told, and the window still closes.
void MainWindowTest::NotesWithoutReportAtClose_data() {
    QTest::addColumn<bool>("notesIsFolder");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("told");
    QTest::newRow("added to the notes") << false << QByteArray("stare\r\nnowe") << false;
    QTest::newRow("notes cannot be written") << true << QByteArray("<missing>") << true;
}

void MainWindowTest::NotesWithoutReportAtClose() {
    QFETCH(bool, notesIsFolder);
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("raport.not"));
    if (notesIsFolder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("raport.not")));
    } else {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("stare");
    }
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    QTimer::singleShot(0, &w, [&] {
        w.FPlik->setText(dir.filePath(QStringLiteral("raport.csv"))); // no report on screen
        w.Memo2->setPlainText(QStringLiteral("nowe"));
        w.close();
    });
    w.RunWindow(true, QStringLiteral("T"));
    QCOMPARE(closed.count(), 1);
    QTEST(ReadAll(notes), "file");
    QTEST(!f.boxes.isEmpty(), "told");
    for (const Box& box : f.boxes) {
        QCOMPARE(box.flags, std::uint16_t(MsgKindError | MsgButtonOk));
    }
}

void MainWindowTest::CloseCancelledWhenNotepadCannotBeWritten() {
    QTemporaryDir dir;
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    ShowReport(w, dir.filePath(QStringLiteral("brak/raport.csv")));
    w.Workspace().VT_Linia_Poz.Open();
    w.Memo2->setPlainText(QStringLiteral("notatka"));
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    QVERIFY(!w.close());
    QCOMPARE(closed.count(), 0);
    QVERIFY(w.isVisible());
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].flags, std::uint16_t(MsgKindError | MsgButtonOk));
    // The window goes on working: the range table is still open for look-ups.
    QVERIFY(w.Workspace().VT_Linia_Poz.Active());
    // Once the notepad is empty the window closes.
    w.Memo2->clear();
    QVERIFY(w.close());
    QCOMPARE(closed.count(), 1);
}

// A report path that code page 1250 cannot hold, chosen in the dialog or typed and analysed:
// refused with a message before anything changes; the report on screen and its notepad stay,
// and the window closes as usual.
void MainWindowTest::PathOutsideCodePage1250IsRefused_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("chosen in the dialog") << false << QStringLiteral("raport_日本.csv");
    QTest::newRow("typed and analysed") << true << QStringLiteral("raport_Ψ.csv");
    QTest::newRow("a folder name, typed") << true << QStringLiteral("Ωmega/raport.csv");
}

void MainWindowTest::PathOutsideCodePage1250IsRefused() {
    QFETCH(bool, typed);
    QFETCH(QString, name);
    QTemporaryDir dir;
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    const QString shown = dir.filePath(QStringLiteral("stary.csv"));
    ShowReport(w, shown);
    w.Memo2->setPlainText(QStringLiteral("notatka"));
    w.Workspace().Br_CSV.SetRowCount(7);
    const QString path = dir.filePath(name);
    if (typed) {
        w.FPlik->setText(path);
        w.FAnaliza->click();
    } else {
        w.SetReportDialog([&](const window::ReportDialogSettings&) { return path; });
        w.FOtworz_CSV->click();
        QCOMPARE(w.FPlik->text(), shown);
    }
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].flags, std::uint16_t(MsgKindWarning | MsgButtonOk));
    QVERIFY(f.boxes[0].text.contains(QStringLiteral("strony kodowej 1250")));
    QVERIFY(f.boxes[0].text.contains(path));
    QCOMPARE(w.Workspace().Br_CSV.RowCount(), 7);
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("notatka"));
    QVERIFY(w.Workspace().report == engine::ReportFiles(window::ToCp1250(shown)));
    QVERIFY(w.close());
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("stary.not"))), QByteArray("notatka"));
}

// What the dialog answers ("" cancels) and the answer to the question; what the window then shows.
void MainWindowTest::OpeningReport_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("plikAfter");
    QTest::addColumn<int>("reportRows");
    QTest::addColumn<QString>("memo1After");
    QTest::addColumn<int>("questions");
    QTest::newRow("cancel") << "" << 0 << "stary.csv" << 7 << "wpis" << 0;
    QTest::newRow("chosen, answered Nie") << "nowy.csv" << int(MsgResultNo) << "nowy.csv" << 2 << "" << 1;
}

void MainWindowTest::OpeningReport() {
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QTemporaryDir dir;
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    f.answers = {std::uint16_t(answer)};
    ShowReport(w, dir.filePath(QStringLiteral("stary.csv")));
    w.Memo2->setPlainText(QStringLiteral("notatka starego"));
    w.Memo1->setPlainText(QStringLiteral("wpis"));
    w.FFraza->setText(QStringLiteral("fraza"));
    w.Workspace().Br_CSV.SetRowCount(7);
    w.Workspace().Br_Szukaj.SetRowCount(5);
    w.Workspace().Br_GML.SetRowCount(9);
    const QString cwd = QDir::currentPath();
    window::ReportDialogSettings seen;
    w.SetReportDialog([&](const window::ReportDialogSettings& s) {
        seen = s;
        // The dialog opens after the notepad of the report being left was written.
        [&] {
            QCOMPARE(ReadAll(dir.filePath(QStringLiteral("stary.not"))), QByteArray("notatka starego"));
        }();
        QDir::setCurrent(dir.path());
        return chosen.isEmpty() ? QString() : dir.filePath(chosen);
    });
    w.FOtworz_CSV->click();

    QCOMPARE(seen.title, QStringLiteral("Wybierz plik raportu z analizy GML-a"));
    QCOMPARE(seen.filter, QStringLiteral("Plik raportu *.csv|*.csv"));
    QCOMPARE(seen.filterIndex, 1);
    QCOMPARE(seen.mustExist, false);
    QCOMPARE(seen.initialFolder, QCoreApplication::applicationDirPath());
    QCOMPARE(QDir::currentPath(), cwd);
    QTEST(QFileInfo(w.FPlik->text()).fileName(), "plikAfter");
    QTEST(w.Workspace().Br_CSV.RowCount(), "reportRows");
    QTEST(w.Memo1->toPlainText(), "memo1After");
    QTEST(int(f.boxes.size()), "questions");
    if (!f.boxes.isEmpty()) {
        QCOMPARE(f.boxes[0].text, QStringLiteral("Czy uruchomić analizę ?"));
        QCOMPARE(f.boxes[0].flags, std::uint16_t(0x0303));
        QCOMPARE(w.Memo2->toPlainText(), QString());
        QCOMPARE(w.Workspace().Br_GML.RowCount(), 2);
        QCOMPARE(w.Workspace().Br_Link.RowCount(), 2);
        // Until an analysis no report is on screen: nothing is written for the old one.
        QVERIFY(w.Workspace().report.Empty());
    } else {
        QVERIFY(!w.Workspace().report.Empty());
    }
    // The search grid and the phrase belong to no report.
    QCOMPARE(w.Workspace().Br_Szukaj.RowCount(), 5);
    QCOMPARE(w.FFraza->text(), QStringLiteral("fraza"));
}

// The road of a report: "Plik", the dialog, TAK; then "Analiza" again, reusing the files.
void MainWindowTest::AnalysisThroughTheWindow() {
    QTemporaryDir dir;
    for (const char* ext : {".csv", ".gml"}) {
        QVERIFY(QFile::copy(QStringLiteral(GK_TEST_DATA_DIR "/report/dzialki") + QLatin1String(ext),
                            dir.filePath(QStringLiteral("dzialki")) + QLatin1String(ext)));
    }
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    w.SetReportDialog(
        [&](const window::ReportDialogSettings&) { return dir.filePath(QStringLiteral("dzialki.csv")); });
    f.answers = {MsgResultYes};
    w.FOtworz_CSV->click();

    QCOMPARE(f.boxes.size(), 1);
    const engine::StringGrid& grid = w.Workspace().Br_CSV;
    QCOMPARE(grid.RowCount(), 6 + 1);
    QCOMPARE(w.Br_CSV->model()->rowCount(), 6);
    QCOMPARE(w.Br_CSV->model()->index(1, 0).data().toString(), QStringLiteral("!!"));
    QCOMPARE(w.Br_CSV->model()->index(1, 1).data().toString(), QStringLiteral("12"));
    QVERIFY(w.Br_CSV->model()->index(1, 3).data().toString().startsWith(
        QStringLiteral("Weryfikacje składniowe\r")));
    QCOMPARE(w.Br_CSV->model()->index(1, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    const QStringList info = w.Memo1->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(info.first().startsWith(QStringLiteral("Początek: ")));
    QVERIFY(info.last().startsWith(QStringLiteral("Czas: ")));
    for (const char* ext : {".txt", ".dat", ".xml"}) {
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("dzialki")) + QLatin1String(ext)));
    }
    QVERIFY(w.FAnaliza->isEnabled());
    QCOMPARE(w.AOP1->ActivePage(), static_cast<QWidget*>(w.AOP1_Info));

    // Again with "Analiza": the earlier files are offered and reused.
    f.boxes.clear();
    f.answers = {MsgResultYes};
    w.FAnaliza->click();
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(f.boxes[0].text.startsWith(QStringLiteral("Istnieją pliki z poprzedniej analizy.")));
    QCOMPARE(w.Br_CSV->model()->rowCount(), 6);
}

void MainWindowTest::WorkingFolderGoneMeanwhile() {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    const QString working = dir.filePath(QStringLiteral("roboczy"));
    QVERIFY(QDir().mkpath(working));
    QVERIFY(QDir::setCurrent(working));
    Fixture f;
    f.Show();
    f.w->SetReportDialog([&](const window::ReportDialogSettings&) {
        QDir::setCurrent(dir.path());
        QDir(working).removeRecursively();
        return dir.filePath(QStringLiteral("r.csv"));
    });
    f.w->FOtworz_CSV->click();
    QDir::setCurrent(before);
    // The error is shown and the question is not asked; the chosen report stays.
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].flags, std::uint16_t(MsgKindError | MsgButtonOk));
    QCOMPARE(f.w->FPlik->text(), dir.filePath(QStringLiteral("r.csv")));
    QCOMPARE(f.w->Workspace().Br_CSV.RowCount(), 2);
}

void MainWindowTest::OperationGuard() {
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    bool inner = true;
    bool ran = w.RunEngineOperation([&] {
        QVERIFY(w.OperationRunning());
        QVERIFY(!w.FAnaliza->isEnabled());
        QVERIFY(!w.FOtworz_CSV->isEnabled());
        QVERIFY(!w.FSzukaj->isEnabled());
        QVERIFY(!w.FZapisz->isEnabled());
        QVERIFY(w.F_Stop->isEnabled());
        // A second operation does not start inside the running one.
        inner = w.RunEngineOperation([] {});
        // A close asked for now (Esc, the close box) waits for the end of the operation.
        QTest::keyClick(w.Memo2, Qt::Key_Escape);
        w.close();
        QCOMPARE(closed.count(), 0);
        QVERIFY(w.isVisible());
    });
    QVERIFY(ran);
    QVERIFY(!inner);
    QVERIFY(w.FAnaliza->isEnabled());
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!w.isVisible());

    // An exception ends the operation with its message; the window goes on.
    Fixture g;
    g.Show();
    QVERIFY(!g.w->RunEngineOperation([] { throw AppError(cp::Cp1250FromUtf8("Nie można otworzyć pliku")); }));
    QCOMPARE(g.boxes.size(), 1);
    QCOMPARE(g.boxes[0].text, QStringLiteral("Nie można otworzyć pliku"));
    QVERIFY(g.w->FAnaliza->isEnabled());
}

void MainWindowTest::StopDuringOperation() {
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    // Stop clicked while nothing runs leaves the flag at 1.
    w.F_Stop->click();
    QCOMPARE(w.F_StopTag, 1);
    w.F_StopTag = 0;
    w.RunEngineOperation([&] {
        // A click waiting in the queue reaches Stop when the engine lets messages through.
        QMetaObject::invokeMethod(w.F_Stop, &QPushButton::click, Qt::QueuedConnection);
        QCOMPARE(w.Host().StopFlag(), 0);
        w.Host().ProcessMessages();
        QCOMPARE(w.Host().StopFlag(), 1);
    });
}

void MainWindowTest::HostReachesTheControls() {
    Fixture f;
    TF_GML_E_Kavel& w = *f.w;
    engine::Host& host = w.Host();
    w.FPlik->setText(QStringLiteral("/tmp/Łódź/raport.csv"));
    w.FFraza->setText(QStringLiteral("działka"));
    QCOMPARE(host.ReportPathText(), cp::Cp1250FromUtf8("/tmp/Łódź/raport.csv"));
    QCOMPARE(host.PhraseText(), cp::Cp1250FromUtf8("działka"));

    // An empty maximum shows an empty bar, not a busy one; the position stays inside the bar.
    host.SetProgressMax(0);
    host.SetProgressPosition(5);
    QVERIFY(w.AdvProgress1->maximum() > w.AdvProgress1->minimum());
    QCOMPARE(w.AdvProgress1->value(), 0);
    host.SetProgressMax(50);
    host.SetProgressPosition(70);
    QCOMPARE(w.AdvProgress1->value(), 50);

    // The memo's lines as the engine wrote them.
    const auto infoLines = [&w] {
        std::vector<std::string> lines;
        if (!w.Memo1->document()->isEmpty()) {
            for (const QString& line : w.Memo1->toPlainText().split(u'\n')) {
                lines.push_back(window::ToCp1250(line));
            }
        }
        return lines;
    };
    host.InfoClear();
    QCOMPARE(infoLines(), std::vector<std::string>{});
    host.InfoAddLine(cp::Cp1250FromUtf8("Początek: 1"));
    host.InfoAddLine("Koniec");
    host.InfoAddLine("a\r\nb\rc");
    QCOMPARE(infoLines(),
             (std::vector<std::string>{cp::Cp1250FromUtf8("Początek: 1"), "Koniec", "a", "b", "c"}));

    w.AOP1->SetActivePage(w.AOP1_Notatnik);
    host.ShowInfoPage();
    QCOMPARE(w.AOP1->ActivePage(), static_cast<QWidget*>(w.AOP1_Info));

    host.SetCursor(engine::CursorShape::Hourglass);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    // An operation puts the default cursor back, also after an error.
    w.RunEngineOperation([] { throw AppError("x"); });
    QVERIFY(QApplication::overrideCursor() == nullptr);

    QCOMPARE(host.ShowMessageBox(cp::Cp1250FromUtf8("Błąd\rdrugi"), MsgKindWarning | MsgButtonOk),
             int(MsgResultOk));
    QCOMPARE(f.boxes.back().text, QStringLiteral("Błąd\rdrugi"));
}

// The notepad's text; the lines the engine gets (joined by '|').
void MainWindowTest::NotepadLinesForTheEngine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lines");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one word") << "słowo"
                              << "słowo";
    QTest::newRow("ending in a line break") << "a\n"
                                            << "a|";
    QTest::newRow("only a line break") << "\n"
                                       << "|";
    QTest::newRow("two lines") << "a\nb"
                               << "a|b";
}

void MainWindowTest::NotepadLinesForTheEngine() {
    QFETCH(QString, text);
    QFETCH(QString, lines);
    Fixture f;
    f.w->Memo2->setPlainText(text);
    const std::vector<std::string> got = f.w->Host().NotepadLines();
    QStringList parts;
    for (const std::string& line : got) {
        parts << window::FromCp1250(line);
    }
    QCOMPARE(parts.join(QLatin1Char('|')), lines);
    // And back: the engine's lines give the same text.
    f.w->Host().SetNotepadLines(got);
    QCOMPARE(f.w->Memo2->toPlainText(), text);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
