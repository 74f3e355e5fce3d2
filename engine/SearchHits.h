// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/File.h"
#include "engine/ColumnBuffer.h"
#include "engine/StringGrid.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The hit rows that the searches have appended to Br_Szukaj since it was last emptied. Per hit
// only the place of its line in a listing is kept, in four bytes: the offset from the start of
// its run of hits, a run beginning anew where that offset would not fit (a listing beyond 4 GB)
// and with every search. The cells of a hit row are made from its line, read back from the
// listing, when they are drawn or read. The listings stay open, so the rows stay readable even
// when a file of that name is replaced; hits in the same file share one open listing.
//
// The rows of the hits are grid rows FirstRow(), FirstRow() + 1, ...; after them may come the
// closing row of the last search.
class SearchHits {
public:
    // span: the largest offset of a line from the start of its run; tests make it small.
    explicit SearchHits(int firstRow, std::uint64_t span = std::numeric_limits<std::uint32_t>::max());

    int FirstRow() const { return firstRow_; }
    std::size_t Count() const { return deltas_.size(); }
    bool Closed() const { return closed_; }

    // The hits from now on are lines of this listing: it is taken over, unless it is the file
    // of the hits before, whose open listing serves on (the caller's then stays open with it).
    void BeginListing(platform::File& listing);
    // A hit: the line that starts at this offset of the current listing; the offsets of one
    // listing come in ascending order. A closing row goes: the hit takes its place.
    void Add(std::uint64_t lineStart) {
        closed_ = false;
        if (lineStart - runBase_ > span_ || newRun_) {
            StartRun(lineStart);
        }
        deltas_.push_back(static_cast<std::uint32_t>(lineStart - runBase_));
    }
    // Sets the closing row after the hits (its "Linia" is "Koniec", its text this one).
    void Close(std::string text);

    // The text of a cell of row i (from 0) of the hits and the closing row, for the columns of
    // Br_Szukaj, made as the search used to write it: the number, the line's first word after
    // its first six characters, the rest after its second word. Empty when the listing cannot be
    // read. May be made in scratch.
    std::string_view Cell(int col, std::size_t i, std::string& scratch) const;

    // The column sources that show the hits in Br_Szukaj.
    static std::shared_ptr<const GridColumnSource> Column(std::shared_ptr<SearchHits> hits, int col);
    // The hits a column of Br_Szukaj shows from source, or nullptr when it shows none.
    static std::shared_ptr<SearchHits> Of(const GridColumnSource* source);

private:
    struct Run {
        std::size_t firstHit;
        std::uint64_t base;
        std::uint32_t listing; // index into listings_
    };

    void StartRun(std::uint64_t base);
    // The hit's line (without its line end) in cache_; false when it cannot be read.
    bool LoadLine(std::size_t i) const;

    int firstRow_;
    std::uint64_t span_;
    std::vector<platform::File> listings_;
    std::vector<Run> runs_;
    ColumnBuffer<std::uint32_t> deltas_; // per hit: its line's offset from the start of its run
    std::uint64_t runBase_ = 0;
    bool newRun_ = true;
    std::string closing_;
    bool closed_ = false;

    // The line of the hit last read: the columns of one row read it once.
    mutable std::size_t cachedHit_ = std::numeric_limits<std::size_t>::max();
    mutable std::string cache_;
};

} // namespace engine
