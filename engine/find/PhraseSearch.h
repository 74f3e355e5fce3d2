// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// What a scan of the listing reports, in the order of the file.
class PhraseScanSink {
public:
    virtual ~PhraseScanSink() = default;
    // A line (without its line end) that holds the phrase.
    virtual void OnHit(std::string_view line) = 0;
    // The same hit with the file offset of the line's first byte; by default just OnHit.
    virtual void OnHitAt(std::string_view line, std::int64_t offset) {
        static_cast<void>(offset);
        OnHit(line);
    }
    // A progress point after a line; kb is the byte count in whole kilobytes. True stops the scan.
    virtual bool OnProgressPoint(std::int64_t kb) = 0;
};

// Default size of one read of the scan.
inline constexpr std::size_t PhraseScanBlockSize = std::size_t{1} << 20;

// Reads the open file fd from its current position to its end as lines (a line ends at CR LF
// or at a lone LF; an empty file is one empty line) and reports each line that holds phrase
// (never for an empty phrase) and each progress point: after every line whose running byte
// count (line length plus 2 per line) div 1024 is a multiple of 100 or equals progressMax.
// Line ends are looked for only around hits and progress points, so a large file costs about
// one pass of the substring search. Throws AppError when reading fails.
void ScanListingForPhrase(int fd, std::string_view phrase, std::int64_t progressMax, PhraseScanSink& sink,
                          std::size_t blockSize = PhraseScanBlockSize);

// The search button of the page "Szukaj ": searches the listing of the analysed report on
// screen for the phrase of the edit and appends one row per hit line to Br_Szukaj, then the
// closing row with the time and the number of hit rows. Does nothing when that listing does not
// exist or no analysed report is on screen.
void FSzukajClick(Workspace& ws);

} // namespace engine
