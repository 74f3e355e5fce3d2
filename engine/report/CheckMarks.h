// SPDX-License-Identifier: MIT
#pragma once

#include "engine/GridVocabulary.h"
#include "engine/Workspace.h"
#include "engine/table/StringGrid.h"

#include <string>

namespace engine {

// The content of a CheckMarksFile for the ticked boxes of Br_CSV: the numbers of the ticked
// data rows in ascending order, each followed by CR LF; empty when none is ticked.
std::string CheckMarksText(const StringGrid& reportGrid);

// After the user changed the check box of Br_CSV's row `row`: writes the whole CheckMarksFile
// of the report on screen (ws.report) from the states of all boxes, replacing the file
// atomically. Nothing happens for the header row, when no report is on screen or when another
// window of the program holds it.
// Throws FileCreateError when the file cannot be written; the grid keeps its ticks.
void WriteCheckMarks(Workspace& ws, int row);

} // namespace engine
