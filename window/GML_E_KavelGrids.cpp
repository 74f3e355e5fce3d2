// SPDX-License-Identifier: MIT
// The grids' presentation: each grid's model asks the grid rules for a cell's colours and
// alignment when the cell is drawn; the search grid's number column widens to its hit numbers.
#include "engine/GridVocabulary.h"
#include "window/GML_E_Kavel.h"
#include "window/GridRules.h"
#include "window/GridView.h"

#include <algorithm>

namespace window {

void TF_GML_E_Kavel::InstallGridRules() {
    const std::pair<GridView*, GridName> grids[] = {{Br_CSV, GridName::Br_CSV},
                                                    {Br_GML, GridName::Br_GML},
                                                    {Br_Link, GridName::Br_Link},
                                                    {Br_Szukaj, GridName::Br_Szukaj}};
    for (const auto& [view, name] : grids) {
        view->Model().SetLookRule(
            [grid = name](const engine::StringGrid& cells, int col, int row, GridModel::CellLook& look) {
                if (row > 0) {
                    const CellColors colours = CellColorsOf(grid, cells, col, row);
                    look.foreground = colours.font;
                    look.background = colours.background;
                }
                look.alignment =
                    (IsCentredColumn(grid, col) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
            });
        view->Model().SetEditRule([grid = name](int col, int row) { return CanEditCell(grid, col, row); });
    }
}

void TF_GML_E_Kavel::FollowHitNumbers() {
    const GridModel* hits = &Br_Szukaj->Model();
    const auto fit = [this] { FitHitNumberColumn(); };
    connect(hits, &QAbstractItemModel::modelReset, this, fit);
    connect(hits, &QAbstractItemModel::rowsInserted, this, fit);
    connect(hits, &QAbstractItemModel::dataChanged, this, fit);
}

void TF_GML_E_Kavel::FitHitNumberColumn() {
    using engine::SearchColumn;
    // A hit's number is its row's index, so the widest number stands in the last hit row: the
    // grid's last row or the one above it (below the hits comes the closing row or an empty row).
    const int rows = ws_.Br_Szukaj.RowCount();
    int widest = 0;
    for (int row = std::max(rows - 2, 1); row < rows; ++row) {
        widest = std::max(widest, Br_Szukaj->CellWidth(SearchColumn::Number, row));
    }
    const int width = Br_Szukaj->ColumnWidth(SearchColumn::Number);
    if (widest <= width) {
        return;
    }
    // The column only widens (from its design width on), and the text column gives up as much,
    // so that the columns fill the grid's width as they did.
    Br_Szukaj->SetColumnWidth(SearchColumn::Number, widest);
    Br_Szukaj->SetColumnWidth(SearchColumn::Text,
                              Br_Szukaj->ColumnWidth(SearchColumn::Text) - (widest - width));
}

} // namespace window
