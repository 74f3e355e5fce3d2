// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "engine/LineTypes.h"
#include "engine/xml/NameStack.h"
#include "engine/xml/TokenKind.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class File;
}

// A streaming XML pull reader of our own, made for large GML files.
//
// The reader hands out one token at a time: an element start, each of its attributes, the end
// of its start tag, its end, a text, a comment... (see TokenKind). It reads the file in large
// blocks and keeps only the current token, so memory does not grow with the file; a single
// token (a long coordinate list) may be as long as it likes.
//
//   engine::XmlReader reader;
//   reader.OpenFile(path);
//   engine::XmlReaderToken token;
//   while (reader.ReadToken(token)) {
//       ... token.kind, token.name, token.value, reader.OpenElementCount(), reader.LineNumber()
//   }
//
// What it delivers:
// - Names and values in code page 1250 by default (a character the code page lacks becomes
//   its nearest equivalent or '?'); XmlReaderOptions::output = Utf8 delivers UTF-8 instead.
// - Text and attribute values with the references expanded: the five predefined entities,
//   decimal and hexadecimal character references, and entities declared in the DOCTYPE's
//   internal subset. Entities declared SYSTEM or PUBLIC are never opened: referring to one is
//   an undefined entity. Expansion is bounded (see EntityExpansionAllowance).
// - Every line break of a text or an attribute value (CR LF, lone CR, lone LF) as CR LF; a
//   character reference to CR or LF gives that single character. Attribute values are not
//   normalised otherwise (tabs stay tabs). Comments, CDATA sections, processing instructions
//   and the DOCTYPE come unchanged.
// - Text made only of blanks, tabs and line breaks between tags is skipped unless
//   XmlReaderOptions::skipBlankText is false; it is not kept while it is read, so memory stays
//   flat whatever its length (a text that follows more than a megabyte of blanks is delivered
//   without the blanks beyond that).
// - The encoding: a byte-order mark decides (UTF-8, UTF-16 LE or BE); without one the file is
//   read as UTF-8 until the XML declaration names an encoding that cp::EncodingByName knows,
//   and from the end of the declaration on in that encoding. Unknown names are ignored.
// - Reading ends after the root element's end: nothing after it is read or checked.
//
// Malformed input raises EXMLReaderInvalidCharacter (a character or reference fault) or
// EXMLReaderInvalidStructure (a nesting fault, the input ending inside markup or with elements
// open, or elements nested more than a million deep); the message names the file and its
// line. Namespace prefixes are not resolved and duplicate attributes are let through.
namespace engine {

// One token. The views stay valid until the next ReadToken (or the reader's end).
struct XmlReaderToken {
    TokenKind kind = TokenKind::tkDocumentStart;
    std::string_view name;
    std::string_view value;
};

// Base of the reader's exceptions: the message names the file and the line; Line() gives it.
class XmlReaderError : public AppError {
public:
    XmlReaderError(const std::string& message, GmlLine line) : AppError(message), line_(line) {}
    GmlLine Line() const { return line_; }

private:
    GmlLine line_;
};

// A character fault: a character XML does not allow, a bad name, '<' in a tag or a value, an
// attribute without '=' or quotes, "]]>" in text, an undefined or malformed reference.
class EXMLReaderInvalidCharacter : public XmlReaderError {
public:
    using XmlReaderError::XmlReaderError;
};

// A nesting fault: a closing tag that does not match or has no open element, the end of the
// input inside markup or with elements still open.
class EXMLReaderInvalidStructure : public XmlReaderError {
public:
    using XmlReaderError::XmlReaderError;
};

// Encoding of the names and values that the reader delivers.
enum class XmlOutput { Cp1250, Utf8 };

// Settings of one reader.
struct XmlReaderOptions {
    // Bytes read from the file at a time (tests use tiny blocks to split every token).
    std::size_t blockSize = std::size_t{1} << 20;
    XmlOutput output = XmlOutput::Cp1250;
    // Whitespace-only text between tags is not delivered.
    bool skipBlankText = true;
    // Bytes that entity references may add beyond the bytes read so far; more is an error.
    std::size_t entityExpansionAllowance = std::size_t{8} << 20;
    // The line of the input's first byte (tests stand a small document billions of lines on).
    GmlLine firstLine = 1;
};

// Where a reader continues a UTF-8 file (XmlReader::ContinueFile), and how.
struct XmlContinueOptions {
    // Between two tokens of the root element's content (or where a piece of it may start).
    std::int64_t offset = 0;
    // The line of the byte at offset (line ends are counted from there on).
    GmlLine lineAtOffset = 1;
    // A speculative reader lets closing tags without an open element through (see OuterCloses)
    // and goes on reading after its elements have all closed: it reads a piece of a document
    // whose start is not yet known to lie between tokens.
    bool speculative = false;
    // When not negative, the input ends there.
    std::int64_t end = -1;
};

// True for a byte that may begin an element's name in UTF-8 (a letter, '_', ':' or any byte of
// a multibyte character): with '<' before it, a tag most likely starts there.
bool MayStartName(char byte);

// The pull reader. One reader serves one pass over one input.
class XmlReader {
public:
    explicit XmlReader(XmlReaderOptions options = {});
    ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    // Opens a file (code page 1250 path) for reading only, sharing it with other programs.
    // A forced encoding overrides the byte-order mark and the declaration. Throws FileOpenError.
    void OpenFile(std::string_view path, std::optional<cp::Encoding> forced = std::nullopt);
    // Reads from memory that the caller keeps alive while reading (tests, fuzzing, small files).
    void OpenMemory(std::string_view bytes, std::optional<cp::Encoding> forced = std::nullopt);

