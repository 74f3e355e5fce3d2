// SPDX-License-Identifier: MIT
#include "engine/ReportReader.h"

#include "common/core/CodePage.h"
#include "common/core/PrMisc.h"
#include "engine/TextLines.h"

#include <cstring>

namespace engine {

namespace {

// The report's fixed texts, as code page 1250 bytes.
struct ReportTexts {
    // Entry openers and severity markers, kept as code page 1250 bytes so they compare directly
    // with the report's raw lines.
    std::string syntaxStart = cp::Cp1250FromUtf8("Weryfikacje składniowe;");
    std::string attributeStart = cp::Cp1250FromUtf8("Weryfikacje atrybutowe;");
    std::string critical = cp::Cp1250FromUtf8("Błąd krytyczny;");
    std::string nonCritical = cp::Cp1250FromUtf8("Błąd niekrytyczny;");
    std::string notVerified = cp::Cp1250FromUtf8("Nie można było przeprowadzić weryfikacji;");
};

// Built on first use, so each UTF-8 conversion runs once per program rather than once per line.
const ReportTexts& Texts() {
    static const ReportTexts texts;
    return texts;
}

constexpr std::string_view kLocalId = "Lokalny ID:";
constexpr std::string_view kLine = "Linia: ";
constexpr std::string_view kPosition = "Pozycja: ";

// Strips every byte at or below a blank, control characters included; the unsigned cast keeps code
// page 1250 letters above 127 from counting as blanks.
std::string_view Trimmed(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') {
        --e;
    }
    return s.substr(b, e - b);
}

// The size check skips memmem whenever the marker cannot fit in the line.
bool Contains(std::string_view s, std::string_view what) {
    return s.size() >= what.size() && ::memmem(s.data(), s.size(), what.data(), what.size()) != nullptr;
}

} // namespace

// Any value other than the three named severities gives an empty mark.
std::string_view SeverityMark(std::int32_t waga) {
    switch (waga) {
    case SeverityCritical:
        return "!!";
    case SeverityNonCritical:
        return "!";
    case SeverityNotVerified:
        return "-";
    default:
        return {};
    }
}

// Expects a trimmed line; only syntax and attribute verifications open an entry.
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

// Pieces are joined with ';' and the first gets none: feeding "a" then "b" gives "a;b".
void ReportParser::JoinText(std::string_view s) {
    if (!opis_.empty()) {
        opis_ += ';';
    }
    opis_ += s;
}

// Reset right after handing the entry over means each entry starts from empty fields.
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

void ReportParser::Feed(std::int64_t index, std::string_view line) {
    std::string_view s = Trimmed(line);
    const bool last = index == lineCount_ - 1;

    // Boundary: the last line, or a line that opens an entry, closes the pending entry; the
    // last line is joined to it unread.
    if (index > 0 && (last || IsEntryStartLine(s))) {
        if (last && !s.empty()) {
            JoinText(s);
        }
        Emit();
        if (last) {
            return; // whatever the last line would give goes with the reset entry
        }
    }

    // Field lines: a line gives at most one field and is never text.
    if (s.starts_with(kLocalId)) {
        // The identifier is cut to ShortTextMax characters.
        idObj_.assign(Trimmed(s.substr(kLocalId.size())).substr(0, ShortTextMax));
        return;
    }
    if (s.starts_with(kLine)) {
        linia_ = StrToIntShort(Trimmed(s.substr(kLine.size())));
        return;
    }
    if (s.starts_with(kPosition)) {
        // scratch_ and token_ are members reused for every position line.
        scratch_.assign(s.substr(kPosition.size()));
        CutToken(scratch_, "\"", token_);
        pozycja_ = StrToIntShort(token_);
        return;
    }

    // Severity: within a line the later test overrules the earlier, a later line the earlier.
    const ReportTexts& t = Texts();
    // A line with both the critical and the not-verified marker ends as not verified; such lines
    // are also joined to the text.
    if (Contains(s, t.critical)) {
        waga_ = SeverityCritical;
    }
    if (Contains(s, t.nonCritical)) {
        waga_ = SeverityNonCritical;
    }
    if (Contains(s, t.notVerified)) {
        waga_ = SeverityNotVerified;
    }

    if (!s.empty()) {
        JoinText(s);
    }
}

// Walks the text twice: the first pass only counts lines so that Feed can tell which one is last.
void ParseReportText(std::string_view text, ReportSink& sink) {
    std::int64_t count = 0;
    ForEachTextLine(text, [&](std::string_view) { ++count; });
    ReportParser parser(sink, count);
    std::int64_t index = 0;
    ForEachTextLine(text, [&](std::string_view line) { parser.Feed(index++, line); });
}

} // namespace engine

namespace engine {

void ApplyCheckMarks(StringGrid& grid, std::string_view checkMarksPath) {
    TextLineReader reader(checkMarksPath);
    std::string_view line;
    while (reader.Next(line)) {
        // Each line is cut to ShortTextMax before its row number is read; rows outside 1 to
        // RowCount() - 1 are skipped, and the others get a check in column 4.
        const std::int32_t row = StrToIntShort(line.substr(0, ShortTextMax));
        if (row >= 1 && row < grid.RowCount()) {
            grid.SetChecked(4, row, true);
        }
    }
}

} // namespace engine
