// SPDX-License-Identifier: MIT
#include "engine/PhraseSearch.h"

#include "RecordingHost.h"
#include "common/core/CodePage.h"

#include <gtest/gtest.h>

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
        ws.report = engine::ReportFiles(dir.File("obreb.csv"));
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
    f.ws.report = engine::ReportFiles(f.dir.File("other.csv"));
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

} // namespace
