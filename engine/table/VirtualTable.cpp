// SPDX-License-Identifier: MIT
#include "engine/table/VirtualTable.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Equal only when lengths match and every byte matches after folding ASCII 'A'..'Z' to lower case.
// Any other byte, including bytes of multi-byte UTF-8 characters, must match exactly.
bool SameNameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Adding 32 maps 'A'..'Z' onto 'a'..'z' in ASCII.
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<unsigned char>(x + 32);
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<unsigned char>(y + 32);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw TableError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotFloat(std::string_view text) {
    throw TableError("'" + std::string(text) + "' is not a valid floating point value");
}

std::string IntegerText(std::int32_t value) {
    // Sixteen bytes hold any int32. The longest text, "-2147483648", is 11 characters, so to_chars
    // cannot run out of room here.
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

bool IsTextType(FieldType type) {
    return type == FieldType::String || type == FieldType::Memo;
}

// Null bits: one per record, set for null.
bool BitAt(const ColumnBuffer<std::uint64_t>& bits, std::size_t i) {
    // i >> 6 picks the 64-bit word and i & 63 the bit inside it. For example, record 70 is word 1,
    // bit 6.
    return ((bits[i >> 6] >> (i & 63)) & 1U) != 0;
}

void PushBit(ColumnBuffer<std::uint64_t>& bits, std::size_t i, bool value) {
    // Bits must be pushed in record order. A new zeroed word is added only when i is a multiple of
    // 64, so a skipped index would put later bits in the wrong word. A false value just leaves the
    // bit zero.
    if ((i & 63) == 0) {
        bits.push_back(0);
    }
    if (value) {
        bits[i >> 6] |= std::uint64_t{1} << (i & 63);
    }
}

} // namespace

std::string FloatToText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Zero is caught before formatting, so negative zero also prints as "0".
    if (value == 0) {
        return "0";
    }
    // 15 significant digits, rounded, in a locale-free scientific form: d.dddddddddddddde[+-]x.
    char buf[64];
    // A precision of 14 after the point gives 15 significant digits, and to_chars does the
    // rounding.
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(result.ptr - buf));
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    // Collects the mantissa digits without sign or point. For example, 1234.5 gives
    // "1.23450000000000e+03", so digits is "123450000000000".
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.') {
            digits.push_back(sci[i]);
        }
    }
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (!expText.empty() && expText.front() == '+') {
        expText.remove_prefix(1);
    }
    // The '+' is stripped because integer from_chars accepts a leading '-' but not a '+'.
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // Trailing zeros are dropped, but one digit is always kept. "123450000000000" becomes "12345".
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out;
    if (negative) {
        out.push_back('-');
    }
    const int digitCount = static_cast<int>(digits.size());
    // Exponents of 15 or more, or below -5, use the E form. For example, 1e20 has digits "1" and
    // exponent 20, giving "1E20", and 1.5e-7 gives "1.5E-7".
    if (exponent >= 15 || exponent < -5) {
        // Scientific: d[.ddd]E[-]x
        out.push_back(digits[0]);
        if (digitCount > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out += IntegerText(exponent);
    } else if (exponent >= 0) {
        // whole is the count of digits before the point. For 1234.5 (exponent 3) whole is 4,
        // giving "1234" + "." + "5". For 1500 (digits "15") the digits are padded to "1500".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out.push_back('.');
            out.append(digits, whole);
        }
    } else {
        // Negative exponent from -1 to -5: exponent -4 with digits "12" gives "0." + "000" + "12"
        // = "0.00012".
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

// Succeeds only if the whole text is a number, after one optional leading '+' that from_chars
// itself would reject. Leading or trailing spaces make it fail. On failure value is left
// untouched.
bool TextToFloat(std::string_view text, double& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') {
        ++begin;
    }
    double parsed = 0;
    const auto result = std::from_chars(begin, end, parsed, std::chars_format::general);
    // A partial parse such as "1.5x", or an out-of-range result, lands here and fails unless the
    // text is one of the names below.
    if (result.ec != std::errc() || result.ptr != end) {
        // Also "INF", "-INF" and "NAN", which FloatToText writes for such values.
        std::string upper(text);
        for (char& c : upper) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        }
        if (upper == "INF" || upper == "+INF") {
            value = std::numeric_limits<double>::infinity();
            return true;
        }
        if (upper == "-INF") {
            value = -std::numeric_limits<double>::infinity();
            return true;
        }
        if (upper == "NAN") {
            value = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        return false;
    }
    value = parsed;
    return true;
}

