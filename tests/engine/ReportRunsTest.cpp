// SPDX-License-Identifier: MIT
#include "engine/report/ReportRuns.h"
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "engine/Workspace.h"
#include "engine/report/ReportReader.h"
#include "engine/table/TableFiles.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::U;
using testing_support::WriteBytes;
using namespace std::string_view_literals;

// The report cache that the parse of the whole report into the table writes.
std::string CacheOfOneParse(const std::string& report) {
    // The reference cache: one parse into the table, serialized. "no line" stands for the case
    // where the parse returns 0, so the run path must give that outcome as well.
    RecordingHost host;
    engine::Workspace ws(host);
    if (engine::ParseReportFile(ws, report) == 0) {
        return "no line";
    }
    return engine::BinaryTableBytes(ws.VT_CSV);
}

std::string CacheOfRuns(const std::string& report, const std::string& cache, std::size_t runSize,
                        int workers) {
    RecordingHost host;
    engine::Workspace ws(host);
    // Removes any cache left by the previous call. A failed run parse must then leave no file at
    // all, as checked below.
    std::filesystem::remove(cache);
    engine::ReportRunSettings settings;
    settings.runSize = runSize;
    settings.workers = workers;
    if (!engine::ParseReportIntoCache(host, report, cache, ws.VT_CSV, settings)) {
        EXPECT_FALSE(std::filesystem::exists(cache));
        return "no line";
    }
    return ReadBytes(cache);
}

// Start lines converted to code page 1250 with U: Syntax carries "Błąd krytyczny;" and Attribute
// carries "Błąd niekrytyczny;".
const std::string Syntax = U("Weryfikacje składniowe;Błąd krytyczny;cvc: zła zawartość");
const std::string Attribute = U("Weryfikacje atrybutowe;Błąd niekrytyczny;EGB_Budynek;Brak");

// Reports whose runs may begin and end anywhere: the runs' cache must be the one parse's, byte
// for byte, whatever the run size and the number of threads.
TEST(ReportRuns, EveryRunSizeGivesTheCacheOfOneParse) {
    const std::string entry = Attribute + "\r\nLokalny ID: urn:a:1\r\nLinia: 18\r\n";
    const std::string withPosition = Syntax + "\r\nLinia: 45\r\nPozycja: 46\"egb:x\"\r\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"CR LF", "Raport\r\nData\r\n" + entry + withPosition + entry + "Koniec\r\n"},
        {"LF only", "Raport\n" + Attribute + "\nLinia: 3\n" + Syntax + "\nLokalny ID: b\nkoniec"},
        {"CR only", "Raport\r" + Attribute + "\rLinia: 3\r\r" + Syntax + "\rLokalny ID: b\rkoniec\r"},
        {"mixed breaks, CR at the end", Attribute + "\r\n\n\r" + Syntax + "\n\r\n" + Attribute + "\r"},
        {"entry starts alone", Syntax + "\r\n" + Attribute + "\r\n" + Syntax + "\r\n" + Attribute + "\r\n"},
        {"an entry start as the last line", entry + entry + Attribute},
        {"an entry start as the last line, with its break", entry + entry + Attribute + "\r\n"},
        {"an entry start before an empty last line", entry + Attribute + "\r\n\r\n"},
        {"blanks, tabs and 0 bytes before entry starts",
         entry + "  \t" + Attribute + "\r\n" + std::string("\0\0", 2) + Syntax + "\r\nLinia: 9\r\n" + entry},
        {"a 0 byte inside an entry start's text",
         entry + std::string("Weryfikacje\0atrybutowe;x\r\nLinia: 4\r\n"sv) + entry},
        {"no entry start at all", "Raport\r\nLinia: 5\r\nLokalny ID: c\r\ntekst\r\nkoniec\r\n"},
        {"missing and bad fields",
         entry + Attribute +
             "\r\nLinia:\r\nLinia: abc\r\nPozycja: \r\nLokalny ID:\r\nLinia: 99999999999\r\n" + entry},
        {"one line", Attribute},
        {"one line break", "\r\n"},
        {"0 bytes", ""},
        {"a huge line",
         entry + Attribute + std::string(5000, 'x') + "\r\n" + std::string(3000, ';') + "\r\n" + entry},
        {"a long id", entry + Attribute + "\r\nLokalny ID: " + std::string(300, 'I') + "\r\n" + entry},
    };
    TempDir dir;
    for (const auto& [name, text] : cases) {
        const std::string report = dir.File("r.csv");
        WriteBytes(report, text);
        const std::string expected = CacheOfOneParse(report);
        // Run sizes grow by 1 + runSize / 4: 1, 2, 3, 4, 5, 7, 9, 12, 16, 21, and so on, up to one
        // past the text size. Each size is run with 1 and with 3 worker threads.
        for (std::size_t runSize = 1; runSize <= text.size() + 1; runSize += 1 + runSize / 4) {
            for (const int workers : {1, 3}) {
                EXPECT_EQ(CacheOfRuns(report, dir.File("r.dat"), runSize, workers), expected)
                    << name << ", runs of " << runSize << " bytes, " << workers << " threads";
            }
        }
    }
}

