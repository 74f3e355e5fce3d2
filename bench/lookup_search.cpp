// SPDX-License-Identifier: MIT
// Phrase search and object look-up benchmark on an existing listing (made by an analysis, e.g.
// `engine_run analyse` on a generated GML file). Measured in the same run, R rounds (default 3)
// of the searches and their peers in turn, each printed as its median and range:
//   peer: `grep -F -c PHRASE LISTING` with its output going to a pipe;
//   search: FSzukajClick with the same phrase (few hits);
//   peer: `grep -F -c linia LISTING`;
//   search "linia": a hit on every token line, in a child process (its own peak memory);
//   look-ups by line and by id of the last range of the table, a few times each.
//
//   bench_lookup_search --report REPORT.csv [--phrase PHRASE] [--rounds R]
//
// Without --phrase, the phrase is the gml:id value of the middle range's object.
#include "bench/BenchSupport.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/find/ObjectLookup.h"
#include "engine/find/ObjectRangeTable.h"
#include "engine/find/PhraseSearch.h"
#include "engine/report/ReportFiles.h"

#include "common/core/PrMisc.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench::InChild;
using bench::QuietHost;
using bench::Samples;
using bench::Seconds;

// Runs grep -F -c with its output on a pipe (GNU grep stops at the first match when its output
// is /dev/null); returns the count it printed.
long GrepCount(const std::string& phrase, const std::string& file) {
    int fds[2];
    if (::pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execlp("grep", "grep", "-F", "-c", "--", phrase.c_str(), file.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return std::atol(out.c_str());
}

// Times a look-up a few times; prints the fastest and the slowest in milliseconds.
template <typename F> void TimeLookup(const char* name, engine::StringGrid& grid, F&& lookup) {
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        const auto t = std::chrono::steady_clock::now();
        lookup();
        ms.push_back(Seconds(t) * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    std::fprintf(stderr, "%s: %.2f ms fastest, %.2f ms slowest (%d rows)\n", name, ms.front(), ms.back(),
                 grid.RowCount() - 2);
}

} // namespace

int main(int argc, char** argv) {
    std::string report;
    std::string phrase;
    int rounds = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--report") == 0) {
            report = argv[i + 1];
        } else if (std::strcmp(argv[i], "--phrase") == 0) {
            phrase = argv[i + 1];
        } else if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    if (report.empty()) {
        std::fprintf(stderr,
                     "usage: bench_lookup_search --report REPORT.csv [--phrase PHRASE] [--rounds R]\n");
        return 2;
    }
    const std::string base = FileWithoutExt(report);
    const std::string listing = base + ".txt";
    const auto size = static_cast<double>(std::filesystem::file_size(listing));
    std::fprintf(stderr, "listing size: %.1f MB\n", bench::Megabytes(size));

    engine::ConsoleHost host(report);
    engine::Workspace ws(host);
    ws.ShowAnalysedReport(
        engine::ReportFiles(report)); // the report on screen, which look-ups and searches use
    auto t = std::chrono::steady_clock::now();
    engine::BuildObjectRangeTable(ws, base);
    auto& table = ws.VT_Linia_Poz;
    const std::size_t records = table.RecordCount();
    std::fprintf(stderr, "range table: %.3f s (%zu records)\n", Seconds(t), records);
    if (records == 0) {
        return 1;
    }
    const int fieldFirst = table.FieldIndex("Linia_Nr_Od");
    const int fieldId = table.FieldIndex("ID_Obj");

    if (phrase.empty()) {
        // The gml:id line of the middle object, read back from its block.
        engine::ShowObjectLines(ws, ws.Br_GML, "", table.IntegerAt(fieldFirst, records / 2), 1);
        for (int r = 1; r < ws.Br_GML.RowCount() && phrase.empty(); ++r) {
            const std::string_view text = ws.Br_GML.Cell(3, r);
            const std::size_t at = text.find("gml:id = ");
            if (at != std::string_view::npos) {
                phrase = std::string(text.substr(at + 9));
            }
        }
    }
    std::fprintf(stderr, "phrase: %s\n", phrase.c_str());

    GrepCount(phrase, listing); // warms the page cache for all that follows
    // The searches and their peers take turns, round by round.
    struct Hits {
        double seconds = 0;
        int rows = 0;
    };
    Hits& many = bench::SharedWithChildren<Hits>();
    Samples grepFew, searchFew, grepMany, searchMany, manyPeak;
    long grepHits = 0;
    long grepManyHits = 0;
    int searchHits = 0;
    for (int round = 0; round < rounds; ++round) {
        t = std::chrono::steady_clock::now();
        grepHits = GrepCount(phrase, listing);
        grepFew.Add(Seconds(t));
        ws.Br_Szukaj.Empty();
        host.SetPhrase(phrase);
        t = std::chrono::steady_clock::now();
        engine::FSzukajClick(ws);
        searchFew.Add(Seconds(t));
        searchHits = ws.Br_Szukaj.RowCount() - 2;

        t = std::chrono::steady_clock::now();
        grepManyHits = GrepCount("linia", listing);
        grepMany.Add(Seconds(t));
        manyPeak.Add(InChild(nullptr, [&] {
            ws.Br_Szukaj.Empty();
            host.SetPhrase("linia");
            const auto t0 = std::chrono::steady_clock::now();
            engine::FSzukajClick(ws);
            many.seconds = Seconds(t0);
            many.rows = ws.Br_Szukaj.RowCount() - 2;
        }));
        searchMany.Add(many.seconds);
    }
    std::fprintf(stderr, "rounds: %d (median, then min\u2013max)\n", rounds);
    std::fprintf(stderr, "peer grep -F -c: %s s (%ld lines, %.2f GB/s)\n", grepFew.Text().c_str(), grepHits,
                 size / grepFew.Median() / 1e9);
    std::fprintf(stderr, "search: %s s (%d hit rows, %.2f GB/s), ratio to grep %.2f\n",
                 searchFew.Text().c_str(), searchHits, size / searchFew.Median() / 1e9,
                 searchFew.Median() / grepFew.Median());
    std::fprintf(stderr, "peer grep -F -c linia: %s s (%ld lines)\n", grepMany.Text().c_str(), grepManyHits);
    std::fprintf(stderr, "search linia: %s s (%d hit rows), ratio to grep %.2f\n", searchMany.Text().c_str(),
                 many.rows, searchMany.Median() / grepMany.Median());
    std::fprintf(stderr, "search linia peak memory: %s MB\n", manyPeak.Text(1).c_str());

    const engine::GmlLine lastLine = table.IntegerAt(fieldFirst, records - 1);
    const std::string lastId(table.TextAt(fieldId, records - 1));
    TimeLookup("look-up by line of the last range", ws.Br_GML,
               [&] { engine::ShowObjectLines(ws, ws.Br_GML, "", lastLine, engine::LookupFromReport); });
    TimeLookup("look-up by id of the last range", ws.Br_GML,
               [&] { engine::ShowObjectLines(ws, ws.Br_GML, lastId, 0, engine::LookupFromReport); });
    return 0;
}
