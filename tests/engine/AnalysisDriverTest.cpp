// SPDX-License-Identifier: MIT
#include "engine/AnalysisDriver.h"
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "engine/TimeTexts.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// All cells of a grid's data rows with the check-box states, for comparing two fills.
std::vector<std::string> GridDump(const engine::StringGrid& grid) {
    // Row 0 is the header and is skipped, so index 0 of the result is grid row 1. Each cell ends
    // with a tab, and the check state of column 4 is appended as "[x]" or "[ ]".
    std::vector<std::string> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid.ColCount(); ++c) {
            row += grid.Cell(c, r);
            row += '\t';
        }
        row += grid.IsChecked(4, r) ? "[x]" : "[ ]";
        rows.push_back(row);
    }
    return rows;
}

// Every record of the range table in its order, fields as text.
std::vector<std::string> TableDump(engine::VirtualTable& table) {
    // Walks the table with MoveTo, so it leaves the cursor on the last record. The position fields
    // are read as floats and truncated to whole numbers for the comparison.
    std::vector<std::string> records;
    for (std::size_t p = 0; p < table.RecordCount(); ++p) {
        table.MoveTo(p);
        records.push_back(std::to_string(table.AsInteger("Linia_Nr_Od")) + " " +
                          std::to_string(static_cast<std::int64_t>(table.AsFloat("Linia_Poz_Od"))) + " " +
                          std::to_string(table.AsInteger("Linia_Nr_Do")) + " " +
                          std::to_string(static_cast<std::int64_t>(table.AsFloat("Linia_Poz_Do"))) + " " +
                          table.AsString("ID_Obj"));
    }
    return records;
}

// An analysis folder holding a copy of the fixture report and its GML file.
struct Analysis {
    // Member order matters: host is built before ws, which holds it, and dir exists before base
    // names a file inside it.
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws{host};
    std::string base;

    // Copies the fixture report and GML under the given base name and points the host at the .csv,
    // so each test starts from a fresh, complete pair of inputs.
    explicit Analysis(const std::string& name = "dzialki") {
        base = dir.File(name);
        fs::copy_file(ReportDataPath("dzialki.csv"), base + ".csv");
        fs::copy_file(ReportDataPath("dzialki.gml"), base + ".gml");
        host.reportPath = base + ".csv";
    }
    void Run() { engine::FAnalizaClick(ws); }
    // Fills the grids and the memo with something an analysis must clear or keep.
    void Dirty() {
        // Five rows and one filled cell per grid, plus an old memo line and a raised stop flag,
        // make it observable whether a run clears or keeps them.
        for (engine::StringGrid* g : {&ws.Br_CSV, &ws.Br_GML, &ws.Br_Link, &ws.Br_Szukaj}) {
            g->SetRowCount(5);
            g->SetCell(1, 3, "x");
        }
        host.info = {"stara linia"};
        host.stopFlag = 1;
    }
    // A cleared grid is taken to be two rows, a header and one empty data row, with cell (1, 1)
    // empty.
    bool GridsEmpty() const {
        for (const engine::StringGrid* g : {&ws.Br_CSV, &ws.Br_GML, &ws.Br_Link, &ws.Br_Szukaj}) {
            if (g->RowCount() != 2 || !g->Cell(1, 1).empty()) {
                return false;
            }
        }
        return true;
    }
};

// Flag words expected on the warning box and on the reuse question box; the tests compare them
// whole.
constexpr std::uint16_t kWarning = 0x0400;
constexpr std::uint16_t kQuestion = 0x0303;

