// SPDX-License-Identifier: MIT
#include "engine/XmlReader.h"

#include "common/core/Platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Character classes of the bytes of the internal encoding (UTF-8), as bit flags.
enum : std::uint16_t {
    // Bytes from 0x80 up count as name bytes, so multibyte UTF-8 names pass the scanners without
    // being decoded.
    kNameStart = 1 << 0,
    kName = 1 << 1,
    kSpace = 1 << 2,
    // Bytes that stop the copying of a text or attribute value (references, line breaks,
    // control characters, '<', ']'), with code page 1250 output and with UTF-8 output.
    kStopValue1250 = 1 << 3,
    kStopValueUtf8 = 1 << 4,
    // Bytes that stop the copying of a comment or CDATA section (control characters).
    kStopChecked1250 = 1 << 5,
    kStopCheckedUtf8 = 1 << 6,
    // Bytes that stop the copying of a processing instruction or DOCTYPE.
    kStopPlain1250 = 1 << 7,
};

// Evaluated at compile time. Tab never stops a copy. CR and LF stop text and attribute values, so
// their line breaks can be rewritten, but not comments or CDATA. Bytes from 0x80 up stop every
// kind of span for code page 1250 output, since they need converting. 0xEF stops UTF-8 values so
// that U+FFFE and U+FFFF can be rejected.
constexpr std::array<std::uint16_t, 256> BuildClasses() {
    std::array<std::uint16_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) {
        std::uint16_t f = 0;
        const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
        const bool digit = b >= '0' && b <= '9';
        if (letter || b == '_' || b == ':' || b >= 0x80) {
            f |= kNameStart | kName;
        }
        if (digit || b == '-' || b == '.') {
            f |= kName;
        }
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') {
            f |= kSpace;
        }
        const bool control = b < 0x20 && b != '\t';
        if (control || b == '&' || b == '<' || b == ']') {
            f |= kStopValue1250 | kStopValueUtf8;
        }
        if (control && b != '\r' && b != '\n') {
            f |= kStopChecked1250 | kStopCheckedUtf8;
        }
        if (b >= 0x80) {
            f |= kStopValue1250 | kStopChecked1250 | kStopPlain1250;
        }
        if (b == 0xEF) { // first byte of U+FFFE and U+FFFF
            f |= kStopValueUtf8 | kStopCheckedUtf8;
        }
        t[b] = f;
    }
    return t;
}

// One entry for each byte value, indexed by the byte read as unsigned.
constexpr std::array<std::uint16_t, 256> Classes = BuildClasses();

inline std::uint16_t ClassOf(char c) {
    return Classes[static_cast<unsigned char>(c)];
}

// Advances p over bytes without any of the mask's flags.
inline const unsigned char* SkipPlain(const unsigned char* p, const unsigned char* end, std::uint16_t mask) {
    // Tests four bytes per pass; the second loop handles the fewer than four bytes left. The
    // result is end when no byte carries a flag of the mask.
    while (end - p >= 4) {
        if (Classes[p[0]] & mask) {
            return p;
        }
        if (Classes[p[1]] & mask) {
            return p + 1;
        }
        if (Classes[p[2]] & mask) {
            return p + 2;
        }
        if (Classes[p[3]] & mask) {
            return p + 3;
        }
        p += 4;
    }
    while (p < end && !(Classes[*p] & mask)) {
        ++p;
    }
    return p;
}

// True for the characters that XML allows in a document.
inline bool IsXmlChar(char32_t c) {
    // Surrogates (0xD800 to 0xDFFF), U+FFFE, U+FFFF and everything above U+10FFFF fall outside
    // every range, so character references to them are rejected.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Code page 1250 bytes of a UTF-8 literal of this file.
std::string L(const char* utf8) {
    return cp::Cp1250FromUtf8(utf8);
}

// Writes the low byte as two upper-case hex digits, e.g. 0x1B gives "0x1B"; the callers pass
// control bytes below 0x20.
std::string Hex(unsigned value) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    s += Digits[(value >> 4) & 0xF];
    s += Digits[value & 0xF];
    return s;
}

// A name of the input (UTF-8) as code page 1250 text for a message, cut to a sensible length.
std::string Quoted(std::string_view raw) {
    // Only the first 100 input bytes are converted.
    std::string s = cp::Cp1250FromUtf8(raw.substr(0, 100));
    return s;
}

} // namespace

// Where the bytes come from: a file or memory.
class XmlReader::Source {
public:
    virtual ~Source() = default;
    // Reads up to size bytes; 0 at the end.
    virtual std::size_t Read(char* dst, std::size_t size) = 0;
    // Total byte count of the input, used to size the block and to clamp ApproximatePosition.
    virtual std::int64_t Size() const = 0;
};