    // Reads a UTF-8 file (which the caller keeps open while reading) from at.offset on, as if a
    // reader had stood there between two tokens of the root element's content: no open
    // element and no entities until a context is swapped in. path names the file in messages.
    // Throws FileOpenError.
    void ContinueFile(const platform::File& file, std::string_view path, const XmlContinueOptions& at);
    // Between tokens in content: the offset of the next token in the input (blank text before
    // a tag or before the end of the input skipped, as reading it would; the input's size at
    // its end); -1 within markup or after the root.
    std::int64_t ContentOffset();
    // The line of the byte at the reader's position (after ContentOffset: of the next token's
    // first byte).
    GmlLine PositionLine();
    // From now on ReadToken returns false, between tokens in content, once the next token would
    // start at or after offset (or at the end of the input).
    void StopBefore(std::int64_t offset) { stopAt_ = offset; }
    // True while the buffer holds the input's bytes as they stand (offsets are byte offsets).
    bool PassesThrough() const { return passThrough_; }
    // The closing tags of a speculative reader that had no open element, as written, in the
    // order met.
    const NameStack& OuterCloses() const { return outerCloses_; }

    // The next token; false at the end of the input and on the first call after the root
    // element has closed. Throws the reader's exceptions on malformed input and FileOpenError
    // when the file cannot be read.
    bool ReadToken(XmlReaderToken& token);

    // Number of open elements at the token just delivered: an element counts from its start
    // until its /> or closing tag (both delivered after it closed); the XML declaration counts
    // as one from its start to its ?>.
    int OpenElementCount() const { return openCount_; }
    // Line (from 1) on which the reader stands for the token just delivered: for an element or
    // declaration start the character after the name (a line break there gives the next
    // line), for an attribute its closing quote, for text the '<' that ends it, otherwise the
    // final '>'. CR LF, lone CR and lone LF each end one line.
    GmlLine LineNumber() const { return tokenLine_; }
    // Size of the input in bytes.
    std::int64_t SourceSize() const { return sourceSize_; }
    // About how many bytes of the input have been consumed (for progress bars).
    std::int64_t ApproximatePosition() const;

    // Where the bytes come from: a file or memory (internal).
    class Source;

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    static constexpr int MaxEntityDepth = 32;
    static constexpr std::size_t MaxElementDepth = 1'000'000;
    enum class State { Closed, Content, StartTag, Declaration, AfterRoot, Done };
    enum class SpanKind { Text, Attribute, Checked, Plain };
    struct Entity {
        std::string value; // raw replacement text (internal encoding)
        bool external = false;
        bool inUse = false;
    };