// Base 10 with an optional '-' only. A '+', spaces or trailing characters fail, and so do values
// outside int32, which from_chars reports as out of range. value is set only on success.
bool TextToInteger(std::string_view text, std::int32_t& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::int32_t parsed = 0;
    const auto result = std::from_chars(begin, end, parsed, 10);
    // The empty check comes after from_chars, which reports an error on empty input anyway. Either
    // way empty text fails.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

// --- Definitions ----------------------------------------------------------------------------

void VirtualTable::Touch() {
    // The counter is shared by every table in the process and is atomic. Each Touch therefore gets
    // a revision never handed out before, even across tables changed on different threads.
    static std::atomic<std::uint64_t> lastRevision{0};
    revision_ = ++lastRevision;
}

// Only while closed. indexFieldName_ is kept, so a later AddField of a field with that name makes
// it the index again.
void VirtualTable::ClearFields() {
    RequireClosed("clear the field definitions");
    fields_.clear();
    columns_.clear();
    indexField_ = -1;
    Clear();
}

// Only while closed. Texts kept in outside bytes are first copied in, because the new column
// stores its texts in its own buffer: with outside bytes still set, TextOf would read offsets the
// new column does not have. The duplicate check uses FindField, which also matches ignoring case,
// so "Name" and "NAME" cannot both be added. Non-text fields keep a size of zero.
void VirtualTable::AddField(FieldDef def) {
    RequireClosed("add a field");
    TakeTextsIn();
    if (FindField(def.name) >= 0) {
        throw TableError("Duplicate field name '" + def.name + "'");
    }
    if (!IsTextType(def.type)) {
        def.size = 0;
    }
    fields_.push_back(std::move(def));
    Touch();
    Column column;
    const FieldType type = fields_.back().type;
    // A string field of up to 255 characters holds texts of at most 255 bytes.
    column.texts = TextColumn(type == FieldType::String && fields_.back().size <= TextColumn::ShortTextMax);
    // Records already present get a null in the new field.
    for (std::size_t i = 0; i < count_; ++i) {
        PushBit(column.nulls, i, true);
        if (type == FieldType::Integer) {
            column.ints.push_back(0);
        } else if (type == FieldType::Float) {
            column.floats.push_back(0);
        } else {
            column.texts.push_back({});
        }
    }
    columns_.push_back(std::move(column));
    // The index name is resolved again because the new field may be the one it names. The name is
    // copied first because SetIndexFieldName overwrites indexFieldName_, which a view of it would
    // still point into.
    SetIndexFieldName(std::string(indexFieldName_));
}

void VirtualTable::AddField(std::string_view name, FieldType type, std::uint16_t size,
                            std::int32_t precision) {
    FieldDef def;
    def.name = std::string(name);
    def.type = type;
    def.size = size;
    def.precision = precision;
    AddField(std::move(def));
}

int VirtualTable::FindField(std::string_view name) const {
    // Callers mostly spell names as defined: an exact match is looked for first.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (SameNameNoCase(fields_[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int VirtualTable::FieldIndex(std::string_view name) const {
    const int index = FindField(name);
    if (index < 0) {
        throw TableError("Field '" + std::string(name) + "' not found");
    }
    return index;
}

// Throws for an index outside 0..FieldCount()-1. The returned reference points into fields_ and is
// invalidated when fields_ grows.
const FieldDef& VirtualTable::CheckedField(int field) const {
    if (field < 0 || field >= FieldCount()) {
        throw TableError("Field index " + IntegerText(field) + " out of range");
    }
    return fields_[static_cast<std::size_t>(field)];
}

// --- Index order ----------------------------------------------------------------------------

void VirtualTable::SetIndexFieldName(std::string_view name) {
    // An empty or unknown name leaves no index (-1). If every record is already in key order,
    // order_ stays empty and positions equal record numbers. At the first pair out of order,
    // order_ becomes the identity list and sorting waits for EnsureOrder. For example, keys 1,3,2
    // give {0,1,2} unsorted, which later sorts to {0,2,1}.
    Touch();
    indexFieldName_ = std::string(name);
    indexField_ = indexFieldName_.empty() ? -1 : FindField(indexFieldName_);
    order_.clear();
    orderSorted_ = true;
    const int field = IndexField();
    if (field < 0) {
        return;
    }
    for (std::size_t i = 1; i < count_; ++i) {
        if (CompareKeys(field, i, i - 1) < 0) {
            order_.resize(count_);
            for (std::size_t k = 0; k < count_; ++k) {
                order_[k] = static_cast<std::uint32_t>(k);
            }
            orderSorted_ = false;
            break;
        }
    }
}

// Compares two record numbers, not cursor positions, and returns -1, 0 or 1. A null sorts before
// any value: null against a value gives 0 - 1 = -1, and two nulls compare equal. A NaN float
// compares equal to everything, because both tests are false.
int VirtualTable::CompareKeys(int field, std::size_t a, std::size_t b) const {
    const Column& column = columns_[static_cast<std::size_t>(field)];
    const bool nullA = BitAt(column.nulls, a);
    const bool nullB = BitAt(column.nulls, b);
    if (nullA || nullB) {
        return static_cast<int>(nullB) - static_cast<int>(nullA);
    }
    switch (fields_[static_cast<std::size_t>(field)].type) {
    case FieldType::Integer:
        return (column.ints[a] > column.ints[b]) - (column.ints[a] < column.ints[b]);
    case FieldType::Float:
        return (column.floats[a] > column.floats[b]) - (column.floats[a] < column.floats[b]);
    case FieldType::String:
    case FieldType::Memo: {
        // Texts compare by bytes, as string_view::compare does.
        const int c = TextOf(field, a).compare(TextOf(field, b));
        return (c > 0) - (c < 0);
    }
    }
    return 0;
}

// Sorts lazily on first use after records join out of order. It mutates order_ and orderSorted_
// from a const method. Equal keys are ordered by record number, so records with the same key keep
// the order in which they were added.
void VirtualTable::EnsureOrder() const {
    if (orderSorted_) {
        return;
    }
    const int field = IndexField();
    std::sort(order_.begin(), order_.end(), [this, field](std::uint32_t a, std::uint32_t b) {
        const int c = CompareKeys(field, a, b);
        return c != 0 ? c < 0 : a < b;
    });
    orderSorted_ = true;
}

// Maps a cursor position to a record number. With an empty order_ the records are already in key
// order, or there is no index.
std::size_t VirtualTable::Physical(std::size_t position) const {
    if (order_.empty()) {
        return position;
    }
    EnsureOrder();
    return order_[position];
}

// --- State ----------------------------------------------------------------------------------

void VirtualTable::RequireActive() const {
    if (!active_) {
        throw TableError("Cannot perform this operation on a closed dataset");
    }
}

void VirtualTable::RequireClosed(const char* what) const {
    if (active_) {
        throw TableError(std::string("Cannot ") + what + " of an open dataset");
    }
}

void VirtualTable::RequireAppending() const {
    RequireActive();
    if (!appending_) {
        throw TableError("Dataset not in edit or insert mode");
    }
}

void VirtualTable::Open() {
    active_ = true;
    pos_ = 0;
    // The cursor starts at the first record. An empty table is at eof at once.
    eof_ = count_ == 0;
}

void VirtualTable::Close() {
    appending_ = false;
    active_ = false;
}

void VirtualTable::ResetColumns() {
    // Drops the outside bytes and the shared owner, then gives each column fresh buffers. Each
    // text column again picks its short-text form from its field definition.
    outside_ = {};
    outsideOwner_.reset();
    for (std::size_t f = 0; f < columns_.size(); ++f) {
        const FieldDef& def = fields_[f];
        columns_[f] = Column();
        columns_[f].texts = TextColumn(def.type == FieldType::String && def.size <= TextColumn::ShortTextMax);
    }
}

void VirtualTable::Clear() {
    Touch();
    ResetColumns();
    count_ = 0;
    order_ = {};
    orderSorted_ = true;
    pos_ = 0;
    eof_ = true;
    appending_ = false;
}

void VirtualTable::Reserve(std::size_t records) {
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        Column& column = columns_[f];
        // One null word per 64 records, rounded up: 100 records reserve 2 words.
        column.nulls.reserve((records + 63) / 64);
        switch (fields_[f].type) {
        case FieldType::Integer:
            column.ints.reserve(records);
            break;
        case FieldType::Float:
            column.floats.reserve(records);
            break;
        case FieldType::String:
        case FieldType::Memo:
            column.texts.reserve(records);
            break;
        }
    }
}

