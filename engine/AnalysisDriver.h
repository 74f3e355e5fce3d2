// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Workspace.h"

namespace engine {

// The analysis command (the button "Analiza"): checks the report named in FPlik, then either
// reuses the listing, range table and report cache of an earlier analysis (offered only when
// they are complete, with a line above the question that names the report or GML file when it
// is newer than they are, and taken when the user says so) or analyses the GML file and the
// report afresh: the earlier analysis is deleted first, then the check marks and the notepad
// are moved aside to backups that never replace earlier ones, named in Memo1. Before it fills
// the notepad it saves it to the report on screen; the analysed report then becomes the report
// on screen (ws.report) and the one whose listing the look-ups read (ws.analysed), and the
// window holds its lock (ws.reportLock). When another window of the program holds that lock,
// the user is told that this window will not save the report's marks and notes, and the earlier
// analysis is shown without a question; without a complete one the command ends there. Ends with
// VT_Linia_Poz, VT_CSV, Br_CSV, the check marks and the notepad loaded and the timing lines in
// Memo1. A listing stopped by the user is said so in Memo1 and leaves no range-table file, so
// that it is never taken for a complete analysis. An error of a stage ends the command with the
// exception, once Memo1 has its last line saying that the analysis stopped on an error; files
// are closed, what was done stays.
void FAnalizaClick(Workspace& ws);

} // namespace engine