namespace {

// Owns the descriptor and closes it in the destructor; copying is deleted so it is closed exactly
// once.
class FileSource : public XmlReader::Source {
public:
    FileSource(int fd, std::string path, std::int64_t size) : fd_(fd), path_(std::move(path)), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // A read interrupted by a signal (EINTR) is retried; any other read error throws FileOpenError
    // naming the path.
    std::size_t Read(char* dst, std::size_t size) override {
        for (;;) {
            const ssize_t n = ::read(fd_, dst, size);
            if (n >= 0) {
                return static_cast<std::size_t>(n);
            }
            if (errno != EINTR) {
                throw FileOpenError(L("Błąd odczytu pliku ") + path_);
            }
        }
    }
    std::int64_t Size() const override { return size_; }

private:
    int fd_;
    std::string path_;
    std::int64_t size_;
};

// Only views the bytes: the caller must keep them alive for as long as the reader reads them.
class MemorySource : public XmlReader::Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* dst, std::size_t size) override {
        // pos_ never passes the view's size, so the subtraction cannot wrap; once everything is
        // copied it returns 0, the end of the input.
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

// A block size of 0 is raised to 1, so More always asks for at least one byte. A zero-byte request
// would return 0, which More takes as the end of the input.
XmlReader::XmlReader(XmlReaderOptions options) : options_(options) {
    if (options_.blockSize == 0) {
        options_.blockSize = 1;
    }
}

XmlReader::~XmlReader() = default;

// Opens read-only with close-on-exec and accepts only regular files. A directory or pipe gets the
// same error as a missing file, and the descriptor is closed before that throw.
void XmlReader::OpenFile(std::string_view path, std::optional<cp::Encoding> forced) {
    const std::string native = platform::NativePath(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(L("Nie można otworzyć pliku ") + std::string(path));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileOpenError(L("Nie można otworzyć pliku ") + std::string(path));
    }
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    // Kept for the error messages; the source gets its own copy.
    path_ = std::string(path);
    Open(std::make_unique<FileSource>(fd, path_, static_cast<std::int64_t>(st.st_size)), forced);
}

// The label stands in path_ wherever an error message names the file.
void XmlReader::OpenMemory(std::string_view bytes, std::optional<cp::Encoding> forced) {
    path_ = L("(pamięć)");
    Open(std::make_unique<MemorySource>(bytes), forced);
}

// Resets every piece of parse state, so one reader can be opened again. Detection comes last: it
// may read the first bytes and switch to transcoding. docStart_ then records the offset just after
// any skipped byte-order mark.
void XmlReader::Open(std::unique_ptr<Source> source, std::optional<cp::Encoding> forced) {
    source_ = std::move(source);
    sourceSize_ = source_->Size();
    // A small input needs no large block (nor the memory of one).
    block_ = std::min<std::size_t>(options_.blockSize, static_cast<std::size_t>(sourceSize_) + 16);
    buf_.assign(2 * block_ + 16, '\0');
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
    docStart_ = bufferBase_ + static_cast<std::int64_t>(pos_);
    state_ = State::Content;
}

// Ensure(2) buffers at least three bytes unless the input is shorter. A forced encoding wins over
// the byte-order mark, and the mark is skipped only when it names the chosen encoding; otherwise
// its bytes stay as data. With neither, the input is read as UTF-8 and encodingFixed_ stays false,
// so the XML declaration may still switch it.
void XmlReader::DetectEncoding(std::optional<cp::Encoding> forced) {
    Ensure(2);
    const auto* b = reinterpret_cast<const unsigned char*>(buf_.data());
    std::optional<cp::Encoding> bom;
    std::size_t bomLength = 0;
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
    if (bom && chosen == bom) {
        pos_ = bomLength;
    }
    if (chosen) {
        encodingFixed_ = true;
        SwitchEncoding(*chosen);
    }
}

// Acts at most once, and only while bytes still pass through untouched; UTF-8 needs no
// transcoding. Everything already consumed stays as read, which works because the declaration is
// ASCII.
void XmlReader::SwitchEncoding(cp::Encoding encoding) {
    if (encoding == cp::Encoding::Utf8 || !passThrough_) {
        return;
    }
    // What is buffered beyond the current position are still the source's bytes: they are
    // transcoded from here on.
    raw_.assign(buf_.data() + pos_, buf_.data() + len_);
    len_ = pos_;
    // The line counter's look-ahead may point into the bytes just moved out; pinning it to len_
    // means "none buffered", so Appended searches the new output again.
    if (nextLf_ >= len_) {
        nextLf_ = len_;
    }
    if (nextCr_ >= len_) {
        nextCr_ = len_;
    }
    passThrough_ = false;
    encoding_ = encoding;
    // Converts the moved bytes at once; they count as the final piece only if the source has
    // already ended.
    Transcode(nullptr, 0, eof_);
}

// Appends the UTF-8 form of raw source bytes to buf_. A partial unit or surrogate pair left in
// raw_ by the previous block is put in front of the new data, and whatever cannot be decoded yet
// goes back into raw_. With final set, leftovers become U+FFFD instead.
void XmlReader::Transcode(const char* data, std::size_t size, bool final) {
    if (size == 0 && raw_.empty()) {
        return;
    }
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
        // The reserve is only a first guess at growth; appending enlarges the string as needed.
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
                // The table gives the code point of each non-ASCII byte, which is written as two
                // or three UTF-8 bytes.
                cp::AppendUtf8(out, table[b[i]]);
                ++i;
            }
        }
    } else {
        const bool le = *encoding_ == cp::Encoding::Utf16LE;
        // Assembles one 16-bit unit from two bytes in the encoding's byte order.
        auto unit = [b, le](std::size_t at) -> char32_t {
            return le ? static_cast<char32_t>(b[at] | (b[at + 1] << 8))
                      : static_cast<char32_t>((b[at] << 8) | b[at + 1]);
        };
        // Needs two bytes per unit; an odd trailing byte stays in raw_ for the next block.
        while (i + 1 < size) {
            const char32_t u = unit(i);
            if (u < 0x80) {
                out.push_back(static_cast<char>(u));
                i += 2;
            } else if (u >= 0xD800 && u <= 0xDBFF) {
                // The low half of the pair is not fully buffered yet.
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
                    // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    cp::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    i += 4;
                } else {
                    // An unpaired high surrogate becomes U+FFFD, and the unit after it is decoded
                    // on its own.
                    cp::AppendUtf8(out, 0xFFFD);
                    i += 2;
                }
            } else if (u >= 0xDC00 && u <= 0xDFFF) {
                // A low surrogate with no high one before it.
                cp::AppendUtf8(out, 0xFFFD);
                i += 2;
            } else {
                cp::AppendUtf8(out, u);
                i += 2;
            }
        }
        // At the end of the input an odd last byte or a cut pair becomes U+FFFD, so raw_ ends up
        // empty.
        if (final && i < size) {
            cp::AppendUtf8(out, 0xFFFD);
            i = size;
        }
    }
    // For single-byte encodings i always reaches size, so this leaves raw_ empty.
    std::vector<char> rest(data + i, data + size);
    raw_.swap(rest);
    Append(out.data(), out.size());
}

void XmlReader::Append(const char* data, std::size_t size) {
    if (buf_.size() < len_ + size) {
        // Doubles the buffer, which keeps repeated appends at amortized linear cost.
        buf_.resize(std::max(buf_.size() * 2, len_ + size));
    }
    std::memcpy(buf_.data() + len_, data, size);
    Appended(size);
}

