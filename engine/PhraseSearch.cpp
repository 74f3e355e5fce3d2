// SPDX-License-Identifier: MIT
#include "engine/PhraseSearch.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/AnalysisDriver.h"
#include "engine/ByteSearch.h"
#include "engine/ColumnBuffer.h"
#include "engine/GridVocabulary.h"
#include "engine/StringGrid.h"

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

// Cuts the first blank-separated word off the trimmed s: the word (trimmed, at most 255
// characters) is returned and s becomes the trimmed rest; without a blank all of s is the word.
std::string_view CutWord(std::string_view& s) {
    s = Trimmed(s);
    const std::size_t blank = s.find(' ');
    std::string_view word = s.substr(0, blank);
    s = blank == std::string_view::npos ? std::string_view() : Trimmed(s.substr(blank + 1));
    return Trimmed(word.substr(0, ShortTextMax));
}

// The hit texts of a search, read from the listing as they are drawn: per hit only the place
// of its text in the file is kept. The source keeps the listing open, so its rows stay readable
// even when the file is replaced later; after the hits comes the closing row's text.
class HitTexts : public GridColumnSource {
public:
    explicit HitTexts(platform::File file) : file_(std::move(file)) {}

    const platform::File& ListingFile() const { return file_; }

    void Add(std::int64_t offset, std::uint32_t length) {
        offsets_.push_back(static_cast<std::uint64_t>(offset));
        lengths_.push_back(length);
    }
    void Close(std::string text) {
        closing_ = std::move(text);
        closed_ = true;
    }

    std::size_t Hits() const { return offsets_.size(); }
    std::size_t Rows() const override { return offsets_.size() + (closed_ ? 1 : 0); }

    std::string_view Text(std::size_t i, std::string& scratch) const override {
        if (i >= offsets_.size()) {
            return closing_;
        }
        scratch.resize(lengths_[i]);
        try {
            scratch.resize(
                platform::ReadFullyAt(file_.Fd(), scratch.data(), scratch.size(), offsets_[i], file_.Path()));
        } catch (const std::exception&) {
            scratch.clear();
        }
        return scratch;
    }

private:
    platform::File file_;
    ColumnBuffer<std::uint64_t> offsets_;
    ColumnBuffer<std::uint32_t> lengths_;
    std::string closing_;
    bool closed_ = false;
};

// The numbers of the hit rows, made as they are drawn: row i of the source is grid row
// firstRow + i.
class HitNumbers : public GridColumnSource {
public:
    HitNumbers(std::shared_ptr<const HitTexts> texts, int firstRow)
        : texts_(std::move(texts)), firstRow_(firstRow) {}

    std::size_t Rows() const override { return texts_->Hits(); }

    std::string_view Text(std::size_t i, std::string& scratch) const override {
        scratch = IntToStrShort(firstRow_ + static_cast<int>(i));
        return scratch;
    }

private:
    std::shared_ptr<const HitTexts> texts_;
    int firstRow_;
};

// Turns the scan's hits into rows of Br_Szukaj and its progress points into the bar, the
// message pump and the stop flag.
class SearchRows : public PhraseScanSink {
public:
    SearchRows(Host& host, StringGrid& grid, std::shared_ptr<HitTexts> texts, int firstRow)
        : host_(host), grid_(grid), texts_(std::move(texts)), firstRow_(firstRow) {}

    // The scanner reports every hit with its offset.
    void OnHit(std::string_view /*line*/) override {}

    void OnHitAt(std::string_view line, std::int64_t offset) override {
        const int r = grid_.RowCount() - 1;
        std::string_view rest = line.size() > 6 ? line.substr(6) : std::string_view();
        grid_.SetCell(SearchColumn::Line, r, CutWord(rest));
        CutWord(rest); // the line's tag
        const std::string_view text = Trimmed(rest);
        texts_->Add(offset + (text.data() - line.data()), static_cast<std::uint32_t>(text.size()));
        if (!sourceSet_) {
            grid_.SetColumnSource(SearchColumn::Text, firstRow_, texts_);
            grid_.SetColumnSource(SearchColumn::Number, firstRow_,
                                  std::make_shared<HitNumbers>(texts_, firstRow_));
            sourceSet_ = true;
        }
        grid_.SetRowCount(r + 2);
        host_.ProcessMessages();
    }

    bool OnProgressPoint(std::int64_t kb) override {
        host_.SetProgressPosition(static_cast<std::int32_t>(std::min<std::int64_t>(kb, INT32_MAX)));
        host_.ProcessMessages();
        return host_.StopFlag() == 1;
    }

    bool AnyHit() const { return sourceSet_; }

private:
    Host& host_;
    StringGrid& grid_;
    std::shared_ptr<HitTexts> texts_;
    int firstRow_;
    bool sourceSet_ = false;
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
    const ShortText listing = ToShort(ws.report.Listing());
    if (!platform::FileExists(listing)) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<HitTexts> texts;
    bool anyHit = false;
    {
        HourglassCursor hourglass(host);
        host.SetStopFlag(0);
        texts = std::make_shared<HitTexts>(platform::File::OpenForReading(listing));
        const platform::File& file = texts->ListingFile();
        const auto progressMax = static_cast<std::int64_t>(file.Size() / 1024);
        host.SetProgressPosition(0);
        host.SetProgressMax(static_cast<std::int32_t>(std::min<std::int64_t>(progressMax, INT32_MAX)));

        SearchRows rows(host, grid, texts, grid.RowCount() - 1);
        PhraseScanner(file.Fd(), listing, host.PhraseText(), progressMax, rows, PhraseScanBlockSize).Run();

        anyHit = rows.AnyHit();
        host.SetProgressPosition(0);
        host.ProcessMessages();
    }

    static const std::string TimeLabel = "Czas: ";
    static const std::string CountLabel = cp::Cp1250FromUtf8(", Ilość: ");
    const int r = grid.RowCount() - 1;
    grid.SetCell(SearchColumn::Line, r, "Koniec");
    std::string closing = TimeLabel +
                          ElapsedTimeText(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count()) +
                          CountLabel + IntToStrShort(grid.RowCount() - 2);
    if (anyHit) {
        // The closing row follows the hits in their source, so the hit texts stay uncopied.
        const int firstRow = r - static_cast<int>(texts->Rows());
        texts->Close(std::move(closing));
        grid.SetColumnSource(SearchColumn::Text, firstRow, texts);
    } else {
        grid.SetCell(SearchColumn::Text, r, closing);
    }
}

} // namespace engine
