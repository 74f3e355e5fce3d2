// SPDX-License-Identifier: MIT
// engine_run analyse REPORT.csv [--print-rows]: a fresh analysis of the report.
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/AnnotatedListing.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "tools/engine_run/Driver.h"

#include <cstdio>

namespace engine_run {
namespace {

std::string Text(const char* utf8) {
    return cp::Cp1250FromUtf8(utf8);
}

// The start of the analysis command and its checks: the report base path, or empty after a
// warning box when the report cannot be analysed.
std::string CheckReport(engine::Workspace& ws) {
    engine::Host& host = ws.host;
    host.SetStopFlag(0);
    for (engine::StringGrid* grid : {&ws.Br_CSV, &ws.Br_GML, &ws.Br_Link, &ws.Br_Szukaj}) {
        grid->Empty();
    }
    host.ShowInfoPage();
    const ShortText path = ToShort(host.ReportPathText());
    const ShortText base = FileWithoutExt(path);
    const std::uint16_t warning = MsgKindWarning | MsgButtonOk;
    if (LowerCaseShort(FileExtNoDot(path)) != "csv") {
        host.ShowMessageBox(
            Text("Nie wybrano pliku raportu błędów z Tolvara GML-a !\r\rOperacja anulowana !"), warning);
        return {};
    }
    if (!platform::FileExists(base + ".csv")) {
        host.ShowMessageBox(Text("Brak wskazanego pliku CSV z raportem !\r\rOperacja anulowana !"), warning);
        return {};
    }
    if (!platform::FileExists(base + ".gml")) {
        host.ShowMessageBox(Text("Brak pliku GML z danymi !\r\rOperacja anulowana !"), warning);
        return {};
    }
    return base;
}

} // namespace

int RunAnalyse(Context& context) {
    const std::string report = context.Positional(0);
    if (report.empty()) {
        std::fprintf(stderr, "usage: engine_run analyse REPORT.csv [--print-rows]\n");
        return 2;
    }
    engine::ConsoleHost host(report);
    engine::Workspace ws(host);

    context.Stage("checks");
    const std::string base = CheckReport(ws);
    if (base.empty()) {
        return 1;
    }
    // A fresh analysis: the derived files of an earlier one go first.
    for (const char* ext : {".not", ".spr", ".dat", ".xml", ".txt"}) {
        if (platform::FileExists(base + ext)) {
            platform::DeleteFile(base + ext);
        }
    }
    host.InfoClear();
    host.InfoPrepareForLog();
    host.InfoAddLine(Text("Odczyt pliku GML ... czekaj"));
    host.ProcessMessages();

    context.Stage("listing");
    engine::WriteAnnotatedListing(ws, base);
    context.EndStage();

    if (context.HasOption("--print-rows")) {
        PrintGrid(ws.Br_CSV);
    }
    return 0;
}

} // namespace engine_run
