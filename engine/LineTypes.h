// SPDX-License-Identifier: MIT
// The one type of a GML line number, used wherever a line crosses between the reader, the
// tables, the grids and the window.
#pragma once

#include "common/core/PrMisc.h"

#include <cstdint>
#include <string_view>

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

// The GML line of a text that holds one in decimal, as the listing writes it after "linia " and
// the grids show it in their "Linia" cells. A text of digits alone (after trimming) is read in
// full, 0 when it lies beyond the 64-bit range; any other text as StrToIntShort reads it. So a
// line beyond the 32-bit range is never read as another line.
inline GmlLine GmlLineOfText(std::string_view text) {
    const std::string_view digits = Trimmed(text);
    if (digits.empty()) {
        return 0;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return StrToIntShort(digits);
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (static_cast<std::uint64_t>(INT64_MAX) - digit) / 10) {
            return 0;
        }
        value = value * 10 + digit;
    }
    return static_cast<GmlLine>(value);
}

} // namespace engine
