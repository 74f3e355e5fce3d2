// SPDX-License-Identifier: MIT
#include "engine/find/ObjectRangeTable.h"
#include "engine/Workspace.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::VirtualTable;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;

// In the listings a member begins with CR LF, these 88 dashes and CR LF, 92 bytes in all, before
// its start line.
const std::string Dashes(88, '-');

// The listing of the ten-line GML file of the listing's worked example (569 bytes).
std::string ExampleListing() {
    // Joined with CR LF below: the header lines take 166 bytes and the separator 92, so the
    // member's start line begins at byte 258; its closing line ends at byte 543, 26 bytes before
    // the end of the 569.
    const char* lines[] = {"linia 1 [I1-T02] xml",
                           "linia 1 [I1-T03] version = 1.0",
                           "linia 1 [I1-T03] encoding = UTF-8",
                           "linia 1 [I0-T04] xml",
                           "linia 2 [I1-T05] x:Root",
                           "linia 2 [I2-T06] gml:id = r1",
                           "",
                           Dashes.c_str(),
                           "linia 3 [I2-T05] x:member",
                           "linia 4 [I3-T05] x:Parcel",
                           "linia 4 [I4-T06] gml:id = p7",
                           "linia 5 [I4-T05] x:label",
                           "linia 5 [I5-T10] A.1",
                           "linia 5 [I4-T09] x:label",
                           "linia 6 [I4-T05] x:mark",
                           "linia 6 [I4-T08] x:mark",
                           "linia 7 [I3-T13] seen",
                           "linia 8 [I3-T09] x:Parcel",
                           "linia 9 [I2-T09] x:member",
                           "linia 10 [I1-T09] x:Root"};
    std::string s;
    for (const char* line : lines) {
        s += line;
        s += "\r\n";
    }
    return s;
}

