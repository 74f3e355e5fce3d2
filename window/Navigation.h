// SPDX-License-Identifier: MIT
#pragma once

#include "engine/LineTypes.h"
#include "engine/Workspace.h"

#include <QObject>
#include <cstdint>

namespace window {

class GridView;
class TF_GML_E_Kavel;

// How the user moves through the data of the main window: a report entry's text, double clicks
// from an entry, a link or a search hit to an object, right clicks and the pop-up menu Menu1,
// the grid clicked last (ActiveGridName) and the keyboard focus that follows the mouse into
// the grids and the notepad. Rows are grid rows (0 is the header row).
class Navigation : public QObject {
    Q_OBJECT
public:
    // Connects itself to the window's grids, menu items and notepad.
    explicit Navigation(TF_GML_E_Kavel& window);

    // Shows the text of report entry `row` in Memo1 on the page "Informacje".
    void Br_CSVClickCell(int row, int col);
    // Shows the object of report entry `row` (by its GML line, else by its local id) in Br_GML.
    void Br_CSVDblClickCell(int row, int col);
    // Fits the row's height to its text.
    void Br_CSVRightClickCell(int row, int col);
    // Follows the xlink:href of a "Treść" cell into Br_Link.
    void Br_GMLDblClickCell(int row, int col);
    void Br_LinkDblClickCell(int row, int col);
    // Selects the row and opens Menu1 at the mouse pointer.
    void Br_GMLRightClickCell(int row, int col);
    void Br_LinkRightClickCell(int row, int col);
    // Shows the object that holds a search hit in Br_GML.
    void Br_SzukajDblClickCell(int row, int col);

    // The pop-up menu's items, on the current line of the grid right-clicked last.
    void M_KopiujClick();
    void M_SzukajClick();
    void M_Wstaw_do_frazy_szukaniaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectGrid(GridView* view);
    // Makes the first data row of Br_CSV current when it has no current row.
    void KeepCurrentReportRow();
    void CellClicked(GridView* view, int row, int col);
    void CellDoubleClicked(GridView* view, int row, int col);
    void CellRightClicked(GridView* view, int row, int col);
    void FollowLink(GridView* view, int row, int col, std::uint8_t origin);
    void OpenMenuAt(GridView* view, int row);
    // Steps shared by the two search items: the phrase taken from the current line.
    void PreparePhrase();
    // Runs a look-up in the window's guard; false when it did not run or failed.
    bool LookUp(engine::StringGrid& grid, const std::string& id, engine::GmlLine line, std::uint8_t origin,
                bool emptyBoth);

    TF_GML_E_Kavel& w_;
};

} // namespace window
