// SPDX-License-Identifier: MIT
#include "window/Navigation.h"

#include "common/core/PrMisc.h"
#include "engine/GridVocabulary.h"
#include "engine/LineTypes.h"
#include "engine/find/ObjectLookup.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/NavigationRules.h"
#include "window/Pager.h"
#include "window/Text.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace window {

namespace {

using engine::ObjectColumn;
using engine::ReportColumn;
using engine::SearchColumn;

// Fits the height of one grid row to its tallest cell, with nothing added.
void FitRowHeight(GridView& view, int row) {
    const GridModel& model = view.Model();
    int height = QFontMetrics(view.font()).height();
    for (int col = 0; col < model.columnCount(); ++col) {
        const QString text = model.CellText(col, row);
        if (!text.isEmpty() && view.ColumnWidth(col) > 0) {
            height = std::max(height, CellDelegate::TextHeight(text, view.font(), view.DrawnWidth(col)));
        }
    }
    view.SetRowHeight(row - 1, height);
}

// Adds a line after the notepad's last line. A notepad whose text ends with a line break has an
// empty last line that counts for nothing: the new line fills it, and the break stays after it.
void AddNotepadLine(QPlainTextEdit& memo, const QString& line) {
    QTextCursor cursor(memo.document());
    cursor.movePosition(QTextCursor::End);
    if (cursor.block().text().isEmpty()) {
        cursor.insertText(line);
        cursor.insertBlock();
    } else {
        cursor.insertBlock();
        cursor.insertText(line);
    }
}

} // namespace

Navigation::Navigation(TF_GML_E_Kavel& window) : QObject(&window), w_(window) {
    for (GridView* view : {w_.Br_CSV, w_.Br_GML, w_.Br_Link, w_.Br_Szukaj}) {
        ConnectGrid(view);
    }
    // Br_CSV has a current row from the moment it is filled: its first data row. Navigation reads
    // it to bring back the current entry's text after a link is followed.
    GridModel& report = w_.Br_CSV->Model();
    connect(&report, &QAbstractItemModel::modelReset, this, [this] { KeepCurrentReportRow(); });
    connect(&report, &QAbstractItemModel::rowsInserted, this, [this] { KeepCurrentReportRow(); });
    KeepCurrentReportRow();
    w_.Memo2->installEventFilter(this);
    connect(w_.M_Kopiuj, &QAction::triggered, this, [this] { M_KopiujClick(); });
    connect(w_.M_Szukaj, &QAction::triggered, this, [this] { M_SzukajClick(); });
    connect(w_.M_Wstaw_do_frazy_szukania, &QAction::triggered, this,
            [this] { M_Wstaw_do_frazy_szukaniaClick(); });
}

void Navigation::ConnectGrid(GridView* view) {
    view->installEventFilter(this);
    // The grid passes on the clicks and double clicks of its column 0, which a view of its own
    // keeps in place when the grid scrolls sideways.
    connect(view, &QAbstractItemView::clicked, this,
            [this, view](const QModelIndex& index) { CellClicked(view, index.row() + 1, index.column()); });
    connect(view, &QAbstractItemView::doubleClicked, this, [this, view](const QModelIndex& index) {
        CellDoubleClicked(view, index.row() + 1, index.column());
    });
    // Mouse presses and right clicks are taken from both parts.
    for (GridTable* part : {static_cast<GridTable*>(view), view->FixedColumnView()}) {
        if (part == nullptr) {
            continue;
        }
        part->viewport()->installEventFilter(this);
        part->Header()->installEventFilter(this);
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(part, &QWidget::customContextMenuRequested, this, [this, view, part](const QPoint& pos) {
            const QModelIndex index = part->indexAt(pos);
            if (index.isValid()) {
                CellRightClicked(view, index.row() + 1, index.column());
            }
        });
    }
}

