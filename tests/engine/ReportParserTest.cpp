// SPDX-License-Identifier: MIT
#include "common/core/CodePage.h"
#include "engine/report/ReportReader.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ReportEntry;

// An entry with owned texts, written in UTF-8 for readable tables.
struct Entry {
    // Owned UTF-8 copies of a ReportEntry's values, so that the defaulted == can compare whole
    // entries against the tables below.
    engine::GmlLine linia = 0;
    std::int32_t pozycja = 0;
    std::string id;
    std::string opis;
    std::int32_t waga = 0;
    bool operator==(const Entry&) const = default;
};

// Lets gtest print a mismatched Entry readably in an EXPECT_EQ failure.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{" << e.linia << ", " << e.pozycja << ", '" << e.id << "', '" << e.opis << "', " << e.waga
              << "}";
}

// Sink that receives, in order, each entry ParseReportText emits, and copies its two texts back
// from code page 1250 into owned UTF-8 strings.
struct Collector : engine::ReportSink {
    std::vector<Entry> entries;
    void AddEntry(const ReportEntry& e) override {
        entries.push_back(
            {e.linia, e.pozycja, cp::Utf8FromCp1250(e.idObj), cp::Utf8FromCp1250(e.opis), e.waga});
    }
};

// Converts UTF-8 source text to code page 1250 before parsing and converts the results back, so
// cases and expectations can both be written in UTF-8.
std::vector<Entry> Parse(const std::string& utf8Text) {
    Collector c;
    engine::ParseReportText(cp::Cp1250FromUtf8(utf8Text), c);
    return c.entries;
}

struct Case {
    const char* name;
    std::string text; // UTF-8, converted to code page 1250 before parsing
    std::vector<Entry> expected;
};

// Entry-start texts: a line that begins with one of these opens an entry, as the cases below show
// (case-sensitive, and only at the start of the line).
const std::string kSyn = "Weryfikacje składniowe;";
const std::string kAtr = "Weryfikacje atrybutowe;";