// Throws for a bad field index. For a non-text field it does nothing.
void VirtualTable::ReserveText(int field, std::size_t bytes) {
    const FieldDef& def = CheckedField(field);
    if (def.type == FieldType::String || def.type == FieldType::Memo) {
        columns_[static_cast<std::size_t>(field)].texts.ReserveText(bytes);
    }
}

// Adds up what the column buffers and the order list report. Null words and offsets are counted by
// size, not capacity, and the outside bytes are not counted.
std::size_t VirtualTable::MemoryBytes() const {
    std::size_t bytes = order_.size() * sizeof(std::uint32_t);
    for (const Column& column : columns_) {
        bytes += column.ints.MemoryBytes() + column.floats.MemoryBytes() + column.texts.MemoryBytes() +
                 column.nulls.size() * sizeof(std::uint64_t) +
                 column.outside32.size() * sizeof(std::uint32_t) +
                 column.outside64.size() * sizeof(std::uint64_t);
    }
    return bytes;
}

void VirtualTable::ShrinkToFit() {
    for (Column& column : columns_) {
        column.ints.shrink_to_fit();
        column.floats.shrink_to_fit();
        column.texts.shrink_to_fit();
        column.nulls.shrink_to_fit();
        column.outside32.shrink_to_fit();
        column.outside64.shrink_to_fit();
    }
    order_.shrink_to_fit();
}

