// SPDX-License-Identifier: MIT
// The grids' presentation: each grid's model asks the grid rules for a cell's colours and
// alignment when the cell is drawn.
#include "window/GML_E_Kavel.h"
#include "window/GridRules.h"
#include "window/GridView.h"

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

} // namespace window
