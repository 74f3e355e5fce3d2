// SPDX-License-Identifier: MIT
// engine_run lookup REPORT.csv (--line N | --id ID) [--origin K]: shows one object's lines.
#include "common/core/CodePage.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/find/ObjectLookup.h"
#include "engine/find/ObjectRangeTable.h"
#include "engine/table/TableFiles.h"
#include "tools/engine_run/Driver.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace engine_run {
namespace {

constexpr const char* UsageText = "usage: engine_run lookup REPORT.csv (--line N | --id ID) [--origin K]\n";

// Reads a whole decimal number; false when text is not one.
template <typename T> bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

} // namespace

int RunLookup(Context& context) {
    const std::string report = context.Positional(0);
    const bool byLine = context.HasOption("--line");
    const bool byId = context.HasOption("--id");
    std::int64_t line = 0;
    unsigned origin = engine::LookupFromReport;
    if (report.empty() || byLine == byId || (byLine && !ParseNumber(context.OptionValue("--line"), line)) ||
        (context.HasOption("--origin") &&
         (!ParseNumber(context.OptionValue("--origin"), origin) || origin > 255))) {
        std::fprintf(stderr, "%s", UsageText);
        return 2;
    }
    const std::string id = byId ? cp::Cp1250FromUtf8(context.OptionValue("--id")) : std::string();

    engine::ConsoleHost host(report);
    engine::Workspace ws(host);
    ws.ShowAnalysedReport(engine::ReportFiles(report)); // as an analysis of it would have left it

    // The range table as an analysis left it: its file, or else built anew from the listing.
    context.Stage("range table");
    if (platform::FileExists(ws.report.Ranges())) {
        engine::LoadFromFile(ws.VT_Linia_Poz, ws.report.Ranges());
    } else if (platform::FileExists(ws.report.Listing())) {
        engine::BuildObjectRangeTable(ws, ws.report.Base());
    } else {
        std::fprintf(stderr, "no analysis of %s: run engine_run analyse first\n",
                     cp::Utf8FromCp1250(report).c_str());
        return 1;
    }
    ws.rangeIndex.Prepare(ws.VT_Linia_Poz);

    // A look-up from a link line fills Br_Link, any other Br_GML.
    engine::StringGrid& grid =
        origin == engine::LookupFromGml || origin == engine::LookupFromLink ? ws.Br_Link : ws.Br_GML;
    context.Stage("lookup");
    engine::ShowObjectLines(ws, grid, id, line, static_cast<std::uint8_t>(origin));
    context.EndStage();
    PrintGrid(grid);
    return 0;
}

} // namespace engine_run
