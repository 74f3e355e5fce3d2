// SPDX-License-Identifier: MIT
#include "engine/CheckMarks.h"

#include "common/core/Platform.h"
#include "common/core/PrMisc.h"

namespace engine {

std::string CheckMarksText(const StringGrid& reportGrid) {
    std::string text;
    for (int row = 1; row < reportGrid.RowCount(); ++row) {
        if (reportGrid.IsChecked(ReportColumn::Check, row)) {
            text += IntToStrShort(row);
            text += "\r\n";
        }
    }
    return text;
}

void Br_CSVCheckBoxClick(Workspace& ws, int /*col*/, int row, bool /*state*/) {
    if (row == 0) {
        return;
    }
    // The report base path of the report that FPlik names now, not of the one loaded.
    const ShortText base = FileWithoutExt(ToShort(ws.host.ReportPathText()));
    if (base.empty()) {
        return; // no report named: there is no file to keep the marks in
    }
    HourglassCursor hourglass(ws.host);
    // The list is rebuilt from every box, the clicked one included, whatever state came with
    // the event.
    platform::WriteFileAtomically(base + ".spr", CheckMarksText(ws.Br_CSV));
}

} // namespace engine
