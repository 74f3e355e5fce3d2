// SPDX-License-Identifier: MIT
// The reader's tokenizer: one token per call, from the buffer that XmlReaderInput.cpp fills.
#include "engine/xml/XmlReader.h"

#include "engine/xml/XmlChars.h"
#include "engine/xml/XmlReaderLines.h"

#include <cstring>

namespace engine {

using namespace xmlchars;

// The line counter, inline for the tokenizer that asks for a line with every token. Line ends
// are counted lazily, up to the position asked for, sixteen bytes at a time: the counter stands
// at countedTo_ (lines_ is the line there, prevCr_ tells whether the byte before is a CR) and
// moves on in steps of sixteen bytes; the bytes from there up to a position are counted for each
// question anew. The loads may reach into the buffer's slack; the bits of bytes beyond the
// position asked for are dropped.

inline void XmlReader::Advance(std::size_t index) {
    // Callers never pass an index before countedTo_, so on return countedTo_ <= index < countedTo_
    // + 16.
    if (index < countedTo_ + 16) {
        return;
    }
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    std::size_t at = countedTo_;
    GmlLine lines = lines_;
    bool prevCr = prevCr_;
    // Each step counts one whole sixteen-byte block and moves past it. With countedTo_ = 0 and
    // index = 40, the blocks at 0 and 16 are counted and the counter stops at 32, which leaves 40
    // in the window [32, 48).
    do {
        unsigned crs = 0;
        lines += xmllines::CountBits(xmllines::LineEnds16(d + at, prevCr, crs));
        // Bit 15 of crs stands for the block's last byte. A CR there is carried into the next
        // block, so an LF opening that block is not counted as a second line end.
        prevCr = (crs >> 15) != 0;
        at += 16;
    } while (index >= at + 16);
    countedTo_ = at;
    lines_ = lines;
    prevCr_ = prevCr;
}

inline GmlLine XmlReader::LineAt(std::size_t index) {
    // An index at or past the buffered data, such as the len_ that FailUnexpectedEnd passes, is
    // answered by counting all the data.
    if (index >= len_) {
        return LineAtEnd();
    }
    // The counter never moves back, so a position before countedTo_ is found by taking line ends
    // back from lines_.
    if (index < countedTo_) {
        return LineBehind(index);
    }
    // Advance leaves index in the window, and the window's bytes up to index are counted here
    // without moving the counter, so later questions stay cheap.
    Advance(index);
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    unsigned crs = 0;
    // keep covers the window's bytes up to and including index, so a line break at index itself
    // counts: an offset of 3 gives (2 << 3) - 1 = 0b1111, and an offset of 15 gives 0xFFFF.
    const unsigned keep = (2u << (index - countedTo_)) - 1;
    return lines_ + xmllines::CountBits(xmllines::LineEnds16(d + countedTo_, prevCr_, crs) & keep);
}

// Moves the counter itself to end, so that afterwards lines_ counts the line ends of every byte
// before end.
void XmlReader::CountTo(std::size_t end) {
    if (end <= countedTo_) {
        return;
    }
    // Advance(end - 1) puts the last byte to count into the window, so 1 to 16 bytes remain from
    // countedTo_ to end.
    Advance(end - 1);
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    const std::size_t size = end - countedTo_; // 1 to 16
    unsigned crs = 0;
    const unsigned keep = size == 16 ? 0xFFFFu : (1u << size) - 1;
    lines_ += xmllines::CountBits(xmllines::LineEnds16(d + countedTo_, prevCr_, crs) & keep);
    // The window may stop short of its sixteenth byte, so the CR flag is read from the byte before
    // end rather than from bit 15 of crs.
    prevCr_ = d[end - 1] == '\r';
    countedTo_ = end;
}

GmlLine XmlReader::LineBehind(std::size_t index) const {
    // Only when reporting an error: take back the line ends after index.
    GmlLine n = lines_;
    const char* d = buf_.data();
    // Takes back line ends by the forward rule: a CR, or an LF without a CR before it. A line end
    // at index itself stays counted, as in LineAt.
    for (std::size_t j = index + 1; j < countedTo_; ++j) {
        if (d[j] == '\r' || (d[j] == '\n' && d[j - 1] != '\r')) {
            --n;
        }
    }
    return n;
}

GmlLine XmlReader::LineAtEnd() {
    CountTo(len_);
    return lines_;
}

std::string XmlReader::Message(GmlLine line, const std::string& what) const {
    return L("Błąd w pliku XML ") + path_ + L(", linia ") + std::to_string(line) + ": " + what;
}

void XmlReader::FailCharacter(std::size_t index, const std::string& what) {
    const GmlLine line = LineAt(index);
    // Done makes every later ReadToken return false, so a caller that catches the exception cannot
    // read on from within the malformed token.
    state_ = State::Done;
    throw EXMLReaderInvalidCharacter(Message(line, what), line);
}

void XmlReader::FailStructure(std::size_t index, const std::string& what) {
    const GmlLine line = LineAt(index);
    state_ = State::Done;
    throw EXMLReaderInvalidStructure(Message(line, what), line);
}

void XmlReader::FailUnexpectedEnd() {
    // Passing len_ routes LineAt to LineAtEnd, so the line reported is the one on which the input
    // ends.
    FailStructure(len_, L("nieoczekiwany koniec pliku"));
}

// Returns an index rather than a pointer, since More may move the buffer; returns npos when the
// input ends without ch.
std::size_t XmlReader::FindByte(std::size_t from, char ch) {
    for (;;) {
        if (from < len_) {
            const void* p = std::memchr(buf_.data() + from, ch, len_ - from);
            if (p) {
                return static_cast<std::size_t>(static_cast<const char*>(p) - buf_.data());
            }
            // After More appends a block, the next memchr starts at the old end, so no byte is
            // searched twice.
            from = len_;
        }
        if (!More()) {
            return npos;
        }
    }
}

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

std::size_t XmlReader::ScanName(std::size_t i, bool& ascii) {
    ascii = true;
    for (;;) {
        // The NUL after the data ends the scan.
        const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
        bool runAscii = true;
        // d is taken anew on each pass, as More may have moved the buffer. A run that stops at
        // len_ may have been cut by the block's end, so a block is appended and the same index is
        // scanned again.
        i = static_cast<std::size_t>(ScanNameBytes(d + i, runAscii) - d);
        ascii = ascii && runAscii;
        if (i < len_ || !More()) {
            return i;
        }
    }
}

std::size_t XmlReader::SkipSpace(std::size_t i) {
    for (;;) {
        const char* d = buf_.data();
        while (ClassOf(d[i]) & SpaceChar) {
            ++i;
        }
        // Follows the same pattern as ScanName: only a stop at len_, where the NUL stands, loads
        // another block.
        if (i < len_ || !More()) {
            return i;
        }
    }
}

bool XmlReader::StartsWith(std::size_t at, std::string_view s) {
    return Ensure(at + s.size() - 1) && std::memcmp(buf_.data() + at, s.data(), s.size()) == 0;
}

// Each Read method leaves state_ for the next call: Content between tokens, StartTag after an
// element's name, and Declaration inside the XML declaration.
bool XmlReader::ReadToken(XmlReaderToken& token) {
    switch (state_) {
    case State::Content:
        return ReadContent(token);
    case State::StartTag:
        // Compact may move the unread bytes to the buffer's front, which shifts every index. It
        // runs only as a token starts, and that is where the previous token's views lose their
        // data.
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

bool XmlReader::ReadContent(XmlReaderToken& token) {
    for (;;) {
        Compact();
        // origin_ + bufferBase_ + pos_ is pos_ expressed as an offset in the file. state_ stays
        // Content, so every later call stops here again.
        if (stopAt_ >= 0 && origin_ + bufferBase_ + static_cast<std::int64_t>(pos_) >= stopAt_) {
            ContentOffset(); // to the next token's start, blank text skipped
            return false;
        }
        // The input ended between tokens. This is an error while an element is open; an input with
        // no element at all also ends here, without an error.
        if (!Ensure(pos_)) {
            if (!open_.Empty()) {
                FailStructure(len_, L("nieoczekiwany koniec pliku, niezamknięty element <") +
                                        Quoted(open_.Top()) + ">");
            }
            state_ = State::Done;
            return false;
        }
        if (buf_[pos_] != '<') {
            // Blank text that reaches a '<' within the buffered data is stepped over without a
            // token. Blank text that runs past the buffer is left to ReadText.
            if (options_.skipBlankText) {
                const char* d = buf_.data();
                const auto i = static_cast<std::size_t>(SkipSpaceBytes(d + pos_) - d);
                if (i < len_ && d[i] == '<') {
                    pos_ = i; // blank text between tags
                    continue;
                }
            }
            if (ReadText(token)) {
                return true;
            }
            continue;
        }
        if (!Ensure(pos_ + 1)) {
            FailUnexpectedEnd();
        }
        // Any other byte, even one that no name may start with, goes to ReadElementOpen, which
        // checks it.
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

// A text, or false when it is blank and blank texts are skipped.
bool XmlReader::ReadText(XmlReaderToken& token) {
    // openCount_ may have been set to 0 or 1 by the declaration or the DOCTYPE, so it is
    // recomputed from the open elements.
    SetOpenCount();
    token.kind = TokenKind::tkText;
    token.name = {};
    // Most texts hold nothing to convert: they are delivered from the buffer as they stand.
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    const unsigned char* stop = FindValueStop(d + pos_, options_.output == XmlOutput::Utf8, '<');
    const auto lt = static_cast<std::size_t>(stop - d);
    // With skipBlankText set, ReadContent has already stepped over blank text that ends in the
    // buffer, so a text taken here is never all blank.
    if (lt < len_ && *stop == '<') {
        tokenLine_ = LineAt(lt);
        token.value = {buf_.data() + pos_, lt - pos_};
        pos_ = lt;
        return true;
    }
    if (options_.skipBlankText) {
        // Blank text that ran beyond the buffered data: skipped without being kept.
        const std::size_t i = SkipBlankRun();
        // If SkipBlankRun stopped at the end of the input or at a '<', the whole text was blank.
        // Any other byte begins a text, read from where pos_ now stands.
        if (i >= len_ || buf_[i] == '<') {
            pos_ = i;
            return false;
        }
    }
    // A text with no '<' after it runs to the end of the input, and its line is the line of that
    // end.
    const std::size_t next = FindByte(pos_, '<');
    const std::size_t end = next == npos ? len_ : next;
    tokenLine_ = next == npos ? LineAtEnd() : LineAt(next);
    token.value = Value(pos_, end, SpanKind::Text);
    pos_ = end;
    return true;
}

bool XmlReader::ReadElementOpen(XmlReaderToken& token) {
    const std::size_t nameStart = pos_ + 1;
    // ReadContent has made pos_ + 1 readable, so the first name byte needs no Ensure.
    if (!(ClassOf(buf_[nameStart]) & NameStartChar)) {
        FailCharacter(nameStart, L("nazwa elementu nie zaczyna się od dozwolonego znaku"));
    }
    bool ascii = false;
    const std::size_t nameEnd = ScanName(nameStart, ascii);
    if (!Ensure(nameEnd)) {
        FailUnexpectedEnd();
    }
    const char c = buf_[nameEnd];
    if (!(ClassOf(c) & SpaceChar) && c != '/' && c != '>') {
        FailCharacter(nameEnd, c == '<' ? L("znak < wewnątrz znacznika")
                                        : L("niedozwolony znak w znaczniku elementu"));
    }
    if (open_.Size() >= MaxElementDepth) {
        // Far beyond any real document; the bound keeps a hostile file from using up memory.
        FailStructure(nameStart, L("zbyt głębokie zagnieżdżenie elementów"));
    }
    // The name is kept as written, together with its ASCII flag, so that closing tags can be
    // matched byte for byte.
    open_.Push(std::string_view(buf_.data() + nameStart, nameEnd - nameStart), ascii);
    // Counted after the Push: an element already counts in the token that starts it.
    SetOpenCount();
    tokenLine_ = LineAt(nameEnd);
    token.kind = TokenKind::tkElementOpen;
    token.name = Name(nameStart, nameEnd, ascii, name_);
    token.value = {};
    pos_ = nameEnd;
    state_ = State::StartTag;
    rootSeen_ = true;
    return true;
}

// pos_ stands after the element's name or after the last attribute's closing quote. There is one
// call per attribute and one for the tag's end.
bool XmlReader::ReadStartTag(XmlReaderToken& token) {
    const std::size_t i = SkipSpace(pos_);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    const char c = buf_[i];
    if (c == '>') {
        tokenLine_ = LineAt(i);
        token.kind = TokenKind::tkElementHeadEnd;
        // The name comes from the stack of open elements, because Compact may have dropped the
        // tag's first bytes since the element opened.
        token.name = open_.TopIsAscii() ? open_.Top() : NameText(open_.Top(), name_);
        token.value = {};
        SetOpenCount();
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
        popped_.assign(open_.Top());
        const bool ascii = open_.TopIsAscii();
        open_.Pop();
        token.kind = TokenKind::tkElementEmptyEnd;
        token.name = ascii ? std::string_view(popped_) : NameText(popped_, name_);
        token.value = {};
        SetOpenCount();
        pos_ = i + 2;
        // A speculative reader reads on after its elements close, as its piece may hold more.
        state_ = open_.Empty() && !speculative_ ? State::AfterRoot : State::Content;
        return true;
    }
    if (c == '<') {
        FailCharacter(i, L("znak < wewnątrz znacznika"));
    }
    pos_ = i;
    ReadAttribute(token, TokenKind::tkAttribute);
    SetOpenCount();
    return true;
}

void XmlReader::ReadAttribute(XmlReaderToken& token, TokenKind kind) {
    const std::size_t nameStart = pos_;
    if (!(ClassOf(buf_[nameStart]) & NameStartChar)) {
        FailCharacter(nameStart, L("nazwa atrybutu nie zaczyna się od dozwolonego znaku"));
    }
    bool ascii = false;
    const std::size_t nameEnd = ScanName(nameStart, ascii);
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
    token.kind = kind;
    token.name = Name(nameStart, nameEnd, ascii, name_);
    // Most values hold nothing to convert: they are delivered from the buffer as they stand.
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    const unsigned char* stop =
        FindValueStop(d + i + 1, options_.output == XmlOutput::Utf8, static_cast<unsigned char>(quote));
    std::size_t close = static_cast<std::size_t>(stop - d);
    // With nothing to convert up to the closing quote, the value is a view into the buffer.
    // Otherwise FindByte looks for the quote, loading blocks as it goes, and the value is
    // converted.
    if (close < len_ && *stop == static_cast<unsigned char>(quote)) {
        token.value = {buf_.data() + i + 1, close - i - 1};
    } else {
        close = FindByte(i + 1, quote);
        if (close == npos) {
            FailUnexpectedEnd();
        }
        token.name = Name(nameStart, nameEnd, ascii, name_); // the buffer may have moved
        token.value = Value(i + 1, close, SpanKind::Attribute);
    }
    tokenLine_ = LineAt(close);
    pos_ = close + 1;
}

// After ReadInstruction has delivered "<?xml", the declaration is read one attribute per call, the
// way ReadStartTag reads an element's tag.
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
        // The switch waits until pos_ is past the ?>, so the whole declaration was read in the
        // encoding it began in. A byte-order mark or a forced encoding keeps its own encoding.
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
    // Only an attribute named exactly "encoding", carrying a name that cp::EncodingByName knows,
    // is kept; a later such attribute replaces an earlier one.
    if (token.name == "encoding") {
        if (auto e = cp::EncodingByName(token.value)) {
            pendingEncoding_ = e;
        }
    }
    return true;
}

bool XmlReader::ReadInstruction(XmlReaderToken& token) {
    const std::size_t targetStart = pos_ + 2;
    if (!Ensure(targetStart)) {
        FailUnexpectedEnd();
    }
    if (!(ClassOf(buf_[targetStart]) & NameStartChar)) {
        FailCharacter(targetStart, L("nazwa instrukcji nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t targetEnd = ScanName(targetStart);
    if (!Ensure(targetEnd)) {
        FailUnexpectedEnd();
    }
    const char c = buf_[targetEnd];
    if (!(ClassOf(c) & SpaceChar) && c != '?') {
        FailCharacter(targetEnd, L("niedozwolony znak w instrukcji"));
    }
    const std::string_view target(buf_.data() + targetStart, targetEnd - targetStart);
    // The declaration stands at the very start; "<?xml" anywhere else is an instruction.
    const bool atStart = bufferBase_ + static_cast<std::int64_t>(pos_) == docStart_;
    // OR-ing with 0x20 folds ASCII case, so "<?XML" at the start opens the declaration as well.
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
    std::size_t valueStart = targetEnd;
    // Blanks between the target and the data are dropped and trailing blanks are kept, so "<?pi  a
    // b ?>" has the value "a b ".
    while (valueStart < close && (ClassOf(buf_[valueStart]) & SpaceChar)) {
        ++valueStart;
    }
    tokenLine_ = LineAt(close + 1);
    token.kind = TokenKind::tkInstruction;
    token.name = Name(targetStart, targetEnd, name_);
    token.value = Value(valueStart, close, SpanKind::Plain);
    SetOpenCount();
    pos_ = close + 2;
    return true;
}

bool XmlReader::ReadMarkupDeclaration(XmlReaderToken& token) {
    SetOpenCount();
    if (StartsWith(pos_, "<!--")) {
        // The search starts after "<!--", so the opening's own dashes cannot close it: "<!---->"
        // is an empty comment, while "<!-->" is not closed there.
        const std::size_t close = FindSequence(pos_ + 4, "-->");
        if (close == npos) {
            FailUnexpectedEnd();
        }
        tokenLine_ = LineAt(close + 2);
        token.kind = TokenKind::tkComment;
        token.name = {};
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
        if (rootSeen_) {
            FailCharacter(pos_, L("deklaracja DOCTYPE wewnątrz dokumentu"));
        }
        ReadDocType(token, pos_ + 9);
        return true;
    }
    if (!Ensure(pos_ + 3)) {
        FailUnexpectedEnd();
    }
    FailCharacter(pos_ + 2, L("nieznana deklaracja po <!"));
}

// start is after "<!DOCTYPE". The scan ends at the first '>' outside quoted literals and the
// internal subset, so <!DOCTYPE a SYSTEM "x>y"> ends at its last '>'.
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
            ReadInternalSubset(i);
        } else if (c == '>') {
            break;
        } else {
            ++i;
        }
    }
    // Indices stay valid across the scan, because within a token blocks are only appended and
    // Compact waits for the next token.
    tokenLine_ = LineAt(i);
    token.kind = TokenKind::tkDocType;
    token.name = {};
    token.value = Value(start, i, SpanKind::Plain);
    openCount_ = 0;
    pos_ = i + 1;
}

// i stands after '[' and leaves after the matching ']'. Entity declarations are stored; other
// declarations, comments and instructions are skipped.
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
            // A reference needs a name with a ';' right after it, so "%;" and "%a " are both
            // rejected.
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
    if (!(ClassOf(buf_[j]) & NameStartChar)) {
        FailCharacter(j, L("nazwa encji nie zaczyna się od dozwolonego znaku"));
    }
    const std::size_t nameEnd = ScanName(j);
    const std::size_t k = SkipSpace(nameEnd);
    if (!Ensure(k)) {
        FailUnexpectedEnd();
    }
    std::string name(buf_.data() + j, nameEnd - j);
    const char quote = buf_[k];
    // A quoted literal is stored raw, up to the first matching quote; its references are expanded
    // only where the entity is used.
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
        i = SkipDeclaration(k);
    }
}

// Moves past the first '>' that lies outside quoted literals, so <!ATTLIST a b CDATA "x>y"> is
// skipped whole.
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

bool XmlReader::ReadElementClose(XmlReaderToken& token) {
    const std::size_t nameStart = pos_ + 2;
    if (!Ensure(nameStart)) {
        FailUnexpectedEnd();
    }
    if (!(ClassOf(buf_[nameStart]) & NameStartChar)) {
        FailCharacter(nameStart, L("nazwa elementu nie zaczyna się od dozwolonego znaku"));
    }
    bool ascii = false;
    const std::size_t nameEnd = ScanName(nameStart, ascii);
    const std::size_t i = SkipSpace(nameEnd);
    if (!Ensure(i)) {
        FailUnexpectedEnd();
    }
    if (buf_[i] != '>') {
        FailCharacter(i, L("niedozwolony znak w znaczniku zamykającym"));
    }
    const std::string_view raw(buf_.data() + nameStart, nameEnd - nameStart);
    // Each such tag lowers depthBase_, so OpenElementCount goes below zero: -1 after the first
    // one.
    if (open_.Empty() && speculative_) {
        // Closes an element opened before the piece: kept for whoever knows the elements.
        outerCloses_.Push(raw, ascii);
        --depthBase_;
        SetOpenCount();
        tokenLine_ = LineAt(i);
        token.kind = TokenKind::tkElementClose;
        token.name = Name(nameStart, nameEnd, ascii, name_);
        token.value = {};
        pos_ = i + 1;
        return true;
    }
    // Outside a speculative reader this happens only before the root, since reading ends once the
    // root has closed.
    if (open_.Empty()) {
        FailStructure(i, L("znacznik zamykający </") + Quoted(raw) + L("> bez otwartego elementu"));
    }
    const std::string_view top = open_.Top();
    if (!SameBytes(raw, top)) {
        FailStructure(i, L("znacznik zamykający </") + Quoted(raw) + L("> nie pasuje do elementu <") +
                             Quoted(top) + ">");
    }
    // Counted after the Pop: a closing tag is delivered as already closed.
    open_.Pop();
    SetOpenCount();
    tokenLine_ = LineAt(i);
    token.kind = TokenKind::tkElementClose;
    token.name = Name(nameStart, nameEnd, ascii, name_);
    token.value = {};
    pos_ = i + 1;
    // The root's end leads to AfterRoot, so the next ReadToken returns false.
    state_ = open_.Empty() && !speculative_ ? State::AfterRoot : State::Content;
    return true;
}

} // namespace engine
