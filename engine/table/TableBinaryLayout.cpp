// SPDX-License-Identifier: MIT
// The binary table layout. All numbers are little-endian. A file is: the layout version (u16),
// the field count (u16) and per field its name (u16 length and bytes), type code (u16), size
// (u16) and, from version 3, precision (u32); the count of stored field objects (u16, from
// version 1) and those objects; the record count (u32); then per record and field a length
// (u32, u16 before version 2) and that many bytes, a length of 0 standing for null.
#include "engine/table/TableFiles.h"
#include "engine/table/TableLayouts.h"

#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace engine::tablefile {

namespace {

constexpr std::uint16_t BinaryLayoutVersion = 3;

bool KnownType(std::uint16_t code) {
    return code == static_cast<std::uint16_t>(FieldType::String) ||
           code == static_cast<std::uint16_t>(FieldType::Integer) ||
           code == static_cast<std::uint16_t>(FieldType::Float) ||
           code == static_cast<std::uint16_t>(FieldType::Memo);
}

// --- Writing --------------------------------------------------------------------------------

void WriteFieldDefinitions(const std::vector<FieldDef>& fields, Output& out) {
    out.PutU16(static_cast<std::uint16_t>(fields.size()));
    for (const FieldDef& def : fields) {
        if (def.name.size() > 0xFFFF) {
            throw FileCreateError("Field name too long for a table file");
        }
        out.PutU16(static_cast<std::uint16_t>(def.name.size()));
        out.Put(def.name);
        out.PutU16(static_cast<std::uint16_t>(def.type));
        out.PutU16(def.size);
        out.PutU32(static_cast<std::uint32_t>(def.precision));
    }
    out.PutU16(0); // no stored field objects: the fields are made from the definitions
}

void WriteValue(const VirtualTable& table, int f, std::size_t r, FieldType type, Output& out) {
    if (table.NullAt(f, r)) {
        out.PutU32(0);
        return;
    }
    switch (type) {
    case FieldType::Integer:
        PutBinaryInteger(out.Extend(BinaryIntegerBytes), table.IntegerAt(f, r));
        break;
    case FieldType::Float: {
        std::uint64_t bits = 0;
        const double v = table.FloatAt(f, r);
        std::memcpy(&bits, &v, sizeof bits);
        out.PutU32(8);
        out.PutU64(bits);
        break;
    }
    case FieldType::String: {
        const std::string_view text = table.TextAt(f, r);
        PutBinaryString(out.Extend(BinaryStringBytes(text)), text);
        break;
    }
    case FieldType::Memo: {
        const std::string_view text = table.TextAt(f, r);
        PutBinaryMemo(out.Extend(BinaryMemoBytes(text)), text);
        break;
    }
    }
}

// --- Reading --------------------------------------------------------------------------------

void ReadFieldDefinitions(VirtualTable& table, Input& in, std::uint16_t version, std::uint16_t fieldCount) {
    for (std::uint16_t i = 0; i < fieldCount; ++i) {
        FieldDef def;
        const std::uint16_t nameLength = in.U16();
        def.name.assign(in.Take(nameLength), nameLength);
        const std::uint16_t type = in.U16();
        def.size = in.U16();
        if (version >= 3) {
            def.precision = static_cast<std::int32_t>(in.U32());
        }
        if (!KnownType(type)) {
            throw TableFileError(DataTypeNotSupported);
        }
        def.type = static_cast<FieldType>(type);
        if (table.FindField(def.name) >= 0) {
            throw TableFileError("Duplicate field name '" + def.name + "' in table file");
        }
        table.AddField(std::move(def));
    }
}

void SkipFieldObjects(Input& in) {
    const std::uint16_t objectCount = in.U16();
    for (std::uint16_t i = 0; i < objectCount; ++i) {
        in.Take(in.U16()); // name
        in.Take(6);        // field kind, type code, size
    }
}

// The record count, checked against what the file can hold: every value takes at least its
// length word, so a count beyond that is a damaged file.
std::int32_t ReadRecordCount(Input& in, std::uint16_t fieldCount, std::size_t lengthBytes) {
    const auto recordCount = static_cast<std::int32_t>(in.U32());
    if (recordCount < 0) {
        throw TableFileError(StreamReadError);
    }
    if (recordCount > 0 && fieldCount == 0) {
        throw TableFileError("Table file holds records but no fields");
    }
    const std::uint64_t minimumBytes =
        static_cast<std::uint64_t>(recordCount) * static_cast<std::uint64_t>(fieldCount) * lengthBytes;
    if (minimumBytes > in.Remaining()) {
        throw TableFileError(StreamReadError);
    }
    return recordCount;
}

// A value's numbers are copied from the file's bytes as they stand: the file is little-endian,
// and so must the machine be.
static_assert(std::endian::native == std::endian::little, "table values are read as little-endian words");

void ReadValue(VirtualTable& table, int f, FieldType type, const char* bytes, std::uint32_t length) {
    switch (type) {
    case FieldType::Integer: {
        if (length != 4) {
            throw TableFileError("Invalid integer value in table file");
        }
        std::uint32_t v = 0;
        std::memcpy(&v, bytes, 4); // the file's little-endian bytes as they stand (asserted above)
        table.SetInteger(f, static_cast<std::int32_t>(v));
        break;
    }
    case FieldType::Float: {
        if (length != 8) {
            throw TableFileError("Invalid float value in table file");
        }
        double v = 0;
        std::memcpy(&v, bytes, 8);
        table.SetFloat(f, v);
        break;
    }
    case FieldType::String:
    case FieldType::Memo:
        table.SetText(f, std::string_view(bytes, length));
        break;
    }
}

// The header of a binary file up to its records: the definitions become the table's; returns
// the record count and sets the length word's size.
std::int32_t ReadHeader(VirtualTable& table, Input& in, std::size_t& lengthBytes) {
    const std::uint16_t version = in.U16();
    if (version > BinaryLayoutVersion) {
        throw TableFileError("Unsupported table file version " + std::to_string(version));
    }
    const std::uint16_t fieldCount = in.U16();
    ReadFieldDefinitions(table, in, version, fieldCount);
    if (version >= 1) {
        SkipFieldObjects(in);
    }
    lengthBytes = version >= 2 ? 4 : 2;
    return ReadRecordCount(in, fieldCount, lengthBytes);
}

} // namespace

