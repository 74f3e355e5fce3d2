// SPDX-License-Identifier: MIT
#include "engine/report/ReportReader.h"
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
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
using testing_support::WriteBytes;
using Rows = std::vector<std::vector<std::string>>;

// Data rows of Br_CSV in UTF-8, the check box as "[x]" or "[ ]".
Rows GridRows(const engine::StringGrid& grid) {
    // Starts at row 1 to skip the header. Columns 0 to 3 are text; column 4 is the check box.
    Rows rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < 4; ++c) {
            row.push_back(cp::Utf8FromCp1250(grid.Cell(c, r)));
        }
        // "none" separates a row that has no check box from one whose box is unticked.
        row.push_back(!grid.HasCheckBox(4, r) ? "none" : grid.IsChecked(4, r) ? "[x]" : "[ ]");
        rows.push_back(row);
    }
    return rows;
}

using testing_support::ReportDataPath;

// A report and its analysis folder: the report is copied in as NAME.csv.
struct ReportFixture {
    // Declaration order matters: ws is built from host, so host must come first. Members are
    // destroyed in reverse order, so ws and host go before dir removes the folder.
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws{host};
    std::string base;

    // base is the path without an extension. Load derives the report (.csv), cache (.dat), marks
    // (.spr) and notepad (.not) paths from it, as the tests below show.
    explicit ReportFixture(const std::string& source, const std::string& name = "dzialki") {
        base = dir.File(name);
        std::filesystem::copy_file(ReportDataPath(source), base + ".csv");
        host.reportPath = base + ".csv";
    }
    void Load() { engine::LoadErrorReport(ws, base); }
};

// Column 0 holds the mark, 1 the line, 2 the id, and 3 the text with each ';' joining lines
// replaced by a CR. The fixture's header line becomes a first row with no mark.
const Rows kDzialkiRows = {
    {"", "", "", "Raport z weryfikacji pliku GML: dzialki.gml\rData weryfikacji: 2016-04-12 10:11:12", "[ ]"},
    {"!!", "12", "",
     "Weryfikacje składniowe\rBłąd krytyczny\rcvc-complex-type.2.4.a: Niepoprawna zawartość elementu "
     "'egb:EGB_DzialkaEwidencyjna'.",
     "[ ]"},
    {"!", "19", "urn:pzgik:id:PL.PZGiK.1465.EGIB:2",
     "Weryfikacje atrybutowe\rBłąd niekrytyczny\rEGB_Budynek\rBrak wartości atrybutu "
     "opcjonalnego\rliczbaKondygnacjiNadziemnych\r",
     "[ ]"},
    {"-", "", "urn:pzgik:id:PL.PZGiK.1465.EGIB:3",
     "Weryfikacje atrybutowe\rNie można było przeprowadzić weryfikacji\rEGB_AdresNieruchomosci\rBrak "
     "obiektu wskazanego w xlink:href\r",
     "[ ]"},
    {"!!", "4", "urn:pzgik:id:PL.PZGiK.1465.EGIB:1",
     "Weryfikacje atrybutowe\rBłąd krytyczny\rEGB_DzialkaEwidencyjna\rGeometria obiektu przecina się sama ze "
     "sobą\r",
     "[ ]"},
    {"", "14", "",
     "Weryfikacje składniowe\rcvc-datatype-valid.1.2.1: '0,1234' nie jest poprawną wartością typu "
     "'decimal'.\rKoniec raportu. Liczba błędów: 5",
     "[ ]"},
};