// --- Cursor ---------------------------------------------------------------------------------

void VirtualTable::First() {
    RequireActive();
    // Moving the cursor drops any pending append, as every cursor method here does.
    appending_ = false;
    pos_ = 0;
    eof_ = count_ == 0;
}

void VirtualTable::Next() {
    RequireActive();
    appending_ = false;
    // At the last record only eof_ is set, and pos_ stays on that record.
    if (pos_ + 1 < count_) {
        ++pos_;
    } else {
        eof_ = true;
    }
}

void VirtualTable::MoveTo(std::size_t position) {
    RequireActive();
    appending_ = false;
    if (count_ == 0) {
        pos_ = 0;
        eof_ = true;
        return;
    }
    // A position past the end is clamped to the last record: with 10 records, position 25 gives 9.
    pos_ = std::min(position, count_ - 1);
    eof_ = false;
}

bool VirtualTable::IsNull(int field) const {
    RequireActive();
    CheckedField(field);
    // While appending, the pending value is reported. Otherwise, when HasCurrent() is false, the
    // field reads as null.
    if (appending_) {
        return pending_[static_cast<std::size_t>(field)].null;
    }
    return !HasCurrent() || NullAt(field, pos_);
}

// A null reads as 0. A float is rounded half away from zero (2.5 gives 3, -2.5 gives -3). The
// negated range test also rejects NaN. Text must parse fully as an integer or this throws.
std::int32_t VirtualTable::AsInteger(int field) const {
    const FieldDef& def = CheckedField(field);
    if (IsNull(field)) {
        return 0;
    }
    const PendingValue* p = appending_ ? &pending_[static_cast<std::size_t>(field)] : nullptr;
    switch (def.type) {
    case FieldType::Integer:
        return p != nullptr ? p->integer : IntegerAt(field, pos_);
    case FieldType::Float: {
        const double v = p != nullptr ? p->real : FloatAt(field, pos_);
        const double r = std::round(v);
        if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
            throw TableError("'" + FloatToText(v) + "' is not a valid integer value");
        }
        return static_cast<std::int32_t>(r);
    }
    case FieldType::String:
    case FieldType::Memo: {
        const std::string_view text = p != nullptr ? std::string_view(p->text) : TextAt(field, pos_);
        std::int32_t value = 0;
        if (!TextToInteger(text, value)) {
            ThrowNotInteger(text);
        }
        return value;
    }
    }
    return 0;
}

