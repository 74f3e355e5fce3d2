// SPDX-License-Identifier: MIT
// Bad input through the window: the analysis button on a broken GML file, a strange report,
// broken files of an earlier analysis, a read-only folder and an awkward path. Each shows one
// clear message, leaves the window working and open, and keeps the user's notepad, which the
// window writes when it closes (or, when it cannot, stays open with it).
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"

#include "../engine/ReadOnlyFolder.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using window::TF_GML_E_Kavel;

namespace {

struct Box {
    QString text;
    std::uint16_t flags;
};

constexpr std::uint16_t kQuestion = MsgKindQuestion | MsgButtonYes | MsgButtonNo;
constexpr std::uint16_t kError = MsgKindError | MsgButtonOk;
constexpr std::uint16_t kWarning = MsgKindWarning | MsgButtonOk;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray Fixture(const char* ext) {
    return ReadAll(QStringLiteral(GK_TEST_DATA_DIR "/report/dzialki") + QLatin1String(ext));
}

// The files of one report: base path + extension.
struct Files {
    QString base;
    QString Path(const char* ext) const { return base + QLatin1String(ext); }
};

enum class Path { Fresh, Reuse };

struct Case {
    const char* name;
    Path path;
    std::function<void(const Files&)> spoil;
    std::uint16_t flags; // kind of the one message shown (0: none)
    QString text;        // part of its text
    int rows;            // report rows shown afterwards (-1: not checked)
    QString report;
    bool readOnly;
};

std::function<void(const Files&)> Replace(const char* ext, QByteArray bytes) {
    return [ext, bytes](const Files& f) { WriteAll(f.Path(ext), bytes); };
}
std::function<void(const Files&)> Cut(const char* ext, qsizetype size) {
    return [ext, size](const Files& f) { WriteAll(f.Path(ext), ReadAll(f.Path(ext)).left(size)); };
}

const QByteArray kNotepadOnDisk = "notatka z pliku\r\n";
const QString kNotepadInWindow = QStringLiteral("notatka w oknie\nżółta");
const QByteArray kNotepadInWindowBytes = "notatka w oknie\r\n\xBF\xF3\xB3ta";
const QByteArray kMarksOnDisk = "2\r\n";

} // namespace

class BadInputWindowTest : public QObject {
    Q_OBJECT
private slots:
    void EachBadInputShowsOneMessageAndKeepsTheNotepad();

private:
    void RunCase(const Case& c);
};

void BadInputWindowTest::RunCase(const Case& c) {
    const QString name = QString::fromUtf8(c.name);
    QTemporaryDir dir;
    const Files files{dir.filePath(c.report.section(QLatin1Char('.'), 0, 0))};
    QVERIFY(WriteAll(files.Path(".csv"), Fixture(".csv")));
    QVERIFY(WriteAll(files.Path(".gml"), Fixture(".gml")));

    auto w = std::make_unique<TF_GML_E_Kavel>();
    QList<Box> boxes;
    w->SetMessageBox([&](const QString& text, std::uint16_t flags) -> std::uint16_t {
        boxes.push_back({text, flags});
        return flags == kQuestion ? MsgResultYes : MsgResultOk;
    });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->FPlik->setText(dir.filePath(c.report));
    if (c.path == Path::Reuse) {
        w->FAnaliza->click(); // the earlier analysis
        QVERIFY2(boxes.isEmpty(), c.name);
    }
    QVERIFY(WriteAll(files.Path(".not"), kNotepadOnDisk));
    QVERIFY(WriteAll(files.Path(".spr"), kMarksOnDisk));
    w->Memo2->setPlainText(kNotepadInWindow);
    if (c.spoil) {
        c.spoil(files);
    }
    const QByteArray marksBefore = ReadAll(files.Path(".spr"));
    std::optional<testing_support::ReadOnlyFolder> readOnly;
    if (c.readOnly) {
        readOnly.emplace(dir.path().toStdString());
        if (!readOnly->Holds()) {
            QSKIP("the file system ignores a read-only folder here");
        }
    }

    boxes.clear();
    w->FAnaliza->click();
    QList<Box> messages;
    for (const Box& box : boxes) {
        if (box.flags != kQuestion) {
            messages.push_back(box);
        }
    }
    if (c.flags == 0) {
        QVERIFY2(messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + messages.value(0).text));
    } else {
        QVERIFY2(messages.size() == 1, c.name);
        QVERIFY2(messages[0].flags == c.flags, c.name);
        QVERIFY2(messages[0].text.contains(c.text),
                 qPrintable(name + QStringLiteral(": ") + messages[0].text));
    }
    if (c.rows >= 0) {
        QVERIFY2(w->Br_CSV->model()->rowCount() == c.rows, c.name);
    }
    // The window goes on working. Nothing on screen says that work is still going on: an
    // analysis ended by an error says so in the memo's last line.
    QVERIFY2(w->isVisible() && w->FAnaliza->isEnabled() && !w->OperationRunning(), c.name);
    const QString memo = w->Memo1->toPlainText();
    QVERIFY2(!memo.endsWith(QStringLiteral("czekaj")), qPrintable(name + QStringLiteral(": ") + memo));
    QVERIFY2(memo.endsWith(QStringLiteral("\nAnaliza przerwana z powodu błędu.")) == (c.flags == kError),
             qPrintable(name + QStringLiteral(": ") + memo));

    // The window's notepad belongs to the report of the earlier analysis, when there is one,
    // and is saved to it before the analysis; the window then shows the same text. Typed with no
    // report on screen, it follows the report's notes when the analysis left them in place.
    const bool notesKept = c.path == Path::Fresh && QFile::exists(files.Path(".not"));
    const QString notepadShown =
        notesKept ? QStringLiteral("notatka z pliku\n") + kNotepadInWindow : kNotepadInWindow;
    QVERIFY2(w->Memo2->toPlainText() == notepadShown, c.name);
    const bool wentFresh = w->Memo1->toPlainText().contains(QStringLiteral("Odczyt pliku GML ... czekaj"));
    if (!wentFresh || c.readOnly) {
        QVERIFY2(ReadAll(files.Path(".spr")) == marksBefore, c.name);
    } else {
        QVERIFY2(ReadAll(files.Path(".spr.bak")) == marksBefore, c.name);
        // Saved first when it belonged to the report of an earlier analysis.
        QVERIFY2(ReadAll(files.Path(".not.bak")) ==
                     (c.path == Path::Reuse ? kNotepadInWindowBytes : kNotepadOnDisk),
                 c.name);
    }

    // Closing saves the notepad; in a read-only folder the file is written in place.
    boxes.clear();
    QSignalSpy closed(w.get(), &TF_GML_E_Kavel::Closed);
    QVERIFY2(w->close(), c.name);
    QVERIFY2(boxes.isEmpty(), c.name);
    QVERIFY2(closed.size() == 1, c.name);
    QVERIFY2(ReadAll(files.Path(".not")) ==
                 (notesKept ? kNotepadOnDisk : QByteArray()) + kNotepadInWindowBytes,
             c.name);
    readOnly.reset();
}