    void Open(std::unique_ptr<Source> source, std::optional<cp::Encoding> forced);
    // Forgets everything read before and reads from source.
    void Reset(std::unique_ptr<Source> source);
    void DetectEncoding(std::optional<cp::Encoding> forced);
    void SwitchEncoding(cp::Encoding encoding);
    void Transcode(const char* data, std::size_t size, bool final);

    // Buffer handling: data stays from the start of the current token; More appends a block.
    // The buffer keeps Slack bytes after its data, the first of them a NUL: scans stop there
    // without a bounds test, and vector loads may read a little beyond the data.
    static constexpr std::size_t Slack = 64;
    bool More();
    // Makes index readable if the input has it; false at the end of the input.
    bool Ensure(std::size_t index) { return index < len_ || Fill(index); }
    bool Fill(std::size_t index);
    void Append(const char* data, std::size_t size);
    void Appended(std::size_t size);
    // Room for size more bytes after the data (and the slack after them).
    void Reserve(std::size_t size);
    void MarkEnd() { buf_[len_] = '\0'; }
    // Drops the consumed bytes from the front: once they fill a block, and earlier when little
    // is left to move (so that most bytes are never moved at all).
    void Compact() {
        if (pos_ >= block_ || (pos_ > block_ / 2 && len_ - pos_ <= block_ / 32)) {
            MoveToFront();
        }
    }
    void MoveToFront();
    std::size_t FindByte(std::size_t from, char ch);
    std::size_t FindSequence(std::size_t from, std::string_view seq);
    // The end of the name that starts at from; ascii tells whether it is all ASCII.
    std::size_t ScanName(std::size_t from, bool& ascii);
    std::size_t ScanName(std::size_t from) {
        bool ascii = false;
        return ScanName(from, ascii);
    }
    std::size_t SkipSpace(std::size_t from);
    // The first byte from pos_ on that is not blank (len_ at the end of the input); a long run
    // of blanks is dropped from the buffer as it is read, pos_ moving past it.
    std::size_t SkipBlankRun();
    bool StartsWith(std::size_t at, std::string_view s);

    // Line counting without a call per character: lines are counted lazily up to a position.
    // (in XmlReader.cpp, inline)
    GmlLine LineAt(std::size_t index);
    GmlLine LineBehind(std::size_t index) const;
    GmlLine LineAtEnd();
    void CountTo(std::size_t end);
    void Advance(std::size_t index);

    bool ReadContent(XmlReaderToken& token);
    bool ReadText(XmlReaderToken& token);
    bool ReadStartTag(XmlReaderToken& token);
    bool ReadDeclaration(XmlReaderToken& token);
    bool ReadElementOpen(XmlReaderToken& token);
    bool ReadElementClose(XmlReaderToken& token);
    bool ReadMarkupDeclaration(XmlReaderToken& token);
    bool ReadInstruction(XmlReaderToken& token);
    void ReadAttribute(XmlReaderToken& token, TokenKind kind);
    void ReadDocType(XmlReaderToken& token, std::size_t start);
    void ReadInternalSubset(std::size_t& i);
    void ReadEntityDeclaration(std::size_t& i);
    std::size_t SkipDeclaration(std::size_t i);

    std::string_view NameText(std::string_view raw, std::string& storage);
    std::string_view Name(std::size_t begin, std::size_t end, std::string& storage);
    std::string_view Name(std::size_t begin, std::size_t end, bool ascii, std::string& storage) {
        return ascii ? std::string_view(buf_.data() + begin, end - begin) : Name(begin, end, storage);
    }
    std::string_view Value(std::size_t begin, std::size_t end, SpanKind kind);
    // Bytes of a span that cannot be copied as they stand (see XmlChars.h).
    std::uint16_t StopMask(SpanKind kind) const;
    // Appends the span [p, end) to out as the output encoding gives it, references expanded.
    // depth counts the entities being expanded; errorPos, when not npos, is where a fault is
    // reported (the reference in the document that led into an entity's text).
    void AppendValue(const unsigned char* p, const unsigned char* end, SpanKind kind, std::string& out,
                     int depth, std::size_t errorPos);
    // One byte that stopped the plain copy: a multibyte character, a line break, a character
    // XML does not allow, '<' or ']'. Returns the position after what it took.
    const unsigned char* AppendStopByte(const unsigned char* p, const unsigned char* end, SpanKind kind,
                                        std::string& out, int depth, std::size_t errorPos);
    const unsigned char* AppendMultibyte(const unsigned char* p, const unsigned char* end, SpanKind kind,
                                         std::string& out, std::size_t at);
    // A reference at p ('&'): a character reference, a predefined entity or a declared one.
    const unsigned char* AppendReference(const unsigned char* p, const unsigned char* end, SpanKind kind,
                                         std::string& out, int depth, std::size_t errorPos);
    // The digits after "&#" up to ';'.
    const unsigned char* AppendCharacterReference(const unsigned char* q, const unsigned char* end,
                                                  std::string& out, int depth, std::size_t where);
    // The character of "lt", "gt", "amp", "apos" or "quot"; '\0' for any other name.
    static char PredefinedEntity(std::string_view name);
    // The replacement text of an entity declared in the DOCTYPE, expanded in its turn.
    void AppendEntity(std::string_view name, SpanKind kind, std::string& out, int depth, std::size_t where);
    void AppendCodePoint(std::string& out, char32_t c);
    void CountExpansion(std::size_t bytes, std::size_t errorPos);

