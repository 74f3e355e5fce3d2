// SPDX-License-Identifier: MIT
#include "engine/report/ReportReader.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/GridVocabulary.h"
#include "engine/report/NotepadFile.h"
#include "engine/report/ReportFiles.h"
#include "engine/report/ReportRuns.h"
#include "engine/report/TextLines.h"
#include "engine/table/TableFiles.h"
#include "engine/table/VirtualTable.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The report's fixed texts, as code page 1250 bytes.
struct ReportTexts {
    std::string syntaxStart = cp::Cp1250FromUtf8("Weryfikacje składniowe;");
    std::string attributeStart = cp::Cp1250FromUtf8("Weryfikacje atrybutowe;");
    std::string critical = cp::Cp1250FromUtf8("Błąd krytyczny;");
    std::string nonCritical = cp::Cp1250FromUtf8("Błąd niekrytyczny;");
    std::string notVerified = cp::Cp1250FromUtf8("Nie można było przeprowadzić weryfikacji;");
};

const ReportTexts& Texts() {
    static const ReportTexts Instance;
    return Instance;
}

constexpr std::string_view LocalIdPrefix = "Lokalny ID:";
constexpr std::string_view LinePrefix = "Linia: ";
constexpr std::string_view PositionPrefix = "Pozycja: ";

// Whether a line is well-formed UTF-8; sets multibyte when it holds a sequence of two bytes or more.
bool IsUtf8Line(std::string_view s, bool& multibyte) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t c = 0;
        const int length = cp::DecodeUtf8(p, end, c);
        if (length == 0) {
            return false;
        }
        multibyte = true;
        p += length;
    }
    return true;
}

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// How many bytes of the report's first lines decide whether it was saved as UTF-8.
constexpr std::size_t EncodingSampleBytes = std::size_t{64} * 1024;

// Which of the three severity texts a line holds anywhere: bit 0 "Błąd krytyczny;", bit 1
// "Błąd niekrytyczny;", bit 2 "Nie można było przeprowadzić weryfikacji;". They begin with "B"
// or "N", so only the places of those two letters, found sixteen bytes at a time, are compared.
unsigned SeverityTexts(std::string_view s) {
    const ReportTexts& t = Texts();
    unsigned found = 0;
    const char* p = s.data();
    const char* const end = p + s.size();
    const auto compareAt = [&](const char* at) {
        const std::string_view rest(at, static_cast<std::size_t>(end - at));
        // The texts' second letters tell most other places apart at once.
        if (rest.size() < 2 || (rest[1] != t.critical[1] && rest[1] != t.notVerified[1])) {
            return;
        }
        if (*at == 'B') {
            if (rest.starts_with(t.critical)) {
                found |= 1U;
            } else if (rest.starts_with(t.nonCritical)) {
                found |= 2U;
            }
        } else if (rest.starts_with(t.notVerified)) {
            found |= 4U;
        }
    };
#if defined(__SSE2__)
    const __m128i b = _mm_set1_epi8('B');
    const __m128i n = _mm_set1_epi8('N');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, b), _mm_cmpeq_epi8(v, n))));
        for (; mask != 0; mask &= mask - 1) {
            compareAt(p + __builtin_ctz(mask));
        }
    }
#endif
    for (; p < end; ++p) {
        if (*p == 'B' || *p == 'N') {
            compareAt(p);
        }
    }
    return found;
}

// A number of a field line ("Linia: ", "Pozycja: "): its leading digits as StrToIntShort reads
// them, but 0 when they make a number beyond the 32-bit range, which no GML line or position
// can be (cutting the digits off would give another line's number).
std::int32_t FieldNumber(std::string_view text) {
    // Most numbers are a few digits alone: read at once.
    if (text.size() <= ShortTextMax) {
        const std::string_view digits = Trimmed(text);
        if (!digits.empty() && digits.size() <= 9 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            std::int32_t value = 0;
            for (const char c : digits) {
                value = value * 10 + (c - '0');
            }
            return value;
        }
    }
    const std::string trimmed = TrimText(text.substr(0, std::min(text.size(), ShortTextMax)));
    std::size_t i = trimmed.empty() || (trimmed[0] != '+' && trimmed[0] != '-') ? 0 : 1;
    const bool negative = i == 1 && trimmed[0] == '-';
    std::int64_t value = 0;
    for (; i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9'; ++i) {
        value = value * 10 + (trimmed[i] - '0');
        if (value > std::int64_t{INT32_MAX} + (negative ? 1 : 0)) {
            return 0;
        }
    }
    return StrToIntShort(trimmed);
}

} // namespace

