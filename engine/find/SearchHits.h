// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/File.h"
#include "common/core/VarInt.h"
#include "engine/table/ColumnBuffer.h"
#include "engine/table/StringGrid.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The hit rows that the searches have appended to Br_Szukaj since it was last emptied. Per hit
// only the place of its line in a listing is kept, as the distance from the line of the hit
// before in a variable number of bytes: one for a line shorter than 128 bytes, so a search that
// finds every line keeps about a byte per hit. Every 128th hit also keeps its offset, so that
// any hit is found by adding up at most 127 distances. The cells of a hit row are made from its
// line, read back from the listing, when they are drawn or read. The listings stay open, so the
// rows stay readable even when a file of that name is replaced; the searches of one file share
// its open listing.
//
// The rows of the hits are grid rows FirstRow(), FirstRow() + 1, ...; after them may come the
// closing row of the last search.
class SearchHits {
public:
    explicit SearchHits(int firstRow) : firstRow_(firstRow) {}

    int FirstRow() const { return firstRow_; }
    std::size_t Count() const { return count_; }
    bool Closed() const { return closed_; }

    // The hits from now on are lines of this listing, in ascending order: it is taken over,
    // unless it is the file of the hits before, whose open listing serves on (the caller's then
    // stays open with it).
    void BeginListing(platform::File& listing);
    // A hit: the line that starts at this offset of the current listing. A closing row goes:
    // the hit takes its place.
    void Add(std::uint64_t lineStart) {
        closed_ = false;
        if (count_ % CheckpointEvery == 0) {
            checkpoints_.push_back(Checkpoint{lineStart, distances_.size()});
        }
        std::uint8_t code[VarIntMaxBytes];
        const std::uint8_t* const end = PutVarInt(code, lineStart - last_);
        for (const std::uint8_t* p = code; p < end; ++p) {
            distances_.push_back(*p);
        }
        last_ = lineStart;
        ++count_;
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
    static constexpr std::size_t CheckpointEvery = 128;

    struct Checkpoint {
        std::uint64_t offset;   // of the hit's line
        std::uint64_t position; // of the hit's distance in distances_
    };
    // The hits of one search: from firstHit on, in listings_[listing].
    struct Part {
        std::size_t firstHit;
        std::uint32_t listing;
    };

    // The part that hit i belongs to.
    const Part& PartOf(std::size_t i) const;
    // The offset of hit i's line.
    std::uint64_t OffsetOf(std::size_t i, const Part& part) const;
    // The hit's line (without its line end) in cache_; false when it cannot be read.
    bool LoadLine(std::size_t i) const;

    int firstRow_;
    std::vector<platform::File> listings_;
    std::vector<Part> parts_;
    ColumnBuffer<std::uint8_t> distances_; // per hit, as PutVarInt writes it
    ColumnBuffer<Checkpoint> checkpoints_;
    std::size_t count_ = 0;
    std::uint64_t last_ = 0; // offset of the last hit's line (0 at the start of a part)
    std::string closing_;
    bool closed_ = false;

    // The hit whose distance was read last, so that rows read in order cost one distance each.
    mutable std::size_t readHit_ = std::numeric_limits<std::size_t>::max();
    mutable std::uint64_t readOffset_ = 0;
    mutable std::uint64_t readNext_ = 0; // position of the next hit's distance
    // The line of the hit last read: the columns of one row read it once.
    mutable std::size_t cachedHit_ = std::numeric_limits<std::size_t>::max();
    mutable std::string cache_;
};

} // namespace engine
