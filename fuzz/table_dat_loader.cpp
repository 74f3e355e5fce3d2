// SPDX-License-Identifier: MIT
// Loads arbitrary bytes as a binary table file. A file that loads must save to bytes that load to
// the same table again; anything else must end in the program's own error, never a crash.
#include "engine/Workspace.h"
#include "engine/table/TableFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::VirtualTable table;
    engine::DefineReportRowTable(table);
    try {
        engine::LoadBinaryTable(table, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const AppError&) {
        return 0;
    }
    const std::string saved = engine::BinaryTableBytes(table);
    engine::VirtualTable again;
    engine::LoadBinaryTable(again, saved);
    if (engine::BinaryTableBytes(again) != saved) {
        std::abort();
    }
    return 0;
}