// nextLf_ and nextCr_ hold the first LF and CR not yet counted, or len_ when none is buffered.
// Only a look-ahead sitting at the old end is searched again in the new bytes; an earlier find
// stays.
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

// Adds one block to the buffer. Pass-through reads straight into buf_. Transcoding reads into
// rawBlock_ and keeps reading while a block yields no output, e.g. when only one byte of a UTF-16
// unit arrived. Returns false once the source is exhausted.
bool XmlReader::More() {
    while (!eof_) {
        const std::size_t block = block_;
        if (passThrough_) {
            if (buf_.size() < len_ + block) {
                buf_.resize(std::max(buf_.size() * 2, len_ + block));
            }
            const std::size_t n = source_->Read(buf_.data() + len_, block);
            // rawRead_ counts source bytes, not buffer bytes; ApproximatePosition and the entity
            // expansion limit both rely on it.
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

// True once byte index is buffered; false when the input ends first. Callers then report an
// unexpected end.
bool XmlReader::Ensure(std::size_t index) {
    while (index >= len_) {
        if (!More()) {
            return false;
        }
    }
    return true;
}

// Runs only between tokens, and only once at least a block has been consumed, so each byte is
// moved about once. Lines up to pos_ are counted first because those bytes disappear. Every buffer
// offset is then shifted down, and bufferBase_ keeps the absolute position. Views into buf_ handed
// out with the previous token do not survive this.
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
            // Bytes already searched are not searched again after more input arrives.
            from = len_;
        }
        if (!More()) {
            return npos;
        }
    }
}

// Finds the first byte, then makes sure the whole candidate is buffered before comparing it. On a
// mismatch the search resumes one byte later, so overlapping starts such as "]]]>" are still
// found.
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

// Returns the index of the first non-name byte, which may be len_ when the input ends inside the
// name; callers check that with Ensure.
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

// False when the input ends before all of s could be buffered.
bool XmlReader::StartsWith(std::size_t at, std::string_view s) {
    return Ensure(at + s.size() - 1) && std::memcmp(buf_.data() + at, s.data(), s.size()) == 0;
}

// Counts line ends in [countedTo_, end). A CR always counts, and an LF counts unless a CR stands
// right before it, so CR LF, a lone CR and a lone LF each count once. Example: "a\r\nb\n" counts
// the CR at 1 and the LF at 4 but not the LF at 2, giving 3 lines. The look-ahead indexes skip the
// search entirely when no CR or LF lies before end.
void XmlReader::CountTo(std::size_t end) {
    if (end <= countedTo_) {
        return;
    }
    const char* d = buf_.data();
    if (nextLf_ < end) {
        std::size_t i = nextLf_;
        for (;;) {
            // An LF right after a CR belongs to the CR's line end, which is counted once.
            const bool afterCr = i == countedTo_ ? prevCr_ : d[i - 1] == '\r';
            if (!afterCr) {
                ++lines_;
            }
            const void* p = std::memchr(d + i + 1, '\n', end - i - 1);
            if (!p) {
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(p) - d);
        }
        // Finds the next uncounted LF beyond end, or len_ if none is buffered.
        const void* p = std::memchr(d + end, '\n', len_ - end);
        nextLf_ = p ? static_cast<std::size_t>(static_cast<const char*>(p) - d) : len_;
    }
    if (nextCr_ < end) {
        std::size_t i = nextCr_;
        for (;;) {
            ++lines_;
            const void* p = std::memchr(d + i + 1, '\r', end - i - 1);
            if (!p) {
                break;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(p) - d);
        }
        const void* p = std::memchr(d + end, '\r', len_ - end);
        nextCr_ = p ? static_cast<std::size_t>(static_cast<const char*>(p) - d) : len_;
    }
    // end always exceeds countedTo_ here, so end-1 is a valid index.
    prevCr_ = d[end - 1] == '\r';
    countedTo_ = end;
}

// Returns the 1-based line of the byte at index by counting through index inclusive. A line break
// at index belongs to the line it ends.
std::int64_t XmlReader::LineAt(std::size_t index) {
    if (index >= len_) {
        return LineAtEnd();
    }
    if (index + 1 >= countedTo_) {
        CountTo(index + 1);
        return lines_;
    }
    // Behind the counter (only when reporting an error): take back the line ends after index.
    std::int64_t n = lines_;
    const char* d = buf_.data();
    for (std::size_t j = index + 1; j < countedTo_; ++j) {
        if (d[j] == '\r' || (d[j] == '\n' && d[j - 1] != '\r')) {
            --n;
        }
    }
    return n;
}

std::int64_t XmlReader::LineAtEnd() {
    CountTo(len_);
    return lines_;
}

// In pass-through, the unread buffered bytes are source bytes and are subtracted. When transcoding
// they are UTF-8 and nothing is subtracted, so the figure runs somewhat ahead.
std::int64_t XmlReader::ApproximatePosition() const {
    std::int64_t p = rawRead_;
    if (passThrough_) {
        p -= static_cast<std::int64_t>(len_ - pos_);
    }
    return std::clamp<std::int64_t>(p, 0, sourceSize_);
}

std::string XmlReader::Message(std::int64_t line, const std::string& what) const {
    return L("Błąd w pliku XML ") + path_ + L(", linia ") + std::to_string(line) + ": " + what;
}

void XmlReader::FailCharacter(std::size_t index, const std::string& what) {
    const std::int64_t line = LineAt(index);
    // After a failure every further ReadToken returns false.
    state_ = State::Done;
    throw EXMLReaderInvalidCharacter(Message(line, what), line);
}

void XmlReader::FailStructure(std::size_t index, const std::string& what) {
    const std::int64_t line = LineAt(index);
    state_ = State::Done;
    throw EXMLReaderInvalidStructure(Message(line, what), line);
}

void XmlReader::FailUnexpectedEnd() {
    FailStructure(len_, L("nieoczekiwany koniec pliku"));
}

