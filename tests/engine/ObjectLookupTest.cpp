// SPDX-License-Identifier: MIT
#include "engine/find/ObjectLookup.h"

#include "engine/AnalysisDriver.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::RecordingHost;
using testing_support::TempDir;

struct RangeRecord {
    std::int32_t first;
    double begin;
    std::int32_t last;
    double end;
    std::string id;
};

// A listing made line by line, with the range of each member it holds.
struct ListingBuilder {
    std::string text;
    std::vector<RangeRecord> ranges;

    void Line(const std::string& line) { text += line + "\r\n"; }
    void Token(int gmlLine, const std::string& tag, const std::string& tokenText) {
        Line("linia " + std::to_string(gmlLine) + " " + tag + " " + tokenText);
    }
    // A member from GML line first to last: separator, start line, body lines, closing line.
    void Member(int first, int last, const std::string& id, const std::vector<std::string>& body = {}) {
        Line("");
        Line(std::string(88, '-'));
        const auto begin = static_cast<double>(text.size());
        Token(first, "[I2-T05]", "x:member");
        for (const auto& line : body) {
            Line(line);
        }
        Token(last, "[I2-T09]", "x:member");
        ranges.push_back({first, begin, last, static_cast<double>(text.size()), id});
    }
};

// Counts the column sizing the look-up asks of the window.
struct LookupHost : RecordingHost {
    int sized = 0;
    void SizeObjectGridColumns(engine::StringGrid&) override { ++sized; }
};

struct Fixture {
    TempDir dir;
    LookupHost host;
    engine::Workspace ws{host};

    Fixture() {
        host.reportPath = dir.File("obreb.csv");
        ws.ShowAnalysedReport(engine::ReportFiles(host.reportPath));
    }
    void Write(const ListingBuilder& listing) {
        testing_support::WriteBytes(dir.File("obreb.txt"), listing.text);
        Fill(listing.ranges);
    }
    void Fill(const std::vector<RangeRecord>& ranges) {
        auto& t = ws.VT_Linia_Poz;
        t.Open();
        t.Clear();
        for (const auto& r : ranges) {
            t.Append();
            t.SetInteger("Linia_Nr_Od", r.first);
            t.SetFloat("Linia_Poz_Od", r.begin);
            t.SetInteger("Linia_Nr_Do", r.last);
            t.SetFloat("Linia_Poz_Do", r.end);
            t.SetText("ID_Obj", r.id);
            t.Post();
        }
    }
    // Rows of Br_GML after a look-up, cells joined with "|".
    std::vector<std::string> Show(const std::string& id, std::int64_t line, std::uint8_t origin = 1) {
        engine::ShowObjectLines(ws, ws.Br_GML, id, line, origin);
        std::vector<std::string> rows;
        const auto& g = ws.Br_GML;
        for (int r = 1; r < g.RowCount() - 1; ++r) {
            rows.push_back(std::string(g.Cell(0, r)) + "|" + std::string(g.Cell(1, r)) + "|" +
                           std::string(g.Cell(2, r)) + "|" + std::string(g.Cell(3, r)));
        }
        EXPECT_TRUE(g.Cell(1, g.RowCount() - 1).empty()); // one empty row below the last
        return rows;
    }
};

// Three members (3, 12) without an id, (13, 4990) and (4991, 5102), the last holding two tokens
// on GML line 5000.
ListingBuilder ThreeMembers() {
    ListingBuilder b;
    b.Token(1, "[I1-T05]", "x:Root");
    b.Member(3, 12, "", {"linia 4 [I3-T05] x:A"});
    b.Member(13, 4990, "P:13", {"linia 14 [I3-T05] x:B", "linia 14 [I4-T06] gml:id = P:13"});
    b.Member(4991, 5102, "P:4991",
             {"linia 4992 [I3-T05] x:C", "linia 5000 [I4-T05] x:v", "linia 5000 [I5-T10] 7",
              "linia 5001 [I4-T09] x:v"});
    b.Token(5103, "[I1-T09]", "x:Root");
    return b;
}

TEST(ObjectLookup, ByLineShowsTheHoldingRangeWithMarks) {
    Fixture f;
    f.Write(ThreeMembers());
    const std::vector<std::string> expected = {
        "|4991|[I2-T05]|     x:member", "|4992|[I3-T05]|       x:C",   "!|5000|[I4-T05]|         x:v",
        "!|5000|[I5-T10]|           7", "|5001|[I4-T09]|         x:v", "|5102|[I2-T09]|     x:member"};
    EXPECT_EQ(f.Show("", 5000, 1), expected);
    for (std::uint8_t origin : {std::uint8_t{2}, std::uint8_t{3}}) {
        EXPECT_EQ(f.Show("", 5000, origin), expected);
    }
    for (std::uint8_t origin : {std::uint8_t{0}, std::uint8_t{4}, std::uint8_t{9}}) {
        auto marked = expected;
        marked[2][0] = marked[3][0] = '=';
        EXPECT_EQ(f.Show("", 5000, origin), marked);
    }
    // By id nothing is marked; the first range in the table's order that contains the id wins.
    EXPECT_EQ(f.Show("P:4991", 0).front(), "|4991|[I2-T05]|     x:member");
    EXPECT_EQ(f.Show("P:", 0).front(), "|13|[I2-T05]|     x:member");
    EXPECT_EQ(f.Show("", 4).front(), "|3|[I2-T05]|     x:member");
    EXPECT_EQ(f.host.sized, 9);
}

