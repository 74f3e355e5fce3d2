// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/Errors.h"
#include "engine/table/ColumnBuffer.h"
#include "engine/table/TableColumns.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Field types of an in-memory table; the numbers are the type codes of the binary table file.
enum class FieldType : std::uint16_t { String = 1, Integer = 3, Float = 6, Memo = 16 };

// One field definition. Names are matched without regard to case.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    std::uint16_t size = 0;     // string: greatest number of single-byte characters; else 0
    std::int32_t precision = 0; // float: decimal precision (0 in the program's tables)
    bool required = false;      // a record cannot be posted while this field is null
    bool fixedLength = false;   // fixed-length string (carried into the XML schema only)

    bool operator==(const FieldDef&) const = default;
};

// A misuse of a table: a closed table, an unknown field, a record not being appended, a value
// that does not fit its field. The message follows the data-set wording ("Field 'X' not found").
class TableError : public AppError {
public:
    using AppError::AppError;
};

// The in-memory table of the window (report rows, object ranges): field definitions, records in
// order, null values, append and post by field name, a cursor, an optional index field.
//
// Records are stored by typed columns (see TableColumns.h): an integer in 8 to 32 bits, a float
// in 32 bits while it is a whole number that fits, a text's end in 16 or 32 bits, plus one null
// bit, so a million records of a few fields cost a few bytes each beyond their texts. Records
// can only be appended (the program never edits or deletes one).
class VirtualTable {
public:
    VirtualTable() = default;

    // --- Field definitions (only while the table is closed) ---------------------------------
    // Drops every definition and every record.
    void ClearFields();
    // Adds a definition; throws TableError when the table is open or the name is taken.
    void AddField(FieldDef def);
    void AddField(std::string_view name, FieldType type, std::uint16_t size = 0, std::int32_t precision = 0);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    const std::vector<FieldDef>& Fields() const { return fields_; }
    const FieldDef& Field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    // Index of the field of that name (any case), -1 when there is none.
    int FindField(std::string_view name) const;
    // Index of the field of that name (any case); throws TableError "Field 'X' not found".
    int FieldIndex(std::string_view name) const;

    // --- Index order ------------------------------------------------------------------------
    // Orders the records by one field (ascending, nulls first, equal keys in the order they were
    // added); empty for the order of adding. The name is resolved when the order is needed.
    void SetIndexFieldName(std::string_view name);
    const std::string& IndexFieldName() const { return indexFieldName_; }

    // --- State ------------------------------------------------------------------------------
    void Open();
    // Closes the table (an append in progress is cancelled); the records stay.
    void Close();
    bool Active() const { return active_; }
    // Drops every record; the definitions and the open state stay.
    void Clear();
    std::size_t RecordCount() const { return count_; }
    // Reserves room for that many records in the fixed-size columns.
    void Reserve(std::size_t records);
    // Makes room for that many more bytes of text in a string or memo field, so that a fill of
    // known size does not grow the field's text buffer step by step.
    void ReserveText(int field, std::size_t bytes);
    // A number that changes whenever the records, their order or the field definitions change
    // (never the same for two states of any two tables), so that what was derived from the
    // records can tell whether it still holds.
    std::uint64_t Revision() const { return revision_; }
    // Bytes that the records take (values, texts, null bits, order), without spare capacity.
    std::size_t MemoryBytes() const;
    // Gives back the room that the columns keep for more records, once a table is filled.
    void ShrinkToFit();

    // --- Cursor (open table only) -----------------------------------------------------------
    void First();
    // Moves to the next record; at the last record the cursor stays and Eof becomes true.
    void Next();
    // True when the table is empty or Next went past the last record.
    bool Eof() const { return eof_; }
    // Position of the current record in the table's order (0 for the first).
    std::size_t RecNo() const { return pos_; }
    void MoveTo(std::size_t position);

    // Values of the current record (open table only). A null reads as 0 or an empty text;
    // with no current record (empty table) every field reads as null.
    bool IsNull(std::string_view name) const { return IsNull(FieldIndex(name)); }
    bool IsNull(int field) const;
    std::int32_t AsInteger(std::string_view name) const { return AsInteger(FieldIndex(name)); }
    std::int32_t AsInteger(int field) const;
    double AsFloat(std::string_view name) const { return AsFloat(FieldIndex(name)); }
    double AsFloat(int field) const;
    std::string AsString(std::string_view name) const { return AsString(FieldIndex(name)); }
    std::string AsString(int field) const;

