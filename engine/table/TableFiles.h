// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/Errors.h"
#include "engine/table/VirtualTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A table file that cannot be read: "Stream read error" (a binary file shorter than its counts
// announce), "Invalid XML document", "Data type is not supported", or another plain description
// of what is wrong with the file.
class TableFileError : public AppError {
public:
    using AppError::AppError;
};

// Called every few thousand records while a table file is written or read, so that a long
// save or load of a large table lets the window repaint and stay responsive.
using TablePump = std::function<void()>;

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
