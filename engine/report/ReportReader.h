// SPDX-License-Identifier: MIT
#pragma once

#include "engine/LineTypes.h"
#include "engine/Workspace.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity of a report entry (field Waga of VT_CSV).
inline constexpr std::int32_t SeverityNone = 0;
inline constexpr std::int32_t SeverityCritical = 1;
inline constexpr std::int32_t SeverityNonCritical = 2;
inline constexpr std::int32_t SeverityNotVerified = 3;

// The text of column "S" of Br_CSV for a severity: "!!", "!", "-" or nothing.
std::string_view SeverityMark(std::int32_t waga);

// One report entry as the parse hands it over (views valid during the call only).
struct ReportEntry {
    GmlLine linia = 0;        // GML line, 0 for none
    std::int32_t pozycja = 0; // position in that line, 0 for none
    std::string_view idObj;   // local object id (at most 255 characters)
    std::string_view opis;    // the entry's text lines joined with ";"
    std::int32_t waga = SeverityNone;
};

// Receives the entries of a report in report order.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void AddEntry(const ReportEntry& entry) = 0;
};

// The two texts that open a report entry, as code page 1250 bytes.
const std::array<std::string, 2>& EntryStartTexts();

// True for a trimmed line that opens a report entry.
bool IsEntryStartLine(std::string_view trimmed);

// Turns the lines of a report into entries. The number of lines must be known up front: the
// last line closes the pending entry (and is joined to its text unread); line 0 never closes
// one. Feed every line once, in order, from index 0.
class ReportParser {
public:
    ReportParser(ReportSink& sink, std::int64_t lineCount) : sink_(sink), lineCount_(lineCount) {}

    void Feed(std::int64_t index, std::string_view line) { Take(line, index == 0, index == lineCount_ - 1); }

    // A line of a run of the report's lines, for a parse in runs that each begin at a line that
    // opens an entry: `first` for the run's first line (which closes no entry: the run before
    // handed its entry over with Close), `last` for the report's last line.
    void Take(std::string_view line, bool first, bool last);
    // Hands the pending entry over, as the line that opens the next run would.
    void Close() { Emit(); }

private:
    void Emit();
    void Reset();
    void JoinText(std::string_view s);
    // Takes a field line's value; false for a line that gives no field.
    bool TakeField(std::string_view s);

    ReportSink& sink_;
    std::int64_t lineCount_;
    // The pending entry; its strings keep their capacity from entry to entry.
    GmlLine linia_ = 0;
    std::int32_t pozycja_ = 0;
    std::string idObj_;
    std::string opis_;
    std::int32_t waga_ = SeverityNone;
};

// Parses a report held in memory (line rules of TextLineReader) and hands the entries to sink.
void ParseReportText(std::string_view text, ReportSink& sink);

// Whether a report is read as UTF-8 rather than code page 1250: it begins with a byte-order
// mark, or its first lines (about 64 KiB) are well-formed UTF-8 and hold a sequence of two bytes
// or more, which code page 1250 text with Polish letters practically never is.
bool ReportIsUtf8(std::string_view reportPath);

// The row numbers that a check marks file lists, one per line, in the file's order (a line that
// begins with no number gives 0). The file is only read.
std::vector<std::int32_t> ReadCheckMarkRows(std::string_view checkMarksPath);

// Ticks the check boxes of Br_CSV (column 4) for the rows listed; numbers that name no data row
// are skipped.
void ApplyCheckMarks(StringGrid& grid, const std::vector<std::int32_t>& rows);

// Parses the report file into VT_CSV (closed, emptied and opened first), with progress through
// the host: position 0, maximum lines - 1, then at every 1000th line and the last. A record the
// table refuses is named in Memo1 and skipped. Returns the number of lines; a report of no line
// leaves the table untouched.
std::int64_t ParseReportFile(Workspace& ws, std::string_view reportPath);

// Fills Br_CSV from VT_CSV: one row per record (mark, line, id, text with ";" as CR, an unticked
// check box), with progress through the host.
void FillReportGrid(Workspace& ws);

// Reads the report of the base path into VT_CSV (parsing it and writing the report cache only
// when there is none; the rows are always the cache's: the records just written to it, or else
// read from it), fills Br_CSV, ticks the rows of the check marks file and loads the notepad from
// the notepad file, all of the same base path.
void LoadErrorReport(Workspace& ws, std::string_view basePath);

} // namespace engine