TEST(LoadErrorReport, ParsesCachesAndFillsTheGrid) {
    for (const char* source : {"dzialki.csv", "dzialki_lf.csv"}) {
        ReportFixture f(source);
        f.Load();
        EXPECT_EQ(GridRows(f.ws.Br_CSV), kDzialkiRows) << source;
        EXPECT_EQ(f.ws.Br_CSV.ColCount(), 5);
        EXPECT_TRUE(std::filesystem::exists(f.base + ".dat"));
        EXPECT_TRUE(f.ws.VT_CSV.Active());
        EXPECT_EQ(f.ws.VT_CSV.RecordCount(), 6u);
        EXPECT_EQ(f.ws.VT_CSV.RecNo(), 0u);
        EXPECT_EQ(f.ws.VT_CSV.AsInteger("Linia_Poz"), 0);
        f.ws.VT_CSV.MoveTo(1);
        EXPECT_EQ(f.ws.VT_CSV.AsInteger("linia_poz"), 7);
        f.ws.VT_CSV.MoveTo(4);
        EXPECT_EQ(f.ws.VT_CSV.AsInteger("Linia_Poz"), 5);
        // A fresh parse writes exactly one memo line and leaves the progress position at 0.
        EXPECT_EQ(f.host.info,
                  std::vector<std::string>{cp::Cp1250FromUtf8("Odczyt raportu błędów ... czekaj")});
        EXPECT_EQ(f.host.progressPosition, 0);
    }
}

// The report is overwritten after the first load. Unchanged rows and an unchanged .dat show that
// an existing cache is used instead of the report.
TEST(LoadErrorReport, WithACacheTheReportIsNotReadAgain) {
    ReportFixture f("dzialki.csv");
    f.Load();
    const std::string cache = ReadBytes(f.base + ".dat");
    WriteBytes(f.base + ".csv", cp::Cp1250FromUtf8("Weryfikacje składniowe;zmieniony\r\nx\r\n"));
    f.host.progress.clear();
    f.Load();
    EXPECT_EQ(GridRows(f.ws.Br_CSV), kDzialkiRows);
    EXPECT_EQ(ReadBytes(f.base + ".dat"), cache);
    // Only the fill's progress: position 0, maximum 6, the last row, then back to 0.
    using P = std::vector<std::pair<char, std::int32_t>>;
    // No parse progress appears here: only the fill's points, with the maximum set to the six
    // records.
    EXPECT_EQ(f.host.progress, (P{{'P', 0}, {'M', 6}, {'P', 6}, {'P', 0}}));

    // Even with the report gone, the cache serves.
    std::filesystem::remove(f.base + ".csv");
    f.Load();
    EXPECT_EQ(GridRows(f.ws.Br_CSV).size(), 6u);
}

// By the parser's rule, a report of one line gives no entry. The cache is still written, empty,
// and the grid keeps only its header row.
TEST(LoadErrorReport, OneLineReportGivesAnEmptyCacheAndHeaderRowOnly) {
    ReportFixture f("naglowek.csv");
    f.Load();
    EXPECT_TRUE(std::filesystem::exists(f.base + ".dat"));
    EXPECT_EQ(f.ws.Br_CSV.RowCount(), 1);
    EXPECT_EQ(f.ws.VT_CSV.RecordCount(), 0u);
}

struct ResetCounter : engine::GridObserver {
    int resets = 0;
    void OnGridReset() override { ++resets; }
    void OnCellChanged(int, int) override {}
};

// A 0-byte report throws FileOpenError and writes no cache. The single OnGridReset and the working
// SetCell that follow show that the grid's batch update was still closed.
TEST(LoadErrorReport, AnEmptyReportLeavesNoCacheAndFailsButEndsTheBatchUpdate) {
    ReportFixture f("naglowek.csv");
    WriteBytes(f.base + ".csv", "");
    ResetCounter counter;
    f.ws.Br_CSV.SetObserver(&counter);
    EXPECT_THROW(f.Load(), FileOpenError);
    EXPECT_FALSE(std::filesystem::exists(f.base + ".dat"));
    EXPECT_EQ(counter.resets, 1); // the update ended: the grid repaints
    f.ws.Br_CSV.SetCell(0, 1, "x");
    EXPECT_EQ(f.ws.Br_CSV.Cell(0, 1), "x");
}