struct Range {
    std::int32_t od;
    std::int64_t pozOd;
    std::int32_t doLine;
    std::int64_t pozDo;
    std::string id;
    // The defaulted comparison lets whole record lists be compared in one EXPECT_EQ, and
    // operator<< below prints them in failure messages.
    bool operator==(const Range&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Range& r) {
    return os << "{" << r.od << ", " << r.pozOd << ", " << r.doLine << ", " << r.pozDo << ", \"" << r.id
              << "\"}";
}

// Walks the table from First to Eof, truncating both float positions to 64-bit integers.
std::vector<Range> Ranges(VirtualTable& t) {
    std::vector<Range> out;
    for (t.First(); !t.Eof(); t.Next()) {
        out.push_back({t.AsInteger("Linia_Nr_Od"), static_cast<std::int64_t>(t.AsFloat("Linia_Poz_Od")),
                       t.AsInteger("Linia_Nr_Do"), static_cast<std::int64_t>(t.AsFloat("Linia_Poz_Do")),
                       t.AsString("ID_Obj")});
    }
    return out;
}

// Runs the range pass over text fed in pieces of the given sizes (the rest in one piece).
std::vector<Range> Scan(const std::string& text, std::vector<std::size_t> pieces = {},
                        std::int64_t startOffset = 0) {
    VirtualTable t;
    engine::DefineObjectRangeTable(t);
    t.Open();
    RecordingHost host;
    engine::ObjectRangeScanner scanner(t, host, 0, startOffset);
    std::size_t at = 0;
    for (std::size_t n : pieces) {
        // Each piece is clamped to what is left, so piece sizes that add up past the text only
        // lead to zero-byte feeds.
        n = std::min(n, text.size() - at);
        scanner.Feed(text.data() + at, n);
        at += n;
    }
    // The remainder goes in one last feed, which is empty when the pieces used up the text.
    scanner.Feed(text.data() + at, text.size() - at);
    scanner.Finish();
    // However the text was split, the running offset must end at the start offset plus the text's
    // length.
    EXPECT_EQ(scanner.RunningOffset(), startOffset + static_cast<std::int64_t>(text.size()));
    return Ranges(t);
}

std::string Member(int first, int last, const std::string& idLine, const std::string& body = "") {
    // Example: Member(2, 3, "") is 92 + 22 + 22 = 136 bytes, since each tag line is 20 characters
    // plus CR LF.
    std::string s = "\r\n" + Dashes + "\r\nlinia " + std::to_string(first) + " [I2-T05] x:m\r\n";
    if (!idLine.empty()) {
        // The id line is written at depth 4, the depth the cases below expect a gml:id to count
        // at.
        s += "linia " + std::to_string(first) + " [I4-T06] gml:id = " + idLine + "\r\n";
    }
    s += body;
    // The end of this closing line, CR LF included, is the record's end position.
    s += "linia " + std::to_string(last) + " [I2-T09] x:m\r\n";
    return s;
}

TEST(ObjectRangeTable, WorkedExampleThroughTheListingFile) {
    TempDir dir;
    const std::string listing = ExampleListing();
    ASSERT_EQ(listing.size(), 569U);
    WriteBytes(dir.File("r.txt"), listing);
    RecordingHost host;
    engine::Workspace ws(host);
    // The name is given without the .txt extension used for the file written above.
    engine::BuildObjectRangeTable(ws, dir.File("r"));

    // The depth-2 id r1 comes before the member's start line and is not taken; the depth-4 p7 is.
    EXPECT_EQ(Ranges(ws.VT_Linia_Poz), (std::vector<Range>{{3, 258, 9, 543, "p7"}}));
    EXPECT_TRUE(ws.VT_Linia_Poz.Active());
    EXPECT_EQ(host.info, std::vector<std::string>{"Tworzenie tabeli linia-pozycja ... czekaj"});
    // Position 0, maximum 0 (569 div 1024), one update per line (all in kilobyte 0), then 0.
    std::vector<std::pair<char, std::int32_t>> progress{{'P', 0}, {'M', 0}};
    // 569 div 1024 is 0, so the maximum and each of the 20 per-line updates are 0.
    progress.insert(progress.end(), 20, {'P', 0});
    progress.emplace_back('P', 0);
    EXPECT_EQ(host.progress, progress);
    // Two pumps more than there are per-line updates.
    EXPECT_EQ(host.pumps, 22);
}

TEST(ObjectRangeTable, ListingRulesAndEdgeCases) {
    const std::string head = "linia 1 [I1-T05] x:R\r\n";
    struct Case {
        const char* what;
        std::string listing;
        std::vector<Range> expected;
    };
    const std::string m1 = head + Member(2, 5, "a");
    // A start line and a "[I2-T08]" line of the same number, with no "[I2-T09]" closing line.
    const std::string emptyMember = "\r\n" + Dashes + "\r\nlinia 6 [I2-T05] x:m\r\nlinia 6 [I2-T08] x:m\r\n";
    // One token spread over three physical lines, the last of them ended by a lone LF.
    const std::string twoLineToken = "linia 4 [I5-T10] first\r\nsecond line\r\nthird\n";
    const std::string longId(150, 'z');
    // head is 22 bytes, so s1 is 114.
    const auto s1 = static_cast<std::int64_t>(head.size()) + 92; // the first member's start line
    const Case cases[] = {
        {"empty listing", "", {}},
        {"member", m1, {{2, s1, 5, static_cast<std::int64_t>(m1.size()), "a"}}},
        {"empty member gets no record, the next start replaces it",
         head + emptyMember + Member(7, 9, "b"),
         {{7, static_cast<std::int64_t>(head.size() + emptyMember.size() + 92), 9,
           static_cast<std::int64_t>(head.size() + emptyMember.size() + Member(7, 9, "b").size()), "b"}}},
        {"listing cut short",
         m1 + "\r\n" + Dashes + "\r\nlinia 8 [I2-T05] x:m\r\nlinia 9 [I3-T05] x:o\r\n",
         {{2, s1, 5, static_cast<std::int64_t>(m1.size()), "a"}}},
        {"closing line without a start keeps the earlier start values",
         m1 + "linia 7 [I2-T09] x:m\r\n",
         {{2, s1, 5, static_cast<std::int64_t>(m1.size()), "a"},
          {2, s1, 7, static_cast<std::int64_t>(m1.size()) + 22, "a"}}},
        {"closing line before any member", "linia 3 [I2-T09] x:m\r\n", {{0, 0, 3, 22, ""}}},
        {"last of several ids; an '=' inside a value stays",
         head + Member(2, 5, "a", "linia 3 [I4-T06] gml:id = b=c \r\n"),
         {{2, s1, 5, static_cast<std::int64_t>(head.size() + Member(2, 5, "a").size()) + 32, "b=c"}}},
        {"no id", head + Member(2, 3, ""), {{2, s1, 3, s1 + 22 + 22, ""}}},
        {"deeper ids do not count",
         head + Member(2, 5, "a", "linia 3 [I6-T06] gml:id = deep\r\n"),
         {{2, s1, 5, static_cast<std::int64_t>(head.size() + Member(2, 5, "a").size()) + 32, "a"}}},
        {"id cut to the field's 100 characters",
         head + Member(2, 5, longId),
         {{2, s1, 5, static_cast<std::int64_t>(head.size() + Member(2, 5, longId).size()),
           longId.substr(0, 100)}}},
        {"a tag quoted in a token's text counts",
         "linia 1 [I5-T10] see [I2-T05] here\r\nlinia 2 [I5-T10] and [I2-T09]\r\n",
         {{1, 0, 2, 36 + 31, ""}}},
        {"an attribute merely beginning with gml:id counts",
         head + Member(2, 5, "", "linia 3 [I4-T06] gml:idx = q\r\n"),
         {{2, s1, 5, static_cast<std::int64_t>(head.size() + Member(2, 5, "").size()) + 30, "q"}}},
        {"token over several physical lines; LF-only and lone-CR lines keep exact offsets",
         "linia 2 [I2-T05] x:m\r\n" + twoLineToken + "a\rb\r\nlinia 5 [I2-T09] x:m\r\n",
         {{2, 0, 5, static_cast<std::int64_t>(22 + twoLineToken.size() + 5 + 22), ""}}},
        {"last line without a line end", "linia 2 [I2-T05] x:m\r\nlinia 3 [I2-T09] x:m", {{2, 0, 3, 42, ""}}},
        {"line number read by the number rule",
         "linia x10 [I2-T05] a\r\nlinia  12 [I2-T09]\r\n",
         {{16, 0, 0, 42, ""}}},
    };
    for (const Case& c : cases) {
        // Each case is first scanned in one piece.
        EXPECT_EQ(Scan(c.listing), c.expected) << c.what;
        // Every cut into two blocks, and byte by byte, gives the same records.
        for (std::size_t cut = 1; cut < c.listing.size(); ++cut) {
            ASSERT_EQ(Scan(c.listing, {cut}), c.expected) << c.what << " cut at " << cut;
        }
        // One piece per byte.
        EXPECT_EQ(Scan(c.listing, std::vector<std::size_t>(c.listing.size(), 1)), c.expected) << c.what;
    }
}

TEST(ObjectRangeTable, LongListingAcrossManyBlocks) {
    // Lines long enough to cross the scanner's 64-byte steps and many block cuts.
    std::string listing = "linia 1 [I1-T05] x:R\r\n";
    std::vector<Range> expected;
    for (int i = 0; i < 200; ++i) {
        // The start position is the listing's size before this member plus the 92-byte separator.
        const std::int64_t start = static_cast<std::int64_t>(listing.size()) + 92;
        // Bodies of 0 to 149 'c's cross the 64-byte steps, and every third ends with an unfinished
        // " [I2-T0", which must act as neither a start nor a closing tag.
        const std::string body = "linia " + std::to_string(10 * i + 3) + " [I5-T10] " +
                                 std::string(static_cast<std::size_t>(i * 7 % 150), 'c') +
                                 (i % 3 == 0 ? " [I2-T0" : "") + "\r\n";
        // The ids carry the prefix handled by the local id rule, so the expected id is the
        // converted form, not the written value.
        listing +=
            Member(10 * i + 2, 10 * i + 9, "PL.PZGiK.9_" + std::to_string(i) + "_2016-03-21T13-22-45", body);
        expected.push_back({10 * i + 2, start, 10 * i + 9, static_cast<std::int64_t>(listing.size()),
                            "urn:pzgik:id:PL.PZGiK.9:" + std::to_string(i)});
    }
    EXPECT_EQ(Scan(listing), expected);
    // Sizes 63, 64 and 65 cut just before, on and after a step; listing.size() / block + 1 pieces
    // always cover the text, and Scan clamps the last.
    for (std::size_t block : {1U, 7U, 63U, 64U, 65U, 1000U}) {
        EXPECT_EQ(Scan(listing, std::vector<std::size_t>(listing.size() / block + 1, block)), expected)
            << block;
    }
}

TEST(ObjectRangeTable, OffsetsBeyondFourGigabytesAreExact) {
    const std::string listing = ExampleListing();
    // Starts from 2^32 up to 1000 below 2^53; the positions must be the start plus the same 258
    // and 543 found at offset zero.
    for (const std::int64_t start : {std::int64_t{1} << 32, (std::int64_t{1} << 32) + 7,
                                     std::int64_t{5} << 40, (std::int64_t{1} << 53) - 1000}) {
        // Fed in pieces of 100 and 300 bytes, then the remaining 169.
        const auto ranges = Scan(listing, {100, 300}, start);
        ASSERT_EQ(ranges.size(), 1U);
        EXPECT_EQ(ranges[0].pozOd, start + 258);
        EXPECT_EQ(ranges[0].pozDo, start + 543);
    }
}

TEST(ObjectRangeTable, ProgressEveryHundredKilobytesAndAtTheMaximum) {
    std::string listing;
    // 17 + 100 + 2 = 119 bytes; with no start tag in the listing the table stays empty.
    const std::string line = "linia 7 [I5-T10] " + std::string(100, 'x') + "\r\n"; // 119 bytes
    // Stops at the first size of at least 250 KiB: 2152 lines, 256088 bytes, so the maximum is
    // 250.
    while (listing.size() < 250 * 1024) {
        listing += line;
    }
    TempDir dir;
    WriteBytes(dir.File("p.txt"), listing);
    RecordingHost host;
    engine::Workspace ws(host);
    engine::BuildObjectRangeTable(ws, dir.File("p"));
    const auto max = static_cast<std::int32_t>(listing.size() / 1024);
    ASSERT_EQ(host.progress[1], std::make_pair('M', max));
    std::set<std::int32_t> positions;
    int updates = 0;
    // Skips the first two entries (position 0 and the maximum) and the closing reset to 0.
    for (std::size_t i = 2; i + 1 < host.progress.size(); ++i) {
        positions.insert(host.progress[i].second);
        ++updates;
    }
    // Only kilobytes 0, 100, 200 and the maximum give updates, each possibly several times.
    EXPECT_EQ(positions, (std::set<std::int32_t>{0, 100, 200, max}));
    // Two pumps more than updates, as in the worked example.
    EXPECT_EQ(host.pumps, updates + 2);
    EXPECT_EQ(host.progress.back(), std::make_pair('P', 0));
    EXPECT_TRUE(ws.VT_Linia_Poz.Active());
    // The table is active even though no record was made.
    EXPECT_EQ(ws.VT_Linia_Poz.RecordCount(), 0U);
}

TEST(ObjectRangeTable, LocalIdRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"linia 4 [I4-T06] gml:id = p7", "p7"},
        {"linia 4 [I4-T06] gml:id = PL.PZGiK.1.AB_12_2016-03-21T13-22-45", "urn:pzgik:id:PL.PZGiK.1.AB:12"},
        {"linia 4 [I4-T06] gml:id = PL.PZGiK.12345678901", "urn:pzgik:id:"}, // 20 characters
        {"linia 4 [I4-T06] gml:id = PL.PZGiK._x_ 2016-03-21T13-22-45", "urn:pzgik:id:PL.PZGiK.:x:"},
        {"linia 4 [I4-T06] gml:id", ""},
        {"linia 4 [I4-T06] gml:id =   a b\t", "a b"},
        {"linia 4 [I4-T06] gml:id = pl.pzgik.1_2", "pl.pzgik.1_2"}, // the prefix is case-sensitive
        // Control characters that the table's XML file cannot hold (from a processing
        // instruction quoting an id line) are stored as "?"; tab and CR can be written and stay.
        {"linia 4 [I3-T14] uwaga [I4-T06] gml:id = a\x01z\x1f\x0b\tb\rc", "a?z??\tb\rc"},
        {"linia 4 [I4-T06] gml:id = PL.PZGiK.1.A\x02_1\x1b"
         "x_2016-03-21T13-22-45",
         "urn:pzgik:id:PL.PZGiK.1.A?:1?x"},
    };
    // Each line is also checked through its value after the first '='; a line without '=' skips
    // that check.
    for (const auto& [line, id] : cases) {
        EXPECT_EQ(engine::LocalIdFromListingLine(line), id) << line;
        // The same routine makes the local id of a bare gml:id value.
        const std::string_view text(line);
        const std::size_t eq = text.find('=');
        if (eq != std::string_view::npos) {
            EXPECT_EQ(engine::LocalIdFromGmlId(text.substr(eq + 1)), id) << line;
        }
    }
    const std::string longValue(300, 'v');
    // A value without the prefix is cut to 255 characters.
    EXPECT_EQ(engine::LocalIdFromListingLine("gml:id = " + longValue), longValue.substr(0, 255));
    const std::string longPzgik = "PL.PZGiK." + std::string(300, '_') + std::string(20, 't');
    // The converted form is cut to 255 characters as well.
    EXPECT_EQ(engine::LocalIdFromListingLine("gml:id = " + longPzgik),
              ("urn:pzgik:id:PL.PZGiK." + std::string(246, ':')).substr(0, 255));
}

