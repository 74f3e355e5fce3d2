// SPDX-License-Identifier: MIT
#include "engine/report/TextLines.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Position of the first CR, LF or 0 byte in [p, end), or end.
const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: a report line is a few dozen bytes long.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, nul));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0) {
            return p + __builtin_ctz(mask);
        }
        p += 16;
    }
#endif
    // Every byte that can end a line is below 14; most text bytes are not, so one compare
    // per byte decides.
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c <= '\r' && (c == '\r' || c == '\n' || c == 0)) {
            return p;
        }
        ++p;
    }
    return end;
}

} // namespace

TextLineReader::TextLineReader(std::string_view cp1250Path, std::size_t blockSize)
    : file_(platform::File::OpenForReading(cp1250Path)), blockSize_(blockSize < 16 ? 16 : blockSize) {
    buffer_.resize(blockSize_);
}

void TextLineReader::Rewind() {
    file_.Rewind();
    pos_ = end_ = 0;
    bytesRead_ = 0;
    eof_ = false;
    skipLf_ = false;
}

bool TextLineReader::Fill() {
    if (eof_) {
        return false;
    }
    // Keep the unread bytes (an unfinished line) at the front, and make room for a block.
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (buffer_.size() - end_ < blockSize_ / 2) {
        buffer_.resize(buffer_.size() + blockSize_);
    }
    const std::size_t n = file_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    bytesRead_ += n;
    // A 0 byte is read as a blank, so that the text after it is kept.
    char* block = buffer_.data() + end_;
    for (void* nul = std::memchr(block, 0, n); nul != nullptr;
         nul = std::memchr(nul, 0, n - static_cast<std::size_t>(static_cast<char*>(nul) - block))) {
        *static_cast<char*>(nul) = ' ';
    }
    end_ += n;
    return true;
}

bool TextLineReader::Next(std::string_view& line) {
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
        const char* hit = FindLineEnd(base + scanned, base + end_);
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
