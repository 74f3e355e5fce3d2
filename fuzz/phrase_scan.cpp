// SPDX-License-Identifier: MIT
// The block scan of the phrase search against a plain line-by-line reading of the same bytes:
// every hit and every progress point must agree, at any block size.
// Input: one byte for the block size, one for the phrase's length, the phrase, then the text.
#include "engine/find/PhraseSearch.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

class Recorder : public engine::PhraseScanSink {
public:
    void OnHit(std::string_view line) override { events.push_back("H" + std::string(line)); }
    bool OnProgressPoint(std::int64_t kb) override {
        events.push_back("P" + std::to_string(kb));
        return false;
    }
    std::vector<std::string> events;
};

std::vector<std::string> Reference(std::string_view text, std::string_view phrase, std::int64_t max) {
    Recorder rec;
    std::int64_t count = 0;
    std::size_t start = 0;
    bool first = true;
    while (first || start < text.size()) {
        first = false;
        const std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (lf != std::string_view::npos && end > start && text[end - 1] == '\r') {
            --end;
        }
        const std::string_view line = text.substr(start, end - start);
        start = lf == std::string_view::npos ? text.size() : lf + 1;
        count += static_cast<std::int64_t>(line.size()) + 2;
        if (!phrase.empty() && line.find(phrase) != std::string_view::npos) {
            rec.OnHit(line);
        }
        const std::int64_t k = count / 1024;
        if (k % 100 == 0 || k == max) {
            rec.OnProgressPoint(k);
        }
    }
    return rec.events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t blockSize = 1 + data[0] % 64;
    const std::size_t phraseLength = std::min<std::size_t>(data[1] % 16, size - 2);
    const std::string_view phrase(reinterpret_cast<const char*>(data + 2), phraseLength);
    const std::string_view text(reinterpret_cast<const char*>(data + 2 + phraseLength),
                                size - 2 - phraseLength);

    const int fd = ::memfd_create("listing", 0);
    if (fd < 0) {
        return 0;
    }
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return 0;
    }
    // A small progress maximum brings its window into short texts too.
    const std::int64_t max = data[0] / 64;
    Recorder rec;
    engine::ScanListingForPhrase(fd, phrase, max, rec, blockSize);
    ::close(fd);
    if (rec.events != Reference(text, phrase, max)) {
        __builtin_trap();
    }
    return 0;
}