std::string_view SeverityMark(std::int32_t waga) {
    switch (waga) {
    case SeverityCritical:
        return CriticalMark;
    case SeverityNonCritical:
        return NonCriticalMark;
    case SeverityNotVerified:
        return NotVerifiedMark;
    default:
        return {};
    }
}

const std::array<std::string, 2>& EntryStartTexts() {
    static const std::array<std::string, 2> Starts = {Texts().syntaxStart, Texts().attributeStart};
    return Starts;
}

bool IsEntryStartLine(std::string_view trimmed) {
    const ReportTexts& t = Texts();
    return trimmed.starts_with(t.syntaxStart) || trimmed.starts_with(t.attributeStart);
}

void ReportParser::Reset() {
    linia_ = 0;
    pozycja_ = 0;
    idObj_.clear();
    opis_.clear();
    waga_ = SeverityNone;
}

void ReportParser::JoinText(std::string_view s) {
    if (!opis_.empty()) {
        opis_ += ';';
    }
    opis_ += s;
}

void ReportParser::Emit() {
    ReportEntry entry;
    entry.linia = linia_;
    entry.pozycja = pozycja_;
    entry.idObj = idObj_;
    entry.opis = opis_;
    entry.waga = waga_;
    sink_.AddEntry(entry);
    Reset();
}

bool ReportParser::TakeField(std::string_view s) {
    if (s.starts_with(LocalIdPrefix)) {
        idObj_.assign(Trimmed(s.substr(LocalIdPrefix.size())).substr(0, ShortTextMax));
        return true;
    }
    if (s.starts_with(LinePrefix)) {
        linia_ = FieldNumber(Trimmed(s.substr(LinePrefix.size())));
        return true;
    }
    if (s.starts_with(PositionPrefix)) {
        // Cut as CutToken cuts: the trimmed rest up to its first double quote (one beyond the
        // 16 bits of its position counts as none), at most a short text.
        const std::string_view rest = Trimmed(s.substr(PositionPrefix.size()));
        const std::size_t quote = rest.find('"');
        const std::string_view token =
            quote == std::string_view::npos || quote > 0xFFFF ? rest : rest.substr(0, quote);
        pozycja_ = FieldNumber(token.substr(0, ShortTextMax));
        return true;
    }
    return false;
}

void ReportParser::Take(std::string_view line, bool first, bool last) {
    std::string_view s = Trimmed(line);

    // Boundary: the last line, or a line that opens an entry, closes the pending entry; the
    // last line is joined to it unread. A line's first letter rules most texts out at once.
    const char lead = s.empty() ? '\0' : s.front();
    const ReportTexts& t = Texts();
    const bool mayStartEntry = lead == t.syntaxStart.front() || lead == t.attributeStart.front();
    if (!first && (last || (mayStartEntry && IsEntryStartLine(s)))) {
        if (last && !s.empty()) {
            JoinText(s);
        }
        Emit();
        if (last) {
            return; // whatever the last line would give goes with the reset entry
        }
    }

    // Field lines: a line gives at most one field and is never text.
    const bool mayBeField =
        lead == LocalIdPrefix.front() || lead == LinePrefix.front() || lead == PositionPrefix.front();
    if (mayBeField && TakeField(s)) {
        return;
    }

    // Severity: within a line the later test overrules the earlier, a later line the earlier.
    const unsigned severity = SeverityTexts(s);
    if ((severity & 4U) != 0) {
        waga_ = SeverityNotVerified;
    } else if ((severity & 2U) != 0) {
        waga_ = SeverityNonCritical;
    } else if ((severity & 1U) != 0) {
        waga_ = SeverityCritical;
    }

    if (!s.empty()) {
        JoinText(s);
    }
}