TEST(FAnalizaClick, FailedChecksWarnAndChangeNothingElse) {
    struct Case {
        const char* name;
        std::string reportName;        // FPlik, relative to the folder ("" for an empty edit)
        std::vector<std::string> make; // files (or folders, ending in "/") made beforehand
        std::string message;
    };
    const std::string noReport =
        U("Nie wybrano pliku raportu błędów z Tolvara GML-a !\r\rOperacja anulowana !");
    const std::string noCsv = U("Brak wskazanego pliku CSV z raportem !\r\rOperacja anulowana !");
    const std::string noGml = U("Brak pliku GML z danymi !\r\rOperacja anulowana !");
    const std::vector<Case> cases = {
        {"empty edit", "", {}, noReport},
        {"not a csv", "r.txt", {"r.txt", "r.gml"}, noReport},
        {"no extension", "r", {"r.csv", "r.gml"}, noReport},
        {"report missing", "r.csv", {"r.gml"}, noCsv},
        {"cut at the first dot", "obreb.nowy.csv", {"obreb.nowy.csv", "obreb.gml"}, noCsv},
        {"a folder is no report", "r.csv", {"r.csv/", "r.gml"}, noCsv},
        {"gml missing", "r.csv", {"r.csv"}, noGml},
        {"a folder is no gml", "R.CSV", {"R.csv", "R.gml/"}, noGml},
    };
    // Each case gets its own folder, host and workspace, so no file or state carries over between
    // cases.
    for (const auto& c : cases) {
        TempDir dir;
        RecordingHost host;
        engine::Workspace ws(host);
        // Names ending in "/" become folders; others become one-byte files, since only their
        // existence matters here.
        for (const auto& m : c.make) {
            if (m.back() == '/') {
                fs::create_directories(dir.File(m));
            } else {
                WriteBytes(dir.File(m), "x");
            }
        }
        // An empty name leaves the edit empty rather than pointing at the folder itself.
        host.reportPath = c.reportName.empty() ? "" : dir.File(c.reportName);
        // The state is dirtied first so the assertions show what a failed check clears (the grids,
        // the stop flag) and what it keeps (the memo, the notepad), and that no table is opened.
        ws.Br_CSV.SetRowCount(7);
        ws.Br_Szukaj.SetCell(0, 1, "hit");
        host.info = {"stara linia"};
        host.notepad = {"notatka"};
        host.stopFlag = 1;
        engine::FAnalizaClick(ws);
        ASSERT_EQ(host.boxes.size(), 1u) << c.name;
        EXPECT_EQ(host.boxes[0].text, c.message) << c.name;
        EXPECT_EQ(host.boxes[0].flags, kWarning) << c.name;
        EXPECT_EQ(host.stopFlag, 0) << c.name;
        EXPECT_EQ(host.infoPageShown, 1) << c.name;
        EXPECT_EQ(ws.Br_CSV.RowCount(), 2) << c.name;
        EXPECT_EQ(ws.Br_Szukaj.Cell(0, 1), "") << c.name;
        EXPECT_EQ(host.info, std::vector<std::string>{"stara linia"}) << c.name;
        EXPECT_EQ(host.notepad, std::vector<std::string>{"notatka"}) << c.name;
        EXPECT_FALSE(ws.VT_CSV.Active()) << c.name;
    }
}

TEST(FAnalizaClick, UpperCaseExtensionAndTwoDotsUseTheCutBase) {
    // The base is cut at the first dot, so "obreb.nowy.CSV" leads to the copied obreb.csv and
    // obreb.gml; the outputs are written under that cut base.
    Analysis a("obreb");
    a.host.reportPath = a.dir.File("obreb.nowy.CSV");
    a.Run();
    EXPECT_TRUE(a.host.boxes.empty());
    EXPECT_TRUE(fs::exists(a.base + ".txt"));
    EXPECT_TRUE(fs::exists(a.base + ".dat"));
    EXPECT_TRUE(fs::exists(a.base + ".xml"));
    EXPECT_EQ(a.ws.Br_CSV.RowCount(), 7);
}

// Info lines are CP1250 bytes, so the regexes match the raw line, and "Pocz.tek" uses '.' for the
// one-byte Polish letter. Only the output is converted to UTF-8. For example, "Koniec: " followed
// by a date and time becomes "Koniec: <moment>", keeping everything up to the first colon.
std::vector<std::string> Patterns(const std::vector<std::string>& info) {
    // The moments vary: keep their shape.
    static const std::regex moment("^(Pocz.tek|Koniec): \\d\\d\\.\\d\\d\\.\\d{4}( \\d\\d:\\d\\d:\\d\\d)?$");
    static const std::regex elapsed("^Czas: \\d\\d:\\d\\d:\\d\\d$");
    std::vector<std::string> out;
    for (const auto& l : info) {
        const std::string u = cp::Utf8FromCp1250(l);
        if (std::regex_match(l, moment)) {
            out.push_back(u.substr(0, u.find(':') + 1) + " <moment>");
        } else if (std::regex_match(l, elapsed)) {
            out.push_back("Czas: <elapsed>");
        } else {
            out.push_back(u);
        }
    }
    return out;
}

