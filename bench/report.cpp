// SPDX-License-Identifier: MIT
// Report reader benchmark: writes a generated report of N entries, then measures in separate
// processes (so that each has its own peak memory)
//   fresh: the parse into VT_CSV and the cache write, then the cache load and the grid fill;
//   reuse: LoadErrorReport with the cache present (cache load and grid fill).
// A peer, `wc -l` on the same report, is timed in the same run.
//
//   bench_report --dir FOLDER [--entries N]
#include "bench/BenchSupport.h"
#include "common/core/CodePage.h"
#include "engine/ReportReader.h"
#include "engine/TableFiles.h"
#include "engine/Workspace.h"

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
using bench::QuietHost;
using bench::Seconds;

// Wall time and processor time (user + system) of this process, for the stages of one child.
struct Clock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = CpuSeconds();
    long faults = PageFaults();

    static long PageFaults() {
        rusage u{};
        ::getrusage(RUSAGE_SELF, &u);
        return u.ru_minflt + u.ru_majflt;
    }

    static double CpuSeconds() {
        rusage u{};
        ::getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    // "W s wall, C s cpu, F page faults" since the clock was started; restarts it. The page
    // faults count the memory first touched, which costs much on some virtual machines.
    std::string Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double c = CpuSeconds();
        const long f = PageFaults();
        char text[96];
        std::snprintf(text, sizeof text, "%.3f s wall, %.3f s cpu, %ld page faults",
                      std::chrono::duration<double>(now - wall).count(), c - cpu, f - faults);
        wall = now;
        cpu = c;
        faults = f;
        return text;
    }
};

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

} // namespace

int main(int argc, char** argv) {
    std::string dir;
    long entries = 1000000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--dir") == 0) {
            dir = argv[i + 1];
        } else if (std::strcmp(argv[i], "--entries") == 0) {
            entries = std::atol(argv[i + 1]);
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: bench_report --dir FOLDER [--entries N]\n");
        return 2;
    }
    std::filesystem::create_directories(dir);
    const std::string base = dir + "/bench";
    std::filesystem::remove(base + ".dat");
    WriteReport(base + ".csv", entries);
    std::fprintf(stderr, "entries: %ld\nreport size: %.1f MB\n", entries,
                 static_cast<double>(std::filesystem::file_size(base + ".csv")) / 1048576.0);

    {
        const auto t = std::chrono::steady_clock::now();
        const std::string cmd = "wc -l < '" + base + ".csv' > /dev/null";
        if (std::system(cmd.c_str()) != 0) {
            return 1;
        }
        std::fprintf(stderr, "peer wc -l: %.3f s\n", Seconds(t));
    }

    InChild("fresh", [&] {
        QuietHost host;
        host.path = base + ".csv";
        engine::Workspace ws(host);
        Clock clock;
        engine::ParseReportFile(ws, base + ".csv");
        std::fprintf(stderr, "parse: %s (%zu records)\n", clock.Lap().c_str(), ws.VT_CSV.RecordCount());
        engine::SaveToFile(ws.VT_CSV, base + ".dat");
        ws.VT_CSV.Close();
        std::fprintf(stderr, "cache write: %s (%.1f MB)\n", clock.Lap().c_str(),
                     static_cast<double>(std::filesystem::file_size(base + ".dat")) / 1048576.0);
        ws.VT_CSV.Open();
        engine::LoadFromFile(ws.VT_CSV, base + ".dat");
        std::fprintf(stderr, "cache load: %s\n", clock.Lap().c_str());
        engine::FillReportGrid(ws);
        std::fprintf(stderr, "grid fill: %s\n", clock.Lap().c_str());
    });

    InChild("reuse", [&] {
        QuietHost host;
        host.path = base + ".csv";
        engine::Workspace ws(host);
        Clock clock;
        engine::LoadErrorReport(ws, base);
        std::fprintf(stderr, "reuse LoadErrorReport: %s (%d rows)\n", clock.Lap().c_str(),
                     ws.Br_CSV.RowCount() - 1);
    });
    return 0;
}
