// SPDX-License-Identifier: MIT
// bench_listing BASE [--workers N]: the listing pass alone, BASE.gml to BASE.txt. Prints
// "listing: seconds s" and "peak memory: N KiB" (the process's peak resident size) to standard
// error. Used by bench/listing.sh, which compares it with xmllint on the same file. --workers
// sets the threads that read pieces beside the calling one (as ListingPassSettings::workers:
// the pieces on two cores, say, where the pass would choose the single reader).
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/listing/AnnotatedListing.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    engine::ListingPassSettings settings;
    if (argc == 4 && std::string_view(argv[2]) == "--workers") {
        settings.workers = std::atoi(argv[3]);
    } else if (argc != 2) {
        std::fprintf(stderr, "usage: bench_listing BASE [--workers N] (reads BASE.gml, writes BASE.txt)\n");
        return 2;
    }
    engine::ConsoleHost host;
    engine::Workspace ws(host);
    const auto start = std::chrono::steady_clock::now();
    int code = 0;
    try {
        engine::WriteAnnotatedListing(ws, cp::Cp1250FromUtf8(argv[1]), {}, settings);
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", cp::Utf8FromCp1250(e.what()).c_str());
        code = 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "listing: %.3f s\npeak memory: %ld KiB\n", elapsed.count(), usage.ru_maxrss);
    return code;
}
