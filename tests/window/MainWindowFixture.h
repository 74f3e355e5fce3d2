// SPDX-License-Identifier: MIT
// The main window under test with its message boxes recorded, shared by the main-window tests.
#pragma once

#include "common/core/MsgFlags.h"
#include "window/GML_E_Kavel.h"
#include "window/Text.h"

#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTest>
#include <cstdint>
#include <memory>

namespace testing_support {

struct Box {
    QString text;
    std::uint16_t flags;
};

// A window whose message boxes are recorded and answered from a queue (MsgResultOk when empty).
struct Fixture {
    std::unique_ptr<window::TF_GML_E_Kavel> w = std::make_unique<window::TF_GML_E_Kavel>();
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
inline void ShowReport(window::TF_GML_E_Kavel& w, const QString& path) {
    w.FPlik->setText(path);
    w.Workspace().ShowAnalysedReport(path.isEmpty() ? engine::ReportFiles()
                                                    : engine::ReportFiles(window::ToCp1250(path)));
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace testing_support
