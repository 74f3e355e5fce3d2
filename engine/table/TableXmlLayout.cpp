// SPDX-License-Identifier: MIT
// The rowset XML table layout: UTF-8, a schema of s:AttributeType elements from the field
// definitions, then one z:row per record with a field's value in an attribute (null: absent).
#include "engine/table/TableLayouts.h"

#include "common/core/CodePage.h"
#include "common/core/File.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::tablefile {

namespace {

// --- Writing --------------------------------------------------------------------------------

// UTF-8 form of every code page 1250 byte, with the characters that must not stand as they
// are inside an apostrophe-quoted attribute value written as character references.
struct XmlByteTable {
    std::array<std::array<char, 8>, 256> bytes{};
    std::array<std::uint8_t, 256> lengths{};

    XmlByteTable() {
        for (int b = 0; b < 256; ++b) {
            std::string s;
            switch (b) {
            case '&':
                s = "&#x26;";
                break;
            case '\'':
                s = "&#x27;";
                break;
            case '"':
                s = "&#x22;";
                break;
            case '<':
                s = "&#x3c;";
                break;
            case '>':
                s = "&#x3e;";
                break;
            default:
                if (b == '\r') {
                    // Line breaks as references, so that a reader's line-break rules give the
                    // same text back.
                    s = "&#xd;";
                } else if (b == '\n') {
                    s = "&#xa;";
                } else if (b < 0x20 && b != '\t') {
                    s.clear(); // no form in XML 1.0: refused by PutXmlValue
                } else {
                    cp::AppendUtf8(s, cp::CodePointFromCp1250(static_cast<unsigned char>(b)));
                }
            }
            lengths[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(s.size());
            std::memcpy(bytes[static_cast<std::size_t>(b)].data(), s.data(), s.size());
        }
    }
};

const XmlByteTable& XmlBytes() {
    static const XmlByteTable Table;
    return Table;
}

void PutXmlValue(std::string& out, std::string_view text) {
    const XmlByteTable& t = XmlBytes();
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x80 && c != '&' && c != '\'' && c != '"' && c != '<' && c != '>') {
            out.push_back(c);
        } else if (t.lengths[b] != 0) {
            out.append(t.bytes[b].data(), t.lengths[b]);
        } else {
            // A file that could not be read back is worse than no file.
            throw FileCreateError("A text holds the control character " + std::to_string(b) +
                                  ", which an XML file cannot hold");
        }
    }
}

bool NeedsAlias(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) {
            return true;
        }
    }
    return false;
}

void PutDecimal(std::string& out, std::int64_t v) {
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, result.ptr);
}

void PutFloat(std::string& out, double v) {
    // Whole numbers below 10^15 (every byte offset) are plain digits; FloatToText gives the same.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        PutDecimal(out, static_cast<std::int64_t>(v));
    } else {
        out += FloatToText(v);
    }
}

// The datatype element of one field's schema entry.
void PutDataType(std::string& s, const FieldDef& def) {
    s += "\r\n        <s:datatype";
    switch (def.type) {
    case FieldType::Integer:
        s += " dt:type='int' dt:maxLength='4' rs:precision='10'";
        break;
    case FieldType::Float:
        s += def.precision <= 7 ? " dt:type='r4' dt:maxLength='4'" : " dt:type='float' dt:maxLength='8'";
        s += " rs:precision='";
        PutDecimal(s, def.precision);
        s += "'";
        break;
    case FieldType::String:
        s += " dt:type='string' dt:maxLength='";
        PutDecimal(s, def.size);
        s += "' rs:dbtype='str'";
        break;
    case FieldType::Memo:
        s += " dt:type='string' dt:maxLength='2147483647' rs:dbtype='str' rs:long='true'";
        break;
    }
    if (def.fixedLength) {
        s += " rs:fixedlength='true'";
    }
    if (def.required) {
        s += " rs:maybenull='false'";
    }
    s += " />";
}

