// SPDX-License-Identifier: MIT
#include "engine/xml/XmlReader.h"

#include "common/core/CodePage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::EXMLReaderInvalidCharacter;
using engine::EXMLReaderInvalidStructure;
using engine::TokenKind;
using engine::XmlReader;
using engine::XmlReaderOptions;
using engine::XmlReaderToken;

const char* KindName(TokenKind kind) {
    static const char* const Names[] = {"start",  "decl",    "declattr", "declend", "open",
                                        "attr",   "headend", "empty",    "close",   "text",
                                        "entity", "cdata",   "comment",  "pi",      "doctype"};
    return Names[static_cast<int>(kind)];
}

// Shows control characters so that traces compare readably.
std::string Visible(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out;
}

// One line per token: kind, name, value, open-element count and line; an exception ends the
// trace with "!char" or "!structure" and its line.
std::string Trace(std::string_view doc, XmlReaderOptions options = {}) {
    XmlReader reader(options);
    reader.OpenMemory(doc);
    std::string out;
    XmlReaderToken token;
    try {
        while (reader.ReadToken(token)) {
            out += KindName(token.kind);
            out += " ";
            out += Visible(token.name);
            out += "=";
            out += Visible(token.value);
            out += " c" + std::to_string(reader.OpenElementCount()) + " l" +
                   std::to_string(reader.LineNumber()) + "\n";
        }
        if (reader.ReadToken(token)) {
            out += "token after the end\n";
        }
    } catch (const EXMLReaderInvalidCharacter& e) {
        out += "!char l" + std::to_string(e.Line()) + "\n";
    } catch (const EXMLReaderInvalidStructure& e) {
        out += "!structure l" + std::to_string(e.Line()) + "\n";
    }
    return out;
}

