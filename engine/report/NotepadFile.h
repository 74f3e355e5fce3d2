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

// Saves the notepad to the notepad file of the report on screen (ws.report), unless there is
// none or the notepad has no line. The file is replaced as a whole through a temporary file, so a failed
// write leaves the earlier one intact; a failure throws FileCreateError. With showMessage the
// user is told where the notepad went. Where another window of the program holds the report,
// nothing is written; with showMessage the user is told so.
void SaveNotepad(Workspace& ws, bool showMessage);

// The lines of a notepad file followed by lines typed while no report was on screen. An empty
// last line of the file's lines (a file that ends with a line break) gives way to the first
// typed line.
NotepadText NotepadWithTypedLines(NotepadText fileLines, const NotepadText& typed);

// The notepad's last save when the window ends. With a report on screen it is SaveNotepad
// without a message. Without one, lines typed into the notepad are added after the lines of the
// notepad file of the report named in the report-path edit (a .csv whose folder exists; the
// file is made when missing), so they are neither dropped nor written over another report's
// notes; that report then counts as the one on screen, so a second call writes the same text
// again. With no such path nothing is written. A failed write throws FileCreateError.
void SaveNotepadAtEnd(Workspace& ws);

} // namespace engine
