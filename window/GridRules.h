// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/StringGrid.h"

#include <QColor>
#include <QRgb>
#include <string_view>

// The presentation rules of the four grids: colours, centred columns and the cells the user
// may change. Each rule reads only the cells of the row being drawn and keeps no state, so a
// changed cell shows at the row's next drawing. Rows and columns are grid coordinates (row 0
// is the header row).
namespace window {

// Font colours of the report entries by severity mark.
inline constexpr QRgb CriticalColor = 0xFF0000;    // "!!": red
inline constexpr QRgb NonCriticalColor = 0x800000; // "!": maroon
inline constexpr QRgb NotVerifiedColor = 0xFF00FF; // "-": fuchsia
// Font colours of the listing lines by token kind (column "Treść" of the object grids).
inline constexpr QRgb TextLineColor = 0x0000FF;   // text tokens: blue
inline constexpr QRgb MarkupLineColor = 0x808080; // element open, empty-element end, close: grey
// Font colour of the line a look-up aimed at from a report entry or a link ("!").
inline constexpr QRgb TargetLineColor = 0xFF0000;
// Background of the line of a search hit ("="): light green. Nothing changes it at run time.
inline constexpr QRgb FoundLineColor = 0xE8FBE6;

// The four grids of the main window.
enum class GridName { Br_CSV, Br_GML, Br_Link, Br_Szukaj };

// Colours a rule gives a cell; an invalid colour keeps the grid's own.
struct CellColors {
    QColor font;
    QColor background;
};

// Severity colour of any cell of a report row: red, maroon or fuchsia for the marks "!!", "!"
// and "-" in column 0; nothing for an empty mark or the header row.
CellColors Br_CSVGetCellColor(int row, std::string_view severityMark);

// Colour of a cell of the main object grid: the token kind of the line's tag (column 2) colours
// column 3, then the target mark (column 0) makes columns 1 to 3 red ("!") or puts them on
// FoundLineColor ("=").
CellColors Br_GMLGetCellColor(int col, std::string_view targetMark, std::string_view lineTag);

// Colour of a cell of the linked object grid: the token-kind colour of column 3 only.
CellColors Br_LinkGetCellColor(int col, std::string_view lineTag);

// Whether a column of a grid is centred horizontally (every row, the header included):
// columns 0 and 4 of Br_CSV, column 0 of the other grids.
bool IsCentredColumn(GridName grid, int col);

// Whether the user may change a cell: only the check boxes (column 4) of Br_CSV's data rows.
bool CanEditCell(GridName grid, int col, int row);

// The colours of grid cell (col, row), read from the cells of that row.
CellColors CellColorsOf(GridName grid, const engine::StringGrid& cells, int col, int row);

} // namespace window
