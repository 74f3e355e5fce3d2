// SPDX-License-Identifier: MIT
#include "engine/find/PhraseSearch.h"
#include "engine/find/SearchHits.h"

#include "RecordingHost.h"
#include "common/core/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingHost;
using testing_support::TempDir;

// The data rows of a grid (rows 1 to the last), cells joined with "|".
std::vector<std::string> Rows(const engine::StringGrid& grid) {
    std::vector<std::string> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid.ColCount(); ++c) {
            row += (c > 0 ? "|" : "") + std::string(grid.Cell(c, r));
        }
        rows.push_back(row);
    }
    return rows;
}

const std::string SampleListing = "linia 1 [I1-T02] xml\r\n"
                                  "linia 2 [I1-T05] x:Root\r\n"
                                  "\r\n" +
                                  std::string(88, '-') +
                                  "\r\n"
                                  "linia 3 [I2-T05] x:member\r\n"
                                  "linia 123 [I4-T06] gml:id = X\r\n"
                                  "linia 124 [I5-T10] first line\r\n"
                                  "second   part of the text\r\n"
                                  "linia 125 [I5-T10]   Gml:ID = x  \r\n"
                                  "linia 9 [I2-T09] x:member\r\n";

// Presses Stop during the given message pump.
struct StopHost : RecordingHost {
    int stopAtPump = -1;
    void ProcessMessages() override {
        RecordingHost::ProcessMessages();
        if (pumps == stopAtPump) {
            stopFlag = 1;
        }
    }
};

struct Fixture {
    TempDir dir;
    StopHost host;
    engine::Workspace ws{host};
    explicit Fixture(const std::string& listing = SampleListing) {
        ws.ShowAnalysedReport(engine::ReportFiles(dir.File("obreb.csv")));
        testing_support::WriteBytes(dir.File("obreb.txt"), listing);
    }
    std::vector<std::string> Search(const std::string& phrase) {
        host.phrase = phrase;
        engine::FSzukajClick(ws);
        return Rows(ws.Br_Szukaj);
    }
};

std::string Closing(int count) {
    return "|Koniec|Czas: 00:00:00" + cp::Cp1250FromUtf8(", Ilość: ") + std::to_string(count);
}

