// SPDX-License-Identifier: MIT
#include "window/CheckMarks.h"

#include "engine/report/CheckMarks.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Text.h"

#include <exception>

namespace window {

// The column and the state are not used, only the row. An exception from the engine is turned into
// an error message, so it does not leave the slot.
void Br_CSVCheckBoxClick(TF_GML_E_Kavel& window, int /*col*/, int row, bool /*state*/) {
    try {
        engine::WriteCheckMarks(window.Workspace(), row);
    } catch (const std::exception& e) {
        window.ShowError(FromCp1250(e.what()));
    }
}

void ConnectCheckMarks(TF_GML_E_Kavel& window) {
    // The window is the connection's context, so the connection ends with the window and the
    // captured reference is never used after it.
    QObject::connect(
        &window.Br_CSV->Model(), &GridModel::CheckBoxClicked, &window,
        [&window](int col, int row, bool state) { Br_CSVCheckBoxClick(window, col, row, state); });
}

} // namespace window
