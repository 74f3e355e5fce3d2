// SPDX-License-Identifier: MIT
// Files beyond the narrow fields: GML lines past the 32-bit range (the reader's first line set
// billions of lines on) and elements nested far deeper than 255, through the listing pass on
// one thread and in pieces, the range table and the look-up.
#include "engine/GridVocabulary.h"
#include "engine/LineTypes.h"
#include "engine/find/ObjectLookup.h"
#include "engine/find/ObjectRangeTable.h"
#include "engine/listing/AnnotatedListing.h"
#include "tests/engine/RecordingHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::GmlLine;
using engine::ListingPassSettings;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;

struct Row {
    std::string line;
    std::string tag;
    bool operator==(const Row&) const = default;
};

// A GML file listed, its range table built, ready for look-ups.
struct Analysed {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws{host};
    std::string base = dir.File("obreb");
    std::string listing;

    Analysed(const std::string& gml, GmlLine firstLine, const ListingPassSettings& settings) {
        host.reportPath = base + ".csv";
        ws.ShowAnalysedReport(engine::ReportFiles(host.reportPath));
        WriteBytes(base + ".gml", gml);
        engine::XmlReaderOptions options;
        options.firstLine = firstLine;
        engine::WriteAnnotatedListing(ws, base, options, settings);
        listing = ReadBytes(base + ".txt");
        engine::BuildObjectRangeTable(ws, base);
    }

    // (Linia_Nr_Od, Linia_Nr_Do) of every record.
    std::vector<std::pair<std::int32_t, std::int32_t>> Ranges() const {
        const auto& t = ws.VT_Linia_Poz;
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (std::size_t i = 0; i < t.RecordCount(); ++i) {
            out.emplace_back(t.IntegerAt(t.FieldIndex("Linia_Nr_Od"), i),
                             t.IntegerAt(t.FieldIndex("Linia_Nr_Do"), i));
        }
        return out;
    }

    std::vector<Row> LookUp(std::string_view id, GmlLine line) {
        engine::ShowObjectLines(ws, ws.Br_GML, id, line, engine::LookupFromReport);
        std::vector<Row> rows;
        for (int r = 1; r + 1 < ws.Br_GML.RowCount(); ++r) {
            rows.push_back({std::string(ws.Br_GML.Cell(engine::ObjectColumn::Line, r)),
                            std::string(ws.Br_GML.Cell(engine::ObjectColumn::Tag, r))});
        }
        return rows;
    }
};

const ListingPassSettings OneThread{std::size_t{512} << 10, 0};
const ListingPassSettings InPieces{7, 3};

// Members a (lines 2-4), b (7-10) and c (11-13) of a document whose first line is firstLine.
const std::string ThreeMembers = "<r>\n"
                                 "<m>\n<o gml:id=\"a\"/>\n</m>\n"
                                 "\n\n"
                                 "<m>\n<o gml:id=\"b\"/>\n<v>1</v>\n</m>\n"
                                 "<m>\n<o gml:id=\"c\"/>\n</m>\n"
                                 "</r>\n";

TEST(ListingLimits, LinesPastTheThirtyTwoBitRangeAreWrittenInFullAndStoredAsNone) {
    const GmlLine start = GmlLine{INT32_MAX} - 7; // b's start tag on INT32_MAX - 1, its end past it
    for (const auto& settings : {OneThread, InPieces}) {
        Analysed a(ThreeMembers, start, settings);
        EXPECT_NE(a.listing.find("linia 2147483646 [I2-T05] m\r\n"
                                 "linia 2147483647 [I3-T05] o\r\n"
                                 "linia 2147483647 [I4-T06] gml:id = b\r\n"
                                 "linia 2147483647 [I3-T08] o\r\n"
                                 "linia 2147483648 [I3-T05] v\r\n"),
                  std::string::npos)
            << a.listing;
        EXPECT_EQ(a.listing.find("linia -"), std::string::npos);
        // A line the 32-bit field cannot hold is stored as none (and sorts first by the index).
        using Ranges = std::vector<std::pair<std::int32_t, std::int32_t>>;
        EXPECT_EQ(a.Ranges(), (Ranges{{0, 0}, {2147483641, 2147483643}, {2147483646, 0}}));

        EXPECT_EQ(a.LookUp({}, 2147483642), (std::vector<Row>{{"2147483641", "[I2-T05]"},
                                                              {"2147483642", "[I3-T05]"},
                                                              {"2147483642", "[I4-T06]"},
                                                              {"2147483642", "[I3-T08]"},
                                                              {"2147483643", "[I2-T09]"}}));
        // No range holds a line beyond the fields, and none holds its wrapped number.
        EXPECT_TRUE(a.LookUp({}, 2147483648).empty());
        EXPECT_TRUE(a.LookUp({}, 4294967298).empty());
        // By id each object shows all its lines, with their true numbers.
        const auto b = a.LookUp("b", 0);
        ASSERT_EQ(b.size(), 8u);
        EXPECT_EQ(b.front(), (Row{"2147483646", "[I2-T05]"}));
        EXPECT_EQ(b.back(), (Row{"2147483649", "[I2-T09]"}));
        const auto c = a.LookUp("c", 0);
        ASSERT_EQ(c.size(), 5u);
        EXPECT_EQ(c.front(), (Row{"2147483650", "[I2-T05]"}));
    }
}

