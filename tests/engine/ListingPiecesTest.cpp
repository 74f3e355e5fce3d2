// SPDX-License-Identifier: MIT
// The listing pieces: the listing pass read in pieces by several threads gives exactly the
// listing, the progress points and the fault of the pass on one thread: the same fixtures run
// through both, with pieces of a few bytes so that piece starts fall on every kind of place.
#include "engine/listing/AnnotatedListing.h"

#include "common/core/CodePage.h"
#include "tests/engine/RecordingHost.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::ListingPassSettings;
using engine::WriteAnnotatedListing;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;

struct Outcome {
    std::string listing;
    std::string fault; // exception type and message; empty when none
    std::vector<std::pair<char, std::int32_t>> progress;
    int pumps = 0;
};

// A host whose stop flag turns 1 during the given pump (never for -1).
class StoppingHost : public RecordingHost {
public:
    explicit StoppingHost(int stopAtPump) : stopAtPump_(stopAtPump) {}
    void ProcessMessages() override {
        RecordingHost::ProcessMessages();
        if (pumps == stopAtPump_) {
            stopFlag = 1;
        }
    }

private:
    int stopAtPump_;
};

// Lists base + ".gml" (messages name the file: every run of a fixture uses the same one).
Outcome RunPass(const std::string& base, const ListingPassSettings& settings, int stopAtPump = -1,
                const engine::XmlReaderOptions& options = {}) {
    StoppingHost host(stopAtPump);
    engine::Workspace ws{host};
    Outcome out;
    try {
        WriteAnnotatedListing(ws, base, options, settings);
    } catch (const engine::EXMLReaderInvalidStructure& e) {
        out.fault = std::string("structure: ") + e.what() + " @" + std::to_string(e.Line());
    } catch (const engine::EXMLReaderInvalidCharacter& e) {
        out.fault = std::string("character: ") + e.what() + " @" + std::to_string(e.Line());
    } catch (const AppError& e) {
        out.fault = std::string("other: ") + e.what();
    }
    out.progress = host.progress;
    out.pumps = host.pumps;
    out.listing = ReadBytes(base + ".txt");
    return out;
}

// Runs gml on one thread and in pieces of many sizes; every run must give the same outcome.
void ExpectSameInPieces(const std::string& gml, int stopAtPump = -1,
                        const engine::XmlReaderOptions& options = {},
                        std::initializer_list<std::size_t> pieces = {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u,
                                                                     89u}) {
    TempDir dir;
    const std::string base = dir.File("obreb");
    WriteBytes(base + ".gml", gml);
    ListingPassSettings one;
    one.workers = 0;
    const Outcome expected = RunPass(base, one, stopAtPump, options);
    for (const std::size_t piece : pieces) {
        for (const int workers : {1, 3}) {
            ListingPassSettings settings;
            settings.workers = workers;
            settings.pieceSize = piece;
            const Outcome got = RunPass(base, settings, stopAtPump, options);
            ASSERT_EQ(got.listing, expected.listing) << "piece " << piece << ", workers " << workers << "\n"
                                                     << gml;
            ASSERT_EQ(got.fault, expected.fault) << "piece " << piece << ", workers " << workers << "\n"
                                                 << gml;
            ASSERT_EQ(got.progress, expected.progress) << "piece " << piece << ", workers " << workers;
            ASSERT_EQ(got.pumps, expected.pumps) << "piece " << piece << ", workers " << workers;
        }
    }
}

// A document of a few members whose content is the given text, with line breaks and blanks
// before tags everywhere (the places where pieces start).
std::string Members(const std::string& content, int count = 4) {
    std::string gml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<x:Root xmlns:x=\"u\" gml:id=\"r\">\n";
    for (int i = 0; i < count; ++i) {
        gml += "  <x:member>\n    <x:Obj id=\"o" + std::to_string(i) + "\">\n      " + content +
               "\n      <x:v>" + std::to_string(i) + "</x:v>\n    </x:Obj>\n  </x:member>\n";
    }
    return gml + "</x:Root>\n";
}

