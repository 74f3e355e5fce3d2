// SPDX-License-Identifier: MIT
#include "engine/listing/AnnotatedListing.h"

#include "common/core/CodePage.h"
#include "tests/engine/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

using engine::WriteAnnotatedListing;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;

const std::string Separator = "\r\n" + std::string(88, '-') + "\r\n";

// Writes the GML text as base.gml in a fresh folder, runs the listing pass and returns the
// listing (or what it held when the pass raised).
struct ListingRun {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws{host};
    std::string base = dir.File("obreb");

    std::string Run(std::string_view gml, engine::XmlReaderOptions options = {}) {
        WriteBytes(base + ".gml", gml);
        WriteAnnotatedListing(ws, base, options);
        return ReadBytes(base + ".txt");
    }
};

TEST(AnnotatedListing, TenLineExampleGivesItsListingByteForByte) {
    const std::string gml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<x:Root gml:id=\"r1\">\n"
                            "  <x:member>\n"
                            "    <x:Parcel gml:id=\"p7\">\n"
                            "      <x:label> A.1 </x:label>\n"
                            "      <x:mark/>\n"
                            "      <!-- seen -->\n"
                            "    </x:Parcel>\n"
                            "  </x:member>\n"
                            "</x:Root>\n";
    const std::string expected = "linia 1 [I1-T02] xml\r\n"
                                 "linia 1 [I1-T03] version = 1.0\r\n"
                                 "linia 1 [I1-T03] encoding = UTF-8\r\n"
                                 "linia 1 [I0-T04] xml\r\n"
                                 "linia 2 [I1-T05] x:Root\r\n"
                                 "linia 2 [I2-T06] gml:id = r1\r\n" +
                                 Separator +
                                 "linia 3 [I2-T05] x:member\r\n"
                                 "linia 4 [I3-T05] x:Parcel\r\n"
                                 "linia 4 [I4-T06] gml:id = p7\r\n"
                                 "linia 5 [I4-T05] x:label\r\n"
                                 "linia 5 [I5-T10] A.1\r\n"
                                 "linia 5 [I4-T09] x:label\r\n"
                                 "linia 6 [I4-T05] x:mark\r\n"
                                 "linia 6 [I4-T08] x:mark\r\n"
                                 "linia 7 [I3-T13] seen\r\n"
                                 "linia 8 [I3-T09] x:Parcel\r\n"
                                 "linia 9 [I2-T09] x:member\r\n"
                                 "linia 10 [I1-T09] x:Root\r\n";
    ASSERT_EQ(expected.size(), 569u);
    ListingRun run;
    EXPECT_EQ(run.Run(gml), expected);
    // The same with the file cut into tiny blocks.
    engine::XmlReaderOptions tiny;
    tiny.blockSize = 3;
    EXPECT_EQ(run.Run(gml, tiny), expected);
    // One progress point: the one member.
    EXPECT_EQ(run.host.pumps, 2);
}

TEST(AnnotatedListing, EdgeCases) {
    struct Case {
        const char* gml;
        std::string listing;
    };
    const Case cases[] = {
        {"", ""},
        // No declaration: no T02..T04 lines; a root written as an empty element ends reading.
        {"<r/><!-- after -->", "linia 1 [I1-T05] r\r\nlinia 1 [I1-T08] r\r\n"},
        // A member written as an empty element still gets its separator.
        {"<r>\n<m/>\n</r>", "linia 1 [I1-T05] r\r\n" + Separator +
                                "linia 2 [I2-T05] m\r\nlinia 2 [I2-T08] m\r\n"
                                "linia 3 [I1-T09] r\r\n"},
        // Blank or empty attribute values show the name alone; an '=' in a value stays.
        {"<r a=\"\" b=\" \t\" c=\"x=y\"/>",
         "linia 1 [I1-T05] r\r\nlinia 1 [I2-T06] a\r\nlinia 1 [I2-T06] b\r\nlinia 1 [I2-T06] c = x=y\r\n"
         "linia 1 [I1-T08] r\r\n"},
        // A text over two lines: one token line holding CR LF, numbered by the '<' after it.
        {"<r>  one\ntwo  </r>",
         "linia 1 [I1-T05] r\r\nlinia 2 [I2-T10] one\r\ntwo\r\nlinia 2 [I1-T09] r\r\n"},
        // An attribute value over two lines: the line of its closing quote.
        {"<r a=\"x\r\ny\"/>", "linia 1 [I1-T05] r\r\nlinia 2 [I2-T06] a = x\r\ny\r\nlinia 2 [I1-T08] r\r\n"},
        // A name followed by a line break: the line after it.
        {"<r\n a='1'/>", "linia 2 [I1-T05] r\r\nlinia 2 [I2-T06] a = 1\r\nlinia 2 [I1-T08] r\r\n"},
        // Comments before the root and inside a member; CDATA and instruction depths.
        {"<!-- top --><r><m><!--in--><![CDATA[ cd ]]><?pi x?></m></r>",
         "linia 1 [I0-T13] top\r\nlinia 1 [I1-T05] r\r\n" + Separator +
             "linia 1 [I2-T05] m\r\nlinia 1 [I2-T13] in\r\nlinia 1 [I2-T12] cd\r\nlinia 1 [I2-T14] pi = x\r\n"
             "linia 1 [I2-T09] m\r\nlinia 1 [I1-T09] r\r\n"},
        // An empty comment or CDATA section leaves no line; a DOCTYPE stands at depth 0.
        {"<!DOCTYPE r><r><!----><![CDATA[]]></r>",
         "linia 1 [I0-T15] r\r\nlinia 1 [I1-T05] r\r\nlinia 1 [I1-T09] r\r\n"},
        // Characters that code page 1250 lacks: nearest equivalent or '?'.
        {"<r>\xC3\xB1\xE4\xB8\xAD\xC5\xBC</r>",
         "linia 1 [I1-T05] r\r\nlinia 1 [I2-T10] n?\xBF\r\nlinia 1 [I1-T09] r\r\n"},
    };
    for (const auto& c : cases) {
        ListingRun run;
        EXPECT_EQ(run.Run(c.gml), c.listing) << c.gml;
    }
}

