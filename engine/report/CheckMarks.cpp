// SPDX-License-Identifier: MIT
#include "engine/report/CheckMarks.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/report/ReportFiles.h"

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

void WriteCheckMarks(Workspace& ws, int row) {
    if (row == 0) {
        return;
    }
    // The marks belong to the report on screen, whatever the report-path edit holds now. With no
    // report on screen there is no file to keep them in; with the report held by another window
    // that window's marks are the ones kept (the user was told when the report opened here).
    if (!ws.WritesUserFiles()) {
        return;
    }
    const std::string path = ws.report.CheckMarks();
    if (!ws.KeepsReportLock()) {
        throw FileCreateError(cp::Cp1250FromUtf8("Znaczniki nie zostały zapisane do pliku ") + path +
                              cp::Cp1250FromUtf8(": ten raport jest otwarty w innym oknie programu !"));
    }
    HourglassCursor hourglass(ws.host);
    // The list is rebuilt from every box, the clicked one included.
    platform::WriteFileAtomically(path, CheckMarksText(ws.Br_CSV));
}

} // namespace engine
