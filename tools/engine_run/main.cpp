// SPDX-License-Identifier: MIT
// engine_run: drives the engine without the window, for benchmarks and end-to-end checks.
//
//   engine_run analyse REPORT.csv [--print-rows]
//   engine_run reuse   REPORT.csv [--print-rows]
//   engine_run lookup  REPORT.csv (--line N | --id ID) [--origin K]
//   engine_run search  REPORT.csv PHRASE
//
// Each stage's wall time and the peak memory go to standard error ("name: value" lines).
// Exit code 0 on success, 1 with the message on standard error when an operation fails.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "tools/engine_run/Driver.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Command {
    std::string_view name;
    engine_run::CommandFunction run;
    std::string_view usage;
};

// One line per command; each command lives in a file of its own.
const Command Commands[] = {
    {"analyse", engine_run::RunAnalyse, "analyse REPORT.csv [--print-rows]"},
    {"reuse", engine_run::RunReuse, "reuse   REPORT.csv [--print-rows]"},
    {"lookup", engine_run::RunLookup, "lookup REPORT.csv (--line N | --id ID) [--origin K]"},
    {"search", engine_run::RunSearch, "search REPORT.csv PHRASE"},
};

int Usage() {
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : Commands) {
        std::fprintf(stderr, "  engine_run %.*s\n", static_cast<int>(c.usage.size()), c.usage.data());
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string_view name = argv[1];
    for (const auto& c : Commands) {
        if (c.name != name) {
            continue;
        }
        engine_run::Context context(std::vector<std::string>(argv + 2, argv + argc));
        int code = 1;
        try {
            code = c.run(context);
            context.EndStage();
        } catch (const AppError& e) {
            // The program's messages are code page 1250 text.
            context.EndStage();
            std::fprintf(stderr, "%s\n", cp::Utf8FromCp1250(e.what()).c_str());
            code = 1;
        } catch (const std::exception& e) {
            context.EndStage();
            std::fprintf(stderr, "%s\n", e.what());
            code = 1;
        }
        engine_run::PrintPeakMemory();
        return code;
    }
    return Usage();
}
