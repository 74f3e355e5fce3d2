// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/TableFileTypes.h"
#include "engine/table/VirtualTable.h"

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

// True when bytes (the start of a file, at least 8 bytes when the file has them) begin a rowset
// XML file: an optional UTF-8 byte-order mark, "<", an optional "?", then "xml" in any case.
bool LooksLikeXmlTable(std::string_view firstBytes);

// Loads the rowset XML layout from bytes in memory, as LoadFromFile does from a file.
void LoadXmlTable(VirtualTable& table, std::string_view bytes);

// Loads the binary layout from bytes in memory, as LoadFromFile does from a file.
void LoadBinaryTable(VirtualTable& table, std::string_view bytes);

} // namespace engine