TEST(ObjectLookup, MatchingRules) {
    struct Case {
        std::string id;
        std::int64_t line;
        std::string firstRow; // empty: nothing shown
    };
    ListingBuilder b;
    b.Member(10, 20, "ABC:10");
    b.Member(30, 40, "ABC:1");
    b.Member(50, 60, "");
    b.Member(70, 80, "zero-start");
    b.Member(90, 100, "empty-range");
    auto ranges = b.ranges;
    ranges[3].begin = 0;             // never shown
    ranges[4].end = ranges[4].begin; // never shown
    const std::vector<Case> cases = {
        {"ABC:1", 0, "|10|[I2-T05]|     x:member"},
        {"abc:1", 0, ""},
        {"", 0, ""}, // an empty id matches no record, also not one with an empty ID_Obj
        {"", 55, "|50|[I2-T05]|     x:member"},
        {"", 75, ""},
        {"zero-start", 0, ""},
        {"", 95, ""},
        {"empty-range", 0, ""},
        {"", 25, ""}, // a line between ranges
        {"", -30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + " " + std::to_string(c.line));
        Fixture f;
        f.Write(b);
        f.Fill(ranges);
        const auto rows = f.Show(c.id, c.line);
        EXPECT_EQ(rows.empty() ? std::string() : rows.front(), c.firstRow);
        EXPECT_EQ(rows.empty() ? 2 : static_cast<int>(rows.size()) + 2, f.ws.Br_GML.RowCount());
        EXPECT_TRUE(f.host.info.empty());
        EXPECT_TRUE(f.host.infoPrepared);
        EXPECT_EQ(f.host.sized, 1);
    }
}

TEST(ObjectLookup, RowTexts) {
    ListingBuilder b;
    b.Member(40, 60, "L",
             {"linia 45 [I5-T06] xlink:href = urn:x:1", "linia 46 [I8-T10] deep", "linia 47 [I3-T13] comment",
              "that runs on", "linia 39 [I4-T10] before the range",
              "linia 48 [I5-T10] " + std::string(6000, 'c'), "linia 49 [I12-T10] xlink:href = in text too"});
    Fixture f;
    f.Write(b);
    const auto rows = f.Show("L", 0);
    const std::string longCell = std::string(11, ' ') + std::string(4096 - 18, 'c');
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "|40|[I2-T05]|     x:member",
                        "|45|[I5-T06]|" + std::string(11, ' ') + "xlink:href = <B><U>urn:x:1</U></B>",
                        "|46|[I8-T10]|" + std::string(17, ' ') + "deep",
                        "|47|[I3-T13]|       comment",
                        "|48|[I5-T10]|" + longCell,
                        "|49|[I12-T10]|" + std::string(25, ' ') + "xlink:href = <B><U>in text too</U></B>",
                        "|60|[I2-T09]|     x:member",
                    }));
}

TEST(ObjectLookup, ProgressPoints) {
    // 12,000 records of which none matches: positions at records 5000 and 10000, then 0.
    ListingBuilder b;
    b.Member(1, 2, "only");
    std::vector<RangeRecord> ranges(12000, b.ranges.front());
    for (int i = 0; i < 12000; ++i) {
        ranges[static_cast<std::size_t>(i)].first = 10 + 2 * i;
        ranges[static_cast<std::size_t>(i)].last = 11 + 2 * i;
    }
    Fixture f;
    f.Write(b);
    f.Fill(ranges);
    f.Show("none", 0);
    EXPECT_EQ(f.host.progress, (std::vector<std::pair<char, std::int32_t>>{
                                   {'M', 11999}, {'P', 0}, {'P', 5000}, {'P', 10000}, {'P', 0}}));
    EXPECT_EQ(f.host.pumps, 4);

    // A block of 2,500 bytes: maximum 2500, then positions 1000 and 2000.
    ListingBuilder big;
    big.Member(1, 3, "big", {"linia 2 [I3-T10] " + std::string(2500 - 2 * 27 - 17 - 2, 'z')});
    ASSERT_EQ(big.ranges[0].end - big.ranges[0].begin, 2500);
    Fixture g;
    g.Write(big);
    g.Show("big", 0);
    EXPECT_EQ(g.host.progress,
              (std::vector<std::pair<char, std::int32_t>>{
                  {'M', 0}, {'P', 0}, {'M', 2500}, {'P', 0}, {'P', 1000}, {'P', 2000}, {'P', 0}}));
    EXPECT_EQ(g.host.pumps, 5);
}