// A root with depth elements nested in it, each on a line of its own.
std::string Nested(int depth) {
    std::string gml = "<r>";
    for (int i = 0; i < depth; ++i) {
        gml += "\n<e>";
    }
    for (int i = 0; i < depth; ++i) {
        gml += "\n</e>";
    }
    return gml;
}

TEST(ListingPieces, SameListingWhereverPiecesStart) {
    const std::string cases[] = {
        // Markup that looks like a tag after a line break, inside a comment, a CDATA section,
        // an instruction and an attribute-free text.
        Members("<!-- a\n  <x:fake>\n  </x:fake>\n -->"),
        Members("<![CDATA[\n  <x:fake a='1'>\n</x:member>\n]]>"),
        Members("<?pi \n  <x:fake>\n?>"),
        Members("<x:t>one\n  &lt;x:fake&gt;\n two</x:t>"),
        // Character references and the predefined entities.
        Members("<x:t a=\"&#x41;&amp;&quot;\">&#261;&#x17C; &lt;&gt;</x:t>"),
        // Polish letters in UTF-8, in names and values.
        Members("<x:żółw gęś=\"źdźbło\">Łódź\n  ąę</x:żółw>"),
        // CR LF and lone CR line ends.
        "<r>\r\n  <m>\r\n    <a>x\r\n y</a>\r\n  </m>\r\n  <m b='1\r2'>\r  <c/>\r  </m>\r</r>\r\n",
        // Elements more than 256 deep and members written as empty elements.
        Nested(300) + "\n<m/>\n<m/>\n</r>",
        // A UTF-8 byte-order mark; comments and text after the root are not read.
        "\xEF\xBB\xBF<r>\n <m>\n  <a/>\n </m>\n</r>\n<!-- after -->\n<garbage",
        // Long tokens over many pieces.
        Members("<x:posList>" + std::string(300, '1') + "\n" + std::string(200, '2') + "</x:posList>", 2),
        // Blank text at the end of the root; no line break before tags.
        "<r><m><a>1</a></m><m><a>2</a></m>   \n   </r>",
    };
    for (const auto& gml : cases) {
        ExpectSameInPieces(gml);
    }
}

TEST(ListingPieces, SameFaultAndLinesBeforeIt) {
    const std::string cases[] = {
        // A closing tag that does not match an element opened pieces before.
        Members("<x:a>\n  <x:b>\n  </x:a>\n</x:b>", 3),
        "<r>\n  <m>\n    <a>\n    </a>\n  </m>\n  </q>\n</r>\n",
        // The root closed twice, elements left open at the end.
        "<r>\n  <m>\n  </m>\n</r>\n</r>\n",
        "<r>\n  <m>\n    <a>\n  </m>\n",
        "<r>\n  <m>\n    <a>text\n",
        // Faults inside a token and inside a value.
        Members("<x:a b=\"1<2\"/>", 3),
        Members("<x:a>1 ]]> 2</x:a>", 3),
        Members("<x:a>&unknown;</x:a>", 3),
        Members("<x:a>&#0;</x:a>", 3),
        Members("<x:a>\x01</x:a>", 3),
        "<r>\n  <m>\n    <!DOCTYPE r>\n  </m>\n</r>\n",
        "<r>\n  <m>\n    <!-- never closed\n  </m>\n</r>\n",
    };
    for (const auto& gml : cases) {
        ExpectSameInPieces(gml);
    }
}