// The schema; returns the names that the z:row attributes use, by field: the field's own name
// where it is a plain XML name, otherwise an alias "cN" with the own name in rs:name.
std::vector<std::string> PutSchema(std::string& s, const std::vector<FieldDef>& fields) {
    s += "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
         "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
         "xmlns:z='#RowsetSchema'>";
    s += "\r\n  <s:Schema id='RowsetSchema'>";
    s += "\r\n    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>";
    std::vector<std::string> rowNames;
    int aliases = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& def = fields[i];
        s += "\r\n      <s:AttributeType name='";
        if (NeedsAlias(def.name)) {
            rowNames.push_back("c" + std::to_string(++aliases));
            s += rowNames.back();
            s += "' rs:name='";
            PutXmlValue(s, def.name);
        } else {
            rowNames.push_back(def.name);
            s += def.name;
        }
        s += "' rs:number='";
        PutDecimal(s, static_cast<std::int64_t>(i + 1));
        s += "'";
        if (!def.required) {
            s += " rs:nullable='true'";
        }
        s += " rs:writeunknown='true'>";
        PutDataType(s, def);
        s += "\r\n      </s:AttributeType>";
    }
    s += "\r\n      <s:extends type='rs:rowbase' />";
    s += "\r\n    </s:ElementType>";
    s += "\r\n  </s:Schema>";
    return rowNames;
}

void PutRow(std::string& b, const VirtualTable& table, std::size_t r,
            const std::vector<std::string>& rowNames) {
    const auto& fields = table.Fields();
    b += "\r\n    <z:row";
    const int fieldCount = table.FieldCount();
    for (int f = 0; f < fieldCount; ++f) {
        if (table.NullAt(f, r)) {
            continue;
        }
        b.push_back(' ');
        b += rowNames[static_cast<std::size_t>(f)];
        b += "='";
        switch (fields[static_cast<std::size_t>(f)].type) {
        case FieldType::Integer:
            PutDecimal(b, table.IntegerAt(f, r));
            break;
        case FieldType::Float:
            PutFloat(b, table.FloatAt(f, r));
            break;
        case FieldType::String:
        case FieldType::Memo:
            PutXmlValue(b, table.TextAt(f, r));
            break;
        }
        b.push_back('\'');
    }
    b += " />";
}

// --- Reading --------------------------------------------------------------------------------

const char* const InvalidXmlDocument = "Invalid XML document";

bool NameIs(std::string_view name, std::string_view lowerWanted) {
    if (name.size() != lowerWanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
        if (c != lowerWanted[i]) {
            return false;
        }
    }
    return true;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x + 32) : x;
        y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y + 32) : y;
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Reads the schema and the rows of a rowset XML file from the reader's tokens.
class RowsetLoader {
public:
    RowsetLoader(VirtualTable& table, XmlReader& reader, const TablePump& pump = {})
        : table_(table), reader_(reader), pump_(pump) {}

    void Run() {
        XmlReaderToken token;
        bool rootSeen = false;
        while (reader_.ReadToken(token)) {
            switch (token.kind) {
            case TokenKind::tkElementOpen:
                if (!rootSeen) {
                    if (!NameIs(token.name, "xml")) {
                        throw TableFileError(InvalidXmlDocument);
                    }
                    rootSeen = true;
                }
                OnOpen(token.name);
                break;
            case TokenKind::tkAttribute:
                OnAttribute(token.name, token.value);
                break;
            case TokenKind::tkElementEmptyEnd:
            case TokenKind::tkElementClose:
                OnEnd();
                break;
            default:
                break;
            }
        }
        if (!rootSeen) {
            throw TableFileError(InvalidXmlDocument);
        }
        table_.Open();
    }

private:
    enum class Element { Other, AttributeType, DataType, Data, Row };

    void OnOpen(std::string_view name) {
        Element e = Element::Other;
        if (NameIs(name, "s:attributetype") && !InRows()) {
            e = Element::AttributeType;
            field_ = PendingField();
            inField_ = true;
        } else if (NameIs(name, "s:datatype") && inField_ && stack_.back() == Element::AttributeType) {
            e = Element::DataType;
            field_.hasDatatype = true;
        } else if (NameIs(name, "rs:data") && !InRows()) {
            e = Element::Data;
            table_.Open();
            rowsOpen_ = true;
        } else if (NameIs(name, "z:row") && !stack_.empty() && stack_.back() == Element::Data) {
            e = Element::Row;
            table_.Append();
        }
        stack_.push_back(e);
    }

