// SPDX-License-Identifier: MIT
// The reader's encodings: the byte-order mark, the switch named by the declaration and the
// transcoding of single-byte and UTF-16 input into the internal UTF-8.
#include "engine/xml/XmlChars.h"
#include "engine/xml/XmlReader.h"

#include <vector>

namespace engine {

using namespace xmlchars;

// Looks for a byte-order mark at the start of the buffer. A forced encoding wins over the mark.
// The mark's bytes are skipped only when the chosen encoding is the one the mark names. For
// example, on input starting FF FE, forcing UTF-16LE moves pos_ to 2, while forcing a single-byte
// encoding leaves those two bytes to be transcoded as text.
void XmlReader::DetectEncoding(std::optional<cp::Encoding> forced) {
    Ensure(2);
    const auto* b = reinterpret_cast<const unsigned char*>(buf_.data());
    std::optional<cp::Encoding> bom;
    std::size_t bomLength = 0;
    // The len_ checks keep a one- or two-byte input from being compared past what was buffered.
    if (len_ >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        bom = cp::Encoding::Utf8;
        bomLength = 3;
    } else if (len_ >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        bom = cp::Encoding::Utf16LE;
        bomLength = 2;
    } else if (len_ >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        bom = cp::Encoding::Utf16BE;
        bomLength = 2;
    }
    std::optional<cp::Encoding> chosen = forced ? forced : bom;
    // Both sides are optionals, so with no mark this is false even when an encoding is forced.
    if (bom && chosen == bom) {
        pos_ = bomLength;
    }
    // With neither a mark nor a forced encoding, the reader stays in pass-through and
    // encodingFixed_ stays false.
    if (chosen) {
        encodingFixed_ = true;
        SwitchEncoding(*chosen);
    }
}

// UTF-8 needs no transcoding. Once passThrough_ is off, the reader is already transcoding, so any
// later switch is ignored.
void XmlReader::SwitchEncoding(cp::Encoding encoding) {
    if (encoding == cp::Encoding::Utf8 || !passThrough_) {
        return;
    }
    // What is buffered beyond the current position are still the source's bytes: they are
    // transcoded from here on.
    raw_.assign(buf_.data() + pos_, buf_.data() + len_);
    // The buffer is cut back to what was already consumed; the rest is now held in raw_ as source
    // bytes.
    len_ = pos_;
    MarkEnd();
    passThrough_ = false;
    encoding_ = encoding;
    // No new bytes: this converts only what was just moved to raw_. eof_ lets a dangling byte at
    // the end of input become U+FFFD.
    Transcode(nullptr, 0, eof_);
}

void XmlReader::Transcode(const char* data, std::size_t size, bool final) {
    if (size == 0 && raw_.empty()) {
        return;
    }
    // Bytes held back last time (an odd byte, or a high surrogate without its pair) go in front of
    // the new ones, so units are read across block boundaries.
    if (!raw_.empty()) {
        raw_.insert(raw_.end(), data, data + size);
        data = raw_.data();
        size = raw_.size();
    }
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    std::string& out = transcoded_;
    out.clear();
    std::size_t i = 0;
    if (cp::IsSingleByte(*encoding_)) {
        const auto& table = cp::DecodeTable(*encoding_);
        // Non-ASCII bytes grow to two or three UTF-8 bytes, hence the extra quarter.
        out.reserve(size + size / 4);
        while (i < size) {
            // Runs of ASCII are the same in UTF-8: copied in one go.
            std::size_t j = i;
            while (j < size && b[j] < 0x80) {
                ++j;
            }
            out.append(data + i, j - i);
            i = j;
            if (i < size) {
                cp::AppendUtf8(out, table[b[i]]);
                ++i;
            }
        }
    } else {
        const bool le = *encoding_ == cp::Encoding::Utf16LE;
        auto unit = [b, le](std::size_t at) -> char32_t {
            return le ? static_cast<char32_t>(b[at] | (b[at + 1] << 8))
                      : static_cast<char32_t>((b[at] << 8) | b[at + 1]);
        };
        // Only whole two-byte units are read; an odd trailing byte stays in raw_ for the next
        // block.
        while (i + 1 < size) {
            const char32_t u = unit(i);
            if (u < 0x80) {
                out.push_back(static_cast<char>(u));
                i += 2;
            } else if (u >= 0xD800 && u <= 0xDBFF) {
                // For example, with size 6 and a high surrogate at i 4, i + 3 is 7, so its low
                // half has not arrived yet.
                if (i + 3 >= size) {
                    if (!final) {
                        break; // the pair continues in the next block
                    }
                    cp::AppendUtf8(out, 0xFFFD);
                    i += 2;
                    continue;
                }
                const char32_t low = unit(i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Worked: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    cp::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    i += 4;
                } else {
                    cp::AppendUtf8(out, 0xFFFD);
                    i += 2;
                }
            } else if (u >= 0xDC00 && u <= 0xDFFF) {
                cp::AppendUtf8(out, 0xFFFD);
                i += 2;
            } else {
                cp::AppendUtf8(out, u);
                i += 2;
            }
        }
        // At the end of input, a leftover odd byte becomes one U+FFFD.
        if (final && i < size) {
            cp::AppendUtf8(out, 0xFFFD);
            i = size;
        }
    }
    // Whatever was not converted is kept in raw_ for the next call.
    std::vector<char> rest(data + i, data + size);
    raw_.swap(rest);
    Append(out.data(), out.size());
}

} // namespace engine
