// SPDX-License-Identifier: MIT
// Check-mark benchmark: one tick in a report grid of N rows rewrites the whole check-marks file
// from every box. Measured with one row ticked and with every row ticked; the peer is a plain
// write of the same bytes flushed to disk (open, write, fsync, close), timed in the same run.
//
//   bench_check_marks --dir FOLDER [--rows N]
#include "bench/BenchSupport.h"
#include "engine/CheckMarks.h"
#include "engine/Workspace.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using bench::InChild;
using bench::QuietHost;
using bench::Seconds;

// Best of a few runs of f, in seconds.
template <typename F> double Best(F&& f) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, Seconds(start));
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    std::string dir;
    int rows = 1000000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            dir = argv[++i];
        } else if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) {
            rows = std::atoi(argv[++i]);
        }
    }
    if (dir.empty() || rows < 1) {
        std::fprintf(stderr, "usage: bench_check_marks --dir FOLDER [--rows N]\n");
        return 2;
    }
    std::filesystem::create_directories(dir);
    QuietHost host;
    host.path = dir + "/bench.csv";
    engine::Workspace ws(host);
    ws.Br_CSV.BeginUpdate();
    ws.Br_CSV.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        ws.Br_CSV.AddCheckBox(engine::ReportColumn::Check, r, false);
    }
    ws.Br_CSV.EndUpdate();

    const auto click = [&ws, rows] {
        engine::Br_CSVCheckBoxClick(ws, engine::ReportColumn::Check, rows, true);
    };
    ws.Br_CSV.SetChecked(engine::ReportColumn::Check, rows, true);
    const double oneTick = Best(click);
    for (int r = 1; r <= rows; ++r) {
        ws.Br_CSV.SetChecked(engine::ReportColumn::Check, r, true);
    }
    const double allTicked = Best(click);
    std::string bytes;
    const double text = Best([&] { bytes = engine::CheckMarksText(ws.Br_CSV); });
    const double peer = Best([&] {
        const int fd = ::open((dir + "/peer.spr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (::write(fd, bytes.data(), bytes.size()) < 0 || ::fsync(fd) != 0) {
                std::perror("peer");
            }
            ::close(fd);
        }
    });
    std::printf("rows: %d\n", rows);
    std::printf("one tick, click: %.4f s\n", oneTick);
    std::printf("all ticked, click: %.4f s (%zu bytes)\n", allTicked, bytes.size());
    std::printf("all ticked, the file's text alone: %.4f s\n", text);
    std::printf("peer write + fsync of the same bytes: %.4f s\n", peer);
    std::printf("ratio all ticked / peer: %.2f\n", allTicked / peer);
    std::filesystem::remove(dir + "/bench.spr");
    std::filesystem::remove(dir + "/peer.spr");
    return 0;
}
