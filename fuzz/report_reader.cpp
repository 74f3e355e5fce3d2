// SPDX-License-Identifier: MIT
// Fuzz target for the report reader: the parse of any bytes must not crash and must give sane
// entries, the block line reader must split a file exactly as the in-memory split does, and the
// parse in runs must write the report cache that one parse writes.
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/report/ReportReader.h"
#include "engine/report/ReportRuns.h"
#include "engine/report/TextLines.h"
#include "engine/table/TableFiles.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct CheckingSink : engine::ReportSink {
    void AddEntry(const engine::ReportEntry& e) override {
        if (e.waga < 0 || e.waga > 3 || e.idObj.size() > 255) {
            std::abort();
        }
    }
};

// The report parsed in runs writes the cache that one parse of the whole report into the table
// writes (a report read as UTF-8 is never parsed in runs).
void CompareRunsWithOneParse(const std::string& path, std::size_t runSize) {
    if (engine::ReportIsUtf8(path)) {
        return;
    }
    engine::ConsoleHost host;
    engine::Workspace ws(host);
    std::string expected;
    if (engine::ParseReportFile(ws, path) > 0) {
        expected = engine::BinaryTableBytes(ws.VT_CSV);
    }
    const int out = ::memfd_create("cache", MFD_CLOEXEC);
    if (out < 0) {
        return;
    }
    engine::ReportRunSettings settings;
    settings.runSize = runSize;
    settings.workers = 2;
    const std::string cachePath = "/proc/self/fd/" + std::to_string(out);
    const bool parsed = engine::ParseReportIntoCache(host, path, cachePath, ws.VT_CSV, settings);
    if (parsed != !expected.empty()) {
        std::abort();
    }
    if (parsed) {
        std::string cache(expected.size() + 1, '\0');
        if (::pread(out, cache.data(), cache.size(), 0) != static_cast<ssize_t>(expected.size()) ||
            cache.compare(0, expected.size(), expected) != 0) {
            std::abort();
        }
    }
    ::close(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckingSink sink;
    engine::ParseReportText(text, sink);

    // Copies: a line may point into a blanked copy of the text that lives only for the call.
    std::vector<std::string> expected;
    engine::ForEachTextLine(text, [&](std::string_view line) { expected.emplace_back(line); });
    const int fd = ::memfd_create("report", MFD_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        // A small block makes lines and CR LF pairs cross block boundaries.
        engine::TextLineReader reader(path, 16 + size % 17);
        std::string_view line;
        std::size_t i = 0;
        while (reader.Next(line)) {
            if (i >= expected.size() || line != expected[i]) {
                std::abort();
            }
            ++i;
        }
        if (i != expected.size()) {
            std::abort();
        }
        // Threads and two parses take a while: one input in four.
        if (size % 4 == 0) {
            CompareRunsWithOneParse(path, 1 + size / 4 % 61);
        }
    }
    ::close(fd);
    return 0;
}
