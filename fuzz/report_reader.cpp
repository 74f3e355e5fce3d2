// SPDX-License-Identifier: MIT
// Fuzz target for the report reader: the parse of any bytes must not crash and must give sane
// entries, and the block line reader must split a file exactly as the in-memory split does.
#include "engine/report/ReportReader.h"
#include "engine/report/TextLines.h"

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
    }
    ::close(fd);
    return 0;
}
