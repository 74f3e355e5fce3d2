// SPDX-License-Identifier: MIT
#include "engine/find/PhraseSearch.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/GridVocabulary.h"
#include "engine/TimeTexts.h"
#include "engine/find/ByteSearch.h"
#include "engine/find/SearchHits.h"
#include "engine/table/ColumnBuffer.h"
#include "engine/table/StringGrid.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The scan behind ScanListingForPhrase. The buffer always begins at the start of a line. Its
// complete lines (up to its last LF) are a region: regions are searched as a whole for the
// phrase, and walked line by line only where a line may end at a progress point. The byte
// count of the lines between is taken from the region's size plus one for every LF without a
// CR before it (such a line takes one byte less in the file than the count gives it).
class PhraseScanner {
public:
    PhraseScanner(int fd, std::string_view path, std::string_view phrase, std::int64_t progressMax,
                  PhraseScanSink& sink, std::size_t blockSize)
        : fd_(fd), path_(path), finder_(phrase),
          // A line never holds an LF, so a phrase with one is found nowhere.
          searchable_(!phrase.empty() && phrase.find('\n') == std::string_view::npos), max_(progressMax),
          sink_(sink), blockSize_(std::max<std::size_t>(blockSize, 1)),
          longLimit_(std::max<std::size_t>(blockSize_ * 16, phrase.size() + 1)),
          keep_(std::max<std::size_t>(phrase.size(), 2) - 1) {}

    void Run() {
        bool anyByte = false;
        for (;;) {
            if (buf_.size() < len_ + blockSize_) {
                buf_.resize(len_ + blockSize_);
            }
            const std::size_t n = platform::ReadFully(fd_, buf_.data() + len_, blockSize_, path_);
            if (n == 0) {
                break;
            }
            anyByte = true;
            const std::size_t newStart = len_;
            len_ += n;
            if (!Digest(newStart)) {
                return;
            }
        }
        // The last line of a file that does not end with a line break, or the one empty line
        // of an empty file.
        if (longLine_) {
            FinishLongLine(len_, false);
        } else if (len_ > 0 || !anyByte) {
            const char* b = buf_.data();
            if (searchable_ && finder_.Find(b, b + len_) != nullptr) {
                sink_.OnHitAt(std::string_view(b, len_), bufOffset_);
            }
            count_ += static_cast<std::int64_t>(len_) + 2;
            if (InWindow(count_)) {
                sink_.OnProgressPoint(count_ / 1024);
            }
        }
    }

private:
    bool InWindow(std::int64_t c) const {
        const std::int64_t k = c / 1024;
        return k % 100 == 0 || k == max_;
    }

    // The smallest count from c on at which a line's end would be a progress point.
    std::int64_t NextWindowStart(std::int64_t c) const {
        const std::int64_t k = c / 1024;
        if (k % 100 == 0 || k == max_) {
            return c;
        }
        const std::int64_t next100 = (k / 100 + 1) * 100 * 1024;
        return max_ > k ? std::min(next100, max_ * 1024) : next100;
    }

    // Drops the first n bytes of the buffer.
    void Shift(std::size_t n) {
        std::memmove(buf_.data(), buf_.data() + n, len_ - n);
        len_ -= n;
        bufOffset_ += static_cast<std::int64_t>(n);
    }

