// SPDX-License-Identifier: MIT
#include "engine/find/SearchHits.h"

#include "common/core/PrMisc.h"
#include "engine/GridVocabulary.h"
#include "engine/listing/ListingLine.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace engine {
namespace {

// Cuts the first blank-separated word off the trimmed s: the word (trimmed, at most 255
// characters) is returned and s becomes the trimmed rest; without a blank all of s is the word.
std::string_view CutWord(std::string_view& s) {
    s = Trimmed(s);
    const std::size_t blank = s.find(' ');
    std::string_view word = s.substr(0, blank);
    s = blank == std::string_view::npos ? std::string_view() : Trimmed(s.substr(blank + 1));
    return Trimmed(word.substr(0, ShortTextMax));
}

// One column of Br_Szukaj shown from the hits.
class HitColumn : public GridColumnSource {
public:
    HitColumn(std::shared_ptr<SearchHits> hits, int col) : hits_(std::move(hits)), col_(col) {}

    const std::shared_ptr<SearchHits>& Hits() const { return hits_; }

    // The number column has nothing in the closing row.
    std::size_t Rows() const override {
        return hits_->Count() + (hits_->Closed() && col_ != SearchColumn::Number ? 1 : 0);
    }
    std::string_view Text(std::size_t i, std::string& scratch) const override {
        return hits_->Cell(col_, i, scratch);
    }

private:
    std::shared_ptr<SearchHits> hits_;
    int col_;
};

} // namespace

void SearchHits::BeginListing(platform::File& listing) {
    // Another search in the same file goes on with its open listing.
    if (listings_.empty() || !listings_.back().SameFileAs(listing)) {
        listings_.push_back(std::move(listing));
    }
    parts_.push_back(Part{count_, static_cast<std::uint32_t>(listings_.size() - 1)});
    last_ = 0;
}

void SearchHits::Close(std::string text) {
    closing_ = std::move(text);
    closed_ = true;
}

const SearchHits::Part& SearchHits::PartOf(std::size_t i) const {
    return *std::prev(std::upper_bound(parts_.begin(), parts_.end(), i,
                                       [](std::size_t hit, const Part& p) { return hit < p.firstHit; }));
}

std::uint64_t SearchHits::OffsetOf(std::size_t i, const Part& part) const {
    const std::uint8_t* data = distances_.data();
    auto next = [&](std::uint64_t& position) {
        std::uint64_t value = 0;
        position = static_cast<std::uint64_t>(GetVarInt(data + position, value) - data);
        return value;
    };
    std::size_t hit = 0;
    std::uint64_t offset = 0;
    std::uint64_t position = 0;
    if (readHit_ < i && i - readHit_ < CheckpointEvery) {
        hit = readHit_;
        offset = readOffset_;
        position = readNext_;
    } else {
        const Checkpoint& checkpoint = checkpoints_[i / CheckpointEvery];
        hit = i / CheckpointEvery * CheckpointEvery;
        offset = checkpoint.offset;
        position = checkpoint.position;
        next(position);
    }
    // The first hit of a part counts from the start of its listing.
    while (hit < i) {
        ++hit;
        const std::uint64_t distance = next(position);
        offset = hit == part.firstHit ? distance : offset + distance;
    }
    readHit_ = i;
    readOffset_ = offset;
    readNext_ = position;
    return offset;
}

bool SearchHits::LoadLine(std::size_t i) const {
    if (cachedHit_ == i) {
        return true;
    }
    cachedHit_ = std::numeric_limits<std::size_t>::max();
    const Part& part = PartOf(i);
    const platform::File& listing = listings_[part.listing];
    std::uint64_t at = OffsetOf(i, part);
    // A line ends at its LF (a CR before it is left out) or at the end of the file.
    cache_.clear();
    std::size_t block = 256;
    try {
        for (;;) {
            const std::size_t old = cache_.size();
            cache_.resize(old + block);
            const std::size_t got = listing.ReadAt(cache_.data() + old, block, at);
            cache_.resize(old + got);
            if (const auto* lf = static_cast<const char*>(std::memchr(cache_.data() + old, '\n', got))) {
                std::size_t end = static_cast<std::size_t>(lf - cache_.data());
                if (end > 0 && cache_[end - 1] == '\r') {
                    --end;
                }
                cache_.resize(end);
                break;
            }
            if (got < block) {
                break;
            }
            at += got;
            block = std::min<std::size_t>(block * 2, std::size_t{1} << 24);
        }
    } catch (const std::exception&) {
        cache_.clear();
        return false;
    }
    cachedHit_ = i;
    return true;
}

std::string_view SearchHits::Cell(int col, std::size_t i, std::string& scratch) const {
    if (col == SearchColumn::Number) {
        scratch = IntToStrShort(firstRow_ + static_cast<int>(i));
        return scratch;
    }
    if (i >= Count()) {
        if (!closed_) {
            return {};
        }
        scratch.assign(col == SearchColumn::Line ? std::string_view("Koniec") : std::string_view(closing_));
        return scratch;
    }
    if (!LoadLine(i)) {
        return {};
    }
    // As many characters as the prefix has go, whatever they are; then come the line number, the
    // tag and the text.
    std::string_view rest = cache_.size() > ListingLinePrefix.size()
                                ? std::string_view(cache_).substr(ListingLinePrefix.size())
                                : std::string_view();
    const std::string_view line = CutWord(rest);
    CutWord(rest);
    scratch.assign(col == SearchColumn::Line ? line : Trimmed(rest));
    return scratch;
}

std::shared_ptr<const GridColumnSource> SearchHits::Column(std::shared_ptr<SearchHits> hits, int col) {
    return std::make_shared<HitColumn>(std::move(hits), col);
}

std::shared_ptr<SearchHits> SearchHits::Of(const GridColumnSource* source) {
    const auto* column = dynamic_cast<const HitColumn*>(source);
    return column != nullptr ? column->Hits() : nullptr;
}

} // namespace engine
