// SPDX-License-Identifier: MIT
#include "window/GridRules.h"

namespace window {

namespace {

constexpr int TreColumn = 3; // "Treść" of the object grids
constexpr int SprColumn = 4; // "Spr" of the report grid

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Token-kind colour of column 3; grey wins over blue when a tag ever held both.
CellColors TokenKindColors(int col, std::string_view lineTag) {
    CellColors colors;
    if (col != TreColumn) {
        return colors;
    }
    if (Contains(lineTag, "T10]")) {
        colors.font = QColor(TextLineColor);
    }
    if (Contains(lineTag, "T05]") || Contains(lineTag, "T08]") || Contains(lineTag, "T09]")) {
        colors.font = QColor(MarkupLineColor);
    }
    return colors;
}

} // namespace

const char* GridComponentName(GridName grid) {
    switch (grid) {
    case GridName::Br_CSV:
        return "Br_CSV";
    case GridName::Br_GML:
        return "Br_GML";
    case GridName::Br_Link:
        return "Br_Link";
    case GridName::Br_Szukaj:
        return "Br_Szukaj";
    }
    return "";
}

CellColors Br_CSVGetCellColor(int row, std::string_view severityMark) {
    CellColors colors;
    if (row <= 0) {
        return colors;
    }
    if (severityMark == "!!") {
        colors.font = QColor(CriticalColor);
    } else if (severityMark == "!") {
        colors.font = QColor(NonCriticalColor);
    } else if (severityMark == "-") {
        colors.font = QColor(NotVerifiedColor);
    }
    return colors;
}

CellColors Br_GMLGetCellColor(int col, std::string_view targetMark, std::string_view lineTag) {
    CellColors colors = TokenKindColors(col, lineTag);
    if (col < 1 || col > TreColumn) {
        return colors; // the mark's own column keeps the grid's colours
    }
    if (targetMark == "!") {
        colors.font = QColor(TargetLineColor);
    } else if (targetMark == "=") {
        colors.background = QColor(FoundLineColor);
    }
    return colors;
}

CellColors Br_LinkGetCellColor(int col, std::string_view lineTag) {
    return TokenKindColors(col, lineTag);
}

bool IsCentredColumn(GridName grid, int col) {
    if (col == 0) {
        return true;
    }
    return grid == GridName::Br_CSV && col == SprColumn;
}

bool CanEditCell(GridName grid, int col, int row) {
    return grid == GridName::Br_CSV && col == SprColumn && row >= 1;
}

CellColors CellColorsOf(GridName grid, const engine::StringGrid& cells, int col, int row) {
    switch (grid) {
    case GridName::Br_CSV:
        return Br_CSVGetCellColor(row, cells.Cell(0, row));
    case GridName::Br_GML:
        return Br_GMLGetCellColor(col, cells.Cell(0, row), cells.Cell(2, row));
    case GridName::Br_Link:
        return Br_LinkGetCellColor(col, cells.Cell(2, row));
    case GridName::Br_Szukaj:
        break;
    }
    return {};
}

} // namespace window
