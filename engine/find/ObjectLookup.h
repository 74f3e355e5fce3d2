// SPDX-License-Identifier: MIT
#pragma once

#include "engine/LineTypes.h"
#include "engine/Workspace.h"

#include <cstdint>
#include <string_view>

namespace engine {

// Where a look-up was asked for (LookupOrigin); 1 to 3 mark the aimed line "!", others "=".
inline constexpr std::uint8_t LookupFromReport = 1; // a report row of Br_CSV
inline constexpr std::uint8_t LookupFromGml = 2;    // an xlink:href line of Br_GML
inline constexpr std::uint8_t LookupFromLink = 3;   // an xlink:href line of Br_Link
inline constexpr std::uint8_t LookupFromSearch = 4; // a hit row of Br_Szukaj

// Shows the lines of one object of the listing in grid (Br_GML or Br_Link): the first range of
// VT_Linia_Poz, in index order, that holds lineNo (when above 0) or whose ID_Obj contains
// searchId (when not empty); its block of the listing of the last analysis (ws.analysed) is
// read by its byte offsets, one grid row
// per token line. The grid is left empty when no range matches. Throws when VT_Linia_Poz is
// closed or the listing cannot be read.
void ShowObjectLines(Workspace& ws, StringGrid& grid, std::string_view searchId, GmlLine lineNo,
                     std::uint8_t origin);

} // namespace engine