    // --- Appending (open table only) --------------------------------------------------------
    // Starts a new record with every field null; a record already being appended is dropped.
    void Append();
    bool Appending() const { return appending_; }
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(FieldIndex(name), value); }
    void SetInteger(int field, std::int32_t value);
    void SetFloat(std::string_view name, double value) { SetFloat(FieldIndex(name), value); }
    void SetFloat(int field, double value);
    // A string field keeps its text up to a 0 byte and at most its size in characters; a memo
    // keeps it whole, and an empty memo is null. On a number field the text is parsed.
    void SetText(std::string_view name, std::string_view value) { SetText(FieldIndex(name), value); }
    void SetText(int field, std::string_view value);
    // Adds the record being appended (in index order when there is an index); the cursor
    // moves to it. Throws TableError when a required field is null.
    void Post();
    // Drops the record being appended.
    void Cancel();

    // --- Direct access by position in the table's order (open or closed) --------------------
    bool NullAt(int field, std::size_t position) const;
    std::int32_t IntegerAt(int field, std::size_t position) const;
    double FloatAt(int field, std::size_t position) const;
    // Text of a string or memo field; empty for a null.
    std::string_view TextAt(int field, std::size_t position) const;
    // The values of the positions from, from + 1, ... (as many as out holds), as IntegerAt and
    // FloatAt read them one by one.
    void IntegersAt(int field, std::size_t from, std::span<std::int32_t> out) const;
    void FloatsAt(int field, std::size_t from, std::span<double> out) const;

    // --- Texts left where a table file holds them -------------------------------------------
    // A value of a record read from a table file: null, a number, or for a string or memo
    // field its text, or in a table whose texts stay in a file's bytes the place of its length
    // word there (the text follows it).
    struct LoadedValue {
        bool null = true;
        std::int32_t integer = 0;
        double real = 0;
        std::uint64_t at = 0;
        std::string_view text;
    };
    // Makes the texts of every string and memo field of an empty table stay in `bytes` (a
    // mapped table file, which `owner` keeps), where each is read when it is asked for: a
    // table of long texts then costs a few bytes per record. Appending with Append and Post
    // later copies the texts into the table first.
    void KeepTextsIn(std::string_view bytes, std::shared_ptr<const void> owner);
    // Adds a record of one value per field, in definition order, as Append, the setters of each
    // field's own type and Post would, in one step; a string keeps its text up to a 0 byte and at
    // most its size in characters, and an empty memo is null, as SetText has them. Throws
    // TableError when a required field is null. The cursor does not move.
    void AppendLoaded(std::span<const LoadedValue> values);
    // Whether the texts stay in a file's bytes.
    bool TextsKeptOutside() const { return !outside_.empty(); }

private:
    struct Column {
        IntegerColumn ints;                // integer fields
        FloatColumn floats;                // float fields
        TextColumn texts;                  // string and memo fields
        ColumnBuffer<std::uint64_t> nulls; // one bit per record, set for null
        // Texts that stay in outside_: where each value's length word lies, in 32 bits while
        // the bytes are below 4 GiB.
        ColumnBuffer<std::uint32_t> outside32;
        ColumnBuffer<std::uint64_t> outside64;
    };
    struct PendingValue {
        bool null = true;
        std::int32_t integer = 0;
        double real = 0;
        std::string text;
    };

    void RequireActive() const;
    void RequireClosed(const char* what) const;
    void RequireAppending() const;
    const FieldDef& CheckedField(int field) const;
    std::size_t Physical(std::size_t position) const;
    bool HasCurrent() const { return active_ && count_ > 0; }
    // The index field's number (resolved whenever the fields or the index name change), or -1.
    int IndexField() const { return indexField_; }
    // Compares the index keys of two physical records.
    int CompareKeys(int field, std::size_t a, std::size_t b) const;
    void EnsureOrder() const;
    void ResetColumns();
    void Touch();
    // The text of a string or memo field of a physical record.
    std::string_view TextOf(int field, std::size_t phys) const;
    // Copies texts kept outside into the table's own columns.
    void TakeTextsIn();
    // Keeps the index order after the record phys was added.
    void NoteAdded(std::size_t phys);

    std::vector<FieldDef> fields_;
    std::vector<Column> columns_;
    std::size_t count_ = 0;
    bool active_ = false;
    std::uint64_t revision_ = 0;

    std::string indexFieldName_;
    int indexField_ = -1;
    // Physical record numbers in index order; empty while that order is the order of adding.
    mutable std::vector<std::uint32_t> order_;
    mutable bool orderSorted_ = true;

    std::size_t pos_ = 0;
    bool eof_ = true;

    bool appending_ = false;
    std::vector<PendingValue> pending_;

    std::string_view outside_; // the bytes texts are kept in, empty for none
    std::shared_ptr<const void> outsideOwner_;
};

// Decimal text of a float: the shortest general form with at most 15 significant digits and
// "." as separator, whatever the locale ("0", "258", "0.1", "1.5E-7", "1E15", "-2.5").
std::string FloatToText(double value);
// Reads a float written by FloatToText (or any decimal with "." and an optional exponent);
// false when the whole text is not a number.
bool TextToFloat(std::string_view text, double& value);
// Reads a decimal 32-bit integer with an optional "-"; false unless the whole text is one.
bool TextToInteger(std::string_view text, std::int32_t& value);

// A string field's text as a table keeps it: up to its first 0 byte, at most `size` characters.
std::string_view StringFieldText(std::string_view value, std::uint16_t size);

} // namespace engine
