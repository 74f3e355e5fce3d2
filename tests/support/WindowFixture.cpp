// SPDX-License-Identifier: MIT
#include "tests/support/WindowFixture.h"

#include "common/core/MsgFlags.h"
#include "window/Text.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

// The constructor puts a hook in place of real message boxes, so tests never block on a dialog;
// questionAnswer starts as OK until a test sets it.
WindowFixture::WindowFixture() : w(std::make_unique<window::TF_GML_E_Kavel>()), questionAnswer(MsgResultOk) {
    // Each box is recorded in `boxes` before it is answered, so a test can check texts and flags
    // even of boxes it answered from `answers`.
    w->SetMessageBox([this](const QString& text, std::uint16_t flags) -> std::uint16_t {
        boxes.push_back({text, flags});
        if (!answers.isEmpty()) {
            return answers.takeFirst();
        }
        // Only the exact Yes/No question flags take questionAnswer; any other box, such as an
        // error or a warning with an OK button, gets OK.
        return flags == (MsgKindQuestion | MsgButtonYes | MsgButtonNo) ? questionAnswer : MsgResultOk;
    });
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::Show() {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void WindowFixture::ShowActive() {
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) {
        qWarning("window not active");
    }
}

QStringList WindowFixture::BoxTexts() const {
    QStringList texts;
    for (const Box& box : boxes) {
        texts << box.text;
    }
    return texts;
}

void ShowReport(window::TF_GML_E_Kavel& w, const QString& path) {
    w.FPlik->setText(path);
    // An empty path passes a default-made ReportFiles; any other path is first converted to code
    // page 1250, the form the engine takes file names in.
    w.Workspace().ShowAnalysedReport(path.isEmpty() ? engine::ReportFiles()
                                                    : engine::ReportFiles(window::ToCp1250(path)));
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A readable placeholder instead of empty bytes keeps a missing file from comparing equal to
    // an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure: every byte of the buffer must be written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray SampleBytes(const char* ext) {
    return ReadAll(QStringLiteral(GK_TEST_DATA_DIR "/report/dzialki") + QLatin1String(ext));
}

bool CopySample(const QString& base) {
    // The && skips the .gml when the .csv could not be written.
    return WriteAll(base + QStringLiteral(".csv"), SampleBytes(".csv")) &&
           WriteAll(base + QStringLiteral(".gml"), SampleBytes(".gml"));
}

} // namespace testing_support
