// SPDX-License-Identifier: MIT
#include "RecordingHost.h"
#include "engine/find/PhraseSearch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Records hits and progress points; answers "stop" at the given progress point (1-based).
class Recorder : public engine::PhraseScanSink {
public:
    // With stopAt 0 the count, which starts at 1, never matches, so the scan is never told to
    // stop.
    explicit Recorder(int stopAt = 0) : stopAt_(stopAt) {}
    void OnHit(std::string_view line) override { events.push_back("H:" + std::string(line)); }
    bool OnProgressPoint(std::int64_t kb) override {
        events.push_back("P:" + std::to_string(kb));
        // True exactly at the stopAt-th point; that point is recorded before the answer.
        return ++points_ == stopAt_;
    }
    std::vector<std::string> events;

private:
    int stopAt_;
    int points_ = 0;
};

// The search read line by line, the plain way: the behaviour the fast scan must match.
std::vector<std::string> Reference(const std::string& text, const std::string& phrase, std::int64_t max,
                                   int stopAt) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // Lines are split at LF only, and a CR is removed only when it directly precedes the LF,
        // so lone CRs stay inside lines.
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            // Text after the last LF is a line only if it is not empty, but an empty text still
            // yields one empty line; a text ending in LF gives no trailing empty line.
            if (start < text.size() || lines.empty()) {
                lines.push_back(text.substr(start));
            }
            break;
        }
        std::size_t end = lf;
        if (end > start && text[end - 1] == '\r') {
            --end;
        }
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
        if (start == text.size()) {
            break;
        }
    }
    Recorder rec(stopAt);
    std::int64_t count = 0;
    for (const auto& line : lines) {
        // Each line counts its length plus 2, whether it ended in CR LF, a lone LF or nothing;
        // e.g. "abc" counts 5 and the "x" of "x\n" counts 3.
        count += static_cast<std::int64_t>(line.size()) + 2;
        // An empty phrase never hits, and a line's hit is recorded before its progress point.
        if (!phrase.empty() && line.find(phrase) != std::string::npos) {
            rec.OnHit(line);
        }
        const std::int64_t k = count / 1024;
        // A point falls on each line ending in a kilobyte that is a multiple of 100 or equal to
        // max; with max 0 each line ending below 1024 bytes is one. A stop answer ends the reading
        // right there.
        if ((k % 100 == 0 || k == max) && rec.OnProgressPoint(k)) {
            break;
        }
    }
    return rec.events;
}

// Writes a file of the given bytes in the folder.
std::filesystem::path MakeFile(const testing_support::TempDir& dir, const std::string& name,
                               const std::string& content) {
    const std::string path = dir.File(name);
    testing_support::WriteBytes(path, content);
    return path;
}

std::vector<std::string> Scan(const std::filesystem::path& file, const std::string& phrase, std::int64_t max,
                              int stopAt, std::size_t blockSize) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0);
    Recorder rec(stopAt);
    // The same file is scanned with several block sizes, and the events must match the reference
    // for each.
    engine::ScanListingForPhrase(fd, phrase, max, rec, blockSize);
    ::close(fd);
    return rec.events;
}

// A listing-like text of about the given size: token lines ending in CR LF, separators, some
// token texts running over lines (CR LF and lone LF inside), lone CRs, a few very long lines.
std::string MakeListing(std::size_t size, unsigned seed, bool finalLineBreak) {
    std::mt19937 rng(seed);
    std::string text;
    int gmlLine = 1;
    while (text.size() < size) {
        // Kind 0 adds a separator, 1 a token with LF-only breaks, 2 lone CRs, 3 in one case of
        // eight a line of 3000 to 11999 x's holding a needle; all else are id lines with a needle
        // about once in 50.
        const auto kind = rng() % 20;
        if (kind == 0) {
            text += "\r\n" + std::string(88, '-') + "\r\n";
        } else if (kind == 1) {
            text += "linia " + std::to_string(gmlLine) + " [I3-T13] comment\nwith lone\n\nline feeds\r\n";
        } else if (kind == 2) {
            text += "linia " + std::to_string(gmlLine) + " [I5-T10] a\rlone CR\r\r\n";
        } else if (kind == 3 && rng() % 8 == 0) {
            text += "linia " + std::to_string(gmlLine) + " [I5-T10] " +
                    std::string(3000 + rng() % 9000, 'x') + "needle" + std::string(rng() % 500, 'y') + "\r\n";
        } else {
            text += "linia " + std::to_string(gmlLine) + " [I4-T06] gml:id = ID." +
                    std::to_string(rng() % 1000) + (rng() % 50 == 0 ? " needle" : "") + "\r\n";
        }
        // Line numbers stay non-decreasing, growing by 0 to 2.
        gmlLine += static_cast<int>(rng() % 3);
    }
    if (!finalLineBreak) {
        // The tail has no line end but holds the needle, so the last unfinished line must still be
        // searched.
        text += "linia 99 [I1-T09] tail needle";
    }
    return text;
}

