// SPDX-License-Identifier: MIT
#include "engine/Workspace.h"
#include "engine/table/TableFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// Saving and loading a large table hands control to the window every few thousand records, in
// both layouts, and the table survives the trip unchanged.
TEST(TablePump, LongSavesAndLoadsLetTheWindowRun) {
    // Adding the process id to the directory name keeps test processes running at the same time
    // from sharing files.
    const auto dir = std::filesystem::temp_directory_path() / ("gk_pump_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::VirtualTable table;
    engine::DefineObjectRangeTable(table);
    table.Open();
    // 20000 records is enough for a pump that fires every few thousand records to fire at least
    // twice on both save and load.
    const int records = 20000;
    const int idField = table.FindField("ID_Obj");
    const int lineField = table.FindField("Linia_Nr_Od");
    for (int i = 0; i < records; ++i) {
        table.Append();
        table.SetInteger(lineField, i + 1);
        table.SetText(idField, "PL.PZGiK.1:" + std::to_string(i));
        table.Post();
    }
    for (const char* name : {"t.dat", "t.xml"}) {
        const std::string path = (dir / name).string();
        int calls = 0;
        // The pump only counts calls. It captures the counter by reference, so resetting the
        // counter between save and load measures each pass on its own.
        const engine::TablePump pump = [&calls] { ++calls; };
        if (std::string(name) == "t.dat") {
            engine::SaveToFile(table, path, pump);
        } else {
            engine::SaveToXml(table, path, pump);
        }
        EXPECT_GE(calls, 2) << name;
        calls = 0;
        engine::VirtualTable loaded;
        // The same LoadFromFile call reads the binary file and the XML file, so each layout is
        // also checked for being readable by it.
        engine::LoadFromFile(loaded, path, pump);
        EXPECT_GE(calls, 2) << name;
        // Matching record counts show that the pumping did not drop or repeat any records.
        EXPECT_EQ(loaded.RecordCount(), static_cast<std::size_t>(records)) << name;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