    bool InRows() const { return rowsOpen_; }

    void OnAttribute(std::string_view name, std::string_view value) {
        if (stack_.empty()) {
            return;
        }
        switch (stack_.back()) {
        case Element::AttributeType:
            if (NameIs(name, "name")) {
                field_.name.assign(value);
            } else if (NameIs(name, "rs:name")) {
                field_.ownName.assign(value);
                field_.hasOwnName = true;
            }
            break;
        case Element::DataType:
            if (NameIs(name, "dt:type")) {
                field_.type.assign(value);
                field_.hasType = true;
            } else if (NameIs(name, "rs:dbtype")) {
                field_.dbType.assign(value);
                field_.hasDbType = true;
            } else if (NameIs(name, "dt:maxlength")) {
                field_.maxLength.assign(value);
            } else if (NameIs(name, "rs:precision")) {
                field_.precision.assign(value);
            } else if (NameIs(name, "rs:long")) {
                field_.isLong = NameIs(value, "true");
            } else if (NameIs(name, "rs:maybenull")) {
                field_.required = NameIs(value, "false");
            } else if (NameIs(name, "rs:fixedlength")) {
                field_.fixedLength = NameIs(value, "true");
            }
            break;
        case Element::Row:
            SetRowValue(name, value);
            break;
        default:
            break;
        }
    }

    void OnEnd() {
        if (stack_.empty()) {
            return;
        }
        const Element e = stack_.back();
        stack_.pop_back();
        if (e == Element::AttributeType) {
            inField_ = false;
            AddField();
        } else if (e == Element::Row) {
            table_.Post();
            Pump(pump_, rowsPosted_++);
        } else if (e == Element::Data) {
            rowsOpen_ = false;
        }
    }

    void AddField() {
        if (!field_.hasDatatype || (!field_.hasType && !field_.hasDbType)) {
            throw TableFileError(InvalidXmlDocument);
        }
        FieldDef def;
        def.name = field_.hasOwnName ? field_.ownName : field_.name;
        def.required = field_.required;
        def.fixedLength = field_.fixedLength;
        const std::string_view type = field_.hasType ? std::string_view(field_.type) : std::string_view();
        if (NameIs(type, "int")) {
            def.type = FieldType::Integer;
        } else if (NameIs(type, "r4") || NameIs(type, "float")) {
            def.type = FieldType::Float;
            def.precision = NumberAttribute(field_.precision, 0);
        } else if (NameIs(type, "string") || (!field_.hasType && NameIs(field_.dbType, "str"))) {
            if (field_.isLong) {
                def.type = FieldType::Memo;
            } else {
                const std::int32_t size = NumberAttribute(field_.maxLength, 0);
                if (size < 0 || size > 0xFFFF) {
                    throw TableFileError(DataTypeNotSupported);
                }
                def.type = FieldType::String;
                def.size = static_cast<std::uint16_t>(size);
            }
        } else {
            throw TableFileError(DataTypeNotSupported);
        }
        if (table_.Active() || table_.FindField(def.name) >= 0) {
            throw TableFileError(InvalidXmlDocument); // a field after the rows, or twice
        }
        table_.AddField(def);
        rowNames_.push_back(field_.name);
    }

    static std::int32_t NumberAttribute(const std::string& text, std::int32_t fallback) {
        if (text.empty()) {
            return fallback;
        }
        std::int32_t value = 0;
        if (!TextToInteger(text, value)) {
            throw TableFileError(InvalidXmlDocument);
        }
        return value;
    }