void ParseReportText(std::string_view text, ReportSink& sink) {
    std::int64_t count = 0;
    ForEachTextLine(text, [&](std::string_view) { ++count; });
    ReportParser parser(sink, count);
    std::int64_t index = 0;
    ForEachTextLine(text, [&](std::string_view line) { parser.Feed(index++, line); });
}

} // namespace engine

namespace engine {

std::vector<std::int32_t> ReadCheckMarkRows(std::string_view checkMarksPath) {
    TextLineReader reader(checkMarksPath);
    std::vector<std::int32_t> rows;
    std::string_view line;
    while (reader.Next(line)) {
        rows.push_back(StrToIntShort(line.substr(0, ShortTextMax)));
    }
    return rows;
}

void ApplyCheckMarks(StringGrid& grid, const std::vector<std::int32_t>& rows) {
    for (const std::int32_t row : rows) {
        if (row >= 1 && row < grid.RowCount()) {
            grid.SetChecked(ReportColumn::Check, row, true);
        }
    }
}

} // namespace engine

namespace engine {

namespace {

// Appends each entry to VT_CSV; a record that the table refuses is named in Memo1 and dropped.
class ReportTableSink : public ReportSink {
public:
    explicit ReportTableSink(Workspace& ws)
        : table_(ws.VT_CSV), host_(ws.host), linia_(table_.FindField("Linia")),
          pozycja_(table_.FindField("Linia_Poz")), idObj_(table_.FindField("ID_Obj")),
          opis_(table_.FindField("Opis")), waga_(table_.FindField("Waga")) {}

    void AddEntry(const ReportEntry& e) override {
        try {
            table_.Append();
            table_.SetInteger(Checked(linia_, "Linia"), LineField(e.linia));
            table_.SetInteger(Checked(pozycja_, "Linia_Poz"), e.pozycja);
            table_.SetText(Checked(idObj_, "ID_Obj"), e.idObj);
            table_.SetText(Checked(opis_, "Opis"), e.opis);
            table_.SetInteger(Checked(waga_, "Waga"), e.waga);
            table_.Post();
        } catch (const TableError&) {
            table_.Cancel();
            static const std::string Problem = "Problem z dodaniem pozycji do VT_CSV: ";
            std::string line = Problem;
            line += e.opis;
            host_.InfoAddLine(line);
        }
    }

private:
    // A field missing from the table's definitions fails the record as the table would.
    int Checked(int field, std::string_view name) const {
        if (field < 0) {
            return table_.FieldIndex(name); // throws TableError "Field 'X' not found"
        }
        return field;
    }