TEST(ListingLimits, LookUpByLineNeverOpensAnObjectAtItsWrappedNumber) {
    // Lines 4294967297 on: c starts on 4294967307, whose low 32 bits are 11.
    for (const auto& settings : {OneThread, InPieces}) {
        Analysed a(ThreeMembers, GmlLine{1} << 32 | 1, settings);
        EXPECT_NE(a.listing.find("linia 4294967307 [I2-T05] m\r\n"), std::string::npos) << a.listing;
        for (const GmlLine line : {2, 5, 11, 12}) {
            EXPECT_TRUE(a.LookUp({}, line).empty()) << line;
        }
        EXPECT_EQ(a.LookUp("c", 0).front(), (Row{"4294967307", "[I2-T05]"}));
    }
}

TEST(ListingLimits, DeepMemberIsOneObjectWithItsTrueDepths) {
    // One member nested 100,000 deep, then a plain one.
    constexpr int Depth = 100'000;
    std::string gml = "<r>\n<m>\n<o gml:id=\"deep\">\n";
    for (int i = 0; i < Depth; ++i) {
        gml += "<a>";
    }
    gml += "x";
    for (int i = 0; i < Depth; ++i) {
        gml += "</a>";
    }
    gml += "\n</o>\n</m>\n<m>\n<o gml:id=\"flat\"/>\n</m>\n</r>\n";
    std::string expected;
    for (const auto& settings : {OneThread, InPieces, ListingPassSettings{64 << 10, 3}}) {
        Analysed a(gml, 1, settings);
        if (expected.empty()) {
            expected = a.listing;
        }
        EXPECT_EQ(a.listing, expected);
        // r, m, o and the elements a: the text stands one deeper than its element.
        EXPECT_NE(a.listing.find("linia 4 [I255-T05] a\r\nlinia 4 [I256-T05] a\r\n"), std::string::npos);
        EXPECT_NE(a.listing.find("[I100003-T05] a\r\nlinia 4 [I100004-T10] x\r\nlinia 4 [I100003-T09] a\r\n"),
                  std::string::npos);
        EXPECT_EQ(a.Ranges(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 6}, {7, 9}}));
        EXPECT_EQ(a.LookUp("flat", 0).size(), 5u);
    }
}

TEST(ListingLimits, LineOfTextReadsEveryLineThatDigitsCanWrite) {
    const struct {
        std::string_view text;
        GmlLine line;
    } cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"2147483648", 2147483648},
        {"4294967301", 4294967301},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", 0}, // beyond any line: none, not another line
        {"123456789012345678901234", 0},
        {"", 0},
        {"Koniec", 0},
        {"$1F", 31}, // other texts as StrToIntShort reads them
        {"-5", -5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::GmlLineOfText(c.text), c.line) << c.text;
    }
    EXPECT_EQ(engine::LineField(INT32_MAX), INT32_MAX);
    EXPECT_EQ(engine::LineField(GmlLine{INT32_MAX} + 1), 0);
    EXPECT_EQ(engine::LineField(4294967301), 0);
}

} // namespace