TEST(ReportRuns, OnlyTheDesignedFieldsAreWrittenDirectly) {
    RecordingHost host;
    engine::Workspace ws(host);
    // True for the workspace's own VT_CSV. False once an extra field is added, and false for a
    // report row table given an index field.
    EXPECT_TRUE(engine::WritesReportRecordsDirectly(ws.VT_CSV));
    ws.VT_CSV.AddField("Dodatkowe", engine::FieldType::Integer);
    EXPECT_FALSE(engine::WritesReportRecordsDirectly(ws.VT_CSV));
    engine::VirtualTable indexed;
    engine::DefineReportRowTable(indexed);
    indexed.SetIndexFieldName("Linia");
    EXPECT_FALSE(engine::WritesReportRecordsDirectly(indexed));
}

// A large report goes through the runs; the grid, the table and the cache are those of one parse.
TEST(ReportRuns, LoadErrorReportOfALargeReport) {
    TempDir dir;
    std::string text = "Raport z weryfikacji\r\n";
    // Grows the text past 5 MiB. Entries with i % 3 == 0 use Syntax and the rest use Attribute,
    // with line i * 7 and id "urn:i".
    for (int i = 0; text.size() < (std::size_t{1} << 20) * 5; ++i) {
        text += (i % 3 == 0 ? Syntax : Attribute) + "\r\nLokalny ID: urn:" + std::to_string(i) +
                "\r\nLinia: " + std::to_string(i * 7) + "\r\n";
    }
    text += "Koniec raportu.\r\n";
    const std::string base = dir.File("duzy");
    WriteBytes(base + ".csv", text);
    RecordingHost host;
    host.reportPath = base + ".csv";
    engine::Workspace ws(host);
    engine::LoadErrorReport(ws, base);
    const std::string expected = CacheOfOneParse(base + ".csv");
    EXPECT_EQ(ReadBytes(base + ".dat"), expected);
    EXPECT_EQ(engine::BinaryTableBytes(ws.VT_CSV), expected);
    ASSERT_EQ(ws.Br_CSV.RowCount(), static_cast<int>(ws.VT_CSV.RecordCount()) + 1);
    EXPECT_EQ(ws.Br_CSV.Cell(0, 2), "!!");
    EXPECT_EQ(ws.Br_CSV.Cell(0, 3), "!");
    EXPECT_EQ(ws.Br_CSV.Cell(1, 3), "7");
    EXPECT_EQ(ws.Br_CSV.Cell(2, 3), "urn:1");
    ASSERT_FALSE(host.progress.empty());
    // On this path, the second progress call sets the maximum to the report size in whole KiB, not
    // to a line count.
    EXPECT_EQ(host.progress[1],
              (std::pair<char, std::int32_t>{'M', static_cast<std::int32_t>(text.size() / 1024)}));
}

TEST(ReportRuns, AReportThatCannotBeReadWritesNoCache) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    // A missing report throws FileOpenError before any cache file is created.
    EXPECT_THROW(engine::ParseReportIntoCache(host, dir.File("brak.csv"), dir.File("brak.dat"), ws.VT_CSV),
                 FileOpenError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("brak.dat")));
}

} // namespace