TEST(ReportParser, ParseRules) {
    const std::vector<Case> cases = {
        {"empty report", "", {}},
        {"one line gives no entry", kSyn + "Błąd krytyczny;opis\r\n", {}},
        {"no entry start: one entry of every line", "a\r\nb\r\nc", {{0, 0, "", "a;b;c", 0}}},
        {"a final line break adds no line", "a\r\nb\r\nc\r\n", {{0, 0, "", "a;b;c", 0}}},
        {"three lines: id, start, line number",
         "Lokalny ID: A\r\n" + kSyn + "x\r\nLinia: 5",
         {{0, 0, "A", "", 0}, {0, 0, "", kSyn + "x;Linia: 5", 0}}},
        {"two start lines in a row",
         kSyn + "a\r\n" + kAtr + "b\r\nLinia: 3\r\nkoniec",
         {{0, 0, "", kSyn + "a", 0}, {3, 0, "", kAtr + "b;koniec", 0}}},
        {"a last start line opens no entry",
         kSyn + "a\r\nx\r\n" + kAtr + "b",
         {{0, 0, "", kSyn + "a;x;" + kAtr + "b", 0}}},
        {"line 0 never closes an entry: a header becomes an entry",
         "Raport walidacji pliku obreb.gml\r\n" + kSyn + "a\r\nLinia: 7\r\nkoniec",
         {{0, 0, "", "Raport walidacji pliku obreb.gml", 0}, {7, 0, "", kSyn + "a;koniec", 0}}},
        {"start line at line 0 and one more line", kSyn + "a\r\nb", {{0, 0, "", kSyn + "a;b", 0}}},
        {"bare keywords: 'Linia:' is text, 'Lokalny ID:' an empty id",
         kSyn + "a\r\nLokalny ID: X1\r\nLokalny ID:\r\nLinia: \r\nz",
         {{0, 0, "", kSyn + "a;Linia:;z", 0}}},
        {"position before a double quote",
         kSyn + "a\r\nPozycja: 17\r\n" + kSyn + "b\r\nPozycja: 18\" kolumna \"x\"\r\nz",
         {{0, 17, "", kSyn + "a", 0}, {0, 18, "", kSyn + "b;z", 0}}},
        {"numbers: trimmed, leading digits, none",
         kSyn + "a\r\n \t Linia:  12  \r\n" + kSyn + "b\r\nLinia: 4x\r\n" + kSyn + "c\r\nLinia: abc\r\nz",
         {{12, 0, "", kSyn + "a", 0}, {4, 0, "", kSyn + "b", 0}, {0, 0, "", kSyn + "c;z", 0}}},
        {"severity: later text in a line and later lines overrule",
         kSyn + "Błąd krytyczny;Błąd niekrytyczny;x\r\n" + kSyn +
             "Błąd niekrytyczny;\r\nBłąd krytyczny;y\r\nz",
         {{0, 0, "", kSyn + "Błąd krytyczny;Błąd niekrytyczny;x", 2},
          {0, 0, "", kSyn + "Błąd niekrytyczny;;Błąd krytyczny;y;z", 1}}},
        {"severity: not verified; none on a field line",
         kSyn + "Nie można było przeprowadzić weryfikacji;a\r\nLokalny ID: Błąd krytyczny;\r\nz",
         {{0, 0, "Błąd krytyczny;", kSyn + "Nie można było przeprowadzić weryfikacji;a;z", 3}}},
        {"the last line's field and severity are not taken",
         kSyn + "a\r\nLinia: 3\r\n" + kSyn + "b\r\nBłąd krytyczny;",
         {{3, 0, "", kSyn + "a", 0}, {0, 0, "", kSyn + "b;Błąd krytyczny;", 0}}},
        {"an empty last line is not joined", kSyn + "a\r\nb\r\n   ", {{0, 0, "", kSyn + "a;b", 0}}},
        {"lines are trimmed; empty lines are no text",
         "\t" + kSyn + "a  \r\n\r\n  \x01 b \r\nc",
         {{0, 0, "", kSyn + "a;b;c", 0}}},
        {"lone CR and lone LF end lines", kSyn + "a\rLinia: 2\nb\r\rc", {{2, 0, "", kSyn + "a;b;c", 0}}},
        {"a 0 byte is read as a blank and the rest is kept",
         kSyn + "a\r\nLinia: 4\r\nx" + std::string(1, '\0') + "Linia: 9\r\n" + kSyn + "b\r\nLinia: 5" +
             std::string(1, '\0') + "\r\nlines",
         {{4, 0, "", kSyn + "a;x Linia: 9", 0}, {5, 0, "", kSyn + "b;lines", 0}}},
        {"a number beyond 32 bits is no line or position",
         kSyn + "a\r\nLinia: 2147483648\r\nPozycja: 99999999999\"x\r\n" + kSyn +
             "b\r\nLinia: 2147483647\r\nPozycja: -2147483648\r\n" + kSyn + "c\r\nLinia: 21474836470abc\r\nz",
         {{0, 0, "", kSyn + "a", 0},
          {2147483647, -2147483647 - 1, "", kSyn + "b", 0},
          {0, 0, "", kSyn + "c;z", 0}}},
        {"text columns stay as they are", kSyn + "a;b\r\nc\r\nd", {{0, 0, "", kSyn + "a;b;c;d", 0}}},
        {"start texts are case-sensitive and must begin the line",
         kSyn + "a\r\nweryfikacje składniowe;b\r\nx " + kSyn + "c\r\nz",
         {{0, 0, "", kSyn + "a;weryfikacje składniowe;b;x " + kSyn + "c;z", 0}}},
    };
    // EXPECT rather than ASSERT, so every case runs and each failure names its case.
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text), c.expected) << c.name;
    }
}

