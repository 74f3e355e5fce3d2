// SPDX-License-Identifier: MIT
// The main window around the user's work: the notepad at close, opening a report, and the guard
// around engine operations.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"
#include "window/Text.h"

#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WorkingFolder.h"

#include <QDir>
#include <QElapsedTimer>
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
#include <optional>

using window::TF_GML_E_Kavel;
using namespace testing_support;

class MainWindowWorkTest : public QObject {
    Q_OBJECT
private slots:
    void NotepadAtClose_data();
    void NotepadAtClose();
    void CloseCancelledWhenNotepadCannotBeWritten_data();
    void CloseCancelledWhenNotepadCannotBeWritten();
    void NotesWithoutReportAtClose_data();
    void NotesWithoutReportAtClose();
    void PathOutsideCodePage1250IsRefused_data();
    void PathOutsideCodePage1250IsRefused();
    void OpeningReport_data();
    void OpeningReport();
    void NotesTypedBeforeAnyReportStay();
    void NotesTypedForAChosenReport_data();
    void NotesTypedForAChosenReport();
    void SavingNotesTypedForAChosenReport_data();
    void SavingNotesTypedForAChosenReport();
    void WorkingFolderGoneMeanwhile();
    void AnalysisThroughTheWindow();
    void OperationGuard();
    void StopDuringOperation();
    void HostReachesTheControls();
    void NotepadLinesForTheEngine_data();
    void NotepadLinesForTheEngine();
};

// FPlik's text ("" for none) and the notepad; the .not file that closing leaves.
void MainWindowWorkTest::NotepadAtClose_data() {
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

void MainWindowWorkTest::NotepadAtClose() {
    QFETCH(QString, report);
    QFETCH(QString, notepad);
    QTemporaryDir dir;
    WindowFixture f;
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
// when they cannot be written the close is refused with the box that says how to keep them, and
// once the notepad is emptied the window closes.
void MainWindowWorkTest::NotesWithoutReportAtClose_data() {
    QTest::addColumn<bool>("notesIsFolder");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("refused");
    QTest::newRow("added to the notes") << false << QByteArray("stare\r\nnowe") << false;
    QTest::newRow("notes cannot be written") << true << QByteArray("<missing>") << true;
}

void MainWindowWorkTest::NotesWithoutReportAtClose() {
    QFETCH(bool, notesIsFolder);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("raport.not"));
    if (notesIsFolder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("raport.not")));
    } else {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("stare");
    }
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    bool firstClose = false;
    QTimer::singleShot(0, &w, [&] {
        w.FPlik->setText(dir.filePath(QStringLiteral("raport.csv"))); // no report on screen
        w.Memo2->setPlainText(QStringLiteral("nowe"));
        firstClose = w.close();
        if (!firstClose) {
            QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("nowe"));
            w.Memo2->clear();
            w.close();
        }
    });
    w.RunWindow(true, QStringLiteral("T"));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(!firstClose, refused);
    QTEST(ReadAll(notes), "file");
    QCOMPARE(f.boxes.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(f.boxes[0].flags, std::uint16_t(MsgKindError | MsgButtonOk));
        QVERIFY(f.boxes[0].text.contains(notes));
    }
}

// The report's folder deleted or made read-only while the window is open: the close is refused
// with a box that says the notes were not saved, where the program tried to write them, and how
// to close all the same; the notes are put in front, and once the notepad is empty the window
// closes.
void MainWindowWorkTest::CloseCancelledWhenNotepadCannotBeWritten_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("folder deleted") << false;
    QTest::newRow("folder made read-only") << true;
}

