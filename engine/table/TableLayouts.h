// SPDX-License-Identifier: MIT
// The two table file layouts, each written to and read from the streams of TableFileIo.h.
#pragma once

#include "common/core/File.h"
#include "engine/table/TableFileIo.h"
#include "engine/table/VirtualTable.h"
#include "engine/xml/XmlReader.h"

#include <memory>
#include <string_view>

namespace engine::tablefile {

// The binary layout (the report cache): version, field definitions, then every record's values,
// each as a length word and its bytes.
void WriteBinary(const VirtualTable& table, Output& out, const TablePump& pump = {});
// Reads the binary layout into an empty table; throws TableFileError on a damaged file.
void ReadBinary(VirtualTable& table, Input& in, const TablePump& pump = {});

// Reads the binary layout as ReadBinary does, but leaves the texts where they lie in bytes (the
// whole file that `in` reads, mapped into memory and kept by owner): the table reads each text
// from there when it is asked for.
void ReadBinaryKeepingTexts(VirtualTable& table, Input& in, std::string_view bytes,
                            std::shared_ptr<const void> owner, const TablePump& pump = {});

// The rowset XML layout (the object-range file): a schema from the field definitions, then one
// z:row per record.
void WriteXml(const VirtualTable& table, Output& out, const TablePump& pump = {});
// Reads the schema and the rows of a rowset XML file from the reader's tokens into an empty
// table; throws TableFileError (or the reader's error) on a file that is not a sound table.
void ReadXml(VirtualTable& table, XmlReader& reader, const TablePump& pump = {});
// Reads a rowset XML file in the plain form that WriteXml gives straight from its bytes into an
// empty table. False when the file is not in that form (the table then holds part of it and is
// to be dropped): the general reader is to read it.
bool ReadPlainXml(VirtualTable& table, platform::File& file, const TablePump& pump = {});

} // namespace engine::tablefile
