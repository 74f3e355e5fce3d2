// SPDX-License-Identifier: MIT
// engine_run: drives the engine without the window, for benchmarks and end-to-end checks.
//
//   engine_run [--no-huge-page-columns] analyse REPORT.csv [--print-rows]
//   engine_run [--no-huge-page-columns] reuse   REPORT.csv [--print-rows]
//   engine_run [--no-huge-page-columns] lookup  REPORT.csv (--line N | --id ID) [--origin K]
//   engine_run [--no-huge-page-columns] search  REPORT.csv PHRASE
//
// --no-huge-page-columns: the tables' large column blocks are not advised as huge pages (they are
// by default), so that a benchmark compares both set-ups with one binary.
// Each stage's wall time and the peak memory go to standard error ("name: value" lines).
// Exit code 0 on success, 1 with the message on standard error when an operation fails.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "engine/table/ColumnBuffer.h"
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

// Options given before the command, for every command.
constexpr std::string_view NoHugePageColumns = "--no-huge-page-columns";

int Usage() {
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : Commands) {
        std::fprintf(stderr, "  engine_run [%.*s] %.*s\n", static_cast<int>(NoHugePageColumns.size()),
                     NoHugePageColumns.data(), static_cast<int>(c.usage.size()), c.usage.data());
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (first < argc && argv[first] == NoHugePageColumns) {
        engine::column_memory::SetHugePageAdvice(false);
        ++first;
    }
    if (first >= argc) {
        return Usage();
    }
    const std::string_view name = argv[first];
    for (const auto& c : Commands) {
        if (c.name != name) {
            continue;
        }
        engine_run::Context context(std::vector<std::string>(argv + first + 1, argv + argc));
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