    // Works through the buffer after new bytes arrived at newStart; false when stopped.
    bool Digest(std::size_t newStart) {
        std::size_t from = newStart; // no LF before this index
        for (;;) {
            char* b = buf_.data();
            if (longLine_) {
                const auto* lf = static_cast<const char*>(std::memchr(b + from, '\n', len_ - from));
                const std::size_t limit = lf != nullptr ? static_cast<std::size_t>(lf - b) : len_;
                if (searchable_ && firstOccEnd_ < 0) {
                    if (const char* occ = finder_.Find(b, b + limit)) {
                        firstOccEnd_ = bufOffset_ + (occ - b) + static_cast<std::int64_t>(finder_.Size());
                    }
                }
                if (lf == nullptr) {
                    // Keep only what an occurrence across the next read, or the CR before the
                    // line's LF, needs.
                    Shift(len_ - std::min(len_, keep_));
                    return true;
                }
                if (!FinishLongLine(limit, true)) {
                    return false;
                }
                Shift(limit + 1);
                from = 0;
                continue;
            }
            const auto* lastLf = static_cast<const char*>(::memrchr(b + from, '\n', len_ - from));
            if (lastLf != nullptr) {
                const auto n = static_cast<std::size_t>(lastLf - b) + 1;
                if (!ProcessRegion(b, n)) {
                    return false;
                }
                Shift(n);
            }
            if (len_ < longLimit_) {
                return true;
            }
            // A line longer than the buffer should hold: search it as it streams past and read
            // it back only when it is a hit.
            longLine_ = true;
            longStart_ = bufOffset_;
            firstOccEnd_ = -1;
            from = 0;
        }
    }

    // Ends the long line whose end (its LF, or the end of the file) is at buffer index end.
    bool FinishLongLine(std::size_t end, bool terminated) {
        std::int64_t contentEnd = bufOffset_ + static_cast<std::int64_t>(end);
        if (terminated && end > 0 && buf_[end - 1] == '\r') {
            --contentEnd;
        }
        const std::int64_t length = contentEnd - longStart_;
        if (searchable_ && firstOccEnd_ >= 0 && firstOccEnd_ <= contentEnd) {
            std::string line(static_cast<std::size_t>(length), '\0');
            line.resize(platform::ReadFullyAt(fd_, line.data(), line.size(),
                                              static_cast<std::uint64_t>(longStart_), path_));
            sink_.OnHitAt(line, longStart_);
        }
        longLine_ = false;
        count_ += length + 2;
        return !(InWindow(count_) && sink_.OnProgressPoint(count_ / 1024));
    }

    // Reports the hit lines of b[from, to), where both are line starts.
    void BulkHits(const char* b, std::size_t from, std::size_t to) {
        const char* s = b + from;
        const char* end = b + to;
        const auto m = static_cast<std::ptrdiff_t>(finder_.Size());
        while (s < end) {
            const char* occ = finder_.Find(s, end);
            if (occ == nullptr) {
                return;
            }
            const auto* lf =
                static_cast<const char*>(std::memchr(occ, '\n', static_cast<std::size_t>(end - occ)));
            const auto* before =
                static_cast<const char*>(::memrchr(s, '\n', static_cast<std::size_t>(occ - s)));
            const char* lineStart = before != nullptr ? before + 1 : s;
            const char* contentEnd = (lf > lineStart && lf[-1] == '\r') ? lf - 1 : lf;
            // An occurrence that takes in the CR of the line's end is not inside the line, and
            // no later one on the same line can be.
            if (occ + m <= contentEnd) {
                sink_.OnHitAt(std::string_view(lineStart, static_cast<std::size_t>(contentEnd - lineStart)),
                              bufOffset_ + (lineStart - buf_.data()));
            }
            s = lf + 1;
        }
    }

