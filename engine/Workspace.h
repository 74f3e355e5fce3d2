// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/Platform.h"
#include "engine/GridVocabulary.h"
#include "engine/Host.h"
#include "engine/find/ObjectRangeIndex.h"
#include "engine/report/ReportFiles.h"
#include "engine/table/StringGrid.h"
#include "engine/table/VirtualTable.h"

namespace engine {

// Gives a table the design-time fields of VT_CSV, the report rows: Linia, Linia_Poz (integers),
// ID_Obj (string of 100), Opis (memo), Waga (integer); no index.
void DefineReportRowTable(VirtualTable& table);

// Gives a table the design-time fields of VT_Linia_Poz, the object line ranges: Linia_Nr_od,
// Linia_Nr_Do (integers), Linia_Poz_Od, Linia_Poz_Do (floats), ID_Obj (string of 100), in the
// order Linia_Nr_od, Linia_Poz_Od, Linia_Nr_Do, Linia_Poz_Do, ID_Obj; index field Linia_Nr_Od.
void DefineObjectRangeTable(VirtualTable& table);

// The window's data that the engine works on, without any toolkit: the four grids and the two
// in-memory tables, plus the host through which it reaches the screen.
struct Workspace {
    explicit Workspace(Host& h) : host(h) {
        DefineReportRowTable(VT_CSV);
        DefineObjectRangeTable(VT_Linia_Poz);
    }

    Host& host;
    StringGrid Br_CSV{ReportColumn::Count, 2}; // report entries: S, Linia, ID Lokalny, Opis błędu, Spr
    StringGrid Br_GML{ObjectColumn::Count,
                      2}; // lines of the object of an entry or a hit: S, Linia, Tag, Treść
    StringGrid Br_Link{ObjectColumn::Count, 2};   // lines of a linked object: S, Linia, Tag, Treść
    StringGrid Br_Szukaj{SearchColumn::Count, 2}; // search hits: S, Linia, Znaleziono
    VirtualTable VT_CSV;                          // report rows, in report order (closed until an analysis)
    VirtualTable VT_Linia_Poz; // object line ranges, in the order of Linia_Nr_Od (closed until an analysis)
    // The look-up's index of VT_Linia_Poz, made again whenever the table has changed.
    ObjectRangeIndex rangeIndex;
    // The report on screen: the one of the last analysis, whose files the check marks, the
    // notepad and the searches work on (the report-path edit may name another). Empty before the
    // first analysis and after another report has been chosen; a notepad save then adds the
    // typed lines to the notes of the report in the edit, which becomes the report on screen.
    ReportFiles report;
    // Held while `report` is on screen in this window. Where another window of the program
    // holds it, this one shows the report but writes neither its check marks nor its notepad.
    platform::FileLock reportLock;
    // The report of the last analysis: VT_Linia_Poz holds the object ranges of its listing, and
    // the look-ups read that listing. It stays when another report is chosen, so the search hits
    // still listed open their objects; the search runs only while it is the report on screen.
    ReportFiles analysed;

    // The report on screen goes (another one was chosen), and its lock with it.
    void LeaveReport() {
        report = {};
        reportLock = {};
    }
    // Whether the check marks and the notepad of the report on screen are written from here.
    bool WritesUserFiles() const { return !report.Empty() && !reportLock.HeldElsewhere(); }
    // The report on screen and the analysed one, as an analysis leaves them, without taking the
    // report's lock: for tools and tests that work on a report's files directly.
    void ShowAnalysedReport(const ReportFiles& files) {
        report = files;
        analysed = files;
    }
    // Just before the check marks or the notepad of the report on screen are written from here.
    // The lock is on the file the report's path named when it was taken; when the path names
    // another file now (the report was renamed, or another written in its place), the lock moves
    // to that one. False when another window holds that one: its marks and notes are the ones
    // kept, and this window must not write over them.
    bool KeepsReportLock();
};

} // namespace engine
