// SPDX-License-Identifier: MIT
// The reader's input: where the bytes come from, the work buffer and the scans over it.
#include "engine/xml/XmlChars.h"
#include "engine/xml/XmlReader.h"

#include "common/core/File.h"

#include <algorithm>
#include <cstring>

namespace engine {

using namespace xmlchars;

// Where the bytes come from: a file or memory.
class XmlReader::Source {
public:
    virtual ~Source() = default;
    // Reads up to size bytes; 0 at the end.
    virtual std::size_t Read(char* dst, std::size_t size) = 0;
    // The total byte size: it bounds the block size and clamps ApproximatePosition.
    virtual std::int64_t Size() const = 0;
};

namespace {

class FileSource : public XmlReader::Source {
public:
    // The file is moved in, so this source owns it.
    explicit FileSource(platform::File file) : file_(std::move(file)) {}

    std::size_t Read(char* dst, std::size_t size) override { return file_.Read(dst, size); }
    std::int64_t Size() const override { return static_cast<std::int64_t>(file_.Size()); }

private:
    platform::File file_;
};

class MemorySource : public XmlReader::Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* dst, std::size_t size) override {
        // n never exceeds what is left, so pos_ stays within bytes_.
        const std::size_t n = std::min(size, bytes_.size() - pos_);
        if (n == 0) {
            return 0;
        }
        std::memcpy(dst, bytes_.data() + pos_, n);
        pos_ += n;
        return n;
    }
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A file read from an offset on with positioned reads, so that several readers can share one
// open file. The first read ends where a reader of the whole file would end a block, so that
// both have read the same bytes at the same place (the entity expansion limit counts them).
class RangeSource : public XmlReader::Source {
public:
    // Holds only a reference: the file must outlive this source. end is an exclusive bound; first
    // is the length of the first read only.
    RangeSource(const platform::File& file, std::uint64_t offset, std::size_t first, std::uint64_t end)
        : file_(file), offset_(offset), first_(first), end_(end) {}

    std::size_t Read(char* dst, std::size_t size) override {
        // The first read is cut to first_; later reads take the full size.
        if (first_ != 0) {
            size = std::min(size, first_);
            first_ = 0;
        }
        if (offset_ >= end_) {
            return 0;
        }
        // No read goes past end_.
        size = static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - offset_));
        const std::size_t n = file_.ReadAt(dst, size, offset_);
        offset_ += n;
        return n;
    }
    std::int64_t Size() const override { return static_cast<std::int64_t>(file_.Size()); }

private:
    const platform::File& file_;
    std::uint64_t offset_;
    std::size_t first_;
    std::uint64_t end_;
};

} // namespace

XmlReader::XmlReader(XmlReaderOptions options) : options_(options) {
    // A zero block size would make More read zero bytes and take that for the end.
    if (options_.blockSize == 0) {
        options_.blockSize = 1;
    }
}

XmlReader::~XmlReader() = default;

void XmlReader::OpenFile(std::string_view path, std::optional<cp::Encoding> forced) {
    platform::File file = platform::File::OpenForReading(path);
    file.ReadSequentially();
    path_ = std::string(path);
    Open(std::make_unique<FileSource>(std::move(file)), forced);
}

void XmlReader::OpenMemory(std::string_view bytes, std::optional<cp::Encoding> forced) {
    path_ = L("(pamięć)");
    Open(std::make_unique<MemorySource>(bytes), forced);
}

// The work buffer holds two blocks plus Slack. docStart_ is the absolute offset just after any
// mark that was skipped.
void XmlReader::Open(std::unique_ptr<Source> source, std::optional<cp::Encoding> forced) {
    Reset(std::move(source));
    buf_.assign(2 * block_ + Slack, '\0');
    DetectEncoding(forced);
    docStart_ = bufferBase_ + static_cast<std::int64_t>(pos_);
    state_ = State::Content;
}

void XmlReader::ContinueFile(const platform::File& file, std::string_view path,
                             const XmlContinueOptions& at) {
    const std::int64_t offset = at.offset;
    const std::int64_t end = at.end;
    path_.assign(path);
    // Example: with block_ 65536 and offset 100000, 100000 % 65536 is 34464, so the first read is
    // 31072 bytes and ends at 131072, where a whole-file reader's second block ends.
    block_ = std::min<std::size_t>(options_.blockSize, static_cast<std::size_t>(file.Size()) + 16);
    const auto from = static_cast<std::uint64_t>(offset);
    Reset(std::make_unique<RangeSource>(file, from, block_ - static_cast<std::size_t>(from % block_),
                                        end < 0 ? UINT64_MAX : static_cast<std::uint64_t>(end)));
    // The buffer is only ever grown here, never shrunk.
    if (buf_.size() < 2 * block_ + Slack) {
        buf_.assign(2 * block_ + Slack, '\0');
    }
    MarkEnd();
    origin_ = offset;
    // rawRead_ starts at the offset, so the expansion allowance grows as it would for a reader of
    // the whole file.
    rawRead_ = offset;
    lines_ = at.lineAtOffset;
    if (offset > 0) {
        char before = 0;
        // The byte before the offset decides whether an LF right at the offset ends a new line or
        // finishes a CR LF.
        file.ReadAt(&before, 1, from - 1);
        prevCr_ = before == '\r';
    }
    speculative_ = at.speculative;
    rootSeen_ = true;
    docStart_ = -1; // no XML declaration here
    state_ = State::Content;
}

bool MayStartName(char byte) {
    return (ClassOf(byte) & NameStartChar) != 0;
}