    // Reports the hits and progress points of the complete lines b[0, n); b[n - 1] is an LF.
    bool ProcessRegion(const char* b, std::size_t n) {
        lone_.clear();
        CollectLoneLineFeeds(std::string_view(b, n), lone_);
        std::size_t p = 0;  // start of the next line
        std::size_t li = 0; // first lone LF at or after p
        while (p < n) {
            const std::int64_t window = NextWindowStart(count_ + 1);
            const std::int64_t distance = window - count_;
            // No line ends at a count of window before p + distance - (lone LFs up to there).
            const std::size_t reach =
                distance >= static_cast<std::int64_t>(n - p) ? n : p + static_cast<std::size_t>(distance);
            const auto loneBefore = static_cast<std::int64_t>(
                std::lower_bound(lone_.begin() + static_cast<std::ptrdiff_t>(li), lone_.end(), reach) -
                (lone_.begin() + static_cast<std::ptrdiff_t>(li)));
            const std::int64_t earliestEnd = static_cast<std::int64_t>(p) + distance - loneBefore;
            std::size_t zone = n;
            if (earliestEnd <= static_cast<std::int64_t>(n)) {
                // The walk starts with the line that holds the byte before earliestEnd.
                if (earliestEnd - 1 <= static_cast<std::int64_t>(p)) {
                    zone = p;
                } else {
                    const auto lastBefore = static_cast<std::size_t>(earliestEnd - 1);
                    const auto* lf = static_cast<const char*>(::memrchr(b + p, '\n', lastBefore - p));
                    zone = lf != nullptr ? static_cast<std::size_t>(lf - b) + 1 : p;
                }
            }
            if (zone > p) {
                if (searchable_) {
                    BulkHits(b, p, zone);
                }
                const auto liEnd = static_cast<std::size_t>(
                    std::lower_bound(lone_.begin() + static_cast<std::ptrdiff_t>(li), lone_.end(), zone) -
                    lone_.begin());
                count_ += static_cast<std::int64_t>(zone - p) + static_cast<std::int64_t>(liEnd - li);
                li = liEnd;
                p = zone;
            }
            // Line by line until the count has passed the window.
            while (p < n) {
                const auto q =
                    static_cast<std::size_t>(static_cast<const char*>(std::memchr(b + p, '\n', n - p)) - b);
                const bool crlf = q > p && b[q - 1] == '\r';
                const std::size_t contentEnd = crlf ? q - 1 : q;
                if (searchable_ && finder_.Find(b + p, b + contentEnd) != nullptr) {
                    sink_.OnHitAt(std::string_view(b + p, contentEnd - p),
                                  bufOffset_ + static_cast<std::int64_t>(p));
                }
                count_ += static_cast<std::int64_t>(contentEnd - p) + 2;
                p = q + 1;
                if (!crlf) {
                    ++li;
                }
                if (InWindow(count_)) {
                    if (sink_.OnProgressPoint(count_ / 1024)) {
                        return false;
                    }
                } else if (count_ >= window) {
                    break;
                }
            }
        }
        return true;
    }

    int fd_;
    std::string_view path_; // named in a read error
    SubstringFinder finder_;
    bool searchable_;
    std::int64_t max_;
    PhraseScanSink& sink_;
    std::size_t blockSize_;
    std::size_t longLimit_;
    std::size_t keep_;

    std::vector<char> buf_;
    std::size_t len_ = 0;
    std::int64_t bufOffset_ = 0; // file offset of buf_[0]
    std::int64_t count_ = 0;     // the byte count after the lines done so far
    std::vector<std::size_t> lone_;

    bool longLine_ = false;
    std::int64_t longStart_ = 0;    // file offset where the long line begins
    std::int64_t firstOccEnd_ = -1; // file offset just past its first occurrence of the phrase
};

// The hits of the searches that Br_Szukaj shows and that a new search goes on from: those whose
// rows fill the grid from their first row to its last row (the closing row or the empty row after
// the rows of an interrupted search) in every column.
std::shared_ptr<SearchHits> HitsToGoOn(const StringGrid& grid) {
    int first = 0;
    std::shared_ptr<SearchHits> hits = SearchHits::Of(grid.ColumnSource(SearchColumn::Text, first));
    if (!hits || first != hits->FirstRow() ||
        static_cast<std::size_t>(grid.RowCount() - 1 - first) != hits->Count()) {
        return nullptr;
    }
    for (const int col : {SearchColumn::Number, SearchColumn::Line}) {
        if (SearchHits::Of(grid.ColumnSource(col, first)) != hits || first != hits->FirstRow()) {
            return nullptr;
        }
    }
    return hits;
}

// Turns the scan's hits into rows of Br_Szukaj and its progress points into the bar, the
// message pump and the stop flag.
class SearchRows : public PhraseScanSink {
public:
    SearchRows(Host& host, StringGrid& grid, std::shared_ptr<SearchHits> hits, platform::File& listing,
               bool shown)
        : host_(host), grid_(grid), hits_(std::move(hits)), listing_(listing), shown_(shown) {}

