// SPDX-License-Identifier: MIT
// Bad input through the window: the analysis button on a broken GML file, a strange report,
// broken files of an earlier analysis, a read-only folder and an awkward path. Each shows one
// clear message, leaves the window working and open, and keeps the user's notepad, which the
// window writes when it closes (or, when it cannot, stays open with it).
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"

#include "tests/support/BadInputs.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WindowFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using window::TF_GML_E_Kavel;

namespace {

using testing_support::BadInput;
using testing_support::Earlier;
using testing_support::Outcome;
using testing_support::ReadAll;
using testing_support::WriteAll;

constexpr std::uint16_t kQuestion = MsgKindQuestion | MsgButtonYes | MsgButtonNo;
constexpr std::uint16_t kError = MsgKindError | MsgButtonOk;
constexpr std::uint16_t kWarning = MsgKindWarning | MsgButtonOk;

// The files of one report: base path + extension.
struct Files {
    QString base;
    QString Path(const char* ext) const { return base + QLatin1String(ext); }
    QString Path(const std::string& ext) const { return base + QString::fromStdString(ext); }
};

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
    void RunCase(const BadInput& c);
};

void BadInputWindowTest::RunCase(const BadInput& c) {
    const QString name = QString::fromStdString(c.name);
    const QString report = QString::fromStdString(c.reportName);
    QTemporaryDir dir;
    const Files files{dir.filePath(report.section(QLatin1Char('.'), 0, 0))};
    QVERIFY(testing_support::CopySample(files.base));

    testing_support::WindowFixture f;
    f.questionAnswer = MsgResultYes;
    f.Show();
    if (QTest::currentTestFailed()) {
        return;
    }
    const std::unique_ptr<TF_GML_E_Kavel>& w = f.w;
    QList<testing_support::Box>& boxes = f.boxes;
    w->FPlik->setText(dir.filePath(report));
    if (c.earlier == Earlier::Analysis) {
        w->FAnaliza->click(); // the earlier analysis
        QVERIFY2(boxes.isEmpty(), qPrintable(name));
    }
    QVERIFY(WriteAll(files.Path(".not"), kNotepadOnDisk));
    QVERIFY(WriteAll(files.Path(".spr"), kMarksOnDisk));
    w->Memo2->setPlainText(kNotepadInWindow);
    if (!c.file.empty()) {
        const QByteArray before = ReadAll(files.Path(c.file));
        QVERIFY(WriteAll(files.Path(c.file), QByteArray::fromStdString(c.Spoiled(before.toStdString()))));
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
    QList<testing_support::Box> messages;
    for (const testing_support::Box& box : boxes) {
        if (box.flags != kQuestion) {
            messages.push_back(box);
        }
    }
    if (c.outcome == Outcome::Clean) {
        QVERIFY2(messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + messages.value(0).text));
    } else {
        QVERIFY2(messages.size() == 1, qPrintable(name));
        QVERIFY2(messages[0].flags == (c.outcome == Outcome::Error ? kError : kWarning), qPrintable(name));
        QVERIFY2(messages[0].text.contains(QString::fromStdString(c.message)),
                 qPrintable(name + QStringLiteral(": ") + messages[0].text));
        // An error in the GML file is shown as one of the XML file.
        if (c.outcome == Outcome::Error && c.file == ".gml") {
            QVERIFY2(messages[0].text.contains(QStringLiteral("Błąd w pliku XML")),
                     qPrintable(name + QStringLiteral(": ") + messages[0].text));
        }
    }
    if (c.rows >= 0) {
        QVERIFY2(w->Br_CSV->model()->rowCount() == c.rows, qPrintable(name));
    }
    if (!c.marks.empty()) {
        QStringList marks;
        for (int row = 0; row < w->Br_CSV->model()->rowCount(); ++row) {
            marks << w->Br_CSV->model()->index(row, 0).data().toString();
        }
        QVERIFY2(marks.join(QLatin1Char(',')) == QString::fromStdString(c.marks),
                 qPrintable(name + QStringLiteral(": ") + marks.join(QLatin1Char(','))));
    }
    // The window goes on working. Nothing on screen says that work is still going on: an
    // analysis ended by an error says so in the memo's last line.
    QVERIFY2(w->isVisible() && w->FAnaliza->isEnabled() && !w->OperationRunning(), qPrintable(name));
    const QString memo = w->Memo1->toPlainText();
    QVERIFY2(!memo.endsWith(QStringLiteral("czekaj")), qPrintable(name + QStringLiteral(": ") + memo));
    QVERIFY2(memo.endsWith(QStringLiteral("\nAnaliza przerwana z powodu błędu.")) ==
                 (c.outcome == Outcome::Error),
             qPrintable(name + QStringLiteral(": ") + memo));

    // The window's notepad belongs to the report of the earlier analysis, when there is one,
    // and is saved to it before the analysis; the window then shows the same text. Typed with no
    // report on screen, it follows the report's notes when the analysis left them in place.
    const bool notesKept = c.earlier == Earlier::None && QFile::exists(files.Path(".not"));
    const QString notepadShown =
        notesKept ? QStringLiteral("notatka z pliku\n") + kNotepadInWindow : kNotepadInWindow;
    QVERIFY2(w->Memo2->toPlainText() == notepadShown, qPrintable(name));
    const bool wentFresh = w->Memo1->toPlainText().contains(QStringLiteral("Odczyt pliku GML ... czekaj"));
    if (!wentFresh || c.readOnly) {
        QVERIFY2(ReadAll(files.Path(".spr")) == marksBefore, qPrintable(name));
    } else {
        QVERIFY2(ReadAll(files.Path(".spr.bak")) == marksBefore, qPrintable(name));
        // Saved first when it belonged to the report of an earlier analysis.
        QVERIFY2(ReadAll(files.Path(".not.bak")) ==
                     (c.earlier == Earlier::Analysis ? kNotepadInWindowBytes : kNotepadOnDisk),
                 qPrintable(name));
    }

    // Closing saves the notepad; in a read-only folder the file is written in place.
    boxes.clear();
    QSignalSpy closed(w.get(), &TF_GML_E_Kavel::Closed);
    QVERIFY2(w->close(), qPrintable(name));
    QVERIFY2(boxes.isEmpty(), qPrintable(name));
    QVERIFY2(closed.size() == 1, qPrintable(name));
    QVERIFY2(ReadAll(files.Path(".not")) ==
                 (notesKept ? kNotepadOnDisk : QByteArray()) + kNotepadInWindowBytes,
             qPrintable(name));
    readOnly.reset();
}

void BadInputWindowTest::EachBadInputShowsOneMessageAndKeepsTheNotepad() {
    for (const BadInput& c : testing_support::AllBadInputs()) {
        RunCase(c);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QTEST_MAIN(BadInputWindowTest)
#include "BadInputWindowTest.moc"