    [[noreturn]] void FailCharacter(std::size_t index, const std::string& what);
    [[noreturn]] void FailStructure(std::size_t index, const std::string& what);
    [[noreturn]] void FailUnexpectedEnd();
    std::string Message(GmlLine line, const std::string& what) const;

    XmlReaderOptions options_;
    std::unique_ptr<Source> source_;
    std::string path_;
    State state_ = State::Closed;

    // Work buffer in the internal encoding (UTF-8): [pos_, len_) is unread.
    std::vector<char> buf_;
    std::size_t block_ = 1; // bytes read at a time
    std::size_t len_ = 0;
    std::size_t pos_ = 0;
    bool eof_ = false;
    std::int64_t rawRead_ = 0;                    // bytes taken from the source so far
    std::int64_t bufferBase_ = 0;                 // bytes dropped from the front of the buffer so far
    bool passThrough_ = true;                     // the buffer holds the source's bytes as they are
    std::optional<cp::Encoding> encoding_;        // transcoded encoding when not passing through
    bool encodingFixed_ = false;                  // a byte-order mark or a forced encoding decided
    std::optional<cp::Encoding> pendingEncoding_; // named by the declaration
    std::vector<char> raw_;                       // raw bytes not yet transcoded (a split character)
    std::vector<char> rawBlock_;
    std::string transcoded_;
    std::int64_t docStart_ = 0; // where the document begins (after a byte-order mark)

    // Lazy line counter: lines_ is the line of the byte at countedTo_.
    GmlLine lines_ = 1;
    std::size_t countedTo_ = 0;
    bool prevCr_ = false; // the byte before countedTo_ is a CR

    // Open elements, as written.
    NameStack open_;
    bool declarationOpen_ = false;
    bool rootSeen_ = false;
    std::string declarationName_;

    // Current token.
    int openCount_ = 0;
    GmlLine tokenLine_ = 0;
    std::string name_;
    std::string value_;
    std::string popped_;
    const unsigned char* base_ = nullptr; // buffer start while a value is converted

    std::unordered_map<std::string, Entity> entities_;
    std::size_t expanded_ = 0;

    // A reader continued within a file (ContinueFile).
    std::int64_t origin_ = 0; // offset of the input's first byte in the file
    bool speculative_ = false;
    std::int64_t stopAt_ = -1; // StopBefore
    int depthBase_ = 0;        // minus the closing tags without an open element
    NameStack outerCloses_;

    void SetOpenCount() { openCount_ = depthBase_ + static_cast<int>(open_.Size()); }

public:
    // What a pass carries from one reader to the next when it continues a document: the open
    // elements (names as written), the declared entities and the bytes their expansion has
    // added so far.
    struct Context {
        NameStack open;
        std::unordered_map<std::string, Entity> entities;
        std::size_t expanded = 0;
    };
    // Exchanges the reader's context with ctx (no copies).
    void SwapContext(Context& ctx);
    // The most elements a document may nest.
    static constexpr std::size_t MaxDepth() { return MaxElementDepth; }

    std::int64_t sourceSize_ = 0;
};

} // namespace engine