void MainWindowWorkTest::CloseCancelledWhenNotepadCannotBeWritten() {
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("raporty"));
    QVERIFY(QDir().mkpath(folder));
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    ShowReport(w, folder + QStringLiteral("/raport.csv"));
    w.Workspace().VT_Linia_Poz.Open();
    w.Memo2->setPlainText(QStringLiteral("notatka"));
    std::optional<testing_support::ReadOnlyFolder> locked;
    if (readOnly) {
        locked.emplace(folder.toStdString());
        if (!locked->Holds()) {
            QSKIP("the file system ignores a read-only folder here");
        }
    } else {
        QVERIFY(QDir(folder).removeRecursively());
    }
    QSignalSpy closed(&w, &TF_GML_E_Kavel::Closed);
    QVERIFY(!w.close());
    QCOMPARE(closed.count(), 0);
    QVERIFY(w.isVisible());
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].flags, std::uint16_t(MsgKindError | MsgButtonOk));
    const QString& text = f.boxes[0].text;
    QVERIFY2(text.startsWith(
                 QStringLiteral("Notatki nie zostały zapisane, dlatego program nie został zamknięty.")),
             qPrintable(text));
    QVERIFY2(text.contains(folder + QStringLiteral("/raport.not")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("można zaznaczyć i skopiować")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("gdy notatnik będzie pusty")), qPrintable(text));
    // The notes are in front, whole, to be selected and copied.
    QCOMPARE(w.AOP1->ActivePage(), static_cast<QWidget*>(w.AOP1_Notatnik));
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("notatka"));
    // The window goes on working: the range table is still open for look-ups.
    QVERIFY(w.Workspace().VT_Linia_Poz.Active());
    // Once the notepad is empty the window closes.
    w.Memo2->clear();
    QVERIFY(w.close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(f.boxes.size(), 1);
}

// A report path that code page 1250 cannot hold, chosen in the dialog or typed and analysed:
// refused with a message before anything changes; the report on screen and its notepad stay,
// and the window closes as usual.
void MainWindowWorkTest::PathOutsideCodePage1250IsRefused_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("chosen in the dialog") << false << QStringLiteral("raport_日本.csv");
    QTest::newRow("typed and analysed") << true << QStringLiteral("raport_Ψ.csv");
    QTest::newRow("a folder name, typed") << true << QStringLiteral("Ωmega/raport.csv");
}

void MainWindowWorkTest::PathOutsideCodePage1250IsRefused() {
    QFETCH(bool, typed);
    QFETCH(QString, name);
    QTemporaryDir dir;
    WindowFixture f;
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
void MainWindowWorkTest::OpeningReport_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("plikAfter");
    QTest::addColumn<int>("reportRows");
    QTest::addColumn<QString>("memo1After");
    QTest::addColumn<int>("questions");
    QTest::newRow("cancel") << "" << 0 << "stary.csv" << 7 << "wpis" << 0;
    QTest::newRow("chosen, answered Nie") << "nowy.csv" << int(MsgResultNo) << "nowy.csv" << 2 << "" << 1;
}

void MainWindowWorkTest::OpeningReport() {
    QFETCH(QString, chosen);
    QFETCH(int, answer);
    QTemporaryDir dir;
    WindowFixture f;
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
    // The dialog below changes the working folder; the window must put it back.
    const WorkingFolderGuard guard;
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

// Notes typed before any report was shown or named are written nowhere by "Plik": they stay in
// the notepad, and go after the notes of the report chosen then when the window closes.
void MainWindowWorkTest::NotesTypedBeforeAnyReportStay() {
    QTemporaryDir dir;
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("b.not")), "stare b\r\n"));
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    w.Memo2->setPlainText(QStringLiteral("przed wyborem"));
    w.SetReportDialog(
        [&](const window::ReportDialogSettings&) { return dir.filePath(QStringLiteral("b.csv")); });
    f.answers = {MsgResultNo};
    w.FOtworz_CSV->click();
    QCOMPARE(f.BoxTexts(), QStringList{QStringLiteral("Czy uruchomić analizę ?")});
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("przed wyborem"));
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("b.not"))), QByteArray("stare b\r\n"));
    QVERIFY(w.close());
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("b.not"))), QByteArray("stare b\r\nprzed wyborem"));
}