TEST(XmlReader, TokenKindsCountsAndLines) {
    struct Case {
        const char* doc;
        const char* trace;
    };
    const Case cases[] = {
        {"", ""},
        {"  \r\n ", ""},
        {"<?xml version=\"1.0\" encoding='UTF-8'?><r/>",
         "decl xml= c1 l1\ndeclattr version=1.0 c1 l1\ndeclattr encoding=UTF-8 c1 l1\ndeclend xml= c0 l1\n"
         "open r= c1 l1\nempty r= c0 l1\n"},
        // The name of an element or the declaration followed by a line break: the next line.
        {"<?xml\nversion=\"1.0\"\n?>\n<r\r\n a=\"1\"\n/>",
         "decl xml= c1 l2\ndeclattr version=1.0 c1 l2\ndeclend xml= c0 l3\nopen r= c1 l5\nattr a=1 c1 l5\n"
         "empty r= c0 l6\n"},
        // Attribute: its closing quote; text: the '<' after it; close: its '>'.
        {"<r a=\"x\ny\"\tb='1'>\n text \n</r\n>", "open r= c1 l1\nattr a=x\\r\\ny c1 l2\nattr b=1 c1 "
                                                  "l2\nheadend r= c1 l2\ntext =\\r\\n text \\r\\n c1 l4\n"
                                                  "close r= c0 l5\n"},
        // Lone CR, CR LF and lone LF each end one line and come as CR LF in values.
        {"<r a=\"1\r2\r\n3\n4\">x\ry</r>",
         "open r= c1 l1\nattr a=1\\r\\n2\\r\\n3\\r\\n4 c1 l4\nheadend r= c1 l4\n"
         "text =x\\r\\ny c1 l5\nclose r= c0 l5\n"},
        // Comments, CDATA and instructions: unchanged content, line of the final '>', count of
        // the enclosing element.
        {"<!-- a\r\nb --><r><![CDATA[<x>&amp;\r\n]]><?pi  do\nit ?><!----></r>",
         "comment = a\\r\\nb  c0 l2\nopen r= c1 l2\nheadend r= c1 l2\ncdata =<x>&amp;\\r\\n c1 l3\n"
         "pi pi=do\\nit  c1 l4\ncomment = c1 l4\nclose r= c0 l4\n"},
        // Nesting: counts of open, attribute, head end, empty end and close.
        {"<a><b x='1'><c/></b></a>",
         "open a= c1 l1\nheadend a= c1 l1\nopen b= c2 l1\nattr x=1 c2 l1\n"
         "headend b= c2 l1\nopen c= c3 l1\nempty c= c2 l1\nclose b= c1 l1\nclose a= c0 l1\n"},
        // References: predefined, decimal, hexadecimal, CR and LF by reference.
        {"<r a='&lt;&gt;&amp;&apos;&quot;&#65;&#x42;&#13;&#10;'>&#x17C;&#322;&#x10000;</r>",
         "open r= c1 l1\nattr a=<>&'\"AB\\r\\n c1 l1\nheadend r= c1 l1\ntext =\xBF\xB3? c1 l1\nclose r= c0 "
         "l1\n"},
        // Internal entities (nested, first declaration wins); tabs in values stay.
        {"<!DOCTYPE r [\n<!ENTITY e \"E&f;\">\n<!ENTITY f 'F&#33;'>\n<!ENTITY e 'no'>\n<!-- x -->\n]>\n"
         "<r a=\"\t&e;\">&e;</r>",
         "doctype = r [\\n<!ENTITY e \"E&f;\">\\n<!ENTITY f 'F&#33;'>\\n<!ENTITY e 'no'>\\n<!-- x -->\\n] c0 "
         "l6\n"
         "open r= c1 l7\nattr a=\\tEF! c1 l7\nheadend r= c1 l7\ntext =EF! c1 l7\nclose r= c0 l7\n"},
        // Nothing after the root element is read.
        {"<r/>trailing <<< garbage", "open r= c1 l1\nempty r= c0 l1\n"},
        {"<r></r><!-- after --><x>", "open r= c1 l1\nheadend r= c1 l1\nclose r= c0 l1\n"},
        // Prefixes stay as written; duplicate attributes pass.
        {"<gml:R xlink:href='#a' xlink:href='#b'/>",
         "open gml:R= c1 l1\nattr xlink:href=#a c1 l1\nattr xlink:href=#b c1 l1\nempty gml:R= c0 l1\n"},
        // "<?xml" after anything else is an instruction.
        {" <?xml version='1.0'?><r/>", "pi xml=version='1.0' c0 l1\nopen r= c1 l1\nempty r= c0 l1\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trace(c.doc), c.trace) << Visible(c.doc);
    }
}

TEST(XmlReader, BlankTextCanBeDelivered) {
    XmlReaderOptions options;
    options.skipBlankText = false;
    EXPECT_EQ(Trace("<r>\n <a/>\t</r>", options),
              "open r= c1 l1\nheadend r= c1 l1\ntext =\\r\\n  c1 l2\nopen a= c2 l2\nempty a= c1 l2\n"
              "text =\\t c1 l2\nclose r= c0 l2\n");
}

TEST(XmlReader, MalformedInputRaisesTheRightKindOnItsLine) {
    struct Case {
        const char* doc;
        const char* trace; // the tokens before the fault, then the fault
    };
    const Case cases[] = {
        {"<r>\x01</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r a='\x02'/>", "open r= c1 l1\n!char l1\n"},
        {"<r>\n<!-- \x0B --></r>", "open r= c1 l1\nheadend r= c1 l1\n!char l2\n"},
        {"<r><![CDATA[\x1F]]></r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>\xEF\xBF\xBE</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r a='\xEF\xBF\xBF'/>", "open r= c1 l1\n!char l1\n"},
        {"<r>a\n]]></r>", "open r= c1 l1\nheadend r= c1 l1\n!char l2\n"},
        {"<1r/>", "!char l1\n"},
        {"<r><-a/></r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r\n1a='x'/>", "open r= c1 l2\n!char l2\n"},
        {"<r <a/>", "open r= c1 l1\n!char l1\n"},
        {"<r<a/>", "!char l1\n"},
        {"<r a='<'/>", "open r= c1 l1\n!char l1\n"},
        {"<r a/>", "open r= c1 l1\n!char l1\n"},
        {"<r a=1/>", "open r= c1 l1\n!char l1\n"},
        {"<r>&nbsp;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&amp</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>& </r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&#;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&#x;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&#12a;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&#0;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&#xD800;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r>&#99999999999999999999;</r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r a='&bogus;'/>", "open r= c1 l1\n!char l1\n"},
        {"<r>\n<a>\n</b></r>",
         "open r= c1 l1\nheadend r= c1 l1\nopen a= c2 l2\nheadend a= c2 l2\n!structure l3\n"},
        {"</r>", "!structure l1\n"},
        {"<r>\n<a>\n", "open r= c1 l1\nheadend r= c1 l1\nopen a= c2 l2\nheadend a= c2 l2\n!structure l3\n"},
        {"<r>text", "open r= c1 l1\nheadend r= c1 l1\ntext =text c1 l1\n!structure l1\n"},
        {"<r a='x", "open r= c1 l1\n!structure l1\n"},
        {"<r><!-- x", "open r= c1 l1\nheadend r= c1 l1\n!structure l1\n"},
        {"<r><![CDATA[x", "open r= c1 l1\nheadend r= c1 l1\n!structure l1\n"},
        {"<r><!DOCTYPE r></r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r><!BOGUS></r>", "open r= c1 l1\nheadend r= c1 l1\n!char l1\n"},
        {"<r/ >", "open r= c1 l1\n!char l1\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trace(c.doc), c.trace) << Visible(c.doc);
    }
}

TEST(XmlReader, EntitiesAreBoundedAndNeverExternal) {
    // Nested entities that would expand to gigabytes end in the reader's exception.
    std::string bomb = "<!DOCTYPE r [\n<!ENTITY a0 \"laugh\">\n";
    for (int i = 1; i < 12; ++i) {
        bomb += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) {
            bomb += "&a" + std::to_string(i - 1) + ";";
        }
        bomb += "\">\n";
    }
    bomb += "]>\n<r>&a11;</r>";
    const std::string bombTrace = Trace(bomb);
    EXPECT_EQ(bombTrace.substr(bombTrace.find("open")), "open r= c1 l15\nheadend r= c1 l15\n!char l15\n");
    // The same in an attribute value, and a quadratic blow-up of one large entity.
    std::string attrBomb = bomb;
    attrBomb.replace(attrBomb.find("<r>&a11;</r>"), std::string::npos, "<r a='&a11;'/>");
    EXPECT_NE(Trace(attrBomb).find("!char l15"), std::string::npos);
    std::string quadratic = "<!DOCTYPE r [<!ENTITY big \"" + std::string(100000, 'x') + "\">]><r>";
    for (int i = 0; i < 200; ++i) {
        quadratic += "&big;";
    }
    quadratic += "</r>";
    EXPECT_NE(Trace(quadratic).find("!char"), std::string::npos);

    const char* const refused[] = {
        // External entities (SYSTEM or PUBLIC) are never opened: they are undefined.
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>",
        "<!DOCTYPE r [<!ENTITY x PUBLIC \"-//x\" \"http://example.com/x\">]><r>&x;</r>",
        "<!DOCTYPE r SYSTEM \"r.dtd\"><r>&undeclared;</r>",
        // Parameter entities are not expanded either.
        "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY y 'z'>\"> %p; ]><r>&y;</r>",
        // An entity that refers to itself.
        "<!DOCTYPE r [<!ENTITY s \"a&s;\">]><r>&s;</r>",
        "<!DOCTYPE r [<!ENTITY s \"a&t;\"><!ENTITY t \"&s;\">]><r a='&s;'/>",
    };
    // Nesting is bounded too: a million open elements are the most.
    std::string deep;
    for (int i = 0; i < 1'000'001; ++i) {
        deep += "<a>";
    }
    XmlReader deepReader;
    deepReader.OpenMemory(deep);
    XmlReaderToken token;
    int opened = 0;
    try {
        while (deepReader.ReadToken(token)) {
            opened += token.kind == TokenKind::tkElementOpen ? 1 : 0;
        }
    } catch (const EXMLReaderInvalidStructure&) {
        opened = -opened;
    }
    EXPECT_EQ(opened, -1'000'000);
    for (const char* doc : refused) {
        EXPECT_NE(Trace(doc).find("!char"), std::string::npos) << doc;
    }
    // Many small references are fine: the bound grows with the input.
    std::string many = "<!DOCTYPE r [<!ENTITY n \"ab\">]><r>";
    for (int i = 0; i < 300000; ++i) {
        many += "&n;";
    }
    many += "</r>";
    XmlReaderOptions tight;
    tight.entityExpansionAllowance = 1000;
    EXPECT_EQ(Trace(many, tight).find("\n!"), std::string::npos);
}

// Every document must give the same tokens, counts, lines and faults however the input is cut
// into blocks: the first block boundary is put at every position in turn.
TEST(XmlReader, TokensSplitAtEveryBlockBoundary) {
    const std::string docs[] = {
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE r [\n<!ENTITY e "
        "\"\xC5\xBC&amp;\">\n]>\r\n"
        "<!-- k\xC3\xB3m -->\n<gml:r\n a=\"1\r\n2\" b='&e;&#x142;'>\r\n <x:b>  t\xC4\x99kst &lt;x&gt;\r</x:b>"
        "<![CDATA[c]]d]]><?pi  v ?><e/>\n</gml:r  >\n<!-- after -->",
        "<r a='x'>\n<b>&#13;&#10;</b>\n<c>\n</d></r>",
        "<?xml version='1.0' encoding='windows-1250'?><r a='\xBF\xF3\xB3'>\xEA\xB9</r>",
        "<r><a>text]]>x</a></r>",
        // UTF-16 with a character outside the basic plane (a surrogate pair) and a lone surrogate.
        std::string("\xFF\xFE<\0r\0>\0=\xD8\0\xDE|\x01\0\xDC<\0/\0r\0>\0", 24),
        std::string("\xFE\xFF\0<\0r\0>\xD8\x3D\xDE\0\x01\x7C\0<\0/\0r\0>", 22),
    };
    for (const auto& doc : docs) {
        const std::string reference = Trace(doc);
        // Only the documents made to fail fail.
        const bool madeToFail =
            doc.find("]]>x") != std::string::npos || doc.find("</d>") != std::string::npos;
        ASSERT_EQ(reference.find("\n!") != std::string::npos, madeToFail) << reference;
        ASSERT_NE(reference.find("open"), std::string::npos) << reference;
        for (std::size_t block = 1; block <= doc.size(); ++block) {
            XmlReaderOptions options;
            options.blockSize = block;
            ASSERT_EQ(Trace(doc, options), reference) << "block " << block << " of " << Visible(doc);
        }
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The same document in every encoding fixture gives the same code page 1250 tokens.
TEST(XmlReader, EncodingsFromByteOrderMarkOrDeclaration) {
    const std::string expected = "open r= c1 l2\nattr t=Za\xBF\xF3\xB3\xE6 c1 l2\nheadend r= c1 l2\n"
                                 "text =g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \xA7 c1 l2\nclose r= c0 l2\n";
    const char* const files[] = {
        "utf8.xml",        "utf8-bom.xml",     "utf8-nodecl.xml", "utf16le-bom.xml",
        "utf16be-bom.xml", "windows-1250.xml", "iso-8859-2.xml",  "utf16le-bom-decl-1250.xml"};
    for (const char* name : files) {
        const std::string doc = ReadFile(std::string(GK_TEST_DATA_DIR) + "/xml/" + name);
        ASSERT_FALSE(doc.empty()) << name;
        std::string trace = Trace(doc);
        // Leave out the declaration's own tokens, which differ by file.
        const auto open = trace.find("open");
        ASSERT_NE(open, std::string::npos) << name << "\n" << trace;
        EXPECT_EQ(trace.substr(open), expected) << name;
    }
    // Without a mark and without a known declared encoding, the bytes are read as UTF-8.
    EXPECT_NE(Trace("<?xml version='1.0' encoding='x-unknown'?><r>\xC5\xBC</r>").find("text =\xBF c1"),
              std::string::npos);
}

// Every encoding that a declaration may name switches the reading after the declaration.
TEST(XmlReader, EveryListedEncodingNameIsKnown) {
    const char* const names[] = {
        "utf-8",        "UTF-8",        "windows-1250", "windows-1251", "windows-1252", "windows-1253",
        "windows-1254", "windows-1255", "windows-1256", "windows-1257", "windows-1258", "iso-8859-1",
        "iso-8859-2",   "iso-8859-3",   "iso-8859-4",   "ISO-8859-5",   "iso-8859-6",   "iso-8859-7",
        "iso-8859-8",   "iso-8859-9",   "iso-8859-13",  "iso-8859-15",  "us-ascii"};
    for (const char* name : names) {
        const auto encoding = cp::EncodingByName(name);
        ASSERT_TRUE(encoding) << name;
        const std::string doc = std::string("<?xml version='1.0' encoding='") + name + "'?><r>\xE9</r>";
        const std::string expected =
            cp::IsSingleByte(*encoding)
                ? std::string(1, static_cast<char>(cp::TranscodeTableTo1250(*encoding)[0xE9]))
                : "?"; // a lone byte is no UTF-8 character
        EXPECT_NE(Trace(doc).find("text =" + expected + " c1"), std::string::npos) << name << "\n"
                                                                                   << Trace(doc);
    }
}

TEST(XmlReader, ForcedEncodingAndUtf8Output) {
    XmlReader reader;
    const std::string doc = "<r>\xBF</r>";
    reader.OpenMemory(doc, cp::Encoding::Windows1250);
    XmlReaderToken token;
    ASSERT_TRUE(reader.ReadToken(token));
    ASSERT_TRUE(reader.ReadToken(token));
    ASSERT_TRUE(reader.ReadToken(token));
    EXPECT_EQ(token.value, "\xBF");

    XmlReaderOptions options;
    options.output = engine::XmlOutput::Utf8;
    XmlReader utf8(options);
    const std::string doc2 = "<r a='\xC5\xBC&#x142;'/>";
    utf8.OpenMemory(doc2);
    ASSERT_TRUE(utf8.ReadToken(token));
    ASSERT_TRUE(utf8.ReadToken(token));
    EXPECT_EQ(token.value, "\xC5\xBC\xC5\x82");
}

TEST(XmlReader, FileSizeAndPosition) {
    XmlReader reader;
    EXPECT_THROW(reader.OpenFile("/nonexistent/folder/x.gml"), FileOpenError);
    const std::string doc = "<r>" + std::string(5000, 'x') + "</r>";
    XmlReaderOptions options;
    options.blockSize = 1024;
    XmlReader r2(options);
    r2.OpenMemory(doc);
    EXPECT_EQ(r2.SourceSize(), static_cast<std::int64_t>(doc.size()));
    XmlReaderToken token;
    std::int64_t last = 0;
    while (r2.ReadToken(token)) {
        EXPECT_GE(r2.ApproximatePosition(), last);
        last = r2.ApproximatePosition();
    }
    EXPECT_EQ(last, static_cast<std::int64_t>(doc.size()));
}

} // namespace
