// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/TableFileTypes.h"
#include "engine/table/VirtualTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Writes the binary table file (the report cache, ".dat"): the field definitions and every
// record in the table's order. Replaces a file of that path; throws FileCreateError.
void SaveToFile(const VirtualTable& table, std::string_view cp1250Path, const TablePump& pump = {});

// Writes the rowset XML file (the object-range file, ".xml"): UTF-8, the schema from the field
// definitions, one z:row per record in the table's order. Replaces a file of that path; throws
// FileCreateError.
void SaveToXml(const VirtualTable& table, std::string_view cp1250Path, const TablePump& pump = {});

// Loads a file of either layout, told apart by its first bytes: the table's definitions and
// records are replaced by the file's; the table is then open and stands at its first record.
// Throws FileOpenError when the file cannot be opened and TableFileError (or the XML reader's
// error) when it is not a sound table file; the table is then closed and empty, and keeps the
// definitions it had.
void LoadFromFile(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump = {});

// Loads a file as LoadFromFile does; a binary file's texts stay in the file, mapped into memory,
// and are read from there when asked for (see VirtualTable::KeepTextsIn), so that a table of
// long texts loads without copying them. The mapping is as long as the file was when it was
// opened; a file cut shorter later reads as empty texts where its bytes are gone.
void LoadFromFileKeepingTexts(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump = {});

// The bytes SaveToFile writes.
std::string BinaryTableBytes(const VirtualTable& table);
// The bytes SaveToXml writes.
std::string XmlTableBytes(const VirtualTable& table);

// One value of a record as the binary table file holds it: its length (u32, little-endian), then
// its bytes; for records written straight into a table file, outside any table. Each Put
// returns the place after what it wrote.
// A number of the file as it holds it (a length, or the record count at the header's end).
char* PutBinaryNumber(char* at, std::uint32_t value);
inline constexpr std::size_t BinaryIntegerBytes = 8;
char* PutBinaryInteger(char* at, std::int32_t value);
// A string field's text as the table keeps it (StringFieldText); an empty one, which is not
// null, is stored as one 0 byte.
std::size_t BinaryStringBytes(std::string_view kept);
char* PutBinaryString(char* at, std::string_view kept);
// A memo's text, whole; an empty one is null. Throws FileCreateError when it is too long for
// the length.
std::size_t BinaryMemoBytes(std::string_view text);
char* PutBinaryMemo(char* at, std::string_view text);

// True when bytes (the start of a file, at least 8 bytes when the file has them) begin a rowset
// XML file: an optional UTF-8 byte-order mark, "<", an optional "?", then "xml" in any case.
bool LooksLikeXmlTable(std::string_view firstBytes);

// Loads the rowset XML layout from bytes in memory, as LoadFromFile does from a file.
void LoadXmlTable(VirtualTable& table, std::string_view bytes);

// Loads the binary layout from bytes in memory, as LoadFromFile does from a file.
void LoadBinaryTable(VirtualTable& table, std::string_view bytes);

} // namespace engine
