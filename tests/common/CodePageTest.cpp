// SPDX-License-Identifier: MIT
#include "common/core/CodePage.h"

#include <gtest/gtest.h>

namespace {

// All 256 byte values must survive the trip to UTF-8 and back and to UTF-16 and back, so every
// byte of the code page, control codes included, has to map to a character that converts back to
// that same byte.
TEST(CodePage, EveryByteOf1250RoundTripsThroughUtf8AndUtf16) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(cp::Cp1250FromUtf8(cp::Utf8FromCp1250(all)), all);
    EXPECT_EQ(cp::Cp1250FromUtf16(cp::Utf16FromCp1250(all)), all);
}

TEST(CodePage, PolishLetters) {
    const std::string utf8 = "Zażółć gęślą jaźń ŁĄĘŚĆŃÓŹŻ";
    const std::string cp1250 = cp::Cp1250FromUtf8(utf8);
    // Each character of the phrase, letters and spaces alike, becomes one byte, so its 27
    // characters give 27 bytes and index 2 holds the third character.
    EXPECT_EQ(cp1250.size(), 27u);
    EXPECT_EQ(static_cast<unsigned char>(cp1250[2]), 0xBFu); // ż
    EXPECT_EQ(static_cast<unsigned char>(cp::Cp1250FromUtf8("Ł")[0]), 0xA3u);
    EXPECT_EQ(cp::Utf8FromCp1250(cp1250), utf8);
}

TEST(CodePage, MissingCharactersBecomeNearestOrQuestionMark) {
    struct Case {
        const char* utf8;
        const char* cp1250;
    };
    // The expected strings show the fallbacks: an accented letter missing from the code page loses
    // its accent, a character with nothing near it becomes '?', and broken UTF-8 gives '?' as
    // well, the three-byte encoded surrogate yielding three of them.
    const Case cases[] = {
        {"ñ", "n"}, // a letter without its accent
        {"Ω", "?"}, // nothing near it
        {"中", "?"},
        {"😀", "?"},              // outside the basic plane
        {"\xC3", "?"},           // truncated sequence
        {"\xFF", "?"},           // invalid byte
        {"\xED\xA0\x80", "???"}, // encoded surrogate
        {"€", "\x80"},           // present in the code page
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp::Cp1250FromUtf8(c.utf8), c.cp1250) << c.utf8;
    }
    // A UTF-16 surrogate pair is one character, so it yields a single '?' and the 'x' after it is
    // kept.
    EXPECT_EQ(cp::Cp1250FromUtf16(u"\xD83D\xDE00x"), "?x");
}

TEST(CodePage, EncodingNames) {
    // The lower-case names show that lookup ignores case; an unknown name gives an empty optional,
    // not an error.
    EXPECT_EQ(cp::EncodingByName("Windows-1250"), cp::Encoding::Windows1250);
    EXPECT_EQ(cp::EncodingByName("ISO-8859-2"), cp::Encoding::Iso8859_2);
    EXPECT_EQ(cp::EncodingByName("iso-8859-15"), cp::Encoding::Iso8859_15);
    EXPECT_EQ(cp::EncodingByName("UTF-8"), cp::Encoding::Utf8);
    EXPECT_EQ(cp::EncodingByName("us-ascii"), cp::Encoding::UsAscii);
    EXPECT_FALSE(cp::EncodingByName("ebcdic").has_value());
}

TEST(CodePage, SingleByteDecodersAndTranscoders) {
    // 0xB1 is ą in ISO-8859-2 and ± in ISO-8859-1 and windows-1250.
    EXPECT_EQ(cp::DecodeTable(cp::Encoding::Iso8859_2)[0xB1], U'ą');
    EXPECT_EQ(cp::DecodeTable(cp::Encoding::Iso8859_1)[0xB1], U'±');
    EXPECT_EQ(cp::TranscodeTableTo1250(cp::Encoding::Iso8859_2)[0xB1], 0xB9); // ą in 1250
    EXPECT_EQ(cp::DecodeTable(cp::Encoding::Windows1251)[0xC0], U'А');
    // The windows-1251 letter at 0xC0 has no place in windows-1250, so the transcode table gives
    // '?'.
    EXPECT_EQ(cp::TranscodeTableTo1250(cp::Encoding::Windows1251)[0xC0], '?');
    // US-ASCII defines nothing above 0x7F, so its decode table holds the replacement character
    // U+FFFD there.
    EXPECT_EQ(cp::DecodeTable(cp::Encoding::UsAscii)[0xC0], 0xFFFDu);
    for (auto e : {cp::Encoding::Windows1252, cp::Encoding::Windows1258, cp::Encoding::Iso8859_13,
                   cp::Encoding::Iso8859_9}) {
        EXPECT_EQ(cp::DecodeTable(e)['A'], U'A');
    }
}

} // namespace
