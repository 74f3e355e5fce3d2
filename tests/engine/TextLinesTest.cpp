// SPDX-License-Identifier: MIT
#include "engine/report/TextLines.h"
#include "common/core/Errors.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// Splits the whole string at once with the in-memory splitter. Its output is the reference that
// the block reader and the line counter are compared against.
std::vector<std::string> InMemory(std::string_view text) {
    std::vector<std::string> lines;
    engine::ForEachTextLine(text, [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

// Each view is copied into an owned string straight away, so the result does not depend on how
// long the reader keeps the viewed bytes.
std::vector<std::string> FromFile(const std::string& path, std::size_t blockSize) {
    engine::TextLineReader reader(path, blockSize);
    std::vector<std::string> lines;
    std::string_view l;
    while (reader.Next(l)) {
        lines.emplace_back(l);
    }
    return lines;
}

using Lines = std::vector<std::string>;

// By these cases, CR LF, a lone CR and a lone LF each end one line, while LF followed by CR counts
// as two breaks. A final break adds no empty last line, empty text gives no lines, and each 0 byte
// becomes a space.
TEST(TextLines, LineBreakRules) {
    const std::string nul(1, '\0');
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"ab" + nul + "cd\r\nef", {"ab cd", "ef"}}, // a 0 byte is a blank
        {"ab\r\n" + nul + "cd", {"ab", " cd"}},
        {nul + "x" + nul + nul, {" x  "}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(InMemory(text), expected) << text;
    }
}

// The block reader must give what the in-memory split gives, wherever the blocks split the
// text: in a CR LF pair, right after a CR, in a long line, at a 0 byte.
TEST(TextLines, FileReaderAgreesAtEveryBlockBoundary) {
    TempDir dir;
    const std::string nul(1, '\0');
    const std::vector<std::string> texts = {
        "first line\r\nsecond\r\n\r\nfourth line is longer than a block of sixteen\rfive\nsix\r\n",
        "x\r\ny\r\nz",
        "\r\n\r\n\r\n\r\r\n\n\n",
        "a line that runs over several blocks without any break at all, really long",
        "abc\r\ndefghij\r\nklm" + nul + "nop\r\nqrs",
        "",
    };
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::string path = dir.File("t" + std::to_string(t) + ".txt");
        WriteBytes(path, texts[t]);
        const Lines expected = InMemory(texts[t]);
        // Stepping the block size by one from 16 to 48 shifts the block boundaries through many
        // offsets, including the middle of CR LF pairs and the middle of long lines.
        for (std::size_t block = 16; block <= 48; ++block) {
            EXPECT_EQ(FromFile(path, block), expected) << "text " << t << " block " << block;
        }
        // The line count must agree with the number of lines the splitter yields; for the empty
        // text that is 0.
        EXPECT_EQ(engine::CountTextLines(path), static_cast<std::int64_t>(expected.size()));
        // Reading to the end, then calling Rewind and reading again must give the same lines as
        // the first pass.
        engine::TextLineReader reader(path, 16);
        std::string_view l;
        while (reader.Next(l)) {
        }
        reader.Rewind();
        Lines again;
        while (reader.Next(l)) {
            again.emplace_back(l);
        }
        EXPECT_EQ(again, expected) << "rewound text " << t;
    }
}

TEST(TextLines, MissingFileIsAnOpenError) {
    TempDir dir;
    // The missing file is reported by the constructor with FileOpenError, before any Next call,
    // when the default block size is used.
    EXPECT_THROW(engine::TextLineReader(dir.File("missing.csv")), FileOpenError);
}

} // namespace
