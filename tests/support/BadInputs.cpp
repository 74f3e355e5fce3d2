// SPDX-License-Identifier: MIT
#include "tests/support/BadInputs.h"

#include "common/core/CodePage.h"

#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

const char* const kNoObject = "nie znaleziono żadnego obiektu";
const char* const kXmlError = "Błąd w pliku XML";
// Severity marks of the sample report's six entries.
const char* const kSampleMarks = ",!!,!,-,!!,";

// Each of the nine levels refers ten times to the level below. So a1 holds 10 copies of "lol", a2
// holds 100, and &a9; would expand to 10^9 copies, that is 3,000,000,000 characters.
std::string EntityBomb() {
    std::string gml = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY a0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        gml += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) {
            gml += "&a" + std::to_string(i - 1) + ";";
        }
        gml += "\">\n";
    }
    return gml + "]>\n<r><m>&a9;</m></r>\n";
}

// The sample GML file in UTF-16 with a byte-order mark, little- or big-endian.
std::string Utf16Gml(bool bigEndian) {
    // The declared encoding is renamed so that it matches the UTF-16 bytes. If the sample held no
    // "UTF-8", find would return npos and replace would throw std::out_of_range.
    std::string gml = SampleFile(".gml");
    gml.replace(gml.find("UTF-8"), 5, "UTF-16");
    const std::u16string wide = cp::Utf16FromCp1250(cp::Cp1250FromUtf8(gml));
    // The byte-order mark is FE FF for big-endian and FF FE for little-endian.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : wide) {
        const auto hi = static_cast<char>(c >> 8);
        const auto lo = static_cast<char>(c & 0xFF);
        // Each UTF-16 unit is split into two bytes, ordered by endianness. For example, 'r'
        // (0x0072) becomes 00 72 in big-endian and 72 00 in little-endian.
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}

} // namespace

std::string BadInput::Spoiled(const std::string& before) const {
    // When cutTo is set, the result is the first cutTo bytes of the given content, so 0 gives an
    // empty file. Otherwise bytes replaces the content whole.
    return cutTo ? before.substr(0, *cutTo) : bytes;
}