TEST(PhraseScan, MatchesLineByLineReadingOnEdgeTexts) {
    const std::vector<std::string> texts = {
        "",
        "\n",
        "\r\n",
        "\r",
        "abc",
        "abc\r\n",
        "abc\r\n\r\n",
        "abc\nabc\r\nabc",
        "\n\n\n",
        "ab\r\r\nab\rc\r\n",
        "x\r\nneedle\r",
    };
    // "\n" and "c\r\n" can never hit, since reference lines hold no LF, while "b\r" and "ab\rc"
    // match only where a CR stays inside a line.
    const std::vector<std::string> phrases = {"",      "a",     "abc",      "b\r", "\r",
                                              "c\r\n", "ab\rc", "needle\r", "\n"};
    testing_support::TempDir dir;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const auto file = MakeFile(dir, "t" + std::to_string(t), texts[t]);
        for (const auto& phrase : phrases) {
            // Blocks of 1 to 5 bytes split line ends, CR LF pairs included, across reads.
            for (std::size_t block : {1u, 2u, 3u, 5u, 4096u}) {
                SCOPED_TRACE("text " + std::to_string(t) + " phrase [" + phrase + "] block " +
                             std::to_string(block));
                // max is 0, so each line ending within the first kilobyte is a progress point.
                EXPECT_EQ(Scan(file, phrase, 0, 0, block), Reference(texts[t], phrase, 0, 0));
            }
        }
    }
}

TEST(PhraseScan, MatchesLineByLineReadingOnListings) {
    struct Case {
        std::size_t size;
        unsigned seed;
        bool finalLineBreak;
        std::string phrase;
        int stopAt;
    };
    // stopAt 5 and 40 end the scan early, "zzz-not-there" yields only progress points, and
    // "lone\n" can never hit.
    const std::vector<Case> cases = {
        {350000, 1, true, "needle", 0},
        {350000, 2, false, "needle", 0},
        {250000, 3, true, "linia", 0},
        {250000, 4, true, "--", 0},
        {250000, 5, true, "lone\n", 0},
        {250000, 6, true, "CR\r", 0},
        {250000, 7, true, " [I4-T06] gml:id = ID.1", 0},
        {250000, 8, false, "x", 0},
        {450000, 9, true, "needle", 5},
        {450000, 10, true, "linia", 40},
        {300000, 11, true, "zzz-not-there", 0},
        {250000, 12, true, "= ID.7\r", 0},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        const std::string text = MakeListing(c.size, c.seed, c.finalLineBreak);
        const auto file = MakeFile(dir, "l" + std::to_string(c.seed), text);
        const auto max = static_cast<std::int64_t>(text.size() / 1024);
        const auto expected = Reference(text, c.phrase, max, c.stopAt);
        // Blocks from 7 bytes up to 1 MiB, which is larger than any listing here.
        for (std::size_t block : {7u, 100u, 1024u, 65536u, 1u << 20}) {
            SCOPED_TRACE("seed " + std::to_string(c.seed) + " block " + std::to_string(block));
            EXPECT_EQ(Scan(file, c.phrase, max, c.stopAt, block), expected);
        }
    }
}

} // namespace