void BadInputWindowTest::EachBadInputShowsOneMessageAndKeepsTheNotepad() {
    const QByteArray gml = Fixture(".gml");
    const qsizetype close = gml.indexOf("</egb:idDzialki>");
    const QString noObject = QStringLiteral("nie znaleziono żadnego obiektu");
    const QString xmlError = QStringLiteral("Błąd w pliku XML");
    const QString r = QStringLiteral("r.csv");
    const std::vector<Case> cases = {
        {"gml that is plain text", Path::Fresh, Replace(".gml", "to nie jest XML"), kWarning, noObject, 6, r,
         false},
        {"empty gml", Path::Fresh, Replace(".gml", ""), kWarning, noObject, 6, r, false},
        {"gml truncated in a member", Path::Fresh, Cut(".gml", 900), kError, xmlError, -1, r, false},
        {"gml with a mismatched closing tag", Path::Fresh,
         Replace(".gml", gml.left(close) + "</egb:idDzialkx>" + gml.mid(close + 16)), kError, xmlError, -1, r,
         false},
        {"gml with an outside entity", Path::Fresh,
         Replace(".gml", "<!DOCTYPE r [<!ENTITY e SYSTEM \"/etc/passwd\">]><r>&e;</r>"), kError, xmlError, -1,
         r, false},
        {"empty report", Path::Fresh, Replace(".csv", ""), kError,
         QStringLiteral("Plik raportu błędów jest pusty"), -1, r, false},
        {"report of one line", Path::Fresh, Replace(".csv", "Raport\r\n"), 0, QString(), 0, r, false},
        {"report in UTF-8", Path::Fresh,
         Replace(".csv", QByteArray::fromStdString(cp::Utf8FromCp1250(Fixture(".csv").toStdString()))), 0,
         QString(), 6, r, false},
        {"truncated report cache", Path::Reuse, Cut(".dat", 100), kError,
         QStringLiteral(
             "r.dat jest uszkodzony i nie da się go odczytać (Stream read error).\r\rUruchom analizę "
             "jeszcze raz i na pytanie o pliki z poprzedniej analizy odpowiedz Nie: plik zostanie "
             "utworzony od nowa."),
         -1, r, false},
        {"range file of zero bytes: no earlier analysis", Path::Reuse, Cut(".xml", 0), 0, QString(), 6, r,
         false},
        {"check marks with garbage lines", Path::Reuse, Replace(".spr", "x\r\n\xFF\r\n-3\r\n99999999999\r\n"),
         0, QString(), 6, r, false},
        {"read-only folder, fresh analysis", Path::Fresh, nullptr, kError, QStringLiteral("Nie można"), -1, r,
         true},
        {"read-only folder, reused analysis", Path::Reuse, nullptr, 0, QString(), 6, r, true},
        {"path with blanks, Polish letters and dots", Path::Fresh, nullptr, 0, QString(), 6,
         QStringLiteral("obręb nr 5.wersja.2.csv"), false},
    };
    for (const Case& c : cases) {
        RunCase(c);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QTEST_MAIN(BadInputWindowTest)
#include "BadInputWindowTest.moc"