TEST(ObjectRangeTable, RefusedRecordIsDroppedQuietly) {
    VirtualTable closed;
    engine::DefineObjectRangeTable(closed);
    // The table was never opened, so the record is refused.
    EXPECT_FALSE(engine::AddLinePositionRecord(closed, {1, 2, 3, 4, "x"}));

    VirtualTable lacking; // no ID_Obj field
    lacking.AddField("Linia_Nr_Od", engine::FieldType::Integer);
    lacking.AddField("Linia_Poz_Od", engine::FieldType::Float);
    lacking.AddField("Linia_Nr_Do", engine::FieldType::Integer);
    lacking.AddField("Linia_Poz_Do", engine::FieldType::Float);
    lacking.Open();
    // Refused for want of the ID_Obj field, and no unfinished append is left behind.
    EXPECT_FALSE(engine::AddLinePositionRecord(lacking, {1, 2, 3, 4, "x"}));
    EXPECT_FALSE(lacking.Appending());
    EXPECT_EQ(lacking.RecordCount(), 0U);

    VirtualTable good;
    engine::DefineObjectRangeTable(good);
    good.Open();
    EXPECT_TRUE(
        engine::AddLinePositionRecord(good, {1, std::int64_t{1} << 40, 3, (std::int64_t{1} << 40) + 9, "x"}));
    EXPECT_EQ(Ranges(good),
              (std::vector<Range>{{1, std::int64_t{1} << 40, 3, (std::int64_t{1} << 40) + 9, "x"}}));
}

TEST(ObjectRangeTable, MissingListingRaisesAfterTheMemoLine) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    // The throw comes only after the memo line has been written.
    EXPECT_THROW(engine::BuildObjectRangeTable(ws, dir.File("none")), FileOpenError);
    EXPECT_EQ(host.info.size(), 1U);
}

} // namespace
