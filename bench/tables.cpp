// SPDX-License-Identifier: MIT
// Table benchmark: the range pass over a listing, and the save and load of the two table files.
// Each command runs in its own process, so that the peak memory it prints is its own.
//
//   bench_tables listing BASE    writes BASE.txt from BASE.gml (the listing pass, as set-up)
//   bench_tables ranges BASE [--no-save]
//                                the range pass over BASE.txt, then the save of BASE.xml
//   bench_tables make DIR N      tables of N generated report rows and N object ranges, saved
//                                as DIR/rows.dat, DIR/rows.xml, DIR/ranges.dat, DIR/ranges.xml
//   bench_tables load FILE       loads FILE (either layout) into a table
//
// Output: one "name: value" a line (times in seconds, memory in KiB or bytes).
#include "common/core/CodePage.h"
#include "engine/ConsoleHost.h"
#include "engine/Workspace.h"
#include "engine/find/ObjectRangeTable.h"
#include "engine/listing/AnnotatedListing.h"
#include "engine/table/TableFiles.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds elapsed since a moment of the steady clock, which is not moved when the system time
// changes.
double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The process's peak resident size so far; ru_maxrss is read as KiB, which is how every "peak
// memory" line labels it.
long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The per-record figure is skipped for an empty table, so a make with N of 0 prints records and
// bytes but divides by nothing.
void PrintTable(const char* name, const engine::VirtualTable& table) {
    const auto records = table.RecordCount();
    std::printf("%s records: %zu\n", name, records);
    std::printf("%s table bytes: %zu\n", name, table.MemoryBytes());
    if (records > 0) {
        std::printf("%s bytes per record: %.1f\n", name,
                    static_cast<double>(table.MemoryBytes()) / static_cast<double>(records));
    }
}

// splitmix64, so that every run makes the same tables.
std::uint64_t Next(std::uint64_t& state) {
    // Each call adds a fixed step to the state and mixes the sum, so one seed always yields the
    // same sequence.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Make(const std::string& dir, long count) {
    // A fixed seed, so each make of the same N writes the same rows and ranges.
    std::uint64_t seed = 1;
    engine::VirtualTable rows;
    engine::DefineReportRowTable(rows);
    rows.Open();
    // The three descriptions are stored in CP1250 and picked per row by r % 3.
    const std::string texts[] = {
        cp::Cp1250FromUtf8("Weryfikacje składniowe;Błąd krytyczny;Element 'egb:EGB_DzialkaEwidencyjna': brak "
                           "wymaganego elementu 'egb:idDzialki';Lokalizacja w pliku;"),
        cp::Cp1250FromUtf8("Weryfikacje atrybutowe;Błąd niekrytyczny;Wartość atrybutu 'egb:poleEwidencyjne' "
                           "różni się od pola obliczonego z geometrii o więcej niż 1 m2;"),
        cp::Cp1250FromUtf8("Weryfikacje atrybutowe;Nie można było przeprowadzić weryfikacji;Brak obiektu "
                           "wskazanego przez 'egb:punktGranicyDzialki';"),
    };
    // Byte position of the first range in the listing; each later range starts 92 bytes after the
    // previous one ends.
    std::int64_t offset = 200;
    engine::VirtualTable ranges;
    engine::DefineObjectRangeTable(ranges);
    ranges.Open();
    const auto build = Clock::now();
    for (long i = 0; i < count; ++i) {
        const std::uint64_t r = Next(seed);
        const auto line = static_cast<std::int32_t>(i * 40 + 3);
        const std::string id = "PL.PZGiK.994.EGIB_" + std::to_string(100000 + i);
        rows.Append();
        rows.SetInteger("Linia", line + static_cast<std::int32_t>(r % 30));
        rows.SetInteger("Linia_Poz", static_cast<std::int32_t>(r % 80));
        rows.SetText("ID_Obj", id);
        rows.SetText("Opis", texts[r % 3]);
        rows.SetInteger("Waga", static_cast<std::int32_t>(r % 4));
        rows.Post();

        // Lengths run from 2000 to 4999 bytes. The first range spans 200 to 200 + length, and
        // offset then moves past it by 92 more, so ranges never overlap and stay in ascending
        // order.
        const std::int64_t length = 2000 + static_cast<std::int64_t>(r % 3000);
        ranges.Append();
        ranges.SetInteger("Linia_Nr_Od", line);
        ranges.SetFloat("Linia_Poz_Od", static_cast<double>(offset));
        ranges.SetInteger("Linia_Nr_Do", line + 38);
        ranges.SetFloat("Linia_Poz_Do", static_cast<double>(offset + length));
        ranges.SetText("ID_Obj", "urn:pzgik:id:" + id);
        ranges.Post();
        offset += length + 92;
    }
    std::printf("build: %.3f\n", Seconds(build));
    PrintTable("rows", rows);
    PrintTable("ranges", ranges);
    struct Save {
        const char* name;
        const engine::VirtualTable& table;
        bool xml;
    };
    // Both layouts of each table are saved and timed one by one, the .dat before the .xml.
    for (const Save& s : {Save{"rows.dat", rows, false}, Save{"rows.xml", rows, true},
                          Save{"ranges.dat", ranges, false}, Save{"ranges.xml", ranges, true}}) {
        const auto start = Clock::now();
        if (s.xml) {
            engine::SaveToXml(s.table, dir + "/" + s.name);
        } else {
            engine::SaveToFile(s.table, dir + "/" + s.name);
        }
        std::printf("save %s: %.3f\n", s.name, Seconds(start));
    }
    // This peak includes both tables held in memory at once and all four saves.
    std::printf("peak memory: %ld KiB\n", PeakKiB());
    return 0;
}

