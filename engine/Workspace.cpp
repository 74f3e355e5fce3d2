// SPDX-License-Identifier: MIT
#include "engine/Workspace.h"

#include <utility>

namespace engine {

void DefineReportRowTable(VirtualTable& table) {
    table.Close();
    table.ClearFields();
    table.SetIndexFieldName("");
    table.AddField("Linia", FieldType::Integer);
    table.AddField("Linia_Poz", FieldType::Integer);
    table.AddField("ID_Obj", FieldType::String, 100);
    table.AddField("Opis", FieldType::Memo);
    table.AddField("Waga", FieldType::Integer);
}

void DefineObjectRangeTable(VirtualTable& table) {
    table.Close();
    table.ClearFields();
    // The definition spells the first field "Linia_Nr_od"; every reader and the index say
    // "Linia_Nr_Od", which names the same field since names are matched without regard to case.
    // The saved files carry the definition's spelling.
    table.AddField("Linia_Nr_od", FieldType::Integer);
    table.AddField("Linia_Poz_Od", FieldType::Float);
    table.AddField("Linia_Nr_Do", FieldType::Integer);
    table.AddField("Linia_Poz_Do", FieldType::Float);
    table.AddField("ID_Obj", FieldType::String, 100);
    table.SetIndexFieldName("Linia_Nr_Od");
}

bool Workspace::KeepsReportLock() {
    const std::string path = report.Report();
    if (!reportLock.Held() || reportLock.Locks(path)) {
        return true;
    }
    platform::FileLock now(path);
    if (now.HeldElsewhere()) {
        return false;
    }
    if (now.Held()) {
        reportLock = std::move(now);
    }
    // A path that names no file now leaves the lock where it was: no other window can open the
    // report there.
    return true;
}

} // namespace engine