// In UTF-8 output names are returned as they stand. For code page 1250 output they are converted
// only when some byte has its high bit set; that test ORs all bytes together. A converted name is
// a view into storage and lasts only until storage is next overwritten.
std::string_view XmlReader::NameText(std::string_view raw, std::string& storage) {
    if (options_.output == XmlOutput::Utf8) {
        return raw;
    }
    // Names are nearly always ASCII: test eight bytes at a time.
    const char* p = raw.data();
    const char* end = p + raw.size();
    std::uint64_t high = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        high |= word;
    }
    for (; p < end; ++p) {
        high |= static_cast<unsigned char>(*p);
    }
    if ((high & 0x8080808080808080ull) == 0) {
        return raw;
    }
    storage.clear();
    cp::AppendCp1250FromUtf8(storage, raw);
    return storage;
}

std::string_view XmlReader::Name(std::size_t begin, std::size_t end, std::string& storage) {
    return NameText(std::string_view(buf_.data() + begin, end - begin), storage);
}

// When no byte of the span hits the mask, a view into the buffer is returned without copying.
// Otherwise the clean prefix goes into value_ and AppendValue handles the rest from the first stop
// byte. Plain spans in UTF-8 output have mask 0 and are always returned raw.
std::string_view XmlReader::Value(std::size_t begin, std::size_t end, SpanKind kind) {
    const bool utf8 = options_.output == XmlOutput::Utf8;
    std::uint16_t mask = 0;
    switch (kind) {
    case SpanKind::Text:
    case SpanKind::Attribute:
        mask = utf8 ? kStopValueUtf8 : kStopValue1250;
        break;
    case SpanKind::Checked:
        mask = utf8 ? kStopCheckedUtf8 : kStopChecked1250;
        break;
    case SpanKind::Plain:
        mask = utf8 ? 0 : kStopPlain1250;
        break;
    }
    // AppendValue measures error offsets for the document's own bytes from base_.
    base_ = reinterpret_cast<const unsigned char*>(buf_.data());
    const unsigned char* p = base_ + begin;
    const unsigned char* e = base_ + end;
    const unsigned char* stop = mask ? SkipPlain(p, e, mask) : e;
    if (stop == e) {
        return {buf_.data() + begin, end - begin};
    }
    value_.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
    AppendValue(stop, e, kind, value_, 0, npos);
    return value_;
}

void XmlReader::AppendCodePoint(std::string& out, char32_t c) {
    if (options_.output == XmlOutput::Utf8) {
        cp::AppendUtf8(out, c);
    } else {
        out.push_back(cp::Cp1250FromCodePoint(c));
    }
}

// Counts only bytes that come from entity replacement texts. The limit grows with the input read:
// with an allowance of 1000000 and 2000 source bytes read, expansion fails once it passes 1002000
// bytes.
void XmlReader::CountExpansion(std::size_t bytes, std::size_t errorPos) {
    expanded_ += bytes;
    if (expanded_ > options_.entityExpansionAllowance + static_cast<std::size_t>(rawRead_)) {
        FailCharacter(errorPos, L("rozwinięcie encji przekracza dopuszczalny rozmiar"));
    }
}

// depth 0 is the document's own text; a larger depth is an entity's replacement text. errorPos is
// npos for document bytes, so errors point at the byte itself. Inside an entity every error points
// at the reference that brought it in.
void XmlReader::AppendValue(const unsigned char* p, const unsigned char* end, SpanKind kind, std::string& out,
                            int depth, std::size_t errorPos) {
    const bool utf8 = options_.output == XmlOutput::Utf8;
    const bool expands = kind == SpanKind::Text || kind == SpanKind::Attribute;
    std::uint16_t mask = 0;
    if (expands) {
        mask = utf8 ? kStopValueUtf8 : kStopValue1250;
    } else if (kind == SpanKind::Checked) {
        mask = utf8 ? kStopCheckedUtf8 : kStopChecked1250;
    } else {
        mask = utf8 ? 0 : kStopPlain1250;
    }
    auto at = [&](const unsigned char* q) {
        return errorPos != npos ? errorPos : static_cast<std::size_t>(q - base_);
    };
    while (p < end) {
        // Copies the longest run with no stop byte in one append.
        const unsigned char* stop = mask ? SkipPlain(p, end, mask) : end;
        if (stop != p) {
            out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
            if (depth > 0) {
                CountExpansion(static_cast<std::size_t>(stop - p), errorPos);
            }
            p = stop;
            if (p == end) {
                break;
            }
        }
        const unsigned char b = *p;
        if (b == '&') {
            // Counts what it adds itself; an entity's text is counted where it is copied.
            p = AppendReference(p, end, kind, out, depth, errorPos);
            continue;
        }
        const std::size_t mark = out.size();
        if (b >= 0x80) {
            char32_t c = 0;
            const int n = cp::DecodeUtf8(p, end, c);
            // A byte that does not start a valid UTF-8 sequence is kept as it is in UTF-8 output
            // and becomes '?' in code page 1250 output.
            if (n == 0) {
                // Bytes that are not valid in the input's encoding.
                if (utf8) {
                    out.push_back(static_cast<char>(b));
                } else {
                    out.push_back('?');
                }
                ++p;
                continue;
            }
            // Plain spans (instructions, DOCTYPE) keep U+FFFE and U+FFFF; every other kind rejects
            // them.
            if ((c == 0xFFFE || c == 0xFFFF) && kind != SpanKind::Plain) {
                FailCharacter(at(p), L("niedozwolony znak U+") + (c == 0xFFFE ? "FFFE" : "FFFF"));
            }
            if (utf8) {
                out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
            } else {
                out.push_back(cp::Cp1250FromCodePoint(c));
            }
            p += n;
        } else if (b == '\r' || b == '\n') {
            // Only texts and attribute values stop here: their line breaks become CR LF.
            out += "\r\n";
            // CR LF, a lone CR and a lone LF each become one CR LF: "a\nb" gives "a\r\nb".
            if (b == '\r' && p + 1 < end && p[1] == '\n') {
                ++p;
            }
            ++p;
        } else if (b < 0x20) {
            FailCharacter(at(p), L("niedozwolony znak ") + Hex(b));
        } else if (b == '<') {
            // In text a '<' only reaches here from an entity's replacement text, since ReadContent
            // ends text at '<'. An attribute value rejects it wherever it comes from.
            if (kind == SpanKind::Attribute) {
                FailCharacter(at(p), L("znak < w wartości atrybutu"));
            }
            out.push_back('<'); // from an entity's replacement text: taken as text
            ++p;
        } else { // ']'
            // Only the document's own text rejects "]]>"; the same bytes from an entity are kept.
            if (kind == SpanKind::Text && depth == 0 && end - p >= 3 && p[1] == ']' && p[2] == '>') {
                FailCharacter(at(p), L("sekwencja ]]> w tekście"));
            }
            out.push_back(']');
            ++p;
        }
        if (depth > 0) {
            CountExpansion(out.size() - mark, errorPos);
        }
    }
}