// Notes typed after "Plik" -> a report -> Nie belong to that report: the next "Plik" adds them
// to its notes, whichever report is chosen then (or none), and never replaces what the file held.
void MainWindowWorkTest::NotesTypedForAChosenReport_data() {
    QTest::addColumn<QString>("next");  // chosen by the second "Plik" ("" cancels)
    QTest::addColumn<QString>("shown"); // the notepad afterwards
    QTest::newRow("another report") << "c.csv"
                                    << "";
    QTest::newRow("the same report") << "b.csv"
                                     << "";
    QTest::newRow("cancelled") << ""
                               << "stare b\nnowa 1\nnowa 2";
}

void MainWindowWorkTest::NotesTypedForAChosenReport() {
    QFETCH(QString, next);
    QTemporaryDir dir;
    QFile old(dir.filePath(QStringLiteral("b.not")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("stare b\r\n");
    old.close();
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    ShowReport(w, dir.filePath(QStringLiteral("a.csv")));
    w.Memo2->setPlainText(QStringLiteral("notatka a"));
    QString chosen = dir.filePath(QStringLiteral("b.csv"));
    w.SetReportDialog([&](const window::ReportDialogSettings&) { return chosen; });
    f.answers = {MsgResultNo};
    w.FOtworz_CSV->click();
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("a.not"))), QByteArray("notatka a"));
    QCOMPARE(w.Memo2->toPlainText(), QString());

    w.Memo2->setPlainText(QStringLiteral("nowa 1\nnowa 2"));
    chosen = next.isEmpty() ? QString() : dir.filePath(next);
    f.answers = {MsgResultNo};
    w.FOtworz_CSV->click();
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("b.not"))), QByteArray("stare b\r\nnowa 1\r\nnowa 2"));
    QTEST(w.Memo2->toPlainText(), "shown");
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("a.not"))), QByteArray("notatka a"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("c.not"))));

    // Typed for that report again and closed: added once more, nothing twice.
    w.Memo2->appendPlainText(QStringLiteral("trzecia"));
    QVERIFY(w.close());
    const QByteArray last = next == QStringLiteral("c.csv") ? QByteArray("c.not") : QByteArray("b.not");
    QCOMPARE(ReadAll(dir.filePath(QString::fromLatin1(last))),
             next == QStringLiteral("c.csv") ? QByteArray("trzecia")
                                             : QByteArray("stare b\r\nnowa 1\r\nnowa 2\r\ntrzecia"));
    for (const Box& box : f.boxes) {
        QCOMPARE(box.text, QStringLiteral("Czy uruchomić analizę ?"));
    }
}

// Ctrl+S and the save button after "Plik" -> a report -> Nie (or a path typed and not analysed):
// the notes go to that report with the confirmation; saving again writes each line once.
void MainWindowWorkTest::SavingNotesTypedForAChosenReport_data() {
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("typedPath");
    QTest::newRow("Ctrl+S") << false << false;
    QTest::newRow("the save button") << true << false;
    QTest::newRow("Ctrl+S, path typed") << false << true;
}

void MainWindowWorkTest::SavingNotesTypedForAChosenReport() {
    QFETCH(bool, button);
    QFETCH(bool, typedPath);
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("b.not"));
    QFile old(notes);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("stare");
    old.close();
    WindowFixture f;
    TF_GML_E_Kavel& w = *f.w;
    f.Show();
    if (typedPath) {
        w.FPlik->setText(dir.filePath(QStringLiteral("b.csv")));
    } else {
        w.SetReportDialog(
            [&](const window::ReportDialogSettings&) { return dir.filePath(QStringLiteral("b.csv")); });
        f.answers = {MsgResultNo};
        w.FOtworz_CSV->click();
        f.boxes.clear();
    }
    const auto save = [&] {
        if (button) {
            w.FZapisz->click();
        } else {
            w.Memo2->setFocus();
            QTest::keyClick(w.Memo2, Qt::Key_S, Qt::ControlModifier);
        }
    };
    w.Memo2->setPlainText(QStringLiteral("pierwsza"));
    save();
    QCOMPARE(ReadAll(notes), QByteArray("stare\r\npierwsza"));
    QCOMPARE(w.Memo2->toPlainText(), QStringLiteral("stare\npierwsza"));
    w.Memo2->appendPlainText(QStringLiteral("druga"));
    save();
    save();
    QCOMPARE(ReadAll(notes), QByteArray("stare\r\npierwsza\r\ndruga"));
    QCOMPARE(f.boxes.size(), 3);
    for (const Box& box : f.boxes) {
        QCOMPARE(box.text, QStringLiteral("Zawartość notatnika została zapisana do pliku:\r\r") + notes);
        QCOMPARE(box.flags, std::uint16_t(MsgKindInformation | MsgButtonOk));
    }
    // Choosing another report keeps them so, and the close writes nothing twice.
    w.SetReportDialog(
        [&](const window::ReportDialogSettings&) { return dir.filePath(QStringLiteral("c.csv")); });
    f.answers = {MsgResultNo};
    w.FOtworz_CSV->click();
    QVERIFY(w.close());
    QCOMPARE(ReadAll(notes), QByteArray("stare\r\npierwsza\r\ndruga"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("c.not"))));
}

