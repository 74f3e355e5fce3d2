// SPDX-License-Identifier: MIT
// Check-mark benchmark: one tick in a report grid of N rows rewrites the whole check-marks file
// from every box. Measured with one row ticked and with every row ticked; the peer is a plain
// write of the same bytes flushed to disk (open, write, fsync, close), timed in the same run.
//
//   bench_check_marks --dir FOLDER [--rows N]
#include "bench/BenchSupport.h"
#include "engine/Workspace.h"
#include "engine/report/CheckMarks.h"
#include "engine/report/ReportFiles.h"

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

// Seconds one call of f takes.
template <typename F> double Time(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return Seconds(start);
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
    ws.report = engine::ReportFiles(host.path); // the report on screen, whose marks a click writes
    ws.Br_CSV.BeginUpdate();
    ws.Br_CSV.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        ws.Br_CSV.AddCheckBox(engine::ReportColumn::Check, r, false);
    }
    ws.Br_CSV.EndUpdate();

    const auto click = [&ws, rows] { engine::WriteCheckMarks(ws, rows); };
    const auto peerWrite = [&dir](const std::string& bytes) {
        const int fd = ::open((dir + "/peer.spr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (::write(fd, bytes.data(), bytes.size()) < 0 || ::fsync(fd) != 0) {
                std::perror("peer");
            }
            ::close(fd);
        }
    };
    // Each figure and its peer take turns, round by round.
    constexpr int Rounds = 5;
    bench::Samples oneTick, allTicked, text, peer;
    std::string bytes;
    for (int round = 0; round < Rounds; ++round) {
        for (int r = 1; r < rows; ++r) {
            ws.Br_CSV.SetChecked(engine::ReportColumn::Check, r, false);
        }
        ws.Br_CSV.SetChecked(engine::ReportColumn::Check, rows, true);
        oneTick.Add(Time(click));
        for (int r = 1; r <= rows; ++r) {
            ws.Br_CSV.SetChecked(engine::ReportColumn::Check, r, true);
        }
        allTicked.Add(Time(click));
        text.Add(Time([&] { bytes = engine::CheckMarksText(ws.Br_CSV); }));
        peer.Add(Time([&] { peerWrite(bytes); }));
    }
    std::printf("rows: %d, %d rounds (median, min\u2013max)\n", rows, Rounds);
    std::printf("one tick, click: %s s\n", oneTick.Text(4).c_str());
    std::printf("all ticked, click: %s s (%zu bytes)\n", allTicked.Text(4).c_str(), bytes.size());
    std::printf("all ticked, the file's text alone: %s s\n", text.Text(4).c_str());
    std::printf("peer write + fsync of the same bytes: %s s\n", peer.Text(4).c_str());
    std::printf("ratio all ticked / peer: %.2f\n", allTicked.Median() / peer.Median());
    std::filesystem::remove(dir + "/bench.spr");
    std::filesystem::remove(dir + "/peer.spr");
    return 0;
}
