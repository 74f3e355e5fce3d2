// SPDX-License-Identifier: MIT
// engine_run analyse REPORT.csv [--print-rows]: a fresh analysis of the report.
// engine_run reuse   REPORT.csv [--print-rows]: a reused analysis (".txt", ".dat", ".xml" kept).
// Both run the analysis command itself; its stages are timed by the lines it writes to Memo1.
#include "common/core/CodePage.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/AnalysisDriver.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "tools/engine_run/Driver.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine_run {
namespace {

// The console host that starts a new stage whenever the analysis writes the line that opens it.
class StageHost : public engine::ConsoleHost {
public:
    StageHost(std::string report, Context& context) : ConsoleHost(std::move(report)), context_(context) {}

    void InfoAddLine(std::string_view line) override {
        static const std::vector<std::pair<std::string, std::string>> Stages = {
            {"Odczyt pliku GML ... czekaj", "listing"},
            {"Tworzenie tabeli linia-pozycja ... czekaj", "range_table"},
            {"Zapis tabeli linia-pozycja ... czekaj", "range_table_save"},
            {"Odczyt tabeli linia-pozycja ... czekaj", "range_table_load"},
            {cp::Cp1250FromUtf8("Analiza raportu błędów ... czekaj"), "report_parse_and_cache"},
            {cp::Cp1250FromUtf8("Odczyt raportu błędów ... czekaj"), "report_load_and_fill"},
        };
        for (const auto& [text, stage] : Stages) {
            if (line == text) {
                context_.Stage(stage);
                return;
            }
        }
        if (line.starts_with("Koniec: ")) {
            context_.EndStage();
        }
    }

private:
    Context& context_;
};

int Run(Context& context, bool reuse) {
    const char* usage = reuse ? "usage: engine_run reuse REPORT.csv [--print-rows]\n"
                              : "usage: engine_run analyse REPORT.csv [--print-rows]\n";
    const std::string report = context.Positional(0);
    if (report.empty()) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    StageHost host(report, context);
    engine::Workspace ws(host);
    if (reuse) {
        const engine::ReportFiles files(report);
        for (const std::string& path : {files.Listing(), files.ReportCache(), files.Ranges()}) {
            if (!platform::FileExists(path)) {
                std::fprintf(stderr, "no earlier analysis of %s (%s missing): run engine_run analyse first\n",
                             cp::Utf8FromCp1250(report).c_str(), cp::Utf8FromCp1250(path).c_str());
                return 1;
            }
        }
    }
    // The reuse question is answered TAK for a reuse, Nie for a fresh analysis.
    host.SetQuestionAnswer(reuse ? MsgResultYes : MsgResultNo);
    context.Stage("checks");
    engine::FAnalizaClick(ws);
    context.EndStage();
    if (host.FailureBoxes() > 0) {
        return 1;
    }
    if (context.HasOption("--print-rows")) {
        PrintGrid(ws.Br_CSV);
    }
    return 0;
}

} // namespace

int RunAnalyse(Context& context) {
    return Run(context, false);
}

int RunReuse(Context& context) {
    return Run(context, true);
}

} // namespace engine_run
