// SPDX-License-Identifier: MIT
// The reader's input: where the bytes come from, the work buffer and the scans over it.
#include "engine/XmlChars.h"
#include "engine/XmlReader.h"

#include "common/core/File.h"

#include <algorithm>
#include <cstring>

namespace engine {

using namespace xmlchars;

// Where the bytes come from: a file or memory.
class XmlReader::Source {
public:
    // A virtual destructor lets XmlReader own any source through a Source pointer and destroy it
    // correctly.
    virtual ~Source() = default;
    // Reads up to size bytes; 0 at the end.
    virtual std::size_t Read(char* dst, std::size_t size) = 0;
    // The total input size in bytes, used by Open to cap the block size and by ApproximatePosition
    // to clamp its estimate.
    virtual std::int64_t Size() const = 0;
};

namespace {

// Owns the opened file and forwards reads to it unchanged.
class FileSource : public XmlReader::Source {
public:
    explicit FileSource(platform::File file) : file_(std::move(file)) {}

    std::size_t Read(char* dst, std::size_t size) override { return file_.Read(dst, size); }
    std::int64_t Size() const override { return static_cast<std::int64_t>(file_.Size()); }

private:
    platform::File file_;
};

// Holds only a view of the caller's bytes, so those bytes must outlive the reader's use of this
// source.
class MemorySource : public XmlReader::Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* dst, std::size_t size) override {
        // pos_ never passes bytes_.size(), so the subtraction cannot wrap; for example, with 10
        // bytes, pos_ 8 and size 4, only 2 bytes are copied.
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

} // namespace

// A block size of 0 would make every Read return 0, which More takes as the end of input, so it is
// raised to 1.
XmlReader::XmlReader(XmlReaderOptions options) : options_(options) {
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
    // A memory source has no file name, so path_ gets a fixed label instead.
    path_ = L("(pamięć)");
    Open(std::make_unique<MemorySource>(bytes), forced);
}

void XmlReader::Open(std::unique_ptr<Source> source, std::optional<cp::Encoding> forced) {
    source_ = std::move(source);
    sourceSize_ = source_->Size();
    // A small input needs no large block (nor the memory of one).
    block_ = std::min<std::size_t>(options_.blockSize, static_cast<std::size_t>(sourceSize_) + 16);
    // Room for two blocks, plus 16 zero bytes of slack for the line counter's 16-byte loads past
    // the scanned end.
    buf_.assign(2 * block_ + 16, '\0');
    // Every piece of per-document state is reset here, so one reader can be opened again on new
    // input.
    len_ = pos_ = 0;
    eof_ = false;
    rawRead_ = bufferBase_ = 0;
    passThrough_ = true;
    encoding_.reset();
    encodingFixed_ = false;
    pendingEncoding_.reset();
    raw_.clear();
    lines_ = 1;
    countedTo_ = 0;
    prevCr_ = false;
    nextLf_ = nextCr_ = 0;
    stackNames_.clear();
    stackStarts_.clear();
    declarationOpen_ = rootSeen_ = false;
    openCount_ = 0;
    tokenLine_ = 0;
    entities_.clear();
    expanded_ = 0;
    DetectEncoding(forced);
    // docStart_ is taken after DetectEncoding, so it is the absolute offset where pos_ stands once
    // detection is done.
    docStart_ = bufferBase_ + static_cast<std::int64_t>(pos_);
    state_ = State::Content;
}

void XmlReader::Append(const char* data, std::size_t size) {
    if (buf_.size() < len_ + size) {
        buf_.resize(std::max(buf_.size() * 2, len_ + size));
    }
    std::memcpy(buf_.data() + len_, data, size);
    Appended(size);
}

// Callers first put size bytes at len_; this publishes them and updates the line look-ahead.
void XmlReader::Appended(std::size_t size) {
    const std::size_t old = len_;
    len_ += size;
    // Keep the line counter's look-ahead: the first LF and CR not yet counted.
    if (nextLf_ >= old) {
        const void* p = std::memchr(buf_.data() + old, '\n', size);
        nextLf_ = p ? static_cast<std::size_t>(static_cast<const char*>(p) - buf_.data()) : len_;
    }
    if (nextCr_ >= old) {
        const void* p = std::memchr(buf_.data() + old, '\r', size);
        nextCr_ = p ? static_cast<std::size_t>(static_cast<const char*>(p) - buf_.data()) : len_;
    }
}

// Returns true once the buffer has grown, and false only at the end of input. In pass-through mode
// raw bytes go straight into buf_; otherwise they pass through Transcode. The loop repeats because
// a transcoded block may add no bytes. At the end, Transcode is still called with zero bytes and
// the final flag set.
bool XmlReader::More() {
    while (!eof_) {
        const std::size_t block = block_;
        if (passThrough_) {
            if (buf_.size() < len_ + block) {
                buf_.resize(std::max(buf_.size() * 2, len_ + block));
            }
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

// True when buf_[index] is available, reading more input as needed.
bool XmlReader::Ensure(std::size_t index) {
    while (index >= len_) {
        if (!More()) {
            return false;
        }
    }
    return true;
}

// Runs only once pos_ reaches a full block. Lines are counted up to pos_ before those bytes are
// dropped, and bufferBase_ keeps absolute offsets correct. For example, with pos_ 4096 and len_
// 5000, 904 bytes move to the front and bufferBase_ grows by 4096.
void XmlReader::Compact() {
    if (pos_ < block_ || pos_ == 0) {
        return;
    }
    CountTo(pos_);
    std::memmove(buf_.data(), buf_.data() + pos_, len_ - pos_);
    len_ -= pos_;
    countedTo_ -= pos_;
    nextLf_ -= pos_;
    nextCr_ -= pos_;
    bufferBase_ += static_cast<std::int64_t>(pos_);
    pos_ = 0;
}

std::size_t XmlReader::FindByte(std::size_t from, char ch) {
    for (;;) {
        if (from < len_) {
            const void* p = std::memchr(buf_.data() + from, ch, len_ - from);
            if (p) {
                return static_cast<std::size_t>(static_cast<const char*>(p) - buf_.data());
            }
            from = len_;
        }
        if (!More()) {
            return npos;
        }
    }
}

// seq must not be empty. After a first byte matches but the rest does not, the search resumes one
// byte later.
std::size_t XmlReader::FindSequence(std::size_t from, std::string_view seq) {
    for (;;) {
        const std::size_t i = FindByte(from, seq[0]);
        if (i == npos || !Ensure(i + seq.size() - 1)) {
            return npos;
        }
        if (std::memcmp(buf_.data() + i, seq.data(), seq.size()) == 0) {
            return i;
        }
        from = i + 1;
    }
}

// Stops at the first byte that is not a name byte, or at len_ when the input ends.
std::size_t XmlReader::ScanName(std::size_t i) {
    for (;;) {
        while (i < len_ && (ClassOf(buf_[i]) & kName)) {
            ++i;
        }
        if (i < len_ || !More()) {
            return i;
        }
    }
}

std::size_t XmlReader::SkipSpace(std::size_t i) {
    for (;;) {
        while (i < len_ && (ClassOf(buf_[i]) & kSpace)) {
            ++i;
        }
        if (i < len_ || !More()) {
            return i;
        }
    }
}

bool XmlReader::StartsWith(std::size_t at, std::string_view s) {
    return Ensure(at + s.size() - 1) && std::memcmp(buf_.data() + at, s.data(), s.size()) == 0;
}

// In pass-through mode the unconsumed buffered bytes match raw bytes one to one, so they are
// subtracted; after transcoding, only the raw count is known.
std::int64_t XmlReader::ApproximatePosition() const {
    std::int64_t p = rawRead_;
    if (passThrough_) {
        p -= static_cast<std::int64_t>(len_ - pos_);
    }
    return std::clamp<std::int64_t>(p, 0, sourceSize_);
}

} // namespace engine