bool Navigation::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard focus follows the mouse pointer into the grids and the notepad, not into Memo1.
    if (event->type() == QEvent::Enter) {
        if (watched == w_.Memo2 || watched == w_.Br_CSV || watched == w_.Br_GML || watched == w_.Br_Link ||
            watched == w_.Br_Szukaj) {
            static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);
        }
    }
    // A click anywhere on a grid, its header row included, makes it the grid clicked last.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The check box takes the press for itself, so the view would leave the old row current.
        if (watched == w_.Br_CSV->viewport()) {
            const QModelIndex index =
                w_.Br_CSV->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (index.isValid() && (index.flags() & Qt::ItemIsUserCheckable)) {
                w_.Br_CSV->setCurrentIndex(index);
            }
        }
        for (GridView* view : {w_.Br_CSV, w_.Br_GML, w_.Br_Link, w_.Br_Szukaj}) {
            for (const GridTable* part : {static_cast<GridTable*>(view), view->FixedColumnView()}) {
                if (part != nullptr && (watched == part->viewport() || watched == part->Header())) {
                    w_.ActiveGridName = ToCp1250(view->objectName());
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Navigation::KeepCurrentReportRow() {
    GridView& view = *w_.Br_CSV;
    if (!view.currentIndex().isValid() && view.Model().rowCount() > 0) {
        view.setCurrentIndex(
            view.Model().index(0, std::min(ReportColumn::Line, view.Model().columnCount() - 1)));
    }
}

void Navigation::CellClicked(GridView* view, int row, int col) {
    if (view == w_.Br_CSV) {
        Br_CSVClickCell(row, col);
    }
}

void Navigation::CellDoubleClicked(GridView* view, int row, int col) {
    if (view == w_.Br_CSV) {
        Br_CSVDblClickCell(row, col);
    } else if (view == w_.Br_GML) {
        Br_GMLDblClickCell(row, col);
    } else if (view == w_.Br_Link) {
        Br_LinkDblClickCell(row, col);
    } else if (view == w_.Br_Szukaj) {
        Br_SzukajDblClickCell(row, col);
    }
}

void Navigation::CellRightClicked(GridView* view, int row, int col) {
    if (view == w_.Br_CSV) {
        Br_CSVRightClickCell(row, col);
    } else if (view == w_.Br_GML) {
        Br_GMLRightClickCell(row, col);
    } else if (view == w_.Br_Link) {
        Br_LinkRightClickCell(row, col);
    }
}

void Navigation::Br_CSVClickCell(int row, int /*col*/) {
    const engine::StringGrid& grid = w_.Workspace().Br_CSV;
    if (row <= 0 || grid.Cell(ReportColumn::Description, row).empty()) {
        return;
    }
    w_.Memo1->clear();
    w_.Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    w_.Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w_.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each line of the entry becomes one memo line; the memo separates lines by LF.
    QString text = FromCp1250(EntryTextForInfo(grid.Cell(ReportColumn::Description, row)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w_.Memo1->appendPlainText(text);
    w_.AOP1->SetActivePage(w_.AOP1_Info);
}

bool Navigation::LookUp(engine::StringGrid& grid, const std::string& id, engine::GmlLine line,
                        std::uint8_t origin, bool emptyBoth) {
    engine::Workspace& ws = w_.Workspace();
    return w_.RunEngineOperation([&ws, &grid, &id, line, origin, emptyBoth] {
        if (emptyBoth) {
            ws.Br_GML.Empty();
            ws.Br_Link.Empty();
        } else {
            grid.Empty();
        }
        engine::ShowObjectLines(ws, grid, id, line, origin);
    });
}

void Navigation::Br_CSVDblClickCell(int row, int col) {
    if (row <= 0 || w_.OperationRunning()) {
        return;
    }
    engine::Workspace& ws = w_.Workspace();
    // The GML line takes precedence over the local id.
    const std::string_view lineText = ws.Br_CSV.Cell(ReportColumn::Line, row);
    const std::string_view idText = ws.Br_CSV.Cell(ReportColumn::Id, row);
    bool done = false;
    if (!lineText.empty()) {
        done = LookUp(ws.Br_GML, {}, StrToIntShort(ToShort(lineText)), engine::LookupFromReport, true);
    } else if (!idText.empty()) {
        done = LookUp(ws.Br_GML, ToShort(TrimText(idText)), 0, engine::LookupFromReport, true);
    } else {
        return;
    }
    if (done) {
        // The look-up emptied Memo1; the entry's text comes back.
        Br_CSVClickCell(row, col);
    }
}

void Navigation::Br_CSVRightClickCell(int row, int /*col*/) {
    if (row == 0) {
        return;
    }
    w_.ActiveGridName = ToCp1250(w_.Br_CSV->objectName());
    FitRowHeight(*w_.Br_CSV, row);
}

void Navigation::FollowLink(GridView* view, int row, int col, std::uint8_t origin) {
    if (row == 0 || col != ObjectColumn::Text || w_.OperationRunning()) {
        return;
    }
    engine::Workspace& ws = w_.Workspace();
    const std::string_view cell = view->Model().Grid().Cell(ObjectColumn::Text, row);
    if (!IsLinkCell(cell)) {
        return;
    }
    if (LookUp(ws.Br_Link, HrefTargetId(cell), 0, origin, false)) {
        // The current report entry's text comes back, although the click was in an object grid.
        Br_CSVClickCell(w_.Br_CSV->CurrentGridRow(), w_.Br_CSV->CurrentCol());
    }
}

void Navigation::Br_GMLDblClickCell(int row, int col) {
    FollowLink(w_.Br_GML, row, col, engine::LookupFromGml);
}

void Navigation::Br_LinkDblClickCell(int row, int col) {
    FollowLink(w_.Br_Link, row, col, engine::LookupFromLink);
}

void Navigation::Br_SzukajDblClickCell(int row, int /*col*/) {
    engine::Workspace& ws = w_.Workspace();
    if (row <= 0 || ws.Br_Szukaj.Cell(SearchColumn::Line, row).empty() || w_.OperationRunning()) {
        return;
    }
    // The search page stays in front; Memo1 stays as the look-up leaves it.
    // The hit's line is the listing's text of it, which may lie beyond the 32-bit range.
    LookUp(ws.Br_GML, {}, engine::GmlLineOfText(ws.Br_Szukaj.Cell(SearchColumn::Line, row)),
           engine::LookupFromSearch, true);
}

void Navigation::OpenMenuAt(GridView* view, int row) {
    if (row == 0) {
        return;
    }
    w_.ActiveGridName = ToCp1250(view->objectName());
    view->SetCurrentGridRow(row);
    w_.Menu1->popup(QCursor::pos());
}

void Navigation::Br_GMLRightClickCell(int row, int /*col*/) {
    OpenMenuAt(w_.Br_GML, row);
}

void Navigation::Br_LinkRightClickCell(int row, int /*col*/) {
    OpenMenuAt(w_.Br_Link, row);
}

namespace {

// The "Treść" text of the current row of the grid right-clicked last, when that is an object
// grid; nothing otherwise.
bool CurrentLine(TF_GML_E_Kavel& w, std::string& line) {
    GridView* view = nullptr;
    if (w.ActiveGridName == ToCp1250(w.Br_GML->objectName())) {
        view = w.Br_GML;
    } else if (w.ActiveGridName == ToCp1250(w.Br_Link->objectName())) {
        view = w.Br_Link;
    }
    if (view == nullptr) {
        return false;
    }
    const int row = view->CurrentGridRow();
    line = row > 0 ? std::string(view->Model().Grid().Cell(ObjectColumn::Text, row)) : std::string();
    return true;
}

} // namespace

void Navigation::M_KopiujClick() {
    std::string line;
    if (CurrentLine(w_, line)) {
        // Taken as the cell holds it: a link line keeps its bold and underline tags.
        AddNotepadLine(*w_.Memo2, FromCp1250(TrimText(line)));
    }
    w_.AOP1->SetActivePage(w_.AOP1_Notatnik);
}

void Navigation::PreparePhrase() {
    w_.FFraza->clear();
    w_.Workspace().Br_Szukaj.Empty();
    QApplication::processEvents();
    std::string line;
    CurrentLine(w_, line);
    w_.FFraza->setText(FromCp1250(PhraseOfObjectLine(line)));
    QApplication::processEvents();
    w_.AOP1->SetActivePage(w_.AOP1_Szukaj);
}

void Navigation::M_SzukajClick() {
    if (w_.OperationRunning()) {
        return;
    }
    PreparePhrase();
    w_.FSzukaj->click();
}

void Navigation::M_Wstaw_do_frazy_szukaniaClick() {
    if (w_.OperationRunning()) {
        return;
    }
    PreparePhrase();
}

} // namespace window