// Appends the expansion of the reference at p and returns the byte after its ';'. Only a
// lower-case 'x' marks hex. Example: "&#x41;" and "&#65;" both give U+0041 'A'.
const unsigned char* XmlReader::AppendReference(const unsigned char* p, const unsigned char* end,
                                                SpanKind kind, std::string& out, int depth,
                                                std::size_t errorPos) {
    const std::size_t where = errorPos != npos ? errorPos : static_cast<std::size_t>(p - base_);
    const unsigned char* q = p + 1;
    if (q < end && *q == '#') {
        ++q;
        const bool hex = q < end && *q == 'x';
        if (hex) {
            ++q;
        }
        char32_t c = 0;
        const unsigned char* digits = q;
        for (; q < end; ++q) {
            unsigned d = 0;
            if (*q >= '0' && *q <= '9') {
                d = *q - '0';
            } else if (hex && *q >= 'a' && *q <= 'f') {
                d = *q - 'a' + 10u;
            } else if (hex && *q >= 'A' && *q <= 'F') {
                d = *q - 'A' + 10u;
            } else {
                break;
            }
            c = c * (hex ? 16u : 10u) + d;
            // Saturating keeps c from wrapping back into range on very long digit runs.
            if (c > 0x10FFFF) {
                c = 0x110000; // stays out of range however many digits follow
            }
        }
        // Fails on no digits, a missing ';', or a code point XML does not allow.
        if (q == digits || q >= end || *q != ';' || !IsXmlChar(c)) {
            FailCharacter(where, L("błędne odwołanie do znaku"));
        }
        const std::size_t mark = out.size();
        AppendCodePoint(out, c);
        if (depth > 0) {
            CountExpansion(out.size() - mark, where);
        }
        return q + 1;
    }
    // A named reference needs a name-start byte right after '&' and a ';' right after the name.
    if (q >= end || !(Classes[*q] & kNameStart)) {
        FailCharacter(where, L("błędne odwołanie do encji"));
    }
    while (q < end && (Classes[*q] & kName)) {
        ++q;
    }
    if (q >= end || *q != ';') {
        FailCharacter(where, L("błędne odwołanie do encji"));
    }
    const std::string_view name(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(q - p - 1));
    struct Predefined {
        std::string_view name;
        char ch;
    };
    // The five names XML predefines are expanded here even when no DOCTYPE declares them.
    static constexpr Predefined Predefs[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& pre : Predefs) {
        if (name == pre.name) {
            out.push_back(pre.ch);
            if (depth > 0) {
                CountExpansion(1, where);
            }
            return q + 1;
        }
    }
    const auto it = entities_.find(std::string(name));
    if (it == entities_.end() || it->second.external) {
        // Entities declared SYSTEM or PUBLIC are never opened: they count as undefined.
        FailCharacter(where, L("nieznana encja &") + Quoted(name) + ";");
    }
    Entity& entity = it->second;
    // inUse is set while an entity's text is being expanded. Meeting it again, directly or through
    // other entities, would expand forever.
    if (entity.inUse) {
        FailCharacter(where, L("encja &") + Quoted(name) + L("; odwołuje się do siebie"));
    }
    if (depth >= MaxEntityDepth) {
        FailCharacter(where, L("zbyt głębokie zagnieżdżenie encji"));
    }
    entity.inUse = true;
    const auto* v = reinterpret_cast<const unsigned char*>(entity.value.data());
    // The replacement text is read as the same kind of span, one level deeper, with every error
    // placed at this reference.
    AppendValue(v, v + entity.value.size(), kind, out, depth + 1, where);
    // Reached only if the expansion did not throw; after a failure the reader is Done anyway.
    entity.inUse = false;
    return q + 1;
}

// Compact runs only between tokens, which keeps buffer offsets valid while one token is read. In
// AfterRoot the call ends the document without reading anything after the root element.
bool XmlReader::ReadToken(XmlReaderToken& token) {
    switch (state_) {
    case State::Content:
        return ReadContent(token);
    case State::StartTag:
        Compact();
        return ReadStartTag(token);
    case State::Declaration:
        Compact();
        return ReadDeclaration(token);
    case State::AfterRoot:
        state_ = State::Done;
        return false;
    case State::Closed:
    case State::Done:
        break;
    }
    return false;
}