    VirtualTable& table_;
    Host& host_;
    int linia_, pozycja_, idObj_, opis_, waga_;
};

std::int32_t ClampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Pumps the window's messages at the fixed progress points of a loop: every 1000th step and
// from the maximum on.
void ProgressPoint(Host& host, std::int64_t step, std::int32_t max) {
    if (step % 1000 == 0 || step >= max) {
        host.SetProgressPosition(ClampToInt32(step));
        host.ProcessMessages();
    }
}

} // namespace

bool ReportIsUtf8(std::string_view reportPath) {
    // The validator writes code page 1250. A report saved again as UTF-8 (with a byte-order mark,
    // or with Polish letters that form UTF-8 sequences and nothing else above ASCII in its first
    // lines) is read in that form, so that its entry starts and severity texts are still found.
    TextLineReader reader(reportPath, EncodingSampleBytes);
    bool multibyte = false;
    std::size_t sampled = 0;
    std::string_view line;
    for (std::int64_t count = 0; sampled < EncodingSampleBytes && reader.Next(line); ++count) {
        if (count == 0 && line.starts_with(Utf8Bom)) {
            return true;
        }
        if (!IsUtf8Line(line, multibyte)) {
            return false;
        }
        sampled += line.size() + 1;
    }
    return multibyte;
}

std::int64_t ParseReportFile(Workspace& ws, std::string_view reportPath) {
    TextLineReader reader(reportPath);
    std::int64_t count = 0;
    std::string_view line;
    // Counting the lines of a large report takes a moment: the window repaints meanwhile.
    Host& host = ws.host;
    while (reader.Next(line)) {
        if ((count & 0xFFFF) == 0xFFFF) {
            host.ProcessMessages();
        }
        ++count;
    }
    if (count == 0) {
        return 0;
    }
    const bool utf8 = ReportIsUtf8(reportPath);
    const std::uint64_t textBytes = reader.BytesRead();
    reader.Rewind();

    const std::int32_t max = ClampToInt32(count - 1);
    host.SetProgressPosition(0);
    host.SetProgressMax(max);
    VirtualTable& table = ws.VT_CSV;
    table.Close();
    table.Clear();
    table.Open();
    // The texts of the entries are at most the report's bytes: room for them once, instead of
    // growing the text buffer step by step (untouched room costs no memory).
    table.Reserve(static_cast<std::size_t>(count / 4));
    if (const int opis = table.FindField("Opis"); opis >= 0) {
        table.ReserveText(opis, static_cast<std::size_t>(textBytes));
    }

    ReportTableSink sink(ws);
    ReportParser parser(sink, count);
    std::string converted;
    for (std::int64_t i = 0; i < count && reader.Next(line); ++i) {
        ProgressPoint(host, i, max);
        if (utf8) {
            if (i == 0 && line.starts_with(Utf8Bom)) {
                line.remove_prefix(Utf8Bom.size());
            }
            converted.clear();
            cp::AppendCp1250FromUtf8(converted, line);
            line = converted;
        }
        parser.Feed(i, line);
    }
    return count;
}

namespace {

// What a column of Br_CSV shows of a record of VT_CSV.
enum class ReportCell { Mark, Line, Id, Text };

// Column cells of Br_CSV read from the records of VT_CSV as they are drawn, so that the report's
// texts are kept once, in the table. The table is emptied only after the grid (every analysis
// empties the grids first), and a record beyond the table reads as an empty cell.
class ReportColumnSource : public GridColumnSource {
public:
    ReportColumnSource(const VirtualTable& table, ReportCell cell, int field, std::size_t rows)
        : table_(table), cell_(cell), field_(field), rows_(rows) {}

    std::size_t Rows() const override { return rows_; }