// A null reads as 0. Text is parsed with TextToFloat, so "INF" and "NAN" are accepted.
double VirtualTable::AsFloat(int field) const {
    const FieldDef& def = CheckedField(field);
    if (IsNull(field)) {
        return 0;
    }
    const PendingValue* p = appending_ ? &pending_[static_cast<std::size_t>(field)] : nullptr;
    switch (def.type) {
    case FieldType::Integer:
        return p != nullptr ? p->integer : IntegerAt(field, pos_);
    case FieldType::Float:
        return p != nullptr ? p->real : FloatAt(field, pos_);
    case FieldType::String:
    case FieldType::Memo: {
        const std::string_view text = p != nullptr ? std::string_view(p->text) : TextAt(field, pos_);
        double value = 0;
        if (!TextToFloat(text, value)) {
            ThrowNotFloat(text);
        }
        return value;
    }
    }
    return 0;
}

std::string VirtualTable::AsString(int field) const {
    const FieldDef& def = CheckedField(field);
    // A null reads as an empty string, so an empty text and a null look the same here.
    if (IsNull(field)) {
        return {};
    }
    const PendingValue* p = appending_ ? &pending_[static_cast<std::size_t>(field)] : nullptr;
    switch (def.type) {
    case FieldType::Integer:
        return IntegerText(p != nullptr ? p->integer : IntegerAt(field, pos_));
    case FieldType::Float:
        return FloatToText(p != nullptr ? p->real : FloatAt(field, pos_));
    case FieldType::String:
    case FieldType::Memo:
        return p != nullptr ? p->text : std::string(TextAt(field, pos_));
    }
    return {};
}

// --- Appending ------------------------------------------------------------------------------

void VirtualTable::Append() {
    // Outside texts are copied in first, because Post pushes text into each column's own buffer,
    // which must not be mixed with outside offsets. Every pending value starts as null. The
    // integer and real members keep stale values, but these are not read while null.
    RequireActive();
    TakeTextsIn();
    pending_.resize(fields_.size());
    for (PendingValue& value : pending_) {
        value.null = true;
        value.text.clear();
    }
    appending_ = true;
}

void VirtualTable::SetInteger(int field, std::int32_t value) {
    RequireAppending();
    const FieldDef& def = CheckedField(field);
    PendingValue& p = pending_[static_cast<std::size_t>(field)];
    switch (def.type) {
    case FieldType::Integer:
        p.integer = value;
        p.null = false;
        break;
    case FieldType::Float:
        // Any int32 converts exactly to a double.
        p.real = value;
        p.null = false;
        break;
    case FieldType::String:
    case FieldType::Memo:
        // Goes through SetText so the String size limit applies to the digits.
        SetText(field, IntegerText(value));
        break;
    }
}

void VirtualTable::SetFloat(int field, double value) {
    RequireAppending();
    const FieldDef& def = CheckedField(field);
    PendingValue& p = pending_[static_cast<std::size_t>(field)];
    switch (def.type) {
    case FieldType::Integer:
        // Only whole numbers within int32 are accepted. 3.0 is stored, while 3.5, 1e10 and NaN
        // throw.
        if (!(value >= -2147483648.0 && value <= 2147483647.0) || value != std::trunc(value)) {
            throw TableError("'" + FloatToText(value) + "' is not a valid integer value");
        }
        p.integer = static_cast<std::int32_t>(value);
        p.null = false;
        break;
    case FieldType::Float:
        p.real = value;
        p.null = false;
        break;
    case FieldType::String:
    case FieldType::Memo:
        SetText(field, FloatToText(value));
        break;
    }
}

