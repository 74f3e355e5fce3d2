// SPDX-License-Identifier: MIT
// The one type of a GML line number, used wherever a line crosses between the reader, the
// tables, the grids and the window.
#pragma once

#include <cstdint>

namespace engine {

// A line of the GML file, 1 for the first; 0 stands for none where an interface says so. Wide
// enough for any file the reader can take.
using GmlLine = std::int64_t;

// The 32-bit integer that the table files store a GML line as (the fields Linia, Linia_Nr_Od
// and Linia_Nr_Do). A line beyond that range is stored as 0, none, as the report parser reads
// such a number: cutting it down would name another line.
constexpr std::int32_t LineField(GmlLine line) {
    return line < INT32_MIN || line > INT32_MAX ? 0 : static_cast<std::int32_t>(line);
}

} // namespace engine