TEST(PhraseSearch, HitRowsAreCutIntoLineNumberAndText) {
    struct Case {
        std::string phrase;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"gml:id", {"1|123|gml:id = X", Closing(1)}},
        {"linia 12", {"1|123|gml:id = X", "2|124|first line", "3|125|Gml:ID = x", Closing(3)}},
        // The separator's dashes lose their first six; a continuation line gives a word of its text.
        {"--", {"1|" + std::string(82, '-') + "|", Closing(1)}},
        {"part", {"1|part|the text", Closing(1)}},
        {"ID = x  ", {"1|125|Gml:ID = x", Closing(1)}},
        {" ID = x", {Closing(0)}},
        {"GML:ID", {Closing(0)}},
        {"", {Closing(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("phrase [" + c.phrase + "]");
        Fixture f;
        auto rows = f.Search(c.phrase);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(f.ws.Br_Szukaj.RowCount(), static_cast<int>(c.rows.size()) + 1);
    }
}

TEST(PhraseSearch, SecondSearchAppendsAndCountsAllHitRows) {
    Fixture f;
    f.Search("x:member");
    EXPECT_EQ(f.Search("gml:id"),
              (std::vector<std::string>{"1|3|x:member", "2|9|x:member", "3|123|gml:id = X", Closing(3)}));
    // A search without hits rewrites the closing row in place.
    EXPECT_EQ(f.Search("nothing").back(), Closing(3));
    EXPECT_EQ(f.ws.Br_Szukaj.RowCount(), 5);
}

TEST(PhraseSearch, NothingHappensWithoutListing) {
    Fixture f;
    f.ws.ShowAnalysedReport(engine::ReportFiles(f.dir.File("other.csv")));
    f.host.stopFlag = 1;
    EXPECT_EQ(f.Search("linia"), std::vector<std::string>{"||"});
    EXPECT_EQ(f.host.pumps, 1);
    EXPECT_TRUE(f.host.cursors.empty());
    EXPECT_TRUE(f.host.progress.empty());
    EXPECT_EQ(f.host.stopFlag, 1);
}

TEST(PhraseSearch, ProgressStopFlagAndCursor) {
    // 3000 lines of 100 bytes: counts 100, 200, ... so the kilobytes 0, 100, 200 and the last (292)
    // are progress points.
    std::string listing;
    for (int i = 0; i < 3000; ++i) {
        std::string line = "linia " + std::to_string(i) + " [I5-T10] ";
        line += std::string(98 - line.size(), 'a');
        listing += line + "\r\n";
    }
    {
        Fixture f(listing);
        f.host.stopFlag = 1; // cleared when the search starts
        f.Search("zzz");
        EXPECT_EQ(f.host.progress.front(), std::make_pair('P', 0));
        EXPECT_EQ(f.host.progress[1], std::make_pair('M', 292));
        std::vector<std::int32_t> positions;
        for (std::size_t i = 2; i < f.host.progress.size(); ++i) {
            positions.push_back(f.host.progress[i].second);
        }
        // Lines ending below 1024 bytes (10 of them), then within kilobyte 100, 200 and 292.
        std::vector<std::int32_t> expected(10, 0);
        for (int kb : {100, 200, 292}) {
            for (int line = 1; line <= 3000; ++line) {
                if (line * 100 / 1024 == kb) {
                    expected.push_back(kb);
                }
            }
        }
        expected.push_back(0); // after the reading
        EXPECT_EQ(positions, expected);
        EXPECT_EQ(f.host.cursors, (std::vector<engine::CursorShape>{engine::CursorShape::Hourglass,
                                                                    engine::CursorShape::Default}));
        EXPECT_EQ(f.host.stopFlag, 0);
    }
    {
        // Stop pressed: the reading ends at the next progress point, the closing row follows.
        Fixture f(listing);
        // Pumps: the start, the progress point after line 0, the hit on line 1 (Stop pressed),
        // then the progress point after line 1 ends the reading.
        f.host.stopAtPump = 3;
        const auto rows = f.Search("linia 1");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], "1|1|" + std::string(98 - 17, 'a'));
        EXPECT_EQ(rows[1], Closing(1));
    }
}

// Replaces a file by a new one of that name, as a later analysis or a copy would.
void ReplaceFile(const std::string& path, const std::string& bytes) {
    testing_support::WriteBytes(path + ".new", bytes);
    std::filesystem::rename(path + ".new", path);
}

TEST(PhraseSearch, EarlierHitsKeepTheirTextsAfterAnotherListingIsSearched) {
    Fixture f;
    f.Search("x:member");
    f.ws.ShowAnalysedReport(engine::ReportFiles(f.dir.File("inny.csv")));
    testing_support::WriteBytes(f.dir.File("inny.txt"), "linia 7 [I3-T10] x:member of another file\r\n");
    f.Search("x:member");
    // The first listing is gone from under its name: its hits still read the file they came from.
    ReplaceFile(f.dir.File("obreb.txt"), "linia 99 [I0-T10] x:member\r\n");
    f.Search("x:member");
    EXPECT_EQ(f.Search("x:member"),
              (std::vector<std::string>{"1|3|x:member", "2|9|x:member", "3|7|x:member of another file",
                                        "4|7|x:member of another file", "5|7|x:member of another file",
                                        Closing(5)}));
    // The rows of all four searches are still read from the listings, not copied into the grid.
    int first = 0;
    for (const int col :
         {engine::SearchColumn::Number, engine::SearchColumn::Line, engine::SearchColumn::Text}) {
        EXPECT_NE(f.ws.Br_Szukaj.ColumnSource(col, first), nullptr) << col;
        EXPECT_EQ(first, 1);
    }
}

