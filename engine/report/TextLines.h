// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/File.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The first CR or LF in [p, end), or end; sixteen bytes at a time.
const char* FindLineBreak(const char* p, const char* end);

// Reads a text file as a list of lines, in large blocks and without an allocation per line.
// A line ends at CR LF, at a lone CR or at a lone LF; a final line break adds no empty line;
// a 0 byte is read as a blank. Throws FileOpenError when the file cannot be opened or read.
class TextLineReader {
public:
    // A megabyte reads as fast as more, and the block is in memory at the report stage's peak.
    static constexpr std::size_t DefaultBlockSize = std::size_t{1} << 20;

    explicit TextLineReader(std::string_view cp1250Path, std::size_t blockSize = DefaultBlockSize);
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // The next line without its line break; valid until the next call. False at the end.
    bool Next(std::string_view& line);

    // Starts again from the first line (of the range, when one is set).
    void Rewind();

    // From now on reads only the file's bytes [begin, end), starting at begin: where begin is a
    // line start and end a line start or the file's end, the lines are those that the whole
    // file's reading gives there.
    void SetRange(std::uint64_t begin, std::uint64_t end);

    // The place in the file of the first byte of a line that Next gave (until the next call).
    std::uint64_t Offset(std::string_view line) const {
        return bufferOffset_ + static_cast<std::uint64_t>(line.data() - buffer_.data());
    }

    // Bytes read from the file so far (since the start or the last rewind).
    std::uint64_t BytesRead() const { return bytesRead_; }

private:
    // Reads more bytes behind the unread ones; false at the end of the file.
    bool Fill();

    platform::File file_;
    std::string buffer_;
    std::size_t blockSize_;
    std::size_t pos_ = 0; // first unread byte of buffer_
    std::size_t end_ = 0; // one past the last valid byte of buffer_
    bool eof_ = false;    // the file has no more bytes
    bool skipLf_ = false; // the last line ended at a CR: an LF right after it belongs to it
    std::uint64_t bytesRead_ = 0;
    std::uint64_t begin_ = 0;          // where the range starts in the file
    std::uint64_t limit_ = UINT64_MAX; // where it ends
    std::uint64_t next_ = 0;           // the file offset of the next read
    std::uint64_t bufferOffset_ = 0;   // the file offset of buffer_[0]
};

// Number of lines of a file by the rules of TextLineReader.
std::int64_t CountTextLines(std::string_view cp1250Path);

// Splits a text held in memory by the rules of TextLineReader and calls onLine for each line.
template <typename F> void ForEachTextLine(std::string_view text, F&& onLine) {
    std::string withBlanks;
    if (text.find('\0') != std::string_view::npos) {
        withBlanks.assign(text);
        std::replace(withBlanks.begin(), withBlanks.end(), '\0', ' ');
        text = withBlanks;
    }
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            onLine(text.substr(start, i - start));
            ++i;
            if (c == '\r' && i < n && text[i] == '\n') {
                ++i;
            }
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) {
        onLine(text.substr(start));
    }
}

} // namespace engine
