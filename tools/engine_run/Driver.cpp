// SPDX-License-Identifier: MIT
#include "tools/engine_run/Driver.h"

#include "common/core/CodePage.h"

#include <sys/resource.h>

#include <cstdio>
#include <iostream>

namespace engine_run {

std::string Context::Positional(std::size_t index) const {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < args_.size(); ++i) {
        const std::string& a = args_[i];
        // An argument starting with "--" is an option and is never counted; for {"--line", "12",
        // "r.csv"}, index 0 skips "--line" together with its value "12" and yields "r.csv" in code
        // page 1250.
        if (a.rfind("--", 0) == 0) {
            // Options that take a value skip it.
            if (a == "--line" || a == "--id" || a == "--origin") {
                ++i;
            }
            continue;
        }
        // The post-increment compares before counting, so index 0 matches the first positional,
        // index 1 the second.
        if (seen++ == index) {
            return cp::Cp1250FromUtf8(a);
        }
    }
    return {};
}

bool Context::HasOption(std::string_view option) const {
    for (const auto& a : args_) {
        if (a == option) {
            return true;
        }
    }
    return false;
}

std::string Context::OptionValue(std::string_view option) const {
    // Stopping at i + 1 < size means an option given as the last argument has no value and yields
    // empty; the first occurrence wins.
    for (std::size_t i = 0; i + 1 < args_.size(); ++i) {
        if (args_[i] == option) {
            return args_[i + 1];
        }
    }
    return {};
}

void Context::Stage(std::string_view name) {
    // Ending first prints the previous stage, so back-to-back Stage calls time consecutive stages
    // without an explicit EndStage.
    EndStage();
    stage_ = std::string(name);
    stageStart_ = std::chrono::steady_clock::now();
}

void Context::EndStage() {
    // With no running stage, such as a second EndStage or one before any Stage, nothing is
    // printed.
    if (stage_.empty()) {
        return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - stageStart_;
    std::fprintf(stderr, "%s: %.3f s\n", stage_.c_str(), elapsed.count());
    stage_.clear();
}

void PrintGrid(const engine::StringGrid& grid) {
    // Row 0 is the header, so data rows run 1..last; a grid with only its header prints nothing.
    int last = grid.RowCount() - 1;
    // The trailing empty row (an emptied grid keeps one) is left out.
    if (last >= 1) {
        bool empty = true;
        for (int c = 0; c < grid.ColCount() && empty; ++c) {
            // A row counts as empty only when none of its cells has text or a check box.
            empty = grid.Cell(c, last).empty() && !grid.HasCheckBox(c, last);
        }
        if (empty) {
            --last;
        }
    }
    std::string out;
    for (int r = 1; r <= last; ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0) {
                out += '\t';
            }
            if (grid.HasCheckBox(c, r)) {
                out += grid.IsChecked(c, r) ? '1' : '0';
                continue;
            }
            for (const char ch : cp::Utf8FromCp1250(grid.Cell(c, r))) {
                switch (ch) {
                // Doubling the backslash keeps an escaped \t apart from a literal backslash
                // followed by t.
                case '\\':
                    out += "\\\\";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                default:
                    out += ch;
                }
            }
        }
        out += '\n';
        // Output is written in chunks once the buffer passes 65536 bytes, so a large grid is never
        // held whole as text.
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void PrintPeakMemory() {
    // The struct is zero-initialised, so a failing getrusage prints 0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak memory: %ld KiB\n", usage.ru_maxrss);
}

} // namespace engine_run