std::string SampleFile(const std::string& ext) {
    // The file is read in binary mode so that CR LF pairs and other bytes arrive unchanged. A file
    // that cannot be opened yields an empty string.
    std::ifstream in(std::string(GK_TEST_DATA_DIR) + "/report/dzialki" + ext, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<BadInput> BadGmlFiles() {
    const std::string gml = SampleFile(".gml");
    const std::size_t close = gml.find("</egb:idDzialki>");
    // The search includes the four leading spaces, so the inserted line comes before the
    // indentation of the object's closing tag.
    const std::size_t objectEnd = gml.find("    </egb:EGB_DzialkaEwidencyjna>");
    // A processing instruction (whose text the reader passes on as it stands) that quotes an id
    // line with control characters.
    const std::string quotedId = std::string("    <?uwaga [I4-T06] gml:id = a\x01") + "b\x1f?>\r\n";
    // Members left out of an entry keep their defaults. The mismatched tag replaces exactly 16
    // characters with a tag that differs in one letter, so the rest of the file stays aligned.
    return {
        {.name = "GML file of plain text",
         .file = ".gml",
         .bytes = "to nie jest plik XML\r\n",
         .outcome = Outcome::Warning,
         .message = kNoObject,
         .rows = 6},
        {.name = "empty GML file",
         .file = ".gml",
         .outcome = Outcome::Warning,
         .message = kNoObject,
         .rows = 6},
        {.name = "GML root without members",
         .file = ".gml",
         .bytes = "<r/>",
         .outcome = Outcome::Warning,
         .message = kNoObject,
         .rows = 6},
        {.name = "GML file truncated in a member",
         .file = ".gml",
         .cutTo = 900,
         .outcome = Outcome::Error,
         .message = "nieoczekiwany koniec pliku"},
        {.name = "GML file with a mismatched closing tag",
         .file = ".gml",
         .bytes = gml.substr(0, close) + "</egb:idDzialkx>" + gml.substr(close + 16),
         .outcome = Outcome::Error,
         .message = "nie pasuje"},
        {.name = "GML file with control characters in a quoted id line",
         .file = ".gml",
         .bytes = gml.substr(0, objectEnd) + quotedId + gml.substr(objectEnd),
         .rows = 6,
         .marks = kSampleMarks},
        {.name = "GML file with an entity bomb",
         .file = ".gml",
         .bytes = EntityBomb(),
         .outcome = Outcome::Error,
         .message = "encji"},
        {.name = "GML file reaching an outside file through an entity",
         .file = ".gml",
         .bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM "
                  "\"/etc/passwd\">]>\n<r><m>&e;</m></r>\n",
         .outcome = Outcome::Error,
         .message = kXmlError},
        {.name = "GML file of binary garbage",
         .file = ".gml",
         .bytes = std::string("\x00\x01\xFF\xFE\x80<<", 7),
         .outcome = Outcome::Error,
         .message = kXmlError},
        {.name = "GML file in UTF-16 little-endian", .file = ".gml", .bytes = Utf16Gml(false), .rows = 6},
        {.name = "GML file in UTF-16 big-endian", .file = ".gml", .bytes = Utf16Gml(true), .rows = 6},
    };
}

std::vector<BadInput> StrangeReports() {
    const std::string report = SampleFile(".csv");
    // The sample report is converted from code page 1250 to UTF-8. With or without a byte-order
    // mark, the UTF-8 copy must still give the sample's six rows and marks.
    const std::string utf8 = cp::Utf8FromCp1250(report);
    // The 1 MB entry appends 1,048,576 'x' bytes and then one more line, and still expects six
    // rows. The binary-garbage entry mixes lone CR and CR LF and expects one row.
    return {
        {.name = "empty report",
         .file = ".csv",
         .outcome = Outcome::Error,
         .message = "Plik raportu błędów jest pusty"},
        {.name = "report of one line", .file = ".csv", .bytes = "Raport z weryfikacji\r\n", .rows = 0},
        {.name = "report with no entry start", .file = ".csv", .bytes = "a\r\nLinia: 4\r\nb\r\n", .rows = 1},
        {.name = "report in UTF-8", .file = ".csv", .bytes = utf8, .rows = 6, .marks = kSampleMarks},
        {.name = "report in UTF-8 with a byte-order mark",
         .file = ".csv",
         .bytes = "\xEF\xBB\xBF" + utf8,
         .rows = 6,
         .marks = kSampleMarks},
        {.name = "report with a line of 1 MB",
         .file = ".csv",
         .bytes = report + std::string(1 << 20, 'x') + "\r\nWeryfikacje atrybutowe;y\r\n",
         .rows = 6},
        {.name = "report of binary garbage",
         .file = ".csv",
         .bytes = std::string("\x01\xFF\r\r\n\x80\x81", 7),
         .rows = 1},
    };
}

std::vector<BadInput> BrokenFilesOfAnEarlierAnalysis() {
    const Earlier analysed = Earlier::Analysis;
    // A truncated .dat file must fail with the full message text, while a zero-length one only
    // needs the fragment "Stream read error". The check-marks file mixes letters, control bytes,
    // negatives, numbers too large for 32 and 64 bits, a leading blank and an empty line, and the
    // analysis must still give six rows.
    return {
        {.name = "report cache .dat truncated",
         .earlier = analysed,
         .file = ".dat",
         .cutTo = 100,
         .outcome = Outcome::Error,
         .message = "r.dat jest uszkodzony i nie da się go odczytać (Stream read error).\r\rUruchom analizę "
                    "jeszcze raz i na pytanie o pliki z poprzedniej analizy odpowiedz Nie: plik zostanie "
                    "utworzony od nowa."},
        {.name = "report cache .dat of zero bytes",
         .earlier = analysed,
         .file = ".dat",
         .cutTo = 0,
         .outcome = Outcome::Error,
         .message = "Stream read error"},
        // Range tables and listings that are cut short are no complete earlier analysis: the
        // analysis runs afresh.
        {.name = "ranges .xml truncated", .earlier = analysed, .file = ".xml", .cutTo = 300, .rows = 6},
        {.name = "ranges .xml of zero bytes", .earlier = analysed, .file = ".xml", .cutTo = 0, .rows = 6},
        {.name = "listing .txt truncated", .earlier = analysed, .file = ".txt", .cutTo = 700, .rows = 6},
        {.name = "listing .txt of zero bytes", .earlier = analysed, .file = ".txt", .cutTo = 0, .rows = 6},
        {.name = "check marks with garbage lines",
         .earlier = analysed,
         .file = ".spr",
         .bytes = "2\r\nxyz\r\n\x01\xFF\r\n-5\r\n99999999999\r\n99999999999999999999\r\n 3\r\n\r\n7",
         .rows = 6},
    };
}

std::vector<BadInput> ReadOnlyFolderAndAwkwardPath() {
    // Of the two read-only cases only the fresh analysis is expected to fail. The report name
    // combines blanks, Polish letters and several dots.
    return {
        {.name = "read-only folder, fresh analysis",
         .outcome = Outcome::Error,
         .message = "Nie można",
         .readOnly = true},
        {.name = "read-only folder, reused analysis",
         .earlier = Earlier::Analysis,
         .rows = 6,
         .readOnly = true},
        {.name = "report path with blanks, Polish letters and dots",
         .rows = 6,
         .reportName = "obręb nr 5.wersja.2.csv",
         .marks = kSampleMarks},
    };
}

std::vector<BadInput> AllBadInputs() {
    std::vector<BadInput> all;
    // The four groups are joined in this fixed order, each called once. Entries are moved out of
    // the temporary vector each group returns, which the range-for keeps alive for the loop.
    for (auto group :
         {BadGmlFiles, StrangeReports, BrokenFilesOfAnEarlierAnalysis, ReadOnlyFolderAndAwkwardPath}) {
        for (BadInput& input : group()) {
            all.push_back(std::move(input));
        }
    }
    return all;
}

} // namespace testing_support