TEST(AnnotatedListing, DepthInFullAndCodesAreTwoDigits) {
    EXPECT_EQ(engine::LineTag(2, engine::TokenKind::tkElementOpen), "[I2-T05]");
    EXPECT_EQ(engine::LineTag(12, engine::TokenKind::tkText), "[I12-T10]");
    EXPECT_EQ(engine::LineTag(256, engine::TokenKind::tkAttribute), "[I256-T06]");
    EXPECT_EQ(engine::LineTag(0, engine::TokenKind::tkDocumentStart), "[I0-T01]");
    EXPECT_EQ(engine::TokenKindCode(static_cast<engine::TokenKind>(15)), 99);
    // 300 nested elements: the depth in the tag goes on past 255 (a depth of 258 taken modulo
    // 256 would read as a member's start tag).
    std::string gml;
    for (int i = 0; i < 300; ++i) {
        gml += "<e>";
    }
    for (int i = 0; i < 300; ++i) {
        gml += "</e>";
    }
    ListingRun run;
    const std::string listing = run.Run(gml);
    EXPECT_NE(listing.find("linia 1 [I255-T05] e\r\nlinia 1 [I256-T05] e\r\nlinia 1 [I257-T05] e\r\n"),
              std::string::npos);
    EXPECT_NE(listing.find("linia 1 [I300-T05] e\r\nlinia 1 [I300-T09] e\r\n"), std::string::npos);
    // Only the second element is a member of the root.
    EXPECT_EQ(listing.find("[I2-T05]"), listing.rfind("[I2-T05]"));
}

TEST(AnnotatedListing, LongBlankRunsKeepTheLineCount) {
    // Megabytes of blank lines between tags are skipped block by block; the lines go on being
    // counted, with a CR LF pair split between two blocks too.
    const struct {
        std::string blanks;
        std::string line;
    } cases[] = {
        {std::string(std::size_t{3} << 20, '\n'), "3145730"},
        {[] {
             std::string s;
             for (int i = 0; i < (3 << 19); ++i) {
                 s += "\r\n";
             }
             return s;
         }(),
         "1572866"},
        {std::string(std::size_t{3} << 20, ' ') + "\r", "3"},
    };
    for (const auto& c : cases) {
        for (const std::size_t block : {std::size_t{1} << 20, std::size_t{4093}}) {
            engine::XmlReaderOptions options;
            options.blockSize = block;
            ListingRun run;
            EXPECT_EQ(run.Run("<r>\n" + c.blanks + "<m/>\n</r>\n", options),
                      "linia 1 [I1-T05] r\r\n" + Separator + "linia " + c.line + " [I2-T05] m\r\nlinia " +
                          c.line + " [I2-T08] m\r\nlinia " + std::to_string(std::stoll(c.line) + 1) +
                          " [I1-T09] r\r\n");
        }
    }
}

TEST(AnnotatedListing, MalformedFileRaisesAndKeepsTheLinesBefore) {
    ListingRun run;
    const std::string gml = "<r>\n<m>\n<a>x</b>\n</m>\n</r>";
    WriteBytes(run.base + ".gml", gml);
    try {
        WriteAnnotatedListing(run.ws, run.base);
        FAIL() << "no exception";
    } catch (const engine::EXMLReaderInvalidStructure& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_NE(std::string(e.what()).find(cp::Cp1250FromUtf8("linia 3")), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(run.base + ".txt"),
              "linia 1 [I1-T05] r\r\n" + Separator +
                  "linia 2 [I2-T05] m\r\nlinia 3 [I3-T05] a\r\nlinia 3 [I4-T10] x\r\n");
}

TEST(AnnotatedListing, StopEndsAfterTheCurrentTokenWithoutAMessage) {
    ListingRun run;
    run.host.setStopOnPump = 1; // Stop pressed while the first member's progress point pumps
    const std::string listing = run.Run("<r>\n<m a='1'/>\n<m/>\n</r>");
    EXPECT_EQ(listing, "linia 1 [I1-T05] r\r\n" + Separator + "linia 2 [I2-T05] m\r\n");
    EXPECT_TRUE(run.host.boxes.empty());
}

TEST(AnnotatedListing, ProgressInKilobytesOncePerMember) {
    ListingRun run;
    std::string gml = "<r>";
    for (int i = 0; i < 100; ++i) {
        gml += "<m>" + std::string(1000, 'x') + "</m>\n";
    }
    gml += "</r>";
    run.Run(gml);
    EXPECT_EQ(run.host.pumps, 100);
    ASSERT_FALSE(run.host.progress.empty());
    EXPECT_EQ(run.host.progress.front(), std::make_pair('M', static_cast<std::int32_t>(gml.size() / 1024)));
}

TEST(AnnotatedListing, FilesThatCannotBeOpened) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws{host};
    // No GML file: the reader cannot open it; the listing was created (empty) before.
    EXPECT_THROW(WriteAnnotatedListing(ws, dir.File("none")), FileOpenError);
    // A listing that cannot be created.
    EXPECT_THROW(WriteAnnotatedListing(ws, dir.File("no/such/folder/x")), FileCreateError);
}

} // namespace