TEST(PhraseSearch, SearchInAnEmptiedGridShowsOnlyItsOwnHits) {
    Fixture f;
    f.Search("x:member");
    f.ws.Br_Szukaj.Empty();
    EXPECT_EQ(f.Search("gml:id"), (std::vector<std::string>{"1|123|gml:id = X", Closing(1)}));
    // A hit cell changed by hand keeps its text when the next search goes on after the hits.
    f.ws.Br_Szukaj.Empty();
    f.Search("linia 12");
    f.ws.Br_Szukaj.SetCell(engine::SearchColumn::Text, 2, "changed");
    EXPECT_EQ(f.Search("x:Root"), (std::vector<std::string>{"1|123|gml:id = X", "2|124|changed",
                                                            "3|125|Gml:ID = x", "4|2|x:Root", Closing(4)}));
}

// The cells of hits are made from the lines they point at, in any order of reading: across
// checkpoints, searches (parts) of several listings, the same listing searched again, and
// offsets beyond 4 GB.
TEST(SearchHits, CellsAreMadeFromTheLinesOfEveryPartAndListing) {
    TempDir dir;
    const std::string longText(600, 'x'); // more than one read of a line
    std::vector<std::string> lines = {
        "linia 1 [I1-T05] first\r\n", "linia 22 [I2-T10]  two  words \r\n",    "\r\n",
        "continued text\n",           "linia 3 [I2-T10] " + longText + "\r\n", "linia 4 [I1-T10] a\rb\n"};
    std::vector<std::string> cells = {"1|first", "22|two  words", "|", "ued|", "3|" + longText, "4|a\rb"};
    for (int n = 100; n < 400; ++n) {
        lines.push_back("linia " + std::to_string(n) + " [I3-T10] text " + std::to_string(n) + "\r\n");
        cells.push_back(std::to_string(n) + "|text " + std::to_string(n));
    }
    lines.push_back("linia 5 [I1-T09] last\r");
    cells.push_back("5|last");
    std::string a;
    std::vector<std::uint64_t> starts;
    for (const auto& line : lines) {
        starts.push_back(a.size());
        a += line;
    }
    testing_support::WriteBytes(dir.File("a.txt"), a);
    testing_support::WriteBytes(dir.File("b.txt"), "linia 7 [I0-T02] other file");
    // A sparse file with lines beyond 4 GB.
    const std::uint64_t far = (std::uint64_t{1} << 32) + 100;
    const std::uint64_t farther = std::uint64_t{5} << 30;
    {
        std::ofstream c(dir.File("c.txt"), std::ios::binary);
        c.seekp(static_cast<std::streamoff>(far));
        c << "linia 8 [I0-T10] far\r\n";
        c.seekp(static_cast<std::streamoff>(farther));
        c << "linia 9 [I0-T10] farther";
    }

    engine::SearchHits hits(5);
    std::vector<std::string> expected;
    auto search = [&](const std::string& name, const std::vector<std::uint64_t>& offsets,
                      const std::vector<std::string>& rows) {
        auto listing = platform::File::OpenForReading(dir.File(name));
        hits.BeginListing(listing);
        for (const std::uint64_t offset : offsets) {
            hits.Add(offset);
        }
        for (const auto& row : rows) {
            expected.push_back(std::to_string(5 + expected.size()) + "|" + row);
        }
    };
    search("a.txt", starts, cells);
    search("b.txt", {0}, {"7|other file"});
    search("a.txt", {starts[1], starts[4], starts[200]}, {cells[1], cells[4], cells[200]});
    search("c.txt", {far, farther}, {"8|far", "9|farther"});
    hits.Close("end");
    expected.push_back("|Koniec|end");
    ReplaceFile(dir.File("a.txt"), std::string(a.size(), '?'));

    ASSERT_EQ(hits.Count() + 1, expected.size());
    std::vector<std::size_t> order(expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        order.push_back(i); // then in order
    }
    std::string scratch;
    for (const std::size_t i : order) {
        // Each row's columns from last to first.
        std::string row;
        for (const int col : {engine::SearchColumn::Text, engine::SearchColumn::Line}) {
            row = "|" + std::string(hits.Cell(col, i, scratch)) + row;
        }
        row =
            (i < hits.Count() ? std::string(hits.Cell(engine::SearchColumn::Number, i, scratch)) : "") + row;
        EXPECT_EQ(row, expected[i]) << i;
    }
}

} // namespace