void WriteBinary(const VirtualTable& table, Output& out, const TablePump& pump) {
    const auto& fields = table.Fields();
    if (fields.size() > 0xFFFF ||
        table.RecordCount() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw FileCreateError("The table is too large for a table file");
    }
    out.PutU16(BinaryLayoutVersion);
    WriteFieldDefinitions(fields, out);
    const std::size_t count = table.RecordCount();
    out.PutU32(static_cast<std::uint32_t>(count));
    const int fieldCount = table.FieldCount();
    for (std::size_t r = 0; r < count; ++r) {
        for (int f = 0; f < fieldCount; ++f) {
            WriteValue(table, f, r, fields[static_cast<std::size_t>(f)].type, out);
        }
        out.MaybeFlush();
        Pump(pump, r);
    }
}

void ReadBinary(VirtualTable& table, Input& in, const TablePump& pump) {
    std::size_t lengthBytes = 4;
    const std::int32_t recordCount = ReadHeader(table, in, lengthBytes);
    const int fieldCount = table.FieldCount();
    table.Open();
    table.Reserve(static_cast<std::size_t>(recordCount));
    const auto& fields = table.Fields();
    // A memo's texts are at most the bytes left in the file: room for them once, instead of
    // growing the buffer step by step (room never written costs no memory).
    for (int f = 0; f < fieldCount; ++f) {
        if (fields[static_cast<std::size_t>(f)].type == FieldType::Memo) {
            table.ReserveText(f, static_cast<std::size_t>(in.Remaining()));
        }
    }
    for (std::int32_t r = 0; r < recordCount; ++r) {
        table.Append();
        for (int f = 0; f < fieldCount; ++f) {
            const std::uint32_t length = lengthBytes == 4 ? in.U32() : in.U16();
            if (length != 0) { // 0: null
                ReadValue(table, f, fields[static_cast<std::size_t>(f)].type, in.Take(length), length);
            }
        }
        table.Post();
        Pump(pump, static_cast<std::size_t>(r));
    }
}

} // namespace engine::tablefile

