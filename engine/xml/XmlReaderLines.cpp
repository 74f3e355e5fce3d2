// SPDX-License-Identifier: MIT
// The reader's line counter: line ends are counted lazily, up to the position asked for, a
// vector of bytes at a time.
#include "engine/xml/XmlReaderLines.h"

namespace engine {

void XmlReader::CountTo(std::size_t end) {
    if (end <= countedTo_) {
        return;
    }
    Advance(end - 1);
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    const std::size_t size = end - countedTo_; // 1 to 16
    unsigned crs = 0;
    const unsigned keep = size == 16 ? 0xFFFFu : (1u << size) - 1;
    lines_ += xmllines::CountBits(xmllines::LineEnds16(d + countedTo_, prevCr_, crs) & keep);
    prevCr_ = d[end - 1] == '\r';
    countedTo_ = end;
}

GmlLine XmlReader::LineBehind(std::size_t index) const {
    // Only when reporting an error: take back the line ends after index.
    GmlLine n = lines_;
    const char* d = buf_.data();
    for (std::size_t j = index + 1; j < countedTo_; ++j) {
        if (d[j] == '\r' || (d[j] == '\n' && d[j - 1] != '\r')) {
            --n;
        }
    }
    return n;
}

GmlLine XmlReader::LineAtEnd() {
    CountTo(len_);
    return lines_;
}

} // namespace engine