// Returns -1 outside content. Otherwise it gives the absolute offset of the next token, with
// blanks skipped only when a tag or the end follows them.
std::int64_t XmlReader::ContentOffset() {
    if (state_ != State::Content) {
        return -1;
    }
    Compact();
    if (options_.skipBlankText && Ensure(pos_) && (ClassOf(buf_[pos_]) & SpaceChar)) {
        const std::size_t i = SkipBlankRun();
        if (i >= len_ || buf_[i] == '<') {
            pos_ = i; // else a text that starts with blanks
        }
    }
    // origin_ is the range's file offset, and bufferBase_ counts the bytes already moved out of
    // the buffer.
    return origin_ + bufferBase_ + static_cast<std::int64_t>(pos_);
}

std::size_t XmlReader::SkipBlankRun() {
    // Blanks are dropped from the buffer once they fill a block and a megabyte: a run of
    // blank lines between tags, however long, takes no memory. Fewer stay, for a text that
    // begins with them.
    const std::size_t kept = std::max(std::size_t{1} << 20, block_);
    std::size_t i = pos_;
    for (;;) {
        const char* d = buf_.data();
        i = static_cast<std::size_t>(SkipSpaceBytes(d + i) - d);
        if (i < len_) {
            return i;
        }
        // Once that many blanks are buffered, they are dropped all at once and the scan goes on
        // from the compacted position.
        if (len_ - pos_ >= kept) {
            pos_ = len_;
            Compact();
            i = pos_;
        }
        // Blanks up to the end of input return len_.
        if (!More()) {
            return len_;
        }
    }
}

GmlLine XmlReader::PositionLine() {
    CountTo(pos_);
    return lines_;
}

void XmlReader::SwapContext(Context& ctx) {
    open_.Swap(ctx.open);
    entities_.swap(ctx.entities);
    std::swap(expanded_, ctx.expanded);
    // The open count is recomputed from the swapped-in stack.
    SetOpenCount();
}

// Clears all per-document state. The work buffer itself is left for the caller to size.
void XmlReader::Reset(std::unique_ptr<Source> source) {
    source_ = std::move(source);
    sourceSize_ = source_->Size();
    // A small input needs no large block (nor the memory of one).
    block_ = std::min<std::size_t>(options_.blockSize, static_cast<std::size_t>(sourceSize_) + 16);
    len_ = pos_ = 0;
    eof_ = false;
    rawRead_ = bufferBase_ = 0;
    passThrough_ = true;
    encoding_.reset();
    encodingFixed_ = false;
    pendingEncoding_.reset();
    raw_.clear();
    lines_ = options_.firstLine;
    countedTo_ = 0;
    prevCr_ = false;
    open_.Clear();
    declarationOpen_ = rootSeen_ = false;
    openCount_ = 0;
    tokenLine_ = 0;
    entities_.clear();
    expanded_ = 0;
    origin_ = 0;
    speculative_ = false;
    stopAt_ = -1;
    depthBase_ = 0;
    outerCloses_.Clear();
}

void XmlReader::Reserve(std::size_t size) {
    // Keeps Slack spare bytes after the data, doubling the buffer to avoid many small grows.
    if (buf_.size() < len_ + size + Slack) {
        buf_.resize(std::max(buf_.size() * 2, len_ + size + Slack));
    }
}

void XmlReader::Append(const char* data, std::size_t size) {
    Reserve(size);
    std::memcpy(buf_.data() + len_, data, size);
    Appended(size);
}

void XmlReader::Appended(std::size_t size) {
    len_ += size;
    MarkEnd();
}

// Returns true once the buffer has grown. While transcoding, a block may yield no output (a lone
// UTF-16 byte held in raw_), so it reads again until something arrives or the input ends.
bool XmlReader::More() {
    while (!eof_) {
        const std::size_t block = block_;
        if (passThrough_) {
            Reserve(block);
            const std::size_t n = source_->Read(buf_.data() + len_, block);
            rawRead_ += static_cast<std::int64_t>(n);
            if (n == 0) {
                eof_ = true;
                return false;
            }
            Appended(n);
            return true;
        }
        rawBlock_.resize(block);
        const std::size_t n = source_->Read(rawBlock_.data(), block);
        rawRead_ += static_cast<std::int64_t>(n);
        const std::size_t before = len_;
        if (n == 0) {
            eof_ = true;
        }
        Transcode(rawBlock_.data(), n, eof_);
        if (len_ > before) {
            return true;
        }
    }
    return false;
}

bool XmlReader::Fill(std::size_t index) {
    // Reads until byte index is buffered; false if the input ends first.
    while (index >= len_) {
        if (!More()) {
            return false;
        }
    }
    return true;
}

void XmlReader::MoveToFront() {
    // Lines up to pos_ are counted before those bytes leave the buffer. countedTo_ and bufferBase_
    // shift with them so that line numbers and absolute offsets stay right.
    CountTo(pos_);
    std::memmove(buf_.data(), buf_.data() + pos_, len_ - pos_);
    len_ -= pos_;
    MarkEnd();
    countedTo_ -= pos_;
    bufferBase_ += static_cast<std::int64_t>(pos_);
    pos_ = 0;
}

std::int64_t XmlReader::ApproximatePosition() const {
    std::int64_t p = rawRead_;
    // In pass-through, buffered bytes are source bytes not yet consumed. Once transcoded, they are
    // UTF-8 and cannot be mapped back, so only the raw count is used.
    if (passThrough_) {
        p -= static_cast<std::int64_t>(len_ - pos_);
    }
    return std::clamp<std::int64_t>(p, 0, sourceSize_);
}

} // namespace engine