// The fixture has 6 data rows, so the 7 in the marks file names no row; only rows 2 and 5 are
// ticked.
TEST(LoadErrorReport, TicksFromCheckMarksAndNotepadFromItsFile) {
    ReportFixture f("dzialki.csv");
    WriteBytes(f.base + ".spr", "2\r\n5\r\n7\r\n");
    f.host.notepad = {"stary tekst"};
    f.Load();
    // With no .not file, the notepad lines already in the host are left as they were.
    EXPECT_EQ(f.host.notepad, std::vector<std::string>{"stary tekst"}); // no notepad file: kept
    const Rows rows = GridRows(f.ws.Br_CSV);
    std::vector<int> ticked;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r][4] == "[x]") {
            ticked.push_back(static_cast<int>(r + 1));
        }
    }
    EXPECT_EQ(ticked, (std::vector<int>{2, 5}));
    EXPECT_EQ(ReadBytes(f.base + ".spr"), "2\r\n5\r\n7\r\n");

    // The first line ends with LF and the second with CR LF. The trailing break yields a third,
    // empty line.
    WriteBytes(f.base + ".not", cp::Cp1250FromUtf8("Uwagi do działki\nsprawdzić\r\n"));
    f.Load();
    EXPECT_EQ(f.host.notepad, (std::vector<std::string>{cp::Cp1250FromUtf8("Uwagi do działki"),
                                                        cp::Cp1250FromUtf8("sprawdzić"), ""}));
}

TEST(LoadErrorReport, NotepadPathFollowsTheReportEdit) {
    // The notepad comes from FPlik's base path (here a name with two dots), the rows from the
    // base path the caller passes.
    ReportFixture f("dzialki.csv", "obreb");
    // The host's report path is obreb.nowy.csv, yet the notepad is read from obreb.not, so more
    // than the final extension is cut from it.
    f.host.reportPath = f.dir.File("obreb.nowy.csv");
    WriteBytes(f.dir.File("obreb.not"), "z pliku");
    f.Load();
    EXPECT_EQ(f.host.notepad, std::vector<std::string>{"z pliku"});
}

TEST(LoadErrorReport, LongIdsAreCutTo100Characters) {
    ReportFixture f("naglowek.csv");
    const std::string id(150, 'A');
    WriteBytes(f.base + ".csv",
               cp::Cp1250FromUtf8("Weryfikacje atrybutowe;a;b\r\nLokalny ID: " + id + "\r\nkoniec\r\n"));
    f.Load();
    ASSERT_EQ(f.ws.Br_CSV.RowCount(), 2);
    EXPECT_EQ(f.ws.Br_CSV.Cell(2, 1), id.substr(0, 100));
    // Each ';' of the start line and each joined line becomes a CR in the grid text.
    EXPECT_EQ(f.ws.Br_CSV.Cell(3, 1), "Weryfikacje atrybutowe\ra\rb\rkoniec");
}

TEST(LoadErrorReport, AFreshParseKeepsWhatItsCacheLoadsAs) {
    // The table of a fresh parse is not read back from the cache it writes: it must be what the
    // cache loads as, in every value, null or not (an id line without an id, an entry without
    // text, a long id, severity texts anywhere in a line, a 0 byte read as a blank).
    ReportFixture f("naglowek.csv");
    WriteBytes(f.base + ".csv",
               cp::Cp1250FromUtf8("Weryfikacje atrybutowe;x Błąd krytyczny; y Nie można było przeprowadzić "
                                  "weryfikacji;\r\nLokalny ID:\r\nWeryfikacje składniowe;\r\nLinia: 7\r\n"
                                  "Lokalny ID: " +
                                  std::string(120, 'I') +
                                  "\r\nWeryfikacje atrybutowe;BN;Błąd niekrytyczny;Błąd krytyczny;\r\n"
                                  "Pozycja: 3\"x\"\r\nWeryfikacje atrybutowe;Błąd krytyczny\r\n") +
                   std::string("a\0b\r\nkoniec"));
    f.Load();
    // The in-memory table's serialized bytes must equal the .dat just written.
    const std::string fresh = engine::BinaryTableBytes(f.ws.VT_CSV);
    EXPECT_EQ(fresh, ReadBytes(f.base + ".dat"));
    engine::VirtualTable loaded;
    engine::LoadFromFile(loaded, f.base + ".dat");
    EXPECT_EQ(engine::BinaryTableBytes(loaded), fresh);
    ASSERT_EQ(loaded.RecordCount(), f.ws.VT_CSV.RecordCount());
    EXPECT_EQ(loaded.Fields(), f.ws.VT_CSV.Fields());
    for (std::size_t r = 0; r < loaded.RecordCount(); ++r) {
        for (int c = 0; c < loaded.FieldCount(); ++c) {
            // Nulls are compared cell by cell as well as the bytes: an id line with no id and an
            // entry with no text must stay null (or not) the same way after a reload.
            EXPECT_EQ(loaded.NullAt(c, r), f.ws.VT_CSV.NullAt(c, r)) << r << " " << c;
        }
    }
    const Rows fromFresh = GridRows(f.ws.Br_CSV);
    // The second load reads the .dat, and must give the grid the fresh parse gave.
    f.Load();
    EXPECT_EQ(GridRows(f.ws.Br_CSV), fromFresh);
    // First entry: "Błąd krytyczny;" and then "Nie można było przeprowadzić weryfikacji;" on one
    // line give severity 3, mark "-".
    EXPECT_EQ(fromFresh[0][0], "-");
    // Third entry: "Błąd niekrytyczny;" and then "Błąd krytyczny;" on one line give mark "!". This
    // matches the ParseRules case where the two texts come in the other order and still give 2.
    EXPECT_EQ(fromFresh[2][0], "!");
}