TEST(FAnalizaClick, FreshThenReusedAnalysisGiveTheSameRowsAndRanges) {
    Analysis a;
    a.Dirty();
    // An existing check-marks file and notepad with no earlier outputs give no question, but a
    // fresh run still moves both aside to .bak files.
    WriteBytes(a.base + ".spr", "2\r\n");
    WriteBytes(a.base + ".not", "stara notatka");
    a.Run();
    EXPECT_TRUE(a.host.boxes.empty()); // no earlier analysis: no question
    EXPECT_EQ(a.host.stopFlag, 0);
    EXPECT_EQ(Patterns(a.host.info),
              (std::vector<std::string>{
                  "Początek: <moment>",
                  "Kopie zapasowe poprzednich znaczników i notatnika: " + cp::Utf8FromCp1250(a.base) +
                      ".spr.bak, " + cp::Utf8FromCp1250(a.base) + ".not.bak",
                  "Odczyt pliku GML ... czekaj", "Tworzenie tabeli linia-pozycja ... czekaj",
                  "Zapis tabeli linia-pozycja ... czekaj", "Analiza raportu błędów ... czekaj",
                  "Odczyt raportu błędów ... czekaj", "Koniec: <moment>", "Czas: <elapsed>"}));
    EXPECT_TRUE(a.host.infoPrepared);
    EXPECT_TRUE(a.host.cursors.empty()); // the fresh path leaves the cursor alone
    EXPECT_FALSE(fs::exists(a.base + ".spr"));
    EXPECT_FALSE(fs::exists(a.base + ".not"));
    EXPECT_EQ(ReadBytes(a.base + ".spr.bak"), "2\r\n");
    EXPECT_EQ(ReadBytes(a.base + ".not.bak"), "stara notatka");
    EXPECT_EQ(a.host.notepad, std::vector<std::string>{}); // the notepad page keeps its text
    EXPECT_TRUE(a.ws.Br_GML.Cell(1, 1).empty());
    const auto rows = GridDump(a.ws.Br_CSV);
    const auto ranges = TableDump(a.ws.VT_Linia_Poz);
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].substr(0, 2), "3 ");

    // For the second run the check-marks file holds "3". Yes is queued for the reuse question, and
    // the range table is closed and cleared, so equal ranges afterwards prove it was read back
    // from the saved files.
    WriteBytes(a.base + ".spr", "3\r\n");
    const std::string txt = ReadBytes(a.base + ".txt");
    const std::string xml = ReadBytes(a.base + ".xml");
    const std::string dat = ReadBytes(a.base + ".dat");
    a.host.answers = {MsgResultYes};
    a.Dirty();
    a.ws.VT_Linia_Poz.Close();
    a.ws.VT_Linia_Poz.Clear();
    a.Run();
    ASSERT_EQ(a.host.boxes.size(), 1u);
    EXPECT_EQ(a.host.boxes[0].text,
              U("Istnieją pliki z poprzedniej analizy. \r\rCzy chesz ich użyć w bieżącej sesji ?"));
    EXPECT_EQ(a.host.boxes[0].flags, kQuestion);
    EXPECT_EQ(Patterns(a.host.info),
              (std::vector<std::string>{"Początek: <moment>", "Odczyt tabeli linia-pozycja ... czekaj",
                                        "Odczyt raportu błędów ... czekaj", "Koniec: <moment>",
                                        "Czas: <elapsed>"}));
    // The reuse path shows the hourglass while reading and restores the default cursor, unlike the
    // fresh path.
    EXPECT_EQ(a.host.cursors, (std::vector<engine::CursorShape>{engine::CursorShape::Hourglass,
                                                                engine::CursorShape::Default}));
    EXPECT_EQ(TableDump(a.ws.VT_Linia_Poz), ranges);
    auto reused = GridDump(a.ws.Br_CSV);
    // The marks file's "3" ticks grid row 3, which is dump index 2 because the dump skips the
    // header. Unticking it must give back exactly the fresh rows.
    EXPECT_EQ(reused[2].substr(reused[2].size() - 3), "[x]"); // ticked from the check marks file
    reused[2].replace(reused[2].size() - 3, 3, "[ ]");
    EXPECT_EQ(reused, rows);
    // Reuse writes and deletes nothing.
    EXPECT_EQ(ReadBytes(a.base + ".txt"), txt);
    EXPECT_EQ(ReadBytes(a.base + ".xml"), xml);
    EXPECT_EQ(ReadBytes(a.base + ".dat"), dat);
    EXPECT_EQ(ReadBytes(a.base + ".spr"), "3\r\n");
    EXPECT_TRUE(a.GridsEmpty() == false); // Br_CSV holds the rows again
    EXPECT_EQ(a.ws.Br_Link.RowCount(), 2);
}

