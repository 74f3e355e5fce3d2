// SPDX-License-Identifier: MIT
#include "engine/report/TextLines.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// The SSE2 path compares sixteen bytes with CR and with LF at once, and movemask gives one bit per
// matching byte; the lowest set bit is the first break, so a mask of 0b1000 puts the break at p +
// 3. The bytes left over, or all of them without SSE2, are scanned one by one.
const char* FindLineBreak(const char* p, const char* end) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: a report line is a few dozen bytes long.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        if (mask != 0) {
            return p + __builtin_ctz(mask);
        }
        p += 16;
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') {
        ++p;
    }
    return p;
}

// A block size under 16 is raised to 16; the buffer starts at one block and grows only in Fill.
TextLineReader::TextLineReader(std::string_view cp1250Path, std::size_t blockSize)
    : file_(platform::File::OpenForReading(cp1250Path)), blockSize_(blockSize < 16 ? 16 : blockSize) {
    buffer_.resize(blockSize_);
}

// Drops the buffered bytes so reading starts again at begin_; the range end in limit_ stays as it
// is.
void TextLineReader::Rewind() {
    next_ = bufferOffset_ = begin_;
    pos_ = end_ = 0;
    bytesRead_ = 0;
    eof_ = false;
    skipLf_ = false;
}

void TextLineReader::SetRange(std::uint64_t begin, std::uint64_t end) {
    begin_ = begin;
    limit_ = end;
    Rewind();
}

bool TextLineReader::Fill() {
    if (eof_) {
        return false;
    }
    // Keep the unread bytes (an unfinished line) at the front, and make room for a block.
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        bufferOffset_ += pos_;
        pos_ = 0;
    }
    // After the unread bytes moved to the front, less than half a block of free room adds a block:
    // with a 1 MiB block and 700 KiB of an unfinished line, 324 KiB is free and the buffer grows
    // to 2 MiB, so a line longer than a block still fits.
    if (buffer_.size() - end_ < blockSize_ / 2) {
        buffer_.resize(buffer_.size() + blockSize_);
    }
    // Reads never pass limit_; a room of 0 ends the text just as a file's end does.
    const std::size_t room =
        next_ >= limit_
            ? 0
            : static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size() - end_, limit_ - next_));
    const std::size_t n = room == 0 ? 0 : file_.ReadAt(buffer_.data() + end_, room, next_);
    next_ += n;
    if (n == 0) {
        eof_ = true;
        return false;
    }
    bytesRead_ += n;
    // A 0 byte is read as a blank, so that the text after it is kept.
    char* block = buffer_.data() + end_;
    // Each search starts at the byte just blanked and covers the block's bytes left from there.
    for (void* nul = std::memchr(block, 0, n); nul != nullptr;
         nul = std::memchr(nul, 0, n - static_cast<std::size_t>(static_cast<char*>(nul) - block))) {
        *static_cast<char*>(nul) = ' ';
    }
    end_ += n;
    return true;
}

bool TextLineReader::Next(std::string_view& line) {
    // The CR ended the buffered bytes last time, so whether an LF follows it is only known once
    // the next block is read.
    if (skipLf_) {
        if (pos_ == end_) {
            Fill();
        }
        if (pos_ < end_ && buffer_[pos_] == '\n') {
            ++pos_;
        }
        skipLf_ = false;
    }
    std::size_t scanned = pos_;
    for (;;) {
        const char* base = buffer_.data();
        const char* hit = FindLineBreak(base + scanned, base + end_);
        if (hit != base + end_) {
            const auto at = static_cast<std::size_t>(hit - base);
            line = std::string_view(base + pos_, at - pos_);
            pos_ = at + 1;
            if (*hit == '\r') {
                if (pos_ < end_) {
                    if (buffer_[pos_] == '\n') {
                        ++pos_;
                    }
                } else {
                    skipLf_ = true;
                }
            }
            return true;
        }
        // Counts the unread bytes already scanned, so that after Fill the search goes on behind
        // them instead of scanning them again.
        scanned = end_ - pos_; // relative: Fill moves the unread bytes to the front
        if (!Fill()) {
            // End of the text: an unfinished last line counts, an empty remainder does not.
            if (pos_ < end_) {
                line = std::string_view(buffer_.data() + pos_, end_ - pos_);
                pos_ = end_;
                return true;
            }
            return false;
        }
        scanned += pos_;
    }
}

std::int64_t CountTextLines(std::string_view cp1250Path) {
    TextLineReader reader(cp1250Path);
    std::int64_t count = 0;
    std::string_view line;
    while (reader.Next(line)) {
        ++count;
    }
    return count;
}

} // namespace engine
