// SPDX-License-Identifier: MIT
// The main window under test with its message boxes recorded and answered, and the file helpers
// the window tests share.
#pragma once

#include "window/GML_E_Kavel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace testing_support {

struct Box {
    QString text;
    std::uint16_t flags;
};

// A main window whose message boxes are recorded and answered: from `answers` while it holds
// any, then OK, or `questionAnswer` for a question (Yes/No) box.
struct WindowFixture {
    std::unique_ptr<window::TF_GML_E_Kavel> w;
    QList<Box> boxes;
    QList<std::uint16_t> answers;
    std::uint16_t questionAnswer;

    WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;
    ~WindowFixture();

    // Shows the window and waits until it is on screen.
    void Show();
    // Shows the window, activates it and waits until it has the keyboard (warns when it never
    // gets it, as under some window managers).
    void ShowActive();
    // The texts of the boxes shown so far.
    QStringList BoxTexts() const;
};

// The window as an analysis of the report leaves it: the path in FPlik and the report on screen.
void ShowReport(window::TF_GML_E_Kavel& w, const QString& path);

// A file's bytes, "<missing>" when it cannot be read.
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

// The bytes of the sample report's file with the extension `ext` (".csv", ".gml") in the tests'
// data: six entries on a small GML file of parcels.
QByteArray SampleBytes(const char* ext);
// Writes the sample report and its GML file as BASE.csv and BASE.gml.
bool CopySample(const QString& base);

} // namespace testing_support
