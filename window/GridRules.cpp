// SPDX-License-Identifier: MIT
#include "window/GridRules.h"

#include "engine/GridVocabulary.h"

namespace window {

namespace {

using engine::ObjectColumn;
using engine::ReportColumn;

// A plain substring test, so a tag that only contains an end marker somewhere within it still
// counts for that token kind.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Token-kind colour of column 3; grey wins over blue when a tag ever held both.
CellColors TokenKindColors(int col, std::string_view lineTag) {
    CellColors colors;
    // Only the Text column is coloured by token kind. Every other column gets invalid colours,
    // which keep the grid's own.
    if (col != ObjectColumn::Text) {
        return colors;
    }
    if (Contains(lineTag, engine::TextTagEnd)) {
        colors.font = QColor(TextLineColor);
    }
    if (Contains(lineTag, engine::ElementOpenTagEnd) || Contains(lineTag, engine::ElementEmptyEndTagEnd) ||
        Contains(lineTag, engine::ElementCloseTagEnd)) {
        colors.font = QColor(MarkupLineColor);
    }
    return colors;
}

} // namespace

CellColors Br_CSVGetCellColor(int row, std::string_view severityMark) {
    CellColors colors;
    // Row 0 is the header, and negative rows lie outside the grid. Both keep the grid's colours
    // whatever the severity cell holds.
    if (row <= 0) {
        return colors;
    }
    // The mark is compared whole, so any other text leaves the colours invalid.
    if (severityMark == engine::CriticalMark) {
        colors.font = QColor(CriticalColor);
    } else if (severityMark == engine::NonCriticalMark) {
        colors.font = QColor(NonCriticalColor);
    } else if (severityMark == engine::NotVerifiedMark) {
        colors.font = QColor(NotVerifiedColor);
    }
    return colors;
}

CellColors Br_GMLGetCellColor(int col, std::string_view targetMark, std::string_view lineTag) {
    // The token colour is taken first so that the target mark's font colour replaces it on column
    // 3. The found mark only sets the background and leaves the token colour in place.
    CellColors colors = TokenKindColors(col, lineTag);
    // Outside Line..Text, TokenKindColors has already returned invalid colours, so these cells
    // keep the grid's look.
    if (col < ObjectColumn::Line || col > ObjectColumn::Text) {
        return colors; // the mark's own column keeps the grid's colours
    }
    if (targetMark == engine::TargetMark) {
        colors.font = QColor(TargetLineColor);
    } else if (targetMark == engine::FoundMark) {
        colors.background = QColor(FoundLineColor);
    }
    return colors;
}

CellColors Br_LinkGetCellColor(int col, std::string_view lineTag) {
    return TokenKindColors(col, lineTag);
}

bool IsCentredColumn(GridName grid, int col) {
    if (col == 0) { // the mark column of every grid
        return true;
    }
    return grid == GridName::Br_CSV && col == ReportColumn::Check;
}

// Row 0 is excluded, so the title of the Check column in the header row can never be toggled.
bool CanEditCell(GridName grid, int col, int row) {
    return grid == GridName::Br_CSV && col == ReportColumn::Check && row >= 1;
}

// The cells of the row are read on every call. The report rule ignores col, so every cell of a
// report row shares one colour. Br_Szukaj gets no colours at all.
CellColors CellColorsOf(GridName grid, const engine::StringGrid& cells, int col, int row) {
    switch (grid) {
    case GridName::Br_CSV:
        return Br_CSVGetCellColor(row, cells.Cell(ReportColumn::Severity, row));
    case GridName::Br_GML:
        return Br_GMLGetCellColor(col, cells.Cell(ObjectColumn::Mark, row),
                                  cells.Cell(ObjectColumn::Tag, row));
    case GridName::Br_Link:
        return Br_LinkGetCellColor(col, cells.Cell(ObjectColumn::Tag, row));
    case GridName::Br_Szukaj:
        break;
    }
    return {};
}

} // namespace window