    int RowField(std::string_view name) const {
        for (std::size_t i = 0; i < rowNames_.size(); ++i) {
            if (rowNames_[i] == name) {
                return static_cast<int>(i);
            }
        }
        for (std::size_t i = 0; i < rowNames_.size(); ++i) {
            if (SameNoCase(rowNames_[i], name)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void SetRowValue(std::string_view name, std::string_view value) {
        const int field = RowField(name);
        if (field < 0) {
            throw TableFileError(InvalidXmlDocument);
        }
        switch (table_.Field(field).type) {
        case FieldType::Integer: {
            std::int32_t v = 0;
            if (!TextToInteger(value, v)) {
                throw TableFileError("'" + std::string(value) + "' is not a valid integer value");
            }
            table_.SetInteger(field, v);
            break;
        }
        case FieldType::Float: {
            double v = 0;
            if (!TextToFloat(value, v)) {
                throw TableFileError("'" + std::string(value) + "' is not a valid floating point value");
            }
            table_.SetFloat(field, v);
            break;
        }
        case FieldType::String:
        case FieldType::Memo:
            table_.SetText(field, value);
            break;
        }
    }

    struct PendingField {
        std::string name;
        std::string ownName;
        bool hasOwnName = false;
        bool hasDatatype = false;
        std::string type;
        bool hasType = false;
        std::string dbType;
        bool hasDbType = false;
        std::string maxLength;
        std::string precision;
        bool isLong = false;
        bool required = false;
        bool fixedLength = false;
    };

public:
    // The names that z:row attributes use, by field (known once the schema is read).
    const std::vector<std::string>& RowNames() const { return rowNames_; }
    std::size_t RowsPosted() const { return rowsPosted_; }

private:
    VirtualTable& table_;
    XmlReader& reader_;
    std::vector<Element> stack_;
    PendingField field_;
    bool inField_ = false;
    bool rowsOpen_ = false;
    std::vector<std::string> rowNames_; // the names z:row attributes use, by field
    TablePump pump_;
    std::size_t rowsPosted_ = 0;
};

// --- Reading the plain layout directly ------------------------------------------------------

// The rows of a file as WriteXml writes it are read straight from its bytes, without the
// general reader's tokens: "<z:row" and plain-named attributes with values of printable ASCII
// (no reference, no '<', no line break), "/>", blanks between them, then "</rs:data>" and
// "</xml>". Whatever else turns up is left to the general reader, which reads the whole file
// again; the plain rows it accepts give the table the same records.
class PlainRowReader {
public:
    enum class Step { Row, More, End, Other };

    PlainRowReader(VirtualTable& table, const std::vector<std::string>& rowNames) : table_(table) {
        for (const std::string& name : rowNames) {
            names_.push_back(name);
        }
        for (const FieldDef& def : table.Fields()) {
            types_.push_back(def.type);
        }
    }

    // True when every row name is a plain XML name (letters, digits, '_'), so that a row
    // attribute that matches one byte for byte is a name the general reader accepts too.
    bool Usable() const {
        for (const std::string_view name : names_) {
            if (NeedsAlias(name)) {
                return false;
            }
        }
        return names_.size() == types_.size() && !names_.empty();
    }

    // Reads one row, or the end of the rows, from [p, end): Row and End move p past what they
    // read; More when the bytes end first (p stays); Other for anything else.
    Step Next(const char*& p, const char* end) {
        const char* q = SkipBlanks(p, end);
        if (q == end) {
            return Step::More;
        }
        if (*q != '<') {
            return Step::Other;
        }
        static constexpr std::string_view RowStart = "<z:row";
        static constexpr std::string_view DataEnd = "</rs:data>";
        static constexpr std::string_view RootEnd = "</xml>";
        if (static_cast<std::size_t>(end - q) < DataEnd.size()) {
            return Step::More;
        }
        if (std::string_view(q, DataEnd.size()) == DataEnd) {
            q = SkipBlanks(q + DataEnd.size(), end);
            if (static_cast<std::size_t>(end - q) < RootEnd.size()) {
                return Step::More;
            }
            if (std::string_view(q, RootEnd.size()) != RootEnd) {
                return Step::Other;
            }
            p = q + RootEnd.size();
            return Step::End;
        }
        if (std::string_view(q, RowStart.size()) != RowStart) {
            return Step::Other;
        }
        q += RowStart.size();
        values_.clear();
        lastField_ = -1;
        for (;;) {
            const char* afterBlanks = SkipBlanks(q, end);
            if (end - afterBlanks < 2) {
                return Step::More;
            }
            if (afterBlanks[0] == '/' && afterBlanks[1] == '>') {
                q = afterBlanks + 2;
                break;
            }
            if (afterBlanks == q) {
                return Step::Other; // attributes are set apart by blanks
            }
            q = afterBlanks;
            const char* eq = static_cast<const char*>(std::memchr(q, '=', static_cast<std::size_t>(end - q)));
            if (eq == nullptr || end - eq < 2) {
                return Step::More;
            }
            const int field = FieldOf(std::string_view(q, static_cast<std::size_t>(eq - q)));
            const char quote = eq[1];
            if (field < 0 || (quote != '\'' && quote != '"')) {
                return Step::Other;
            }
            const char* v = eq + 2;
            const char* close = ValueStop(v, end, quote);
            if (close == end) {
                return Step::More;
            }
            if (*close != quote) {
                return Step::Other;
            }
            values_.push_back({field, std::string_view(v, static_cast<std::size_t>(close - v))});
            lastField_ = field;
            q = close + 1;
        }
        if (!Post()) {
            return Step::Other;
        }
        p = q;
        return Step::Row;
    }

private:
    struct Value {
        int field;
        std::string_view text;
    };

    static const char* SkipBlanks(const char* p, const char* end) {
        while (p < end && (*p == ' ' || *p == '\r' || *p == '\n' || *p == '\t')) {
            ++p;
        }
        return p;
    }

    // The first byte of [p, end) that ends a plain value: the quote, or a byte that the plain
    // form leaves to the general reader (below 0x20, 0x7F and above, '&', '<'); end if none.
    static bool StopsValue(unsigned char b, char quote) {
        return b < 0x20 || b >= 0x7F || b == '&' || b == '<' || b == static_cast<unsigned char>(quote);
    }
    static const char* ValueStop(const char* p, const char* end, char quote) {
#if defined(__SSE2__)
        // 16 bytes at a time: as signed bytes, everything below 0x20 and from 0x80 on is less
        // than 0x20.
        const __m128i space = _mm_set1_epi8(0x20);
        const __m128i del = _mm_set1_epi8(0x7F);
        const __m128i amp = _mm_set1_epi8('&');
        const __m128i lt = _mm_set1_epi8('<');
        const __m128i q = _mm_set1_epi8(quote);
        while (end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i stop =
                _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, del)),
                             _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)),
                                          _mm_cmpeq_epi8(v, q)));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stop));
            if (mask != 0) {
                return p + __builtin_ctz(mask);
            }
            p += 16;
        }