    std::string_view Text(std::size_t i, std::string& scratch) const override {
        if (i >= table_.RecordCount()) {
            return {};
        }
        switch (cell_) {
        case ReportCell::Mark:
            return SeverityMark(table_.IntegerAt(field_, i));
        case ReportCell::Line: {
            const std::int32_t line = table_.IntegerAt(field_, i);
            if (line <= 0) {
                return {};
            }
            char number[16];
            const auto n = std::snprintf(number, sizeof number, "%d", line);
            scratch.assign(number, static_cast<std::size_t>(n));
            return scratch;
        }
        case ReportCell::Id:
            return table_.TextAt(field_, i);
        case ReportCell::Text:
            // Each ";" on a line of its own: the report line's columns one under another.
            scratch.assign(table_.TextAt(field_, i));
            std::replace(scratch.begin(), scratch.end(), ';', '\r');
            return scratch;
        }
        return {};
    }

private:
    const VirtualTable& table_;
    ReportCell cell_;
    int field_;
    std::size_t rows_;
};

} // namespace

void FillReportGrid(Workspace& ws) {
    Host& host = ws.host;
    const VirtualTable& table = ws.VT_CSV;
    StringGrid& grid = ws.Br_CSV;
    const std::size_t count = table.RecordCount();
    const int linia = table.FieldIndex("Linia");
    const int idObj = table.FieldIndex("ID_Obj");
    const int opis = table.FieldIndex("Opis");
    const int waga = table.FieldIndex("Waga");

    grid.SetRowCount(ClampToInt32(static_cast<std::int64_t>(count) + 1));
    // Data rows 1 to count show the records 0 to count - 1.
    const struct {
        int col;
        ReportCell cell;
        int field;
    } columns[] = {{ReportColumn::Severity, ReportCell::Mark, waga},
                   {ReportColumn::Line, ReportCell::Line, linia},
                   {ReportColumn::Id, ReportCell::Id, idObj},
                   {ReportColumn::Description, ReportCell::Text, opis}};
    for (const auto& c : columns) {
        grid.SetColumnSource(c.col, 1, std::make_shared<ReportColumnSource>(table, c.cell, c.field, count));
    }
    const std::int32_t max = ClampToInt32(static_cast<std::int64_t>(count));
    host.SetProgressPosition(0);
    host.SetProgressMax(max);
    for (std::size_t p = 0; p < count; ++p) {
        const int row = static_cast<int>(p + 1);
        ProgressPoint(host, row, max);
        grid.AddCheckBox(ReportColumn::Check, row, false);
    }
}

void LoadErrorReport(Workspace& ws, std::string_view basePath) {
    Host& host = ws.host;
    StringGrid& grid = ws.Br_CSV;
    const ReportFiles files = ReportFiles::FromBase(basePath);
    const std::string cachePath = files.ReportCache();

    // A large cache takes a while to write and read: the window stays responsive meanwhile.
    const TablePump pump = [&host] { host.ProcessMessages(); };
    {
        BatchUpdate update(grid);
        grid.Empty();
        grid.SetColCount(ReportColumn::Count);

        bool parsed = false;
        if (!platform::FileExists(cachePath)) {
            // A large report of code page 1250 is parsed in runs on several threads that write
            // its records straight into the cache, which the table then loads; any other into
            // the table, which the cache is then written from.
            const ReportRunSettings runs;
            if (WritesReportRecordsDirectly(ws.VT_CSV) &&
                platform::File::OpenForReading(files.Report()).Size() >= 4 * std::uint64_t{runs.runSize} &&
                !ReportIsUtf8(files.Report())) {
                ws.VT_CSV.Close();
                ws.VT_CSV.Clear();
                ParseReportIntoCache(host, files.Report(), cachePath, ws.VT_CSV, runs);
            } else if (ParseReportFile(ws, files.Report()) > 0) {
                SaveToFile(ws.VT_CSV, cachePath, pump);
                parsed = true;
            } else {
                // No line, so no cache to load: name the real cause rather than the missing cache.
                static const std::string EmptyText = cp::Cp1250FromUtf8("Plik raportu błędów jest pusty: ");
                throw FileOpenError(EmptyText + files.Report());
            }
        }

        static const std::string Reading = cp::Cp1250FromUtf8("Odczyt raportu błędów ... czekaj");
        host.InfoAddLine(Reading);
        ws.VT_CSV.Open();
        if (parsed) {
            // The table holds what the cache was just written from: loading the file would give
            // the same fields and records again, at the cost of reading every byte once more.
            ws.VT_CSV.First();
        } else {
            LoadAnalysisTable(ws.VT_CSV, cachePath, pump);
        }

        // The user's check marks and notes are read before any row is shown. Where either file
        // cannot be read, the report is left: no row can be ticked and no save of the notepad
        // can write over a file whose lines were never shown.
        std::vector<std::int32_t> markedRows;
        std::optional<NotepadText> notes;
        try {
            const std::string checkMarksPath = files.CheckMarks();
            if (platform::FileExists(checkMarksPath)) {
                markedRows = ReadCheckMarkRows(checkMarksPath);
            }
            const std::string notepadPath = files.Notepad();
            if (platform::FileExists(notepadPath)) {
                notes = ReadNotepadFile(notepadPath);
            }
        } catch (...) {
            ws.LeaveReport();
            throw;
        }

        FillReportGrid(ws);
        ApplyCheckMarks(grid, markedRows);
        if (notes) {
            host.SetNotepadLines(*notes);
        }
    }
    host.SetProgressPosition(0);
    host.ProcessMessages();
}

} // namespace engine
