// SPDX-License-Identifier: MIT
// What the engine writes into the four grids and the window reads back from them: which column
// holds what, the marks of the mark columns, and the tag and link forms of an object line. The
// engine fills the grids from these names and the window's colour and navigation rules read
// the cells by the same names, so the two cannot drift apart.
#pragma once

#include "engine/listing/ListingLine.h"

#include <string_view>

namespace engine {

// Columns of Br_CSV, the report entries (row 0 is the header row).
struct ReportColumn {
    static constexpr int Severity = 0;    // "S": the entry's severity mark
    static constexpr int Line = 1;        // "Linia": the GML line of the finding
    static constexpr int Id = 2;          // "ID Lokalny": the object's local id
    static constexpr int Description = 3; // "Opis błędu": the entry's text lines, separated by CR
    static constexpr int Check = 4;       // "Spr": the check box
    static constexpr int Count = 5;
};

// Columns of Br_GML and Br_Link, the lines of an object.
struct ObjectColumn {
    static constexpr int Mark = 0; // "S": the target line's mark
    static constexpr int Line = 1; // "Linia": the GML line
    static constexpr int Tag = 2;  // "Tag": the listing line's tag, e.g. "[I2-T05]"
    static constexpr int Text = 3; // "Treść": the token's text, indented by depth
    static constexpr int Count = 4;
};

// Columns of Br_Szukaj, the search hits.
struct SearchColumn {
    static constexpr int Number = 0; // "S": the hit's number
    static constexpr int Line = 1;   // "Linia": the GML line of the hit
    static constexpr int Text = 2;   // "Znaleziono": the found line's text
    static constexpr int Count = 3;
};

// Severity marks of column "S" of Br_CSV.
inline constexpr std::string_view CriticalMark = "!!";
inline constexpr std::string_view NonCriticalMark = "!";
inline constexpr std::string_view NotVerifiedMark = "-";

// Marks of column "S" of an object grid on the line a look-up aimed at: from a report entry or
// a link, and from a search hit.
inline constexpr std::string_view TargetMark = "!";
inline constexpr std::string_view FoundMark = "=";

// The end of the tag of a line of one token kind, "T" + code + "]": what the colour rules look
// for in column "Tag".
inline constexpr std::string_view ElementOpenTagEnd = "T05]";
inline constexpr std::string_view ElementEmptyEndTagEnd = "T08]";
inline constexpr std::string_view ElementCloseTagEnd = "T09]";
inline constexpr std::string_view TextTagEnd = "T10]";

// The "Treść" cell of an xlink:href line: the attribute's name as the listing writes it, then
// the value between the markup the grid shows bold and underlined.
inline constexpr std::string_view LinkName = "xlink:href = ";
inline constexpr std::string_view LinkValueStart = "<B><U>";
inline constexpr std::string_view LinkValueEnd = "</U></B>";
// How the trimmed cell of an xlink:href line begins (19 characters).
inline constexpr std::string_view LinkCellPrefix = "xlink:href = <B><U>";

namespace detail {
constexpr bool IsTagEnd(std::string_view end, TokenKind kind) {
    const int code = TokenKindCode(kind);
    return end.size() == 4 && end[0] == 'T' && end[1] == '0' + code / 10 && end[2] == '0' + code % 10 &&
           end[3] == ']';
}
} // namespace detail
static_assert(detail::IsTagEnd(ElementOpenTagEnd, TokenKind::tkElementOpen));
static_assert(detail::IsTagEnd(ElementEmptyEndTagEnd, TokenKind::tkElementEmptyEnd));
static_assert(detail::IsTagEnd(ElementCloseTagEnd, TokenKind::tkElementClose));
static_assert(detail::IsTagEnd(TextTagEnd, TokenKind::tkText));
static_assert(LinkCellPrefix.size() == LinkName.size() + LinkValueStart.size() &&
              LinkCellPrefix.starts_with(LinkName) && LinkCellPrefix.ends_with(LinkValueStart));

} // namespace engine