// Empty text makes an Integer, Float or Memo field null. A String keeps an empty text as a
// non-null value. A String is cut at its first NUL and at def.size bytes: with size 5, "abc\0de"
// gives "abc" and "abcdefg" gives "abcde".
void VirtualTable::SetText(int field, std::string_view value) {
    RequireAppending();
    const FieldDef& def = CheckedField(field);
    PendingValue& p = pending_[static_cast<std::size_t>(field)];
    switch (def.type) {
    case FieldType::Integer: {
        if (value.empty()) {
            p.null = true;
            return;
        }
        std::int32_t parsed = 0;
        if (!TextToInteger(value, parsed)) {
            ThrowNotInteger(value);
        }
        p.integer = parsed;
        p.null = false;
        return;
    }
    case FieldType::Float: {
        if (value.empty()) {
            p.null = true;
            return;
        }
        double parsed = 0;
        if (!TextToFloat(value, parsed)) {
            ThrowNotFloat(value);
        }
        p.real = parsed;
        p.null = false;
        return;
    }
    case FieldType::String:
        p.text.assign(StringFieldText(value, def.size));
        p.null = false;
        return;
    case FieldType::Memo:
        p.text.assign(value);
        p.null = value.empty();
        return;
    }
}

void VirtualTable::Post() {
    RequireAppending();
    // Required fields are checked before any column changes, so a throw leaves every column the
    // same length.
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        if (fields_[f].required && pending_[f].null) {
            throw TableError("Field '" + fields_[f].name + "' must have a value");
        }
    }
    // Record numbers must fit in the uint32 entries of order_.
    if (count_ >= std::numeric_limits<std::uint32_t>::max()) {
        throw TableError("Too many records");
    }
    const std::size_t phys = count_;
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        Column& column = columns_[f];
        const PendingValue& p = pending_[f];
        PushBit(column.nulls, phys, p.null);
        switch (fields_[f].type) {
        case FieldType::Integer:
            column.ints.push_back(p.null ? 0 : p.integer);
            break;
        case FieldType::Float:
            column.floats.push_back(p.null ? 0 : p.real);
            break;
        case FieldType::String:
        case FieldType::Memo:
            column.texts.push_back(p.null ? std::string_view() : std::string_view(p.text));
            break;
        }
    }
    ++count_;
    appending_ = false;
    Touch();
    // NoteAdded runs after count_ is raised, since it may build an order list of count_ entries.
    NoteAdded(phys);
    if (order_.empty()) {
        pos_ = phys;
    } else {
        EnsureOrder();
        // The list is sorted first, then searched from the back, where a record added in key order
        // sits. With order_ {0,2,1,3} and phys 3, it is rbegin, so rend - it - 1 gives position 3.
        const auto it = std::find(order_.rbegin(), order_.rend(), static_cast<std::uint32_t>(phys));
        pos_ = static_cast<std::size_t>(order_.rend() - it) - 1;
    }
    eof_ = false;
}

// Keeps the order in step after record phys, the last one, joins. With no list, the new key is
// compared with the previous record, and only if it is lower is the identity list built, already
// including phys. With a list, phys is appended. The list is marked unsorted only if it was sorted
// and the new key is below the last entry, which is then the highest key. Equal keys stay sorted,
// since ties go to the higher record number. A first record never starts a list.
void VirtualTable::NoteAdded(std::size_t phys) {
    const int field = IndexField();
    if (field >= 0 && phys > 0) {
        if (order_.empty()) {
            if (CompareKeys(field, phys, phys - 1) < 0) {
                // Out of order: from now on the order is kept as a list of record numbers.
                order_.resize(count_);
                for (std::size_t k = 0; k < count_; ++k) {
                    order_[k] = static_cast<std::uint32_t>(k);
                }
                orderSorted_ = false;
            }
        } else {
            if (orderSorted_ && CompareKeys(field, phys, order_.back()) < 0) {
                orderSorted_ = false;
            }
            order_.push_back(static_cast<std::uint32_t>(phys));
        }
    }
}

void VirtualTable::Cancel() {
    // Pending values are discarded. The next Append resets them.
    appending_ = false;
}

// --- Direct access --------------------------------------------------------------------------

bool VirtualTable::NullAt(int field, std::size_t position) const {
    CheckedField(field);
    // Takes a cursor position, which is mapped through the index order.
    return BitAt(columns_[static_cast<std::size_t>(field)].nulls, Physical(position));
}

