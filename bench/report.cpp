// SPDX-License-Identifier: MIT
// Report reader benchmark: writes a generated report of N entries, then measures, R rounds of
// each in turn, in separate processes (so that each has its own peak memory)
//   peer: `wc -l` on the same report;
//   fresh: the parse and the cache write (one step, as a fresh analysis parses a large report),
//          then the cache load and the grid fill;
//   reuse: LoadErrorReport with the cache present (cache load and grid fill).
// Prints the median and the range of each figure, and the peak memory per report entry.
//
//   bench_report --dir FOLDER [--entries N] [--rounds R]
#include "bench/BenchSupport.h"
#include "common/core/CodePage.h"
#include "engine/Workspace.h"
#include "engine/report/ReportFiles.h"
#include "engine/report/ReportReader.h"
#include "engine/report/ReportRuns.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using bench::InChild;
using bench::Megabytes;
using bench::QuietHost;
using bench::Samples;
using bench::Seconds;

// Writes a report with the validator's four kinds of entries in turn.
void WriteReport(const std::string& path, long entries) {
    std::ofstream out(path, std::ios::binary);
    std::string block;
    auto add = [&block](const std::string& utf8) {
        cp::AppendCp1250FromUtf8(block, utf8);
        block += "\r\n";
    };
    add("Raport z weryfikacji pliku GML: bench.gml");
    add("Data weryfikacji: 2016-04-12 10:11:12");
    for (long i = 0; i < entries; ++i) {
        const std::string line = std::to_string(40 + i * 37);
        const std::string id = "urn:pzgik:id:PL.PZGiK.1465.EGIB:" + std::to_string(i + 1);
        switch (i % 4) {
        case 0:
            add("Weryfikacje składniowe;Błąd krytyczny;cvc-complex-type.2.4.a: Niepoprawna zawartość "
                "elementu "
                "'egb:EGB_DzialkaEwidencyjna'.");
            add("Linia: " + line);
            add("Pozycja: " + std::to_string(1 + i % 60) + "\"egb:EGB_DzialkaEwidencyjna\"");
            break;
        case 1:
            add("Weryfikacje atrybutowe;Błąd niekrytyczny;EGB_Budynek;Brak wartości atrybutu opcjonalnego;");
            add("Lokalny ID: " + id);
            add("Linia: " + line);
            break;
        case 2:
            add("Weryfikacje atrybutowe;Nie można było przeprowadzić weryfikacji;EGB_AdresNieruchomosci;Brak "
                "obiektu wskazanego w xlink:href;");
            add("Lokalny ID: " + id);
            break;
        default:
            add("Weryfikacje atrybutowe;Błąd krytyczny;EGB_KonturUzytkuGruntowego;Geometria obiektu przecina "
                "się sama ze sobą;");
            add("Lokalny ID: " + id);
            add("Linia: " + line);
            add("Pozycja: 5");
            break;
        }
        if (block.size() > (1u << 20)) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    add("Koniec raportu.");
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

// Figures of one round, written by the child processes.
struct RoundFigures {
    double parse = 0, cacheLoad = 0, fill = 0, reuse = 0;
    double freshPeak = 0, reusePeak = 0;
    std::size_t records = 0;
    int rows = 0;
};

} // namespace

int main(int argc, char** argv) {
    std::string dir;
    long entries = 1000000;
    int rounds = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--dir") == 0) {
            dir = argv[i + 1];
        } else if (std::strcmp(argv[i], "--entries") == 0) {
            entries = std::atol(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: bench_report --dir FOLDER [--entries N] [--rounds R]\n");
        return 2;
    }
    std::filesystem::create_directories(dir);
    const std::string base = dir + "/bench";
    std::filesystem::remove(base + ".dat");
    WriteReport(base + ".csv", entries);
    const auto reportBytes = static_cast<double>(std::filesystem::file_size(base + ".csv"));
    std::fprintf(stderr, "entries: %ld\nreport size: %.1f MB (%.1f bytes per entry)\n", entries,
                 Megabytes(reportBytes), reportBytes / static_cast<double>(entries));

    RoundFigures& figures = bench::SharedWithChildren<RoundFigures>();
    Samples wc, parse, cacheLoad, fill, reuse, freshPeak, reusePeak;
    double cacheBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        // The peer and the stages take turns, so that a change of the machine's load falls on all.
        const auto t = std::chrono::steady_clock::now();
        const std::string cmd = "wc -l < '" + base + ".csv' > /dev/null";
        if (std::system(cmd.c_str()) != 0) {
            return 1;
        }
        wc.Add(Seconds(t));

        std::filesystem::remove(base + ".dat");
        figures.freshPeak = InChild(nullptr, [&] {
            QuietHost host;
            host.path = base + ".csv";
            engine::Workspace ws(host);
            auto lap = std::chrono::steady_clock::now();
            const auto next = [&lap] {
                const double s = Seconds(lap);
                lap = std::chrono::steady_clock::now();
                return s;
            };
            // As a fresh analysis parses a large report: in runs, straight into the cache.
            engine::ParseReportIntoCache(host, base + ".csv", base + ".dat", ws.VT_CSV);
            figures.parse = next();
            ws.VT_CSV.Open();
            engine::LoadAnalysisTable(ws.VT_CSV, base + ".dat");
            figures.cacheLoad = next();
            figures.records = ws.VT_CSV.RecordCount();
            engine::FillReportGrid(ws);
            figures.fill = next();
        });
        cacheBytes = static_cast<double>(std::filesystem::file_size(base + ".dat"));
        figures.reusePeak = InChild(nullptr, [&] {
            QuietHost host;
            host.path = base + ".csv";
            engine::Workspace ws(host);
            const auto t0 = std::chrono::steady_clock::now();
            engine::LoadErrorReport(ws, base);
            figures.reuse = Seconds(t0);
            figures.rows = ws.Br_CSV.RowCount() - 1;
        });
        parse.Add(figures.parse);
        cacheLoad.Add(figures.cacheLoad);
        fill.Add(figures.fill);
        reuse.Add(figures.reuse);
        freshPeak.Add(figures.freshPeak);
        reusePeak.Add(figures.reusePeak);
    }
    const double n = static_cast<double>(entries);
    std::fprintf(stderr, "rounds: %d (median, then min\u2013max)\n", rounds);
    std::fprintf(stderr, "peer wc -l: %s s\n", wc.Text().c_str());
    std::fprintf(stderr, "parse and cache write: %s s (%zu records, %.1f MB)\n", parse.Text().c_str(),
                 figures.records, Megabytes(cacheBytes));
    std::fprintf(stderr, "cache load: %s s\n", cacheLoad.Text().c_str());
    std::fprintf(stderr, "grid fill: %s s\n", fill.Text().c_str());
    std::fprintf(stderr, "fresh peak memory: %s MB, %.1f bytes per entry\n", freshPeak.Text(1).c_str(),
                 freshPeak.Median() * 1e6 / n);
    std::fprintf(stderr, "reuse LoadErrorReport: %s s (%d rows)\n", reuse.Text().c_str(), figures.rows);
    std::fprintf(stderr, "reuse peak memory: %s MB, %.1f bytes per entry\n", reusePeak.Text(1).c_str(),
                 reusePeak.Median() * 1e6 / n);
    return 0;
}