// Loops only to skip blank text when skipBlankText is set; every other path returns or throws.
// Reaching the end with an element still open fails, naming the innermost one.
bool XmlReader::ReadContent(XmlReaderToken& token) {
    for (;;) {
        Compact();
        if (!Ensure(pos_)) {
            if (!stackStarts_.empty()) {
                FailStructure(len_, L("nieoczekiwany koniec pliku, niezamknięty element <") +
                                        Quoted(std::string_view(stackNames_).substr(stackStarts_.back())) +
                                        ">");
            }
            state_ = State::Done;
            return false;
        }
        if (buf_[pos_] != '<') {
            // A text runs up to the next '<', or to the end of the input.
            const std::size_t lt = FindByte(pos_, '<');
            const std::size_t end = lt == npos ? len_ : lt;
            if (options_.skipBlankText) {
                std::size_t i = pos_;
                while (i < end && (ClassOf(buf_[i]) & kSpace)) {
                    ++i;
                }
                if (i == end) {
                    pos_ = end;
                    continue;
                }
            }
            // The line of the '<' that ends the text, or the last line when the input ends.
            tokenLine_ = lt == npos ? LineAtEnd() : LineAt(lt);
            token.kind = TokenKind::tkText;
            token.name = {};
            token.value = Value(pos_, end, SpanKind::Text);
            openCount_ = static_cast<int>(stackStarts_.size());
            pos_ = end;
            return true;
        }
        if (!Ensure(pos_ + 1)) {
            FailUnexpectedEnd();
        }
        // The byte after '<' picks the markup: closing tag, instruction, '!' declaration, or else
        // a start tag.
        switch (buf_[pos_ + 1]) {
        case '/':
            return ReadElementClose(token);
        case '?':
            return ReadInstruction(token);
        case '!':
            return ReadMarkupDeclaration(token);
        default:
            return ReadElementOpen(token);
        }
    }
}

