// SPDX-License-Identifier: MIT
// The reader's line counter: lines are counted lazily, with memchr, up to the position asked for.
#include "engine/XmlReader.h"

#include <cstring>

namespace engine {

void XmlReader::CountTo(std::size_t end) {
    if (end <= countedTo_) {
        return;
    }
    const char* d = buf_.data();
    if (nextLf_ < end) {
        std::size_t i = nextLf_;
        for (;;) {
            // An LF right after a CR belongs to the CR's line end, which is counted once.
            const bool afterCr = i == countedTo_ ? prevCr_ : d[i - 1] == '\r';
            if (!afterCr) {
                ++lines_;
            }
            const void* p = std::memchr(d + i + 1, '\n', end - i - 1);
            if (!p) {
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(p) - d);
        }
        const void* p = std::memchr(d + end, '\n', len_ - end);
        nextLf_ = p ? static_cast<std::size_t>(static_cast<const char*>(p) - d) : len_;
    }
    if (nextCr_ < end) {
        std::size_t i = nextCr_;
        for (;;) {
            ++lines_;
            const void* p = std::memchr(d + i + 1, '\r', end - i - 1);
            if (!p) {
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(p) - d);
        }
        const void* p = std::memchr(d + end, '\r', len_ - end);
        nextCr_ = p ? static_cast<std::size_t>(static_cast<const char*>(p) - d) : len_;
    }
    prevCr_ = d[end - 1] == '\r';
    countedTo_ = end;
}

std::int64_t XmlReader::LineAt(std::size_t index) {
    if (index >= len_) {
        return LineAtEnd();
    }
    if (index + 1 >= countedTo_) {
        CountTo(index + 1);
        return lines_;
    }
    // Behind the counter (only when reporting an error): take back the line ends after index.
    std::int64_t n = lines_;
    const char* d = buf_.data();
    for (std::size_t j = index + 1; j < countedTo_; ++j) {
        if (d[j] == '\r' || (d[j] == '\n' && d[j - 1] != '\r')) {
            --n;
        }
    }
    return n;
}

std::int64_t XmlReader::LineAtEnd() {
    CountTo(len_);
    return lines_;
}

} // namespace engine