// Answering No runs fresh again, so the marks and notepad are backed up once more. Info[2] is the
// GML step because info[1] is the backup line.
TEST(FAnalizaClick, AnswerNoOrAMissingFileRunsFresh) {
    Analysis a;
    a.Run();
    WriteBytes(a.base + ".spr", "1\r\n");
    WriteBytes(a.base + ".not", "notatka");
    a.host.answers = {MsgResultNo};
    a.Run();
    EXPECT_EQ(a.host.boxes.size(), 1u);
    EXPECT_FALSE(fs::exists(a.base + ".spr"));
    EXPECT_FALSE(fs::exists(a.base + ".not"));
    EXPECT_EQ(ReadBytes(a.base + ".spr.bak"), "1\r\n");
    EXPECT_EQ(ReadBytes(a.base + ".not.bak"), "notatka");
    EXPECT_EQ(a.host.info[2], "Odczyt pliku GML ... czekaj");

    // Removing any one of the three outputs makes reuse impossible, so no question is asked. With
    // nothing to back up, the GML step moves to info[1].
    for (const char* missing : {".txt", ".dat", ".xml"}) {
        fs::remove(a.base + missing);
        a.host.boxes.clear();
        a.Run();
        EXPECT_TRUE(a.host.boxes.empty()) << missing;
        EXPECT_EQ(a.host.info[1], "Odczyt pliku GML ... czekaj") << missing;
        EXPECT_EQ(a.ws.Br_CSV.RowCount(), 7) << missing;
    }
}

TEST(FAnalizaClick, StopDuringTheFirstPumpEndsOnlyTheListing) {
    Analysis a;
    a.host.setStopOnPump = 1; // the first pump of the fresh path comes just before the listing
    a.Run();
    EXPECT_EQ(a.host.stopFlag, 1);
    EXPECT_TRUE(a.host.boxes.empty());
    // The memo says where the listing stopped; the range table is not saved, so the files
    // never pass for a complete analysis.
    EXPECT_EQ(
        Patterns(a.host.info),
        (std::vector<std::string>{
            "Początek: <moment>", "Odczyt pliku GML ... czekaj", "Tworzenie tabeli linia-pozycja ... czekaj",
            "Odczyt pliku GML przerwano na linii 1: analiza jest niepełna i jej pliki nie zostaną użyte "
            "ponownie.",
            "Analiza raportu błędów ... czekaj", "Odczyt raportu błędów ... czekaj", "Koniec: <moment>",
            "Czas: <elapsed>"}));
    EXPECT_EQ(a.ws.VT_Linia_Poz.RecordCount(), 0u); // the listing holds its first token only
    EXPECT_EQ(a.ws.Br_CSV.RowCount(), 7);           // the report is read as usual
    // Without the .xml the analysis never counts as complete, so the next run asks nothing and
    // builds all three ranges.
    EXPECT_FALSE(fs::exists(a.base + ".xml"));
    a.Run();
    EXPECT_TRUE(a.host.boxes.empty()); // no question: nothing to reuse
    EXPECT_EQ(a.ws.VT_Linia_Poz.RecordCount(), 3u);
}

TEST(FAnalizaClick, AMalformedGmlEndsTheCommandWithItsError) {
    Analysis a;
    WriteBytes(a.base + ".not", "notatka");
    // The closing tag does not match the open one, so reading the GML must raise AppError.
    WriteBytes(a.base + ".gml", "<?xml version=\"1.0\"?>\n<a>\n  <b>\n  </c>\n</a>\n");
    EXPECT_THROW(a.Run(), AppError);
    // Only the notepad existed, so the memo names the single notepad backup, then the GML step,
    // then the abort line.
    EXPECT_EQ(Patterns(a.host.info),
              (std::vector<std::string>{
                  "Początek: <moment>",
                  "Kopia zapasowa poprzedniego notatnika: " + cp::Utf8FromCp1250(a.base) + ".not.bak",
                  "Odczyt pliku GML ... czekaj", "Analiza przerwana z powodu błędu."}));
    EXPECT_FALSE(fs::exists(a.base + ".not")); // what was moved aside stays there
    EXPECT_EQ(ReadBytes(a.base + ".not.bak"), "notatka");
    EXPECT_TRUE(fs::exists(a.base + ".txt")); // the partial listing stays
    EXPECT_FALSE(fs::exists(a.base + ".dat"));
    EXPECT_TRUE(a.host.boxes.empty());

    // The files are closed: the next analysis, of a sound file, asks nothing and succeeds.
    fs::copy_file(ReportDataPath("dzialki.gml"), a.base + ".gml", fs::copy_options::overwrite_existing);
    a.Run();
    EXPECT_TRUE(a.host.boxes.empty());
    EXPECT_EQ(a.ws.Br_CSV.RowCount(), 7);
}