TEST(ObjectLookup, RangeBeyondTheEndOfTheListing) {
    ListingBuilder b = ThreeMembers();
    auto ranges = b.ranges;
    ranges[2].end += 1e6;
    // The file ends within the member's fourth line ("linia 5000 [I5-"): the three whole lines are shown.
    const std::string cut = b.text.substr(0, static_cast<std::size_t>(ranges[2].begin) + 30 + 25 + 25 + 15);
    Fixture f;
    testing_support::WriteBytes(f.dir.File("obreb.txt"), cut);
    f.Fill(ranges);
    EXPECT_EQ(f.Show("", 5000).size(), 3u);
}

TEST(ObjectLookup, FailuresLeaveTheGridUsable) {
    Fixture f;
    // No analysis yet: the table is closed.
    EXPECT_THROW(f.Show("", 5000), engine::TableError);
    EXPECT_EQ(f.host.info, std::vector<std::string>{"Wyszukiwanie ..."});
    // A table without its listing.
    f.Fill(ThreeMembers().ranges);
    EXPECT_THROW(f.Show("", 5000), FileOpenError);
    EXPECT_EQ(f.host.info, std::vector<std::string>{"Wyszukiwanie ..."});
    f.Write(ThreeMembers());
    EXPECT_EQ(f.Show("", 5000).size(), 6u);
}

// An export in the 2021 form: a link holds the raw gml:id of its target, with or without "#",
// while the range table holds the local id made of it. A link that finds nothing by its value is
// looked up once more by that local id; other origins and every look-up that finds a record by
// its value are as before.
TEST(ObjectLookup, LinksOfA2021ExportFindTheirObjects) {
    const std::string jrg = "PL.PZGiK.179.EGiB_706074de-a102-4b16-b0b9-6e3c41d7b098_2023-04-27T14-58-22";
    const std::string plot = "PL.PZGiK.179.EGiB_0b1c5e8a-93f2-4d6e-8a17-5c2f9e4d1a3b_2023-05-02T09-10-11";
    const std::string building = "PL.PZGiK.179.EGiB_10_2023-05-03T08-00-00";
    const std::string address = "PL.PZGiK.179.EGiB_1_2023-05-03T08-00-00";
    struct Case {
        std::string id;
        std::uint8_t origin;
        std::string shown; // the gml:id of the object shown; empty: none
    };
    const std::vector<Case> cases = {
        {jrg, engine::LookupFromGml, jrg},
        {jrg, engine::LookupFromLink, jrg},
        {"#" + plot, engine::LookupFromGml, plot},
        {"##" + plot, engine::LookupFromGml, ""}, // one "#" only
        {jrg, engine::LookupFromReport, ""},
        {jrg, engine::LookupFromSearch, ""},
        // The whole local id: not the building's ...EGiB:10, which stands first and begins with it.
        {address, engine::LookupFromLink, address},
        // Another version of the object (the last 20 characters differ) leads to it too.
        {"PL.PZGiK.179.EGiB_1_2099-12-31T23-59-59", engine::LookupFromGml, address},
        {"PL.PZGiK.179.EGiB_706074de-a102-4b16-b0b9-6e3c41d7b098", engine::LookupFromGml, ""},
        {"PL.PZGiK.179.EGiB_99_2023-05-03T08-00-00", engine::LookupFromGml, ""},
        // Found by their value as before: a local id, a part of one.
        {"urn:pzgik:id:PL.PZGiK.179.EGiB:706074de-a102-4b16-b0b9-6e3c41d7b098", engine::LookupFromGml, jrg},
        {"EGiB:1", engine::LookupFromGml, building},
        {"EGiB:1", engine::LookupFromSearch, building},
    };
    Fixture f;
    testing_support::WriteBytes(
        f.dir.File("obreb.gml"),
        testing_support::ReadBytes(std::string(GK_TEST_DATA_DIR) + "/report/egib2021.gml"));
    testing_support::WriteBytes(
        f.dir.File("obreb.csv"),
        testing_support::ReadBytes(std::string(GK_TEST_DATA_DIR) + "/report/egib2021.csv"));
    engine::FAnalizaClick(f.ws);
    ASSERT_EQ(f.ws.VT_Linia_Poz.RecordCount(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " from " + std::to_string(c.origin));
        const auto rows = f.Show(c.id, 0, c.origin);
        if (c.shown.empty()) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_FALSE(rows.empty());
        EXPECT_NE(rows[2].find("|[I4-T06]|         gml:id = " + c.shown), std::string::npos) << rows[2];
        for (const auto& row : rows) {
            EXPECT_EQ(row.front(), '|') << row; // a look-up by id marks no line
        }
    }
}

} // namespace