int Load(const std::string& path) {
    engine::VirtualTable table;
    const auto start = Clock::now();
    // The load alone is timed; the table is left undefined beforehand, so its fields come from the
    // file.
    engine::LoadFromFile(table, path);
    std::printf("load: %.3f\n", Seconds(start));
    PrintTable("loaded", table);
    std::printf("peak memory: %ld KiB\n", PeakKiB());
    return 0;
}

// The save of BASE.xml is skipped only when --no-save was given.
int Ranges(const std::string& base, bool save) {
    engine::ConsoleHost host(base + ".csv");
    engine::Workspace ws(host);
    const auto start = Clock::now();
    // Only the range pass is timed here; printing the table and the optional XML save come after
    // the clock is read.
    engine::BuildObjectRangeTable(ws, base);
    std::printf("range pass: %.3f\n", Seconds(start));
    PrintTable("ranges", ws.VT_Linia_Poz);
    if (save) {
        const auto saveStart = Clock::now();
        engine::SaveToXml(ws.VT_Linia_Poz, base + ".xml");
        std::printf("xml save: %.3f\n", Seconds(saveStart));
    }
    std::printf("peak memory: %ld KiB\n", PeakKiB());
    return 0;
}

int Listing(const std::string& base) {
    engine::ConsoleHost host(base + ".csv");
    engine::Workspace ws(host);
    const auto start = Clock::now();
    // The listing pass reads BASE.gml and writes BASE.txt, which the ranges command then reads.
    engine::WriteAnnotatedListing(ws, base);
    std::printf("listing: %.3f\n", Seconds(start));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // With no command, the empty string matches no branch, and the usage text follows.
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "listing" && argc == 3) {
            return Listing(argv[2]);
        }
        // save is true exactly when no fourth argument was given.
        if (command == "ranges" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "--no-save"))) {
            return Ranges(argv[2], argc == 3);
        }
        if (command == "make" && argc == 4) {
            // std::atol gives 0 for text that is not a number, so make then builds and saves empty
            // tables.
            return Make(argv[2], std::atol(argv[3]));
        }
        if (command == "load" && argc == 3) {
            return Load(argv[2]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: bench_tables listing BASE | ranges BASE [--no-save] | make DIR N | load FILE\n");
    return 2;
}