TEST(LoadErrorReport, ProgressPointsOfTheParseAndTheFill) {
    ReportFixture f("naglowek.csv");
    std::string report;
    for (int i = 0; i < 1200; ++i) {
        report += "Weryfikacje atrybutowe;Błąd niekrytyczny;EGB_Budynek;\r\nLinia: " + std::to_string(i + 3) +
                  "\r\n";
    }
    // Two lines per entry. The parse's maximum is 2399, one less than the line count, and its
    // position is reported at 1000, 2000 and the end. The fill reports at 1000 and 1200.
    WriteBytes(f.base + ".csv", cp::Cp1250FromUtf8(report)); // 2400 lines, 1200 entries
    f.Load();
    using P = std::vector<std::pair<char, std::int32_t>>;
    const P expected = {{'P', 0}, {'M', 2399}, {'P', 0},    {'P', 1000}, {'P', 2000}, {'P', 2399}, // parse
                        {'P', 0}, {'M', 1200}, {'P', 1000}, {'P', 1200},                           // fill
                        {'P', 0}};
    EXPECT_EQ(f.host.progress, expected);
    EXPECT_EQ(f.host.pumps, 7);
    EXPECT_EQ(f.ws.Br_CSV.RowCount(), 1201);
    // Row 1199 is i = 1198, whose "Linia:" gives 1198 + 3 = 1201.
    EXPECT_EQ(f.ws.Br_CSV.Cell(1, 1199), "1201");
    // Row 1200's "Linia: 1202" is the report's last line, so it is joined as text and gives no
    // line number.
    EXPECT_EQ(f.ws.Br_CSV.Cell(1, 1200), ""); // the last line is joined to the text unread
}

TEST(LoadErrorReport, ARecordTheTableRefusesIsNamedInTheMemoAndSkipped) {
    ReportFixture f("dzialki.csv");
    // A table without the field Waga refuses every record.
    f.ws.VT_CSV.ClearFields();
    f.ws.VT_CSV.AddField("Linia", engine::FieldType::Integer);
    f.ws.VT_CSV.AddField("Linia_Poz", engine::FieldType::Integer);
    f.ws.VT_CSV.AddField("ID_Obj", engine::FieldType::String, 100);
    f.ws.VT_CSV.AddField("Opis", engine::FieldType::Memo);
    EXPECT_THROW(f.Load(), AppError); // the cache then lacks Waga too: the fill cannot show it
    ASSERT_EQ(f.host.info.size(), 7u);
    EXPECT_EQ(f.host.info[0], "Problem z dodaniem pozycji do VT_CSV: Raport z weryfikacji pliku GML: "
                              "dzialki.gml;Data weryfikacji: 2016-04-12 10:11:12");
    // Every refused record is skipped, so the table ends with no records.
    EXPECT_EQ(f.ws.VT_CSV.RecordCount(), 0u);
}

} // namespace
