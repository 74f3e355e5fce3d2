// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace ui {

// Makes the toolkit's own texts (the file dialog, the edits' context menus, the standard
// buttons) Polish, like every text of the program, whatever language the desktop is set to.
// Returns false when the system has no Polish translation of them installed; they then stay
// in English.
bool InstallPolishToolkitTexts(QCoreApplication& app);

} // namespace ui