// The road of a report: "Plik", the dialog, TAK; then "Analiza" again, reusing the files.
void MainWindowWorkTest::AnalysisThroughTheWindow() {
    QTemporaryDir dir;
    QVERIFY(CopySample(dir.filePath(QStringLiteral("dzialki"))));
    WindowFixture f;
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

void MainWindowWorkTest::WorkingFolderGoneMeanwhile() {
    QTemporaryDir dir;
    const WorkingFolderGuard guard;
    const QString working = dir.filePath(QStringLiteral("roboczy"));
    QVERIFY(QDir().mkpath(working));
    QVERIFY(QDir::setCurrent(working));
    WindowFixture f;
    f.Show();
    f.w->SetReportDialog([&](const window::ReportDialogSettings&) {
        QDir::setCurrent(dir.path());
        QDir(working).removeRecursively();
        return dir.filePath(QStringLiteral("r.csv"));
    });
    f.w->FOtworz_CSV->click();
    QVERIFY(guard.Restore());
    // The error is shown and the question is not asked; the chosen report stays.
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes[0].flags, std::uint16_t(MsgKindError | MsgButtonOk));
    QCOMPARE(f.w->FPlik->text(), dir.filePath(QStringLiteral("r.csv")));
    QCOMPARE(f.w->Workspace().Br_CSV.RowCount(), 2);
}

void MainWindowWorkTest::OperationGuard() {
    WindowFixture f;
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
    WindowFixture g;
    g.Show();
    QVERIFY(!g.w->RunEngineOperation([] { throw AppError(cp::Cp1250FromUtf8("Nie można otworzyć pliku")); }));
    QCOMPARE(g.boxes.size(), 1);
    QCOMPARE(g.boxes[0].text, QStringLiteral("Nie można otworzyć pliku"));
    QVERIFY(g.w->FAnaliza->isEnabled());
}

void MainWindowWorkTest::StopDuringOperation() {
    WindowFixture f;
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
        // Later calls let messages through once the interval has passed.
        w.F_StopTag = 0;
        QMetaObject::invokeMethod(w.F_Stop, &QPushButton::click, Qt::QueuedConnection);
        QElapsedTimer waited;
        waited.start();
        while (w.Host().StopFlag() == 0 && waited.elapsed() < 5000) {
            w.Host().ProcessMessages();
        }
        QCOMPARE(w.Host().StopFlag(), 1);
    });
}

void MainWindowWorkTest::HostReachesTheControls() {
    WindowFixture f;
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
    // The bar takes the position when messages are processed next.
    QCOMPARE(w.AdvProgress1->value(), 0);
    w.Host().BeginOperation();
    host.ProcessMessages();
    w.Host().EndOperation();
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
void MainWindowWorkTest::NotepadLinesForTheEngine_data() {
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

void MainWindowWorkTest::NotepadLinesForTheEngine() {
    QFETCH(QString, text);
    QFETCH(QString, lines);
    WindowFixture f;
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

QTEST_MAIN(MainWindowWorkTest)
#include "MainWindowWorkTest.moc"