namespace engine::tablefile {

void ReadBinaryKeepingTexts(VirtualTable& table, Input& in, std::string_view bytes,
                            std::shared_ptr<const void> owner, const TablePump& pump) {
    std::size_t lengthBytes = 4;
    const std::int32_t recordCount = ReadHeader(table, in, lengthBytes);
    if (lengthBytes != 4 || in.Remaining() > bytes.size()) {
        // An older layout (texts behind 2-byte lengths), or bytes that are not the file's: the
        // texts are copied as ReadBinary copies them.
        ReadBinary(table, in, pump);
        return;
    }
    table.KeepTextsIn(bytes, std::move(owner));
    table.Open();
    table.Reserve(static_cast<std::size_t>(recordCount));
    const auto& fields = table.Fields();
    const std::size_t fieldCount = fields.size();
    std::vector<VirtualTable::LoadedValue> values(fieldCount);
    const std::uint64_t size = bytes.size();
    for (std::int32_t r = 0; r < recordCount; ++r) {
        for (std::size_t f = 0; f < fieldCount; ++f) {
            VirtualTable::LoadedValue& value = values[f];
            const std::uint64_t at = size - in.Remaining(); // where the length word lies
            const std::uint32_t length = in.U32();
            const char* v = in.Take(length);
            value.null = length == 0;
            if (value.null) {
                continue;
            }
            switch (fields[f].type) {
            case FieldType::Integer: {
                if (length != 4) {
                    throw TableFileError("Invalid integer value in table file");
                }
                std::uint32_t u = 0;
                std::memcpy(&u, v, 4);
                value.integer = static_cast<std::int32_t>(u);
                break;
            }
            case FieldType::Float:
                if (length != 8) {
                    throw TableFileError("Invalid float value in table file");
                }
                std::memcpy(&value.real, v, 8);
                break;
            case FieldType::String:
            case FieldType::Memo:
                value.at = at;
                break;
            }
        }
        table.AppendLoaded(values);
        Pump(pump, static_cast<std::size_t>(r));
    }
}

} // namespace engine::tablefile

namespace engine {

char* PutBinaryNumber(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>((value >> 8) & 0xFF);
    at[2] = static_cast<char>((value >> 16) & 0xFF);
    at[3] = static_cast<char>(value >> 24);
    return at + 4;
}

char* PutBinaryInteger(char* at, std::int32_t value) {
    return PutBinaryNumber(PutBinaryNumber(at, 4), static_cast<std::uint32_t>(value));
}

std::size_t BinaryStringBytes(std::string_view kept) {
    return 4 + (kept.empty() ? 1 : kept.size());
}

char* PutBinaryString(char* at, std::string_view kept) {
    if (kept.empty()) {
        at = PutBinaryNumber(at, 1); // an empty text that is not null: one 0 byte
        *at = '\0';
        return at + 1;
    }
    at = PutBinaryNumber(at, static_cast<std::uint32_t>(kept.size()));
    std::memcpy(at, kept.data(), kept.size());
    return at + kept.size();
}

std::size_t BinaryMemoBytes(std::string_view text) {
    if (text.size() > 0xFFFFFFFFU) {
        throw FileCreateError("A memo text is too long for a table file");
    }
    return 4 + text.size();
}

char* PutBinaryMemo(char* at, std::string_view text) {
    at = PutBinaryNumber(at, static_cast<std::uint32_t>(text.size()));
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
}

} // namespace engine