// Reports only the element's name; its attributes and the end of its start tag follow as separate
// tokens in the StartTag state. Names live on a stack: stackNames_ holds them end to end and
// stackStarts_ the offset of each. Example: opening "a" then "bc" leaves "abc" and {0, 1}.
bool XmlReader::ReadElementOpen(XmlReaderToken& token) {
    const std::size_t nameStart = pos_ + 1;
    if (!(ClassOf(buf_[nameStart]) & kNameStart)) {
        FailCharacter(nameStart, L("nazwa elementu nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t nameEnd = ScanName(nameStart);
    if (!Ensure(nameEnd)) {
        FailUnexpectedEnd();
    }
    const char c = buf_[nameEnd];
    if (!(ClassOf(c) & kSpace) && c != '/' && c != '>') {
        FailCharacter(nameEnd, c == '<' ? L("znak < wewnątrz znacznika")
                                        : L("niedozwolony znak w znaczniku elementu"));
    }
    if (stackStarts_.size() >= MaxElementDepth) {
        // Far beyond any real document; the bound keeps a hostile file from using up memory.
        FailStructure(nameStart, L("zbyt głębokie zagnieżdżenie elementów"));
    }
    stackStarts_.push_back(stackNames_.size());
    stackNames_.append(buf_.data() + nameStart, nameEnd - nameStart);
    openCount_ = static_cast<int>(stackStarts_.size());
    tokenLine_ = LineAt(nameEnd);
    token.kind = TokenKind::tkElementOpen;
    token.name = Name(nameStart, nameEnd, name_);
    token.value = {};
    // Left at the end of the name, so ReadStartTag continues from there.
    pos_ = nameEnd;
    state_ = State::StartTag;
    rootSeen_ = true;
    return true;
}

// Each call returns one attribute, the end of the head ('>'), or the end of an empty element
// ("/>"), which also pops the stack.
bool XmlReader::ReadStartTag(XmlReaderToken& token) {
    const std::size_t i = SkipSpace(pos_);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    const char c = buf_[i];
    if (c == '>') {
        tokenLine_ = LineAt(i);
        token.kind = TokenKind::tkElementHeadEnd;
        // Taken from the stack, since the name's bytes in the buffer may have been compacted away
        // by now.
        token.name = NameText(std::string_view(stackNames_).substr(stackStarts_.back()), name_);
        token.value = {};
        openCount_ = static_cast<int>(stackStarts_.size());
        pos_ = i + 1;
        state_ = State::Content;
        return true;
    }
    if (c == '/') {
        if (!Ensure(i + 1)) {
            FailUnexpectedEnd();
        }
        if (buf_[i + 1] != '>') {
            FailCharacter(i + 1, L("po znaku / w znaczniku brak znaku >"));
        }
        tokenLine_ = LineAt(i + 1);
        // The name is copied out before the stack shrinks, so the token's name stays valid.
        popped_.assign(stackNames_, stackStarts_.back());
        stackNames_.resize(stackStarts_.back());
        stackStarts_.pop_back();
        token.kind = TokenKind::tkElementEmptyEnd;
        token.name = NameText(popped_, name_);
        token.value = {};
        openCount_ = static_cast<int>(stackStarts_.size());
        pos_ = i + 2;
        // Closing the outermost element ends the document.
        state_ = stackStarts_.empty() ? State::AfterRoot : State::Content;
        return true;
    }
    if (c == '<') {
        FailCharacter(i, L("znak < wewnątrz znacznika"));
    }
    pos_ = i;
    ReadAttribute(token, TokenKind::tkAttribute);
    openCount_ = static_cast<int>(stackStarts_.size());
    return true;
}

// Reads name, optional blanks, '=', optional blanks and a quoted value up to the next byte equal
// to the opening quote. Leaves pos_ after the closing quote.
void XmlReader::ReadAttribute(XmlReaderToken& token, TokenKind kind) {
    const std::size_t nameStart = pos_;
    if (!(ClassOf(buf_[nameStart]) & kNameStart)) {
        FailCharacter(nameStart, L("nazwa atrybutu nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t nameEnd = ScanName(nameStart);
    std::size_t i = SkipSpace(nameEnd);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    if (buf_[i] != '=') {
        FailCharacter(i, L("atrybut bez znaku ="));
    }
    i = SkipSpace(i + 1);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    const char quote = buf_[i];
    if (quote != '"' && quote != '\'') {
        FailCharacter(i, L("wartość atrybutu bez cudzysłowu"));
    }
    const std::size_t close = FindByte(i + 1, quote);
    if (close == npos) {
        FailUnexpectedEnd();
    }
    // The line of the closing quote, which may be several lines below the name.
    tokenLine_ = LineAt(close);
    token.kind = kind;
    token.name = Name(nameStart, nameEnd, name_);
    token.value = Value(i + 1, close, SpanKind::Attribute);
    pos_ = close + 1;
}

// Reads the XML declaration's attributes one per call. An encoding attribute is only remembered
// here. The switch happens at "?>", only when neither a BOM nor the caller fixed the encoding and
// only for a name EncodingByName knows. So the bytes after "?>" are the first ones transcoded.
bool XmlReader::ReadDeclaration(XmlReaderToken& token) {
    const std::size_t i = SkipSpace(pos_);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    if (buf_[i] == '?') {
        if (!Ensure(i + 1)) {
            FailUnexpectedEnd();
        }
        if (buf_[i + 1] != '>') {
            FailCharacter(i + 1, L("po znaku ? w deklaracji brak znaku >"));
        }
        tokenLine_ = LineAt(i + 1);
        token.kind = TokenKind::tkDeclarationEnd;
        token.name = NameText(declarationName_, name_);
        token.value = {};
        declarationOpen_ = false;
        openCount_ = 0;
        pos_ = i + 2;
        state_ = State::Content;
        if (!encodingFixed_ && pendingEncoding_) {
            SwitchEncoding(*pendingEncoding_);
        }
        return true;
    }
    if (buf_[i] == '<') {
        FailCharacter(i, L("znak < wewnątrz deklaracji"));
    }
    pos_ = i;
    ReadAttribute(token, TokenKind::tkDeclarationAttribute);
    openCount_ = 1;
    if (token.name == "encoding") {
        if (auto e = cp::EncodingByName(token.value)) {
            pendingEncoding_ = e;
        }
    }
    return true;
}

// A "<?xml" target, in any case of its letters, starts the declaration, but only at docStart_;
// that is offset 3 after a UTF-8 BOM. Any other instruction is returned whole, its value running
// from the first non-blank byte to "?>".
bool XmlReader::ReadInstruction(XmlReaderToken& token) {
    const std::size_t targetStart = pos_ + 2;
    if (!Ensure(targetStart)) {
        FailUnexpectedEnd();
    }
    if (!(ClassOf(buf_[targetStart]) & kNameStart)) {
        FailCharacter(targetStart, L("nazwa instrukcji nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t targetEnd = ScanName(targetStart);
    if (!Ensure(targetEnd)) {
        FailUnexpectedEnd();
    }
    const char c = buf_[targetEnd];
    if (!(ClassOf(c) & kSpace) && c != '?') {
        FailCharacter(targetEnd, L("niedozwolony znak w instrukcji"));
    }
    const std::string_view target(buf_.data() + targetStart, targetEnd - targetStart);
    // The declaration stands at the very start; "<?xml" anywhere else is an instruction.
    const bool atStart = bufferBase_ + static_cast<std::int64_t>(pos_) == docStart_;
    // OR-ing with 0x20 lower-cases ASCII letters, so "XML" and "Xml" match too.
    if (atStart && target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
        (target[2] | 0x20) == 'l') {
        declarationName_.assign(target);
        declarationOpen_ = true;
        openCount_ = 1;
        tokenLine_ = LineAt(targetEnd);
        token.kind = TokenKind::tkDeclarationOpen;
        token.name = NameText(declarationName_, name_);
        token.value = {};
        pos_ = targetEnd;
        state_ = State::Declaration;
        return true;
    }
    const std::size_t close = FindSequence(targetEnd, "?>");
    if (close == npos) {
        FailUnexpectedEnd();
    }
    // Only leading blanks are dropped from the value; trailing ones stay.
    std::size_t valueStart = targetEnd;
    while (valueStart < close && (ClassOf(buf_[valueStart]) & kSpace)) {
        ++valueStart;
    }
    // The line of the closing '>'.
    tokenLine_ = LineAt(close + 1);
    token.kind = TokenKind::tkInstruction;
    token.name = Name(targetStart, targetEnd, name_);
    token.value = Value(valueStart, close, SpanKind::Plain);
    openCount_ = static_cast<int>(stackStarts_.size());
    pos_ = close + 2;
    return true;
}

bool XmlReader::ReadMarkupDeclaration(XmlReaderToken& token) {
    openCount_ = static_cast<int>(stackStarts_.size());
    if (StartsWith(pos_, "<!--")) {
        const std::size_t close = FindSequence(pos_ + 4, "-->");
        if (close == npos) {
            FailUnexpectedEnd();
        }
        tokenLine_ = LineAt(close + 2);
        token.kind = TokenKind::tkComment;
        token.name = {};
        // Comments and CDATA expand no references and keep their line breaks; only control bytes
        // other than tab, CR and LF are rejected.
        token.value = Value(pos_ + 4, close, SpanKind::Checked);
        pos_ = close + 3;
        return true;
    }
    if (StartsWith(pos_, "<![CDATA[")) {
        const std::size_t close = FindSequence(pos_ + 9, "]]>");
        if (close == npos) {
            FailUnexpectedEnd();
        }
        tokenLine_ = LineAt(close + 2);
        token.kind = TokenKind::tkCData;
        token.name = {};
        token.value = Value(pos_ + 9, close, SpanKind::Checked);
        pos_ = close + 3;
        return true;
    }
    if (StartsWith(pos_, "<!DOCTYPE")) {
        // A DOCTYPE is accepted only before the root element's start tag.
        if (rootSeen_) {
            FailCharacter(pos_, L("deklaracja DOCTYPE wewnątrz dokumentu"));
        }
        ReadDocType(token, pos_ + 9);
        return true;
    }
    // With fewer than four bytes left the input ends inside the markup, which is reported as an
    // unexpected end.
    if (!Ensure(pos_ + 3)) {
        FailUnexpectedEnd();
    }
    // FailCharacter always throws, so control never runs off the end of this function.
    FailCharacter(pos_ + 2, L("nieznana deklaracja po <!"));
}

// Scans to the first '>' outside quoted strings and the internal subset. The token's value is the
// raw text between "<!DOCTYPE" and that '>', subset included.
void XmlReader::ReadDocType(XmlReaderToken& token, std::size_t start) {
    std::size_t i = start;
    for (;;) {
        if (!Ensure(i)) {
            FailUnexpectedEnd();
        }
        const char c = buf_[i];
        if (c == '"' || c == '\'') {
            const std::size_t close = FindByte(i + 1, c);
            if (close == npos) {
                FailUnexpectedEnd();
            }
            i = close + 1;
        } else if (c == '[') {
            ++i;
            // Advances i past the subset's closing ']'.
            ReadInternalSubset(i);
        } else if (c == '>') {
            break;
        } else {
            ++i;
        }
    }
    tokenLine_ = LineAt(i);
    token.kind = TokenKind::tkDocType;
    token.name = {};
    token.value = Value(start, i, SpanKind::Plain);
    openCount_ = 0;
    pos_ = i + 1;
}

// Reads declarations until the closing ']', advancing i past it. Only ENTITY declarations are
// kept; comments, instructions and other declarations are skipped.
void XmlReader::ReadInternalSubset(std::size_t& i) {
    for (;;) {
        i = SkipSpace(i);
        if (!Ensure(i)) {
            FailUnexpectedEnd();
        }
        const char c = buf_[i];
        if (c == ']') {
            ++i;
            return;
        }
        if (c == '%') {
            // A parameter-entity reference: parameter entities are never expanded.
            const std::size_t end = ScanName(i + 1);
            if (!Ensure(end)) {
                FailUnexpectedEnd();
            }
            if (end == i + 1 || buf_[end] != ';') {
                FailCharacter(i, L("błędne odwołanie do encji parametrycznej"));
            }
            i = end + 1;
            continue;
        }
        if (c != '<') {
            FailCharacter(i, L("niedozwolony znak w deklaracji DOCTYPE"));
        }
        if (StartsWith(i, "<!--")) {
            const std::size_t close = FindSequence(i + 4, "-->");
            if (close == npos) {
                FailUnexpectedEnd();
            }
            i = close + 3;
        } else if (StartsWith(i, "<?")) {
            const std::size_t close = FindSequence(i + 2, "?>");
            if (close == npos) {
                FailUnexpectedEnd();
            }
            i = close + 2;
        } else if (StartsWith(i, "<!ENTITY")) {
            i += 8;
            ReadEntityDeclaration(i);
        } else if (StartsWith(i, "<!")) {
            i = SkipDeclaration(i + 2);
        } else {
            if (!Ensure(i + 1)) {
                FailUnexpectedEnd();
            }
            FailCharacter(i, L("niedozwolony znak w deklaracji DOCTYPE"));
        }
    }
}

// Stores general entities by name with their replacement text taken raw. References inside that
// text are expanded only when the entity is used. Parameter entities are skipped.
void XmlReader::ReadEntityDeclaration(std::size_t& i) {
    std::size_t j = SkipSpace(i);
    if (!Ensure(j)) {
        FailUnexpectedEnd();
    }
    if (buf_[j] == '%') {
        // Parameter entities are not kept: nothing refers to them outside the subset.
        i = SkipDeclaration(j + 1);
        return;
    }
    if (!(ClassOf(buf_[j]) & kNameStart)) {
        FailCharacter(j, L("nazwa encji nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t nameEnd = ScanName(j);
    const std::size_t k = SkipSpace(nameEnd);
    if (!Ensure(k)) {
        FailUnexpectedEnd();
    }
    std::string name(buf_.data() + j, nameEnd - j);
    const char quote = buf_[k];
    if (quote == '"' || quote == '\'') {
        const std::size_t close = FindByte(k + 1, quote);
        if (close == npos) {
            FailUnexpectedEnd();
        }
        // The first declaration of a name binds it.
        entities_.try_emplace(std::move(name),
                              Entity{std::string(buf_.data() + k + 1, close - k - 1), false, false});
        i = SkipDeclaration(close + 1);
    } else {
        // SYSTEM or PUBLIC: an external entity, which is never opened.
        entities_.try_emplace(std::move(name), Entity{std::string(), true, false});
        // An external entity is stored with an empty value and external set, so AppendReference
        // treats a reference to it as undefined.
        i = SkipDeclaration(k);
    }
}

// Returns the index after the first '>' outside quoted strings.
std::size_t XmlReader::SkipDeclaration(std::size_t i) {
    for (;;) {
        if (!Ensure(i)) {
            FailUnexpectedEnd();
        }
        const char c = buf_[i];
        if (c == '"' || c == '\'') {
            const std::size_t close = FindByte(i + 1, c);
            if (close == npos) {
                FailUnexpectedEnd();
            }
            i = close + 1;
        } else if (c == '>') {
            return i + 1;
        } else {
            ++i;
        }
    }
}

// The closing name must match the innermost open name byte for byte, compared as raw input bytes
// before any output conversion.
bool XmlReader::ReadElementClose(XmlReaderToken& token) {
    const std::size_t nameStart = pos_ + 2;
    if (!Ensure(nameStart)) {
        FailUnexpectedEnd();
    }
    if (!(ClassOf(buf_[nameStart]) & kNameStart)) {
        FailCharacter(nameStart, L("nazwa elementu nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t nameEnd = ScanName(nameStart);
    const std::size_t i = SkipSpace(nameEnd);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    if (buf_[i] != '>') {
        FailCharacter(i, L("niedozwolony znak w znaczniku zamykającym"));
    }
    const std::string_view raw(buf_.data() + nameStart, nameEnd - nameStart);
    if (stackStarts_.empty()) {
        FailStructure(i, L("znacznik zamykający </") + Quoted(raw) + L("> bez otwartego elementu"));
    }
    const std::string_view top = std::string_view(stackNames_).substr(stackStarts_.back());
    if (raw != top) {
        FailStructure(i, L("znacznik zamykający </") + Quoted(raw) + L("> nie pasuje do elementu <") +
                             Quoted(top) + ">");
    }
    stackNames_.resize(stackStarts_.back());
    stackStarts_.pop_back();
    openCount_ = static_cast<int>(stackStarts_.size());
    tokenLine_ = LineAt(i);
    token.kind = TokenKind::tkElementClose;
    token.name = Name(nameStart, nameEnd, name_);
    token.value = {};
    pos_ = i + 1;
    // Closing the outermost element ends the document, as an empty root does in ReadStartTag.
    state_ = stackStarts_.empty() ? State::AfterRoot : State::Content;
    return true;
}

} // namespace engine
