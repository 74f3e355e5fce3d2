// SPDX-License-Identifier: MIT
#pragma once

namespace window {

class TF_GML_E_Kavel;

// Br_CSV's check-box event, raised after the user changed the box of grid cell (col, row):
// rewrites the report's check-marks file; a failure shows the error, the box keeps its state.
void Br_CSVCheckBoxClick(TF_GML_E_Kavel& window, int col, int row, bool state);

// Binds Br_CSV's check-box event to Br_CSVCheckBoxClick.
void ConnectCheckMarks(TF_GML_E_Kavel& window);

} // namespace window