    // The scanner reports every hit with its offset.
    void OnHit(std::string_view /*line*/) override {}

    void OnHitAt(std::string_view /*line*/, std::int64_t offset) override {
        if (!anyHit_) {
            hits_->BeginListing(listing_);
            anyHit_ = true;
        }
        hits_->Add(static_cast<std::uint64_t>(offset));
        if (!shown_) {
            for (const int col : {SearchColumn::Number, SearchColumn::Line, SearchColumn::Text}) {
                grid_.SetColumnSource(col, hits_->FirstRow(), SearchHits::Column(hits_, col));
            }
            shown_ = true;
        }
        grid_.SetRowCount(grid_.RowCount() + 1);
        host_.ProcessMessages();
    }

    bool OnProgressPoint(std::int64_t kb) override {
        host_.SetProgressPosition(static_cast<std::int32_t>(std::min<std::int64_t>(kb, INT32_MAX)));
        host_.ProcessMessages();
        return host_.StopFlag() == 1;
    }

    bool Shown() const { return shown_; }

private:
    Host& host_;
    StringGrid& grid_;
    std::shared_ptr<SearchHits> hits_;
    platform::File& listing_; // the scanned file, until the hits take it over
    bool shown_;
    bool anyHit_ = false;
};

} // namespace

void ScanListingForPhrase(int fd, std::string_view phrase, std::int64_t progressMax, PhraseScanSink& sink,
                          std::size_t blockSize) {
    PhraseScanner(fd, {}, phrase, progressMax, sink, blockSize).Run();
}

void FSzukajClick(Workspace& ws) {
    Host& host = ws.host;
    StringGrid& grid = ws.Br_Szukaj;
    host.ProcessMessages();
    // Only the listing of the analysis on screen: its hits open their objects through its
    // range table. A report chosen and not analysed has nothing to search.
    const ShortText listing = ToShort(ws.report == ws.analysed ? ws.analysed.Listing() : std::string());
    if (!platform::FileExists(listing)) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // The hits go on from those of the last search, or start at the grid's last row.
    std::shared_ptr<SearchHits> hits = HitsToGoOn(grid);
    const bool shown = hits != nullptr;
    if (!hits) {
        hits = std::make_shared<SearchHits>(grid.RowCount() - 1);
    }
    bool anyShown = false;
    {
        HourglassCursor hourglass(host);
        host.SetStopFlag(0);
        platform::File file = platform::File::OpenForReading(listing);
        const auto progressMax = static_cast<std::int64_t>(file.Size() / 1024);
        const int fd = file.Fd(); // stays open: in file, or in the hits that take it over
        host.SetProgressPosition(0);
        host.SetProgressMax(static_cast<std::int32_t>(std::min<std::int64_t>(progressMax, INT32_MAX)));

        SearchRows rows(host, grid, hits, file, shown);
        PhraseScanner(fd, listing, host.PhraseText(), progressMax, rows, PhraseScanBlockSize).Run();

        anyShown = rows.Shown();
        host.SetProgressPosition(0);
        host.ProcessMessages();
    }

    static const std::string TimeLabel = "Czas: ";
    static const std::string CountLabel = cp::Cp1250FromUtf8(", Ilość: ");
    const int r = grid.RowCount() - 1;
    std::string closing = TimeLabel +
                          ElapsedTimeText(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count()) +
                          CountLabel + IntToStrShort(grid.RowCount() - 2);
    if (anyShown && HitsToGoOn(grid) == hits) {
        // The closing row follows the hits in their columns, so nothing is copied.
        BatchUpdate batch(grid);
        hits->Close(std::move(closing));
    } else {
        grid.SetCell(SearchColumn::Line, r, "Koniec");
        grid.SetCell(SearchColumn::Text, r, closing);
    }
}

} // namespace engine