TEST(FAnalizaClick, ACorruptCacheEndsTheReusedAnalysisWithTheDefaultCursor) {
    Analysis a;
    a.Run();
    // These few bytes replace the saved .dat, so the reuse path, chosen with Yes, must fail.
    WriteBytes(a.base + ".dat", std::string("\x03\x00\x05\x00", 4));
    a.host.answers = {MsgResultYes};
    EXPECT_THROW(a.Run(), AppError);
    // Even when reading fails, the last cursor change restores the default. The abort line follows
    // the report-reading step.
    EXPECT_EQ(a.host.cursors.back(), engine::CursorShape::Default);
    const std::vector<std::string> info = Patterns(a.host.info);
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[info.size() - 2], "Odczyt raportu błędów ... czekaj");
    EXPECT_EQ(info.back(), "Analiza przerwana z powodu błędu.");
}

TEST(TimeTexts, PolishDefaultForms) {
    // Local time is forced to UTC so the formatted moments are fixed, then restored exactly,
    // including unsetting TZ when it was absent.
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    using namespace std::chrono;
    // Turns seconds since the epoch plus extra milliseconds into a Moment.
    const auto at = [](std::int64_t seconds, std::int64_t ms = 0) {
        return engine::Moment(milliseconds(seconds * 1000 + ms));
    };
    EXPECT_EQ(engine::DateTimeText(at(1460455872)), "12.04.2016 10:11:12");
    // An exact midnight prints the date alone, while one millisecond later adds 00:00:00. The next
    // line shows milliseconds are dropped, not rounded: 999 ms before a full second still prints
    // :59.
    EXPECT_EQ(engine::DateTimeText(at(1460419200)), "12.04.2016");             // exactly midnight
    EXPECT_EQ(engine::DateTimeText(at(1460419200, 1)), "12.04.2016 00:00:00"); // not exactly
    EXPECT_EQ(engine::DateTimeText(at(946684799, 999)), "31.12.1999 23:59:59");
    if (oldTz) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();

    // Elapsed text truncates to whole seconds (3999 ms gives 00:00:03), drops whole days (86400000
    // + 3723000 gives 01:02:03) and shows a negative span as zero.
    const std::vector<std::pair<std::int64_t, std::string>> elapsed = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {3999, "00:00:03"},
        {61000, "00:01:01"},
        {3600000 * 13 + 5, "13:00:00"},
        {86400000 + 3723000, "01:02:03"},
        {-5000, "00:00:00"},
    };
    for (const auto& [ms, text] : elapsed) {
        EXPECT_EQ(engine::ElapsedTimeText(ms), text) << ms;
    }
}

} // namespace

namespace {

TEST(FAnalizaClick, GeneratedReportFreshAndReusedAgree) {
    TempDir dir;
    const std::string base = dir.File("obreb_gen");
    // Builds a larger CRLF report with a fixed seed through the generator tool; the base is
    // single-quoted for the shell, and the tool must exit with 0.
    const std::string cmd = std::string(GK_BINARY_DIR) + "/tools/gen_testdata --out '" + base +
                            "' --size 300K --entries 400 --seed 11 --crlf > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    RecordingHost host;
    engine::Workspace ws(host);
    host.reportPath = base + ".csv";
    engine::FAnalizaClick(ws);
    const auto rows = GridDump(ws.Br_CSV);
    const auto ranges = TableDump(ws.VT_Linia_Poz);
    EXPECT_GE(rows.size(), 400u);
    EXPECT_GT(ranges.size(), 10u);

    // A second workspace and host answering Yes take the reuse path over the files the first run
    // wrote, and must reproduce the same rows and ranges.
    RecordingHost again;
    engine::Workspace ws2(again);
    again.reportPath = host.reportPath;
    again.answers = {MsgResultYes};
    engine::FAnalizaClick(ws2);
    ASSERT_EQ(again.boxes.size(), 1u);
    EXPECT_EQ(GridDump(ws2.Br_CSV), rows);
    EXPECT_EQ(TableDump(ws2.VT_Linia_Poz), ranges);
}

} // namespace