TEST(ListingPieces, EntitiesDeclaredInTheDocType) {
    const std::string doctype =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n <!ENTITY e \"E&#x41;\">\n"
        " <!ENTITY big \"&e;&e;&e;&e;&e;&e;&e;&e;\">\n <!ENTITY ext SYSTEM \"x\">\n]>\n";
    const std::string cases[] = {
        doctype +
            "<r a='&e;'>\n  <m>\n    <a>&e; and &big;</a>\n  </m>\n  <m>\n    <a>plain</a>\n  </m>\n</r>\n",
        doctype + "<r>\n  <m>\n    <a>ok</a>\n  </m>\n  <m>\n    <a>&ext;</a>\n  </m>\n</r>\n",
    };
    for (const auto& gml : cases) {
        ExpectSameInPieces(gml);
    }
    // The expansion limit: the same fault at the same reference.
    engine::XmlReaderOptions small;
    small.entityExpansionAllowance = 40;
    std::string gml = doctype + "<r>\n";
    for (int i = 0; i < 6; ++i) {
        gml += "  <m>\n    <a>&big;</a>\n  </m>\n";
    }
    ExpectSameInPieces(gml + "</r>\n", -1, small);
    small.blockSize = 7;
    ExpectSameInPieces(gml + "</r>\n", -1, small);
}

TEST(ListingPieces, DeclaredCodePage1250) {
    // The file's bytes are transcoded: one reader lists it, with the same result.
    const std::string gml = cp::Cp1250FromUtf8("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<r>\n"
                                               "  <m a=\"żółć\">\n    <ą>Gęś</ą>\n  </m>\n  <m/>\n</r>\n");
    ExpectSameInPieces(gml);
    TempDir dir;
    WriteBytes(dir.File("obreb.gml"), gml);
    ListingPassSettings one;
    one.workers = 0;
    EXPECT_NE(RunPass(dir.File("obreb"), one).listing.find(cp::Cp1250FromUtf8("linia 4 [I4-T10] Gęś")),
              std::string::npos);
}

TEST(ListingPieces, StopAfterTheMemberWhosePumpSetTheFlag) {
    const std::string gml = Members("<x:a>\n  <x:b/>\n</x:a>", 6);
    for (int pump = 1; pump <= 6; ++pump) {
        ExpectSameInPieces(gml, pump);
    }
}

TEST(ListingPieces, TokensLongerThanAPieceMayRunBeyond) {
    // A comment of megabytes full of lines that look like tags, and a long text.
    std::string comment = "<!--";
    while (comment.size() < (std::size_t{5} << 20)) {
        comment += "\n  <x:a b='1'>text</x:a>";
    }
    comment += "\n-->";
    const std::string gml =
        Members(comment + "\n      <x:t>" + std::string(std::size_t{5} << 20, 'x') + "</x:t>", 2);
    ExpectSameInPieces(gml, -1, {}, {std::size_t{64} << 10, std::size_t{1} << 20});
}

TEST(ListingPieces, LongBlankRunsAndMembersFarSmallerThanTheirLines) {
    // Blank lines of megabytes between members, and before a text; thousands of empty members,
    // whose lines take many times their bytes, so that pieces end early.
    std::string gml = Members("<x:a>\n" + std::string(std::size_t{3} << 19, ' ') + "\r\n text</x:a>", 2);
    gml.resize(gml.size() - std::string_view("</x:Root>\n").size());
    for (int i = 0; i < 3; ++i) {
        gml += std::string(std::size_t{3} << 20, '\n');
        for (int j = 0; j < 20000; ++j) {
            gml += "  <x:m/>\n";
        }
    }
    gml += "</x:Root>\n";
    ExpectSameInPieces(gml, -1, {}, {std::size_t{4} << 10, std::size_t{64} << 10, std::size_t{1} << 20});
}

TEST(ListingPieces, BlankTextDeliveredOrSkippedAndTinyBlocks) {
    const std::string gml = Members("<x:a>\n  text  \n</x:a>\n  <x:b> </x:b>", 5);
    engine::XmlReaderOptions blanks;
    blanks.skipBlankText = false;
    ExpectSameInPieces(gml, -1, blanks);
    engine::XmlReaderOptions tiny;
    tiny.blockSize = 3;
    ExpectSameInPieces(gml, -1, tiny);
}

} // namespace