#endif
        while (p < end && !StopsValue(static_cast<unsigned char>(*p), quote)) {
            ++p;
        }
        return p;
    }

    // The field a row attribute names; the one after the last is tried first, since rows
    // name their fields in the order of the schema.
    int FieldOf(std::string_view name) const {
        const std::size_t next = static_cast<std::size_t>(lastField_) + 1;
        if (next < names_.size() && names_[next] == name) {
            return static_cast<int>(next);
        }
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Whole decimal numbers of up to 15 digits, which is what the layout writes for byte
    // offsets; false leaves the value to the general number rule.
    static bool PlainDigits(std::string_view text, double& value) {
        if (text.empty() || text.size() > 15) {
            return false;
        }
        std::int64_t v = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') {
                return false;
            }
            v = v * 10 + (c - '0');
        }
        value = static_cast<double>(v);
        return true;
    }

    // Adds the row read; false when a value is not one the general loader takes (it then
    // reports the fault) or the table refuses the record.
    bool Post() {
        record_.assign(types_.size(), VirtualTable::LoadedValue{});
        for (const Value& value : values_) {
            VirtualTable::LoadedValue& to = record_[static_cast<std::size_t>(value.field)];
            switch (types_[static_cast<std::size_t>(value.field)]) {
            case FieldType::Integer: {
                double whole = 0;
                if (value.text.size() <= 9 && PlainDigits(value.text, whole)) {
                    to.integer = static_cast<std::int32_t>(whole);
                } else if (!TextToInteger(value.text, to.integer)) {
                    return false;
                }
                break;
            }
            case FieldType::Float:
                if (!PlainDigits(value.text, to.real) && !TextToFloat(value.text, to.real)) {
                    return false;
                }
                break;
            case FieldType::String:
            case FieldType::Memo:
                to.text = value.text;
                break;
            }
            to.null = false;
        }
        try {
            table_.AppendLoaded(record_);
            return true;
        } catch (const AppError&) {
            return false;
        }
    }

    VirtualTable& table_;
    std::vector<std::string_view> names_;
    std::vector<FieldType> types_;
    std::vector<Value> values_;
    std::vector<VirtualTable::LoadedValue> record_; // the row's values, by field
    int lastField_ = -1;                            // the field of the row's last attribute
};

} // namespace

