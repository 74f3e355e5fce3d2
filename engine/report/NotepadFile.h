// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Workspace.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The notepad as it is kept in memory: its text split at CR LF, so a text that ends with
// CR LF has an empty last line.
using NotepadText = std::vector<std::string>;

// Number of lines of the notepad: an empty last line does not count.
int NotepadLineCount(const NotepadText& lines);

// The notepad's bytes as the file holds them: the lines joined by CR LF.
std::string NotepadFileBytes(const NotepadText& lines);

// The notepad read back from file bytes: every CR or LF that is not part of a CR LF pair
// becomes CR LF, then the text is split at CR LF.
NotepadText NotepadFromFileBytes(std::string_view bytes);

// Reads the notepad file of the given path. Throws FileOpenError when it cannot be read.
NotepadText ReadNotepadFile(std::string_view cp1250Path);

// Saves the notepad, unless it has no line. With a report on screen (ws.report) its notepad file
// is replaced as a whole through a temporary file, so a failed write leaves the earlier one
// intact; where another window of the program holds that report nothing is written, and with
// showMessage the user is told so. With no report on screen, the lines were typed for the report
// named in the report-path edit (the one last chosen, or typed there): they are added after the
// lines of that report's notepad file (made when missing), never replacing them; the notepad
// then shows the file's whole text and that report counts as the one on screen, held by this
// window, so a second save writes the same lines once. Where another window holds that report,
// or the edit names a report whose file cannot be written, the save fails. A path that names no
// report (empty, not a .csv) writes nothing. A failure throws FileCreateError (or FileOpenError
// when the file to add to cannot be read). With showMessage the user is told where the notepad
// went.
void SaveNotepad(Workspace& ws, bool showMessage);

// The lines of a notepad file followed by lines typed while no report was on screen. An empty
// last line of the file's lines (a file that ends with a line break) gives way to the first
// typed line.
NotepadText NotepadWithTypedLines(NotepadText fileLines, const NotepadText& typed);

} // namespace engine
