// SPDX-License-Identifier: MIT
// engine_run search REPORT.csv PHRASE: the phrase search over the report's listing.
#include "common/core/CodePage.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/find/PhraseSearch.h"
#include "tools/engine_run/Driver.h"

#include <cstdio>
#include <string>

namespace engine_run {

int RunSearch(Context& context) {
    // Both arguments are taken as they stand, so that a phrase may begin with "--".
    const auto& args = context.Args();
    if (args.size() != 2 || args[0].empty()) {
        std::fprintf(stderr, "usage: engine_run search REPORT.csv PHRASE\n");
        return 2;
    }
    const std::string report = cp::Cp1250FromUtf8(args[0]);
    const engine::ReportFiles files(report);
    const std::string listing = files.Listing();
    if (!platform::FileExists(listing)) {
        // The search itself does nothing without a listing; the driver says why.
        std::fprintf(stderr, "no listing %s: run engine_run analyse first\n",
                     cp::Utf8FromCp1250(listing).c_str());
        return 1;
    }
    engine::ConsoleHost host(report, cp::Cp1250FromUtf8(args[1]));
    engine::Workspace ws(host);
    ws.ShowAnalysedReport(files); // as an analysis of it would have left it
    context.Stage("search");
    engine::FSzukajClick(ws);
    context.EndStage();
    PrintGrid(ws.Br_Szukaj);
    return 0;
}

} // namespace engine_run