// Two blanks after "Lokalny ID:" are trimmed away; of the 300 'q' bytes, only the first 255 reach
// the entry's id.
TEST(ReportParser, LocalIdIsCutTo255Characters) {
    const std::string id(300, 'q');
    const auto entries = Parse(kSyn + "a\r\nLokalny ID:  " + id + "\r\nz");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, id.substr(0, 255));
}

TEST(ReportParser, SeverityTextsAnywhereInALine) {
    // Each text at every place of a line of up to 70 bytes (lines are scanned sixteen bytes at a
    // time), cut short by one byte, and after letters B and N that begin no text.
    const std::vector<std::pair<std::string, std::int32_t>> texts = {
        {"Błąd krytyczny;", 1}, {"Błąd niekrytyczny;", 2}, {"Nie można było przeprowadzić weryfikacji;", 3}};
    for (const auto& [text, waga] : texts) {
        // Drops the last code page 1250 byte (the ';'), counting 'ł' and the other Polish letters
        // as one byte each. The shortened text must give no severity, which proves the ';' belongs
        // to each text.
        const std::string cut =
            cp::Utf8FromCp1250(cp::Cp1250FromUtf8(text).substr(0, cp::Cp1250FromUtf8(text).size() - 1));
        // kSyn is 23 bytes and "BN" adds 2, so the severity text starts at byte 25 + pad, that is
        // at bytes 25 through 54 of the line.
        for (std::size_t pad = 0; pad < 30; ++pad) {
            const std::string before = std::string(pad, 'x') + "BN";
            // The trailing "\r\nz" keeps the scanned line from being the last line, whose severity
            // is never taken.
            auto entries = Parse(kSyn + before + text + "yy\r\nz");
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].waga, waga) << text << " " << pad;
            entries = Parse(kSyn + before + cut + "\r\nz");
            EXPECT_EQ(entries[0].waga, 0) << text << " " << pad;
        }
    }
}

// Severity 1 marks "!!", 2 marks "!", 3 marks "-"; 0 and a value out of range such as 7 give no
// mark.
TEST(ReportParser, SeverityMarks) {
    EXPECT_EQ(engine::SeverityMark(0), "");
    EXPECT_EQ(engine::SeverityMark(1), "!!");
    EXPECT_EQ(engine::SeverityMark(2), "!");
    EXPECT_EQ(engine::SeverityMark(3), "-");
    EXPECT_EQ(engine::SeverityMark(7), "");
}

} // namespace

namespace {

// Trace of the file: 3 appears twice but is ticked once; 0 is the header row; the empty line, "x",
// -2, 999 and 11 name no data row; " 5 " is trimmed to 5; 10 is the last data row. That leaves {3,
// 5, 10}.
TEST(CheckMarks, OnlyLinesNamingADataRowTick) {
    testing_support::TempDir dir;
    const std::string path = dir.File("r.spr");
    testing_support::WriteBytes(path, "3\r\n3\r\n0\r\n\r\nx\r\n-2\r\n999\r\n 5 \r\n10\r\n11\r\n");
    // Five columns and eleven rows, where row 0 is the header; the check boxes sit in column 4 of
    // data rows 1 to 10.
    engine::StringGrid grid(5, 11); // 10 data rows
    for (int r = 1; r < grid.RowCount(); ++r) {
        grid.AddCheckBox(4, r, false);
    }
    const std::string before = testing_support::ReadBytes(path);
    engine::ApplyCheckMarks(grid, engine::ReadCheckMarkRows(path));
    std::vector<int> ticked;
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (grid.IsChecked(4, r)) {
            ticked.push_back(r);
        }
    }
    EXPECT_EQ(ticked, (std::vector<int>{3, 5, 10}));
    // The marks file must be byte for byte what it was before the read.
    EXPECT_EQ(testing_support::ReadBytes(path), before); // read only, never rewritten
}

} // namespace