// Reads by position without a null check, and a null is stored as 0. A float is truncated toward
// zero (-2.7 gives -2), unlike AsInteger, which rounds. Out-of-range floats and NaN throw, and so
// does a text field.
std::int32_t VirtualTable::IntegerAt(int field, std::size_t position) const {
    const FieldDef& def = CheckedField(field);
    const Column& column = columns_[static_cast<std::size_t>(field)];
    const std::size_t phys = Physical(position);
    if (def.type == FieldType::Integer) {
        return column.ints[phys];
    }
    if (def.type == FieldType::Float) {
        const double v = std::trunc(column.floats[phys]);
        if (v >= -2147483648.0 && v <= 2147483647.0) {
            return static_cast<std::int32_t>(v);
        }
        throw TableError("'" + FloatToText(column.floats[phys]) + "' is not a valid integer value");
    }
    throw TableError("Field '" + def.name + "' is not a number");
}

// Reads by position without a null check. An integer field converts exactly, and a text field
// throws.
double VirtualTable::FloatAt(int field, std::size_t position) const {
    const FieldDef& def = CheckedField(field);
    const Column& column = columns_[static_cast<std::size_t>(field)];
    const std::size_t phys = Physical(position);
    if (def.type == FieldType::Float) {
        return column.floats[phys];
    }
    if (def.type == FieldType::Integer) {
        return column.ints[phys];
    }
    throw TableError("Field '" + def.name + "' is not a number");
}

void VirtualTable::IntegersAt(int field, std::size_t from, std::span<std::int32_t> out) const {
    const FieldDef& def = CheckedField(field);
    // Reads the column directly only for an Integer field with no order list and a range inside
    // count_. Otherwise each value goes through IntegerAt, with position mapping and conversion.
    // Nulls read as 0 either way.
    if (def.type != FieldType::Integer || !order_.empty() || from + out.size() > count_) {
        for (std::size_t k = 0; k < out.size(); ++k) {
            out[k] = IntegerAt(field, from + k);
        }
        return;
    }
    const IntegerColumn& ints = columns_[static_cast<std::size_t>(field)].ints;
    for (std::size_t k = 0; k < out.size(); ++k) {
        out[k] = ints[from + k];
    }
}

void VirtualTable::FloatsAt(int field, std::size_t from, std::span<double> out) const {
    const FieldDef& def = CheckedField(field);
    // Same fast path as IntegersAt: a Float field, no order list, and a range inside count_.
    if (def.type != FieldType::Float || !order_.empty() || from + out.size() > count_) {
        for (std::size_t k = 0; k < out.size(); ++k) {
            out[k] = FloatAt(field, from + k);
        }
        return;
    }
    const FloatColumn& floats = columns_[static_cast<std::size_t>(field)].floats;
    for (std::size_t k = 0; k < out.size(); ++k) {
        out[k] = floats[from + k];
    }
}

// Takes a cursor position. The returned view points into the table's buffers or the outside bytes.
std::string_view VirtualTable::TextAt(int field, std::size_t position) const {
    const FieldDef& def = CheckedField(field);
    if (!IsTextType(def.type)) {
        throw TableError("Field '" + def.name + "' is not a text");
    }
    return TextOf(field, Physical(position));
}

// Takes a record number, not a position. With outside bytes, each entry is an offset to a 4-byte
// length followed by the text. The 64-bit offsets are used when present. A null, or an offset
// leaving under 4 bytes, gives empty text: with 100 outside bytes, offset 98 gives empty, and
// offset 90 with length 20 is clipped to 6 bytes.
std::string_view VirtualTable::TextOf(int field, std::size_t phys) const {
    const Column& column = columns_[static_cast<std::size_t>(field)];
    if (outside_.empty()) {
        return column.texts[phys];
    }
    // The bytes may have changed since the table was read (a file written over by another
    // program): every length is held to what the bytes still hold.
    const std::uint64_t at = column.outside64.empty() ? column.outside32[phys] : column.outside64[phys];
    if (BitAt(column.nulls, phys) || at > outside_.size() || outside_.size() - at < 4) {
        return {};
    }
    std::uint32_t length = 0;
    std::memcpy(&length, outside_.data() + at, sizeof length); // little-endian, as the file
    std::string_view text = outside_.substr(static_cast<std::size_t>(at) + 4);
    text = text.substr(0, std::min<std::size_t>(length, text.size()));
    const FieldDef& def = fields_[static_cast<std::size_t>(field)];
    return def.type == FieldType::String ? StringFieldText(text, def.size) : text;
}

