// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/MsgFlags.h"

#include <QString>

class QWidget;

namespace ui {

class TF_TmsMsgBox;

// The program's one message box. Blocks until answered (except the wait box, which has no
// buttons and returns MsgResultNone at once) and returns a MsgResult code.
std::uint16_t ShowMessageBox(const QString& text, std::uint16_t flags);

// The same with the owner given: the box belongs to owner when owner is the active window, else
// to the application (centred over the main window). Without a main window every request goes
// to SystemMessageBox; a request without answer buttons shows the wait box.
std::uint16_t ShowMessageBoxFor(QWidget* owner, const QString& text, std::uint16_t flags);

// The plain application-modal box used while there is no main window: caption and icon by the
// kind, buttons yes/no/cancel, yes/no, OK/cancel or OK; the text is shown as plain text.
std::uint16_t SystemMessageBox(const QString& text, std::uint16_t flags, bool yes, bool no, bool ok,
                               bool cancel);

// Shows the wait box (at most 255 characters) in place of the one on the screen and returns
// at once. The user cannot close it; the next wait box or the program's end removes it.
void ShowWaitBox(const QString& text);

// The wait box now on the screen, or nullptr.
TF_TmsMsgBox* WaitBoxForm();

// Registers the program's main window (nullptr: none); the main window calls it once it is
// created. Message boxes centre over it; while there is none, every request takes the
// SystemMessageBox path. When nothing is registered, the first top-level QMainWindow serves,
// else the first shown top-level window that is not a dialog.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// The result code of a message window's modal result (ok 1, cancel 2, yes 6, no 7; any other
// value gives MsgResultNone).
std::uint16_t MsgResultFromModalResult(int modalResult);

// Most characters a wait box shows.
inline constexpr int WaitBoxTextMax = 255;

} // namespace ui
