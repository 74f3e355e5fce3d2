// SPDX-License-Identifier: MIT
// The reader's names and values: copying, reference and entity expansion, and the conversion
// into the output encoding.
#include "engine/xml/XmlChars.h"
#include "engine/xml/XmlReader.h"

#include <cstring>

namespace engine {

using namespace xmlchars;

// UTF-8 output and all-ASCII names are returned as they stand, still pointing at raw. Any other
// name is converted into storage, and the view then points there.
std::string_view XmlReader::NameText(std::string_view raw, std::string& storage) {
    if (options_.output == XmlOutput::Utf8) {
        return raw;
    }
    // Names are nearly always ASCII: test eight bytes at a time.
    const char* p = raw.data();
    const char* end = p + raw.size();
    std::uint64_t high = 0;
    if (end - p >= 8) {
        std::uint64_t word = 0;
        // Stopping at more than eight leaves one to eight bytes. For a ten-byte name, bytes 0 to 7
        // are read here and bytes 2 to 9 below.
        for (; end - p > 8; p += 8) {
            std::memcpy(&word, p, 8);
            high |= word;
        }
        std::memcpy(&word, end - 8, 8); // the last eight, overlapping what was seen
        high |= word;
    } else {
        for (; p < end; ++p) {
            high |= static_cast<unsigned char>(*p);
        }
    }
    // Any byte with its high bit set means the name has non-ASCII characters.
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

std::uint16_t XmlReader::StopMask(SpanKind kind) const {
    const bool utf8 = options_.output == XmlOutput::Utf8;
    switch (kind) {
    case SpanKind::Text:
    case SpanKind::Attribute:
        return utf8 ? StopValueUtf8 : StopValue1250;
    case SpanKind::Checked:
        return utf8 ? StopCheckedUtf8 : StopChecked1250;
    case SpanKind::Plain:
        break;
    }
    // A zero mask, for plain spans in UTF-8, means no byte needs a look of its own.
    return utf8 ? 0 : StopPlain1250;
}

std::string_view XmlReader::Value(std::size_t begin, std::size_t end, SpanKind kind) {
    const std::uint16_t mask = StopMask(kind);
    // Set so that AppendStopByte and AppendReference can turn pointers into buffer positions for
    // errors.
    base_ = reinterpret_cast<const unsigned char*>(buf_.data());
    const unsigned char* p = base_ + begin;
    const unsigned char* e = base_ + end;
    const unsigned char* stop = mask ? SkipPlain(p, e, mask) : e;
    // No byte needs attention: the view points straight into the buffer and stays valid only while
    // the buffer is unchanged.
    if (stop == e) {
        return {buf_.data() + begin, end - begin};
    }
    value_.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
    // Depth 0 and npos: document text, with errors reported where they occur.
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

void XmlReader::CountExpansion(std::size_t bytes, std::size_t errorPos) {
    expanded_ += bytes;
    // The limit grows with the input read. With an allowance of 1000 and 5000 bytes read, more
    // than 6000 expanded bytes fails.
    if (expanded_ > options_.entityExpansionAllowance + static_cast<std::size_t>(rawRead_)) {
        FailCharacter(errorPos, L("rozwinięcie encji przekracza dopuszczalny rozmiar"));
    }
}

void XmlReader::AppendValue(const unsigned char* p, const unsigned char* end, SpanKind kind, std::string& out,
                            int depth, std::size_t errorPos) {
    const std::uint16_t mask = StopMask(kind);
    while (p < end) {
        // The plain run up to the next byte that needs a look of its own, copied in one go.
        const unsigned char* stop = mask ? SkipPlain(p, end, mask) : end;
        if (stop != p) {
            out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
            // Depth above 0 means an entity's replacement text, and only that counts toward the
            // limit.
            if (depth > 0) {
                CountExpansion(static_cast<std::size_t>(stop - p), errorPos);
            }
            p = stop;
            if (p == end) {
                break;
            }
        }
        if (*p == '&') {
            // Counts what it adds itself; an entity's text is counted where it is copied.
            p = AppendReference(p, end, kind, out, depth, errorPos);
            continue;
        }
        const std::size_t mark = out.size();
        p = AppendStopByte(p, end, kind, out, depth, errorPos);
        if (depth > 0) {
            CountExpansion(out.size() - mark, errorPos);
        }
    }
}

const unsigned char* XmlReader::AppendStopByte(const unsigned char* p, const unsigned char* end,
                                               SpanKind kind, std::string& out, int depth,
                                               std::size_t errorPos) {
    // Inside an entity's text, errors are reported at the reference in the document.
    const std::size_t at = errorPos != npos ? errorPos : static_cast<std::size_t>(p - base_);
    const unsigned char b = *p;
    if (b >= 0x80) {
        return AppendMultibyte(p, end, kind, out, at);
    }
    if (b == '\r' || b == '\n') {
        // Only texts and attribute values stop here: their line breaks become CR LF.
        out += "\r\n";
        // A CR LF pair is consumed as one break; a lone CR or LF each also gives one CR LF.
        return b == '\r' && p + 1 < end && p[1] == '\n' ? p + 2 : p + 1;
    }
    if (b < 0x20) {
        FailCharacter(at, L("niedozwolony znak ") + Hex(b));
    }
    if (b == '<') {
        if (kind == SpanKind::Attribute) {
            FailCharacter(at, L("znak < w wartości atrybutu"));
        }
        out.push_back('<'); // from an entity's replacement text: taken as text
        return p + 1;
    }
    // ']'
    if (kind == SpanKind::Text && depth == 0 && end - p >= 3 && p[1] == ']' && p[2] == '>') {
        FailCharacter(at, L("sekwencja ]]> w tekście"));
    }
    out.push_back(']');
    return p + 1;
}

const unsigned char* XmlReader::AppendMultibyte(const unsigned char* p, const unsigned char* end,
                                                SpanKind kind, std::string& out, std::size_t at) {
    const bool utf8 = options_.output == XmlOutput::Utf8;
    char32_t c = 0;
    const int n = cp::DecodeUtf8(p, end, c);
    // An invalid sequence is taken one byte at a time: kept as is in UTF-8 output, or as '?'
    // otherwise.
    if (n == 0) {
        // Bytes that are not valid in the input's encoding.
        out.push_back(utf8 ? static_cast<char>(*p) : '?');
        return p + 1;
    }
    // U+FFFE and U+FFFF fail everywhere except in plain spans.
    if ((c == 0xFFFE || c == 0xFFFF) && kind != SpanKind::Plain) {
        FailCharacter(at, L("niedozwolony znak U+") + (c == 0xFFFE ? "FFFE" : "FFFF"));
    }
    if (utf8) {
        out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    } else {
        out.push_back(cp::Cp1250FromCodePoint(c));
    }
    return p + n;
}

const unsigned char* XmlReader::AppendReference(const unsigned char* p, const unsigned char* end,
                                                SpanKind kind, std::string& out, int depth,
                                                std::size_t errorPos) {
    const std::size_t where = errorPos != npos ? errorPos : static_cast<std::size_t>(p - base_);
    if (p + 1 < end && p[1] == '#') {
        return AppendCharacterReference(p + 2, end, out, depth, where);
    }
    const unsigned char* q = p + 1;
    // The name must start with a name-start character and end with ';', else the reference fails.
    if (q >= end || !(Classes[*q] & NameStartChar)) {
        FailCharacter(where, L("błędne odwołanie do encji"));
    }
    while (q < end && (Classes[*q] & NameChar)) {
        ++q;
    }
    if (q >= end || *q != ';') {
        FailCharacter(where, L("błędne odwołanie do encji"));
    }
    const std::string_view name(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(q - p - 1));
    // A nonzero character means a predefined entity; everything else is looked up among the
    // declared ones.
    if (const char ch = PredefinedEntity(name)) {
        out.push_back(ch);
        if (depth > 0) {
            CountExpansion(1, where);
        }
    } else {
        AppendEntity(name, kind, out, depth, where);
    }
    return q + 1;
}

const unsigned char* XmlReader::AppendCharacterReference(const unsigned char* q, const unsigned char* end,
                                                         std::string& out, int depth, std::size_t where) {
    // Only a lowercase x marks hexadecimal.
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
        if (c > 0x10FFFF) {
            // Saturating keeps c from wrapping: after &#99999999999; it is still 0x110000 and
            // fails. For example, &#x41; gives 65.
            c = 0x110000; // stays out of range however many digits follow
        }
    }
    // This fails when there are no digits, when ';' is missing, or when the value is not an XML
    // character.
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

char XmlReader::PredefinedEntity(std::string_view name) {
    struct Predefined {
        std::string_view name;
        char ch;
    };
    static constexpr Predefined Predefs[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& pre : Predefs) {
        if (name == pre.name) {
            return pre.ch;
        }
    }
    // '\0' marks a name that is not predefined.
    return '\0';
}

void XmlReader::AppendEntity(std::string_view name, SpanKind kind, std::string& out, int depth,
                             std::size_t where) {
    const auto it = entities_.find(std::string(name));
    if (it == entities_.end() || it->second.external) {
        // Entities declared SYSTEM or PUBLIC are never opened: they count as undefined.
        FailCharacter(where, L("nieznana encja &") + Quoted(name) + ";");
    }
    Entity& entity = it->second;
    // inUse marks an entity being expanded, so an entity that reaches itself, directly or through
    // others, fails.
    if (entity.inUse) {
        FailCharacter(where, L("encja &") + Quoted(name) + L("; odwołuje się do siebie"));
    }
    if (depth >= MaxEntityDepth) {
        FailCharacter(where, L("zbyt głębokie zagnieżdżenie encji"));
    }
    entity.inUse = true;
    const auto* v = reinterpret_cast<const unsigned char*>(entity.value.data());
    // Expanded at depth + 1, so its bytes count toward the limit, and any error points back at
    // where.
    AppendValue(v, v + entity.value.size(), kind, out, depth + 1, where);
    entity.inUse = false;
}

} // namespace engine