// Allowed only while the table has no records. The owner keeps the bytes alive while views point
// into them. Empty bytes leave texts stored in the columns.
void VirtualTable::KeepTextsIn(std::string_view bytes, std::shared_ptr<const void> owner) {
    if (count_ != 0) {
        throw TableError("Texts can be kept outside only by an empty table");
    }
    outside_ = bytes;
    outsideOwner_ = std::move(owner);
}

// Takes one value per field, in field order. Every check runs before any column changes, and any
// pending append is dropped.
void VirtualTable::AppendLoaded(std::span<const LoadedValue> values) {
    if (values.size() != fields_.size()) {
        throw TableError("A record needs a value for every field");
    }
    if (count_ >= std::numeric_limits<std::uint32_t>::max()) {
        throw TableError("Too many records");
    }
    const bool outside = !outside_.empty();
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        // With texts stored in the columns, an empty Memo counts as null. With outside bytes, only
        // the value's own null flag decides.
        const bool null =
            values[f].null || (!outside && fields_[f].type == FieldType::Memo && values[f].text.empty());
        if (fields_[f].required && null) {
            throw TableError("Field '" + fields_[f].name + "' must have a value");
        }
    }
    appending_ = false;
    const std::size_t phys = count_;
    // The offset width depends only on the size of the outside bytes. These stay fixed until the
    // texts are taken in or the table is cleared, so all records of a table use the same width.
    const bool wide = outside_.size() > std::numeric_limits<std::uint32_t>::max();
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        Column& column = columns_[f];
        const LoadedValue& v = values[f];
        if (!outside && IsTextType(fields_[f].type)) {
            std::string_view text = v.null ? std::string_view() : v.text;
            if (fields_[f].type == FieldType::String) {
                text = StringFieldText(text, fields_[f].size);
            }
            // A String is cut at NUL and at the field size, as SetText does.
            PushBit(column.nulls, phys, v.null || (fields_[f].type == FieldType::Memo && text.empty()));
            column.texts.push_back(text);
            continue;
        }
        PushBit(column.nulls, phys, v.null);
        switch (fields_[f].type) {
        case FieldType::Integer:
            column.ints.push_back(v.null ? 0 : v.integer);
            break;
        case FieldType::Float:
            column.floats.push_back(v.null ? 0 : v.real);
            break;
        case FieldType::String:
        case FieldType::Memo:
            if (wide) {
                column.outside64.push_back(v.null ? 0 : v.at);
            } else {
                column.outside32.push_back(v.null ? 0 : static_cast<std::uint32_t>(v.at));
            }
            break;
        }
    }
    ++count_;
    Touch();
    NoteAdded(phys);
}

// Copies every outside text into the columns through TextOf, so the String cuts apply, then drops
// the offsets and releases the owner. outside_ is cleared only after the last field, because
// TextOf still reads offsets for the fields not yet copied.
void VirtualTable::TakeTextsIn() {
    if (outside_.empty()) {
        return;
    }
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        const FieldDef& def = fields_[f];
        if (!IsTextType(def.type)) {
            continue;
        }
        TextColumn texts(def.type == FieldType::String && def.size <= TextColumn::ShortTextMax);
        texts.reserve(count_);
        for (std::size_t i = 0; i < count_; ++i) {
            texts.push_back(TextOf(static_cast<int>(f), i));
        }
        Column& column = columns_[f];
        column.texts = std::move(texts);
        column.outside32 = {};
        column.outside64 = {};
    }
    outside_ = {};
    outsideOwner_.reset();
}

// find gives npos when there is no NUL, and min then keeps size as the limit. The result views
// value and copies nothing.
std::string_view StringFieldText(std::string_view value, std::uint16_t size) {
    return value.substr(0, std::min<std::size_t>(value.find('\0'), size));
}

} // namespace engine