bool ReadPlainXml(VirtualTable& table, platform::File& file, const TablePump& pump) {
    // The schema: the file up to the first "<rs:data>" (within the first megabyte), closed by
    // "</rs:data></xml>" and read by the general reader. Only a file that begins with its root
    // element (no byte-order mark, declaration or DOCTYPE: UTF-8, no entities) qualifies; where
    // "<rs:data>" does not start the data element under the root, the closed schema is not
    // sound XML or does not match, and the general reader takes over.
    static constexpr std::string_view DataStart = "<rs:data>";
    std::string head(std::size_t{1} << 20, '\0');
    head.resize(file.ReadAt(head.data(), head.size(), 0));
    const std::size_t data = head.find(DataStart);
    if (!head.starts_with("<xml") || data == std::string::npos) {
        return false;
    }
    std::size_t rowsPosted = 0;
    std::vector<std::string> rowNames;
    head.resize(data + DataStart.size());
    head += "</rs:data></xml>";
    try {
        XmlReaderOptions options;
        options.blockSize = std::size_t{64} << 10;
        XmlReader reader(options);
        reader.OpenMemory(head);
        RowsetLoader loader(table, reader, pump);
        loader.Run();
        rowNames = loader.RowNames();
        rowsPosted = loader.RowsPosted();
    } catch (const AppError&) {
        return false;
    }
    PlainRowReader rows(table, rowNames);
    if (!rows.Usable()) {
        return false;
    }

    // The rows, block by block; a row that a block cuts is read again with the next block.
    constexpr std::size_t BlockSize = std::size_t{1} << 20;
    constexpr std::size_t MaxRowBytes = std::size_t{16} << 20;
    std::uint64_t offset = data + DataStart.size();
    std::vector<char> buffer;
    std::size_t kept = 0; // bytes at the front of buffer not read yet
    for (;;) {
        if (buffer.size() < kept + BlockSize) {
            buffer.resize(kept + BlockSize);
        }
        const std::size_t n = file.ReadAt(buffer.data() + kept, BlockSize, offset);
        offset += n;
        const char* p = buffer.data();
        const char* end = p + kept + n;
        for (;;) {
            const PlainRowReader::Step step = rows.Next(p, end);
            if (step == PlainRowReader::Step::Row) {
                Pump(pump, rowsPosted++);
                continue;
            }
            if (step == PlainRowReader::Step::End) {
                table.Open();
                return true;
            }
            if (step == PlainRowReader::Step::Other || n == 0) {
                return false; // something else, or the file ends inside the rows
            }
            break;
        }
        kept = static_cast<std::size_t>(end - p);
        if (kept > MaxRowBytes) {
            return false; // a row this long is no plain row of the layout
        }
        std::memmove(buffer.data(), p, kept);
    }
}

void WriteXml(const VirtualTable& table, Output& out, const TablePump& pump) {
    const std::vector<std::string> rowNames = PutSchema(out.Buffer(), table.Fields());
    out.Buffer() += "\r\n  <rs:data>";
    const std::size_t count = table.RecordCount();
    for (std::size_t r = 0; r < count; ++r) {
        PutRow(out.Buffer(), table, r, rowNames);
        out.MaybeFlush();
        Pump(pump, r);
    }
    out.Buffer() += "\r\n  </rs:data>\r\n</xml>";
}

void ReadXml(VirtualTable& table, XmlReader& reader, const TablePump& pump) {
    RowsetLoader(table, reader, pump).Run();
}

} // namespace engine::tablefile
