// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/TableFiles.h"

#include <string>
#include <string_view>

namespace engine {

// The extensions of the files of one report, appended to the report base path in lower case.
inline constexpr std::string_view ReportExt = ".csv";      // the validator's error report
inline constexpr std::string_view GmlExt = ".gml";         // the GML data
inline constexpr std::string_view ListingExt = ".txt";     // the annotated GML listing
inline constexpr std::string_view ReportCacheExt = ".dat"; // the report rows' cache
inline constexpr std::string_view RangesExt = ".xml";      // the object line-range table
inline constexpr std::string_view CheckMarksExt = ".spr";  // the user's check marks
inline constexpr std::string_view NotepadExt = ".not";     // the user's notepad
inline constexpr std::string_view BackupExt = ".bak";      // after one of the two above

// The file set of one report, derived from the report's path: the report base path (the folder
// and the report's name up to its first dot) followed by each extension. The report and its
// GML file are the two inputs: where the file of the derived name does not exist, a file in
// the same folder whose name differs only in letter case stands for it. The files the program
// writes keep their derived names.
class ReportFiles {
public:
    // No report: every path is empty.
    ReportFiles() = default;
    // The file set of the report path as the report-path edit holds it (code page 1250).
    explicit ReportFiles(std::string_view reportPathText);
    // The file set of a report base path that has been derived already.
    static ReportFiles FromBase(std::string_view basePath);

    bool Empty() const { return base_.empty(); }
    const std::string& Base() const { return base_; }

    // The inputs: the derived name, or its twin in another letter case when only that exists.
    std::string Report() const;
    std::string Gml() const;

    std::string Listing() const { return Derived(ListingExt); }
    std::string ReportCache() const { return Derived(ReportCacheExt); }
    std::string Ranges() const { return Derived(RangesExt); }
    std::string CheckMarks() const { return Derived(CheckMarksExt); }
    std::string Notepad() const { return Derived(NotepadExt); }

    bool operator==(const ReportFiles& other) const { return base_ == other.base_; }

private:
    std::string Derived(std::string_view ext) const {
        return base_.empty() ? std::string() : base_ + std::string(ext);
    }
    std::string Input(std::string_view ext) const;

    std::string base_;
};

// The backup names of a user's file (the check marks or the notepad): number 1 is the file's
// name followed by ".bak" (r.spr.bak), every later one has its number before that (r.spr.2.bak,
// r.spr.3.bak, ...). A backup is never replaced: a new one takes the first number that is free.
std::string BackupPath(std::string_view cp1250Path, int number);

// Loads a table file that an analysis wrote (the report cache or the range table) as
// LoadFromFileKeepingTexts does: the report cache's texts stay in the file, which the report's
// lock keeps other windows of the program from writing while it is shown. A file that is there but cannot be
// read as a table ends the load with a TableFileError that names the file and tells the user that a fresh
// analysis (the answer Nie to the question about the earlier analysis) makes it anew.
void LoadAnalysisTable(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump = {});

} // namespace engine
