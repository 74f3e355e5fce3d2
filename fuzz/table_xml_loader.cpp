// SPDX-License-Identifier: MIT
// Loads arbitrary bytes as a rowset XML table file. A file that loads must save to bytes that
// load to the same table again; anything else must end in the program's own error, never a crash.
#include "engine/Workspace.h"
#include "engine/table/TableFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::VirtualTable table;
    engine::DefineObjectRangeTable(table);
    std::string saved;
    try {
        engine::LoadXmlTable(table, std::string_view(reinterpret_cast<const char*>(data), size));
        saved = engine::XmlTableBytes(table);
    } catch (const AppError&) {
        return 0; // not a sound file, or a table that XML cannot hold
    }
    engine::VirtualTable again;
    engine::LoadXmlTable(again, saved);
    if (engine::XmlTableBytes(again) != saved) {
        std::abort();
    }
    return 0;
}
