// SPDX-License-Identifier: MIT
// Bad input end to end: a broken GML file, a strange report, broken caches, garbage check marks,
// a read-only folder and an awkward report path, each run through the analysis command and the
// operations after it. Every case must end with a clear message (an AppError naming the problem,
// or a warning box) and must keep the user's notepad and check marks.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "engine/AnalysisDriver.h"
#include "engine/find/ObjectLookup.h"
#include "engine/find/PhraseSearch.h"
#include "engine/report/CheckMarks.h"
#include "engine/report/NotepadFile.h"

#include "ReadOnlyFolder.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::ReadBytes;
using testing_support::ReadOnlyFolder;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

using testing_support::U;

std::string Fixture(const std::string& name) {
    return ReadBytes(testing_support::ReportDataPath(name));
}

constexpr int kTak = 3;
constexpr std::uint16_t kWarningOk = 0x0400;

// A GML file of many members with the fixture's namespaces, larger than the fixture.
std::string ManyMembersGml(int members) {
    std::string gml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                      "<gml:FeatureCollection xmlns:gml=\"g\" xmlns:egb=\"e\" gml:id=\"K\">\r\n";
    for (int i = 1; i <= members; ++i) {
        const std::string n = std::to_string(i);
        gml += "  <gml:featureMember>\r\n    <egb:EGB_Budynek gml:id=\"B" + n +
               "\">\r\n      <egb:lokalnyId>" + n +
               "</egb:lokalnyId>\r\n    </egb:EGB_Budynek>\r\n  </gml:featureMember>\r\n";
    }
    return gml + "</gml:FeatureCollection>\r\n";
}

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

// The fixture GML in UTF-16 with a byte-order mark, little- or big-endian.
std::string Utf16Gml(bool bigEndian) {
    std::string gml = Fixture("dzialki.gml");
    gml.replace(gml.find("UTF-8"), 5, "UTF-16");
    const std::u16string wide = cp::Utf16FromCp1250(U(gml));
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : wide) {
        const auto hi = static_cast<char>(c >> 8);
        const auto lo = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}

// The files of one report in a fresh folder: base + extension, paths as code page 1250 text.
struct Files {
    const TempDir& dir;
    std::string base; // code page 1250
    std::string Path(const std::string& ext) const { return base + ext; }
    std::string Native(const std::string& ext) const { return cp::Utf8FromCp1250(base + ext); }
    void Write(const std::string& ext, std::string_view bytes) const { WriteBytes(Native(ext), bytes); }
    std::string Read(const std::string& ext) const { return ReadBytes(Native(ext)); }
    bool Exists(const std::string& ext) const { return fs::exists(Native(ext)); }
};

// Runs one command; an AppError becomes its text, anything else fails the test.
std::optional<std::string> Attempt(const std::function<void()>& command) {
    try {
        command();
    } catch (const AppError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// Every report row looked up, an id look-up and a search: none may crash or throw anything
// but the program's own errors.
void WorkThroughTheReport(engine::Workspace& ws, RecordingHost& host) {
    for (int row = 1; row < ws.Br_CSV.RowCount(); ++row) {
        const std::string line(ws.Br_CSV.Cell(1, row));
        Attempt([&] {
            engine::ShowObjectLines(ws, ws.Br_GML, ws.Br_CSV.Cell(2, row),
                                    line.empty() ? 0 : std::stoll(line), engine::LookupFromReport);
        });
    }
    Attempt([&] { engine::ShowObjectLines(ws, ws.Br_Link, "B7", 0, engine::LookupFromGml); });
    Attempt([&] { engine::ShowObjectLines(ws, ws.Br_Link, "", 1000000, engine::LookupFromGml); });
    host.phrase = "egb";
    Attempt([&] { engine::FSzukajClick(ws); });
}

enum class Path { Fresh, Reuse };

struct Case {
    Case(const char* n, Path p, std::function<void(const Files&)> s, std::string e, std::string w, int r = -1,
         std::string report = "r.csv", bool ro = false, std::string m = "")
        : name(n), path(p), spoil(std::move(s)), error(std::move(e)), warning(std::move(w)), rows(r),
          reportName(std::move(report)), readOnly(ro), marks(std::move(m)) {}

    const char* name;
    Path path;
    std::function<void(const Files&)> spoil; // spoils the files before the command
    std::string error;                       // part of the error's text (UTF-8); empty: none
    std::string warning;                     // part of a warning box's text (UTF-8); empty: none
    int rows;                                // data rows of Br_CSV after a normal end (-1: not checked)
    std::string reportName;                  // UTF-8
    bool readOnly;                           // the folder is made read-only after spoiling
    std::string marks;                       // the severity marks of Br_CSV's rows, joined by ","
};

const std::string kNotepadOnDisk = U("notatka użytkownika\r\ndruga linia");
const std::vector<std::string> kNotepadInWindow = {U("notatka w oknie"), "x"};
const std::string kMarksOnDisk = "2\r\n4\r\n";

void RunCase(const Case& c) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string name = U(c.reportName);
    const Files files{dir, U(dir.Path().string()) + "/" + name.substr(0, name.find('.'))};
    files.Write(".csv", Fixture("dzialki.csv"));
    files.Write(".gml", Fixture("dzialki.gml"));

    RecordingHost host;
    engine::Workspace ws(host);
    host.reportPath = U(dir.Path().string()) + "/" + name;
    if (c.path == Path::Reuse) {
        engine::FAnalizaClick(ws); // the earlier analysis
        ASSERT_TRUE(host.boxes.empty());
        host.boxes.clear();
        host.answers = {kTak};
    }
    // The user's work: the notepad and check marks on disk, and a notepad in the window.
    files.Write(".not", kNotepadOnDisk);
    files.Write(".spr", kMarksOnDisk);
    host.notepad = kNotepadInWindow;
    if (c.spoil) {
        c.spoil(files);
    }
    const std::string notepadBefore = files.Read(".not");
    const std::string marksBefore = files.Read(".spr");
    std::optional<ReadOnlyFolder> readOnly;
    if (c.readOnly) {
        readOnly.emplace(dir.Path());
        if (!readOnly->Holds()) {
            GTEST_SKIP() << "the file system ignores a read-only folder here";
        }
    }

    const std::optional<std::string> error = Attempt([&] { engine::FAnalizaClick(ws); });
    const bool wentFresh =
        std::find(host.info.begin(), host.info.end(), "Odczyt pliku GML ... czekaj") != host.info.end();
    if (c.error.empty()) {
        EXPECT_FALSE(error) << cp::Utf8FromCp1250(*error);
    } else {
        EXPECT_TRUE(error);
        if (error) {
            EXPECT_NE(error->find(U(c.error)), std::string::npos) << cp::Utf8FromCp1250(*error);
        }
    }
    std::vector<std::string> warnings;
    for (const auto& box : host.boxes) {
        if (box.flags == kWarningOk) {
            warnings.push_back(cp::Utf8FromCp1250(box.text));
        }
    }
    if (c.warning.empty()) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
    if (c.rows >= 0 && !error) {
        EXPECT_EQ(ws.Br_CSV.RowCount() - 1, c.rows);
    }
    if (!c.marks.empty()) {
        std::string marks;
        for (int row = 1; row < ws.Br_CSV.RowCount(); ++row) {
            marks += std::string(row > 1 ? "," : "") + std::string(ws.Br_CSV.Cell(0, row));
        }
        EXPECT_EQ(marks, c.marks);
    }
    WorkThroughTheReport(ws, host);

    // Nothing of the user's is lost. The notepad in the window belongs to the report of the
    // earlier analysis, if any, and is saved to it before the command fills the notepad; so the
    // notes of the report before the command are the window's then, else the file's. A reused
    // analysis and a folder where nothing can be moved keep both files; a fresh analysis moves
    // them to their backups.
    const bool owned = c.path == Path::Reuse;
    const std::string windowNotes = engine::NotepadFileBytes(kNotepadInWindow);
    const std::string notesBefore = owned ? windowNotes : notepadBefore;
    if (c.readOnly) {
        EXPECT_EQ(files.Read(".not"), notesBefore);
        EXPECT_EQ(files.Read(".spr"), marksBefore);
    } else if (wentFresh) {
        EXPECT_EQ(files.Read(".not.bak"), notesBefore);
        EXPECT_EQ(files.Read(".spr.bak"), marksBefore);
        EXPECT_FALSE(files.Exists(".spr"));
        // The window keeps its notepad, which the next save writes back.
        EXPECT_EQ(host.notepad, kNotepadInWindow);
        ASSERT_FALSE(Attempt([&] { engine::SaveNotepad(ws, false); }));
        EXPECT_EQ(files.Read(".not"), windowNotes);
    } else {
        EXPECT_EQ(files.Read(".not"), notesBefore);
        EXPECT_EQ(files.Read(".spr"), marksBefore);
        EXPECT_EQ(host.notepad, kNotepadInWindow);
    }
    if (c.readOnly) {
        // The folder takes no new file, but the files in it may be written: they are written in
        // place.
        host.notepad = {"nowa notatka"};
        EXPECT_FALSE(Attempt([&] { engine::SaveNotepad(ws, false); }));
        EXPECT_EQ(files.Read(".not"), "nowa notatka");
        if (ws.Br_CSV.RowCount() > 2) {
            for (int row = 1; row < ws.Br_CSV.RowCount(); ++row) {
                ws.Br_CSV.SetChecked(engine::ReportColumn::Check, row, row == 1);
            }
            EXPECT_FALSE(Attempt([&] { engine::WriteCheckMarks(ws, 1); }));
            EXPECT_EQ(files.Read(".spr"), "1\r\n");
        }
    }
}

// Builders of the cases' spoiling steps.
std::function<void(const Files&)> Replace(std::string ext, std::string bytes) {
    return [ext, bytes](const Files& f) { f.Write(ext, bytes); };
}
std::function<void(const Files&)> Cut(std::string ext, std::size_t size) {
    return [ext, size](const Files& f) { f.Write(ext, f.Read(ext).substr(0, size)); };
}
// A derived file made for another report or GML file: taken from the analysis of a second pair.
std::function<void(const Files&)> DerivedFileOf(std::string ext, std::string gmlBytes,
                                                std::string reportBytes) {
    return [=](const Files& f) {
        TempDir other;
        RecordingHost host;
        engine::Workspace ws(host);
        WriteBytes(other.File("o.gml"), gmlBytes);
        WriteBytes(other.File("o.csv"), reportBytes);
        host.reportPath = other.File("o.csv");
        engine::FAnalizaClick(ws);
        f.Write(ext, ReadBytes(other.File("o" + ext)));
    };
}

const char* const kNoObject = "nie znaleziono żadnego obiektu";
const char* const kXmlError = "Błąd w pliku XML";
// Severity marks of the fixture report's six entries.
const char* const kFixtureMarks = ",!!,!,-,!!,";

TEST(BadInput, GmlFileEndsWithItsErrorOrAWarning) {
    const std::string gml = Fixture("dzialki.gml");
    const std::size_t close = gml.find("</egb:idDzialki>");
    const std::size_t objectEnd = gml.find("    </egb:EGB_DzialkaEwidencyjna>");
    // A processing instruction (whose text the reader passes on as it stands) that quotes an id
    // line with control characters.
    const std::string quotedId = std::string("    <?uwaga [I4-T06] gml:id = a\x01") + "b\x1f?>\r\n";
    const std::vector<Case> cases = {
        {"plain text", Path::Fresh, Replace(".gml", "to nie jest plik XML\r\n"), "", kNoObject, 6},
        {"empty", Path::Fresh, Replace(".gml", ""), "", kNoObject, 6},
        {"a root without members", Path::Fresh, Replace(".gml", "<r/>"), "", kNoObject, 6},
        {"truncated in a member", Path::Fresh, Cut(".gml", 900), "nieoczekiwany koniec pliku", ""},
        {"a mismatched closing tag", Path::Fresh,
         Replace(".gml", gml.substr(0, close) + "</egb:idDzialkx>" + gml.substr(close + 16)), "nie pasuje",
         ""},
        {"control characters in a quoted id line", Path::Fresh,
         Replace(".gml", gml.substr(0, objectEnd) + quotedId + gml.substr(objectEnd)), "", "", 6, "r.csv",
         false, kFixtureMarks},
        {"an entity bomb", Path::Fresh, Replace(".gml", EntityBomb()), "encji", ""},
        {"an outside file through an entity", Path::Fresh,
         Replace(".gml", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM "
                         "\"/etc/passwd\">]>\n<r><m>&e;</m></r>\n"),
         kXmlError, ""},
        {"binary garbage", Path::Fresh, Replace(".gml", std::string("\x00\x01\xFF\xFE\x80<<", 7)), kXmlError,
         ""},
        {"UTF-16 little-endian", Path::Fresh, Replace(".gml", Utf16Gml(false)), "", "", 6},
        {"UTF-16 big-endian", Path::Fresh, Replace(".gml", Utf16Gml(true)), "", "", 6},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
}

TEST(BadInput, StrangeReportEndsWithItsErrorOrIsRead) {
    const std::string report = Fixture("dzialki.csv");
    const std::string utf8 = cp::Utf8FromCp1250(report);
    const std::vector<Case> cases = {
        {"empty", Path::Fresh, Replace(".csv", ""), "Plik raportu błędów jest pusty", ""},
        {"one line", Path::Fresh, Replace(".csv", "Raport z weryfikacji\r\n"), "", "", 0},
        {"no entry start", Path::Fresh, Replace(".csv", "a\r\nLinia: 4\r\nb\r\n"), "", "", 1},
        {"UTF-8", Path::Fresh, Replace(".csv", utf8), "", "", 6, "r.csv", false, kFixtureMarks},
        {"UTF-8 with a byte-order mark", Path::Fresh, Replace(".csv", "\xEF\xBB\xBF" + utf8), "", "", 6,
         "r.csv", false, kFixtureMarks},
        {"a line of 1 MB", Path::Fresh,
         Replace(".csv", report + std::string(1 << 20, 'x') + "\r\nWeryfikacje atrybutowe;y\r\n"), "", "", 6},
        {"binary garbage", Path::Fresh, Replace(".csv", std::string("\x01\xFF\r\r\n\x80\x81", 7)), "", "", 1},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
}

TEST(BadInput, BrokenFilesOfAnEarlierAnalysis) {
    const std::string otherReport =
        U("Weryfikacje atrybutowe;Błąd krytyczny;x\r\nLokalny ID: 7\r\nLinia: 900\r\n");
    const std::vector<Case> cases = {
        {"cache .dat truncated", Path::Reuse, Cut(".dat", 100), "r.dat jest uszkodzony", ""},
        {"cache .dat of zero bytes", Path::Reuse, Cut(".dat", 0), "Stream read error", ""},
        {"cache .dat of another report", Path::Reuse,
         DerivedFileOf(".dat", Fixture("dzialki.gml"), otherReport), "", "", 1},
        // Range tables and listings that are cut short or made for a larger file are no complete
        // earlier analysis: the analysis runs afresh.
        {"ranges .xml truncated", Path::Reuse, Cut(".xml", 300), "", "", 6},
        {"ranges .xml of zero bytes", Path::Reuse, Cut(".xml", 0), "", "", 6},
        {"ranges .xml of a larger GML file", Path::Reuse,
         DerivedFileOf(".xml", ManyMembersGml(40), Fixture("dzialki.csv")), "", "", 6},
        {"listing .txt truncated", Path::Reuse, Cut(".txt", 700), "", "", 6},
        {"listing .txt of zero bytes", Path::Reuse, Cut(".txt", 0), "", "", 6},
        {"check marks with garbage lines", Path::Reuse,
         Replace(".spr", "2\r\nxyz\r\n\x01\xFF\r\n-5\r\n99999999999999999999\r\n 3\r\n\r\n7"), "", "", 6},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
}

TEST(BadInput, ReadOnlyFolderAndAwkwardPath) {
    const std::vector<Case> cases = {
        {"read-only folder, fresh analysis", Path::Fresh, nullptr, "Nie można", "", -1, "r.csv", true},
        {"read-only folder, reused analysis", Path::Reuse, nullptr, "", "", 6, "r.csv", true},
        {"blanks, Polish letters and dots", Path::Fresh, nullptr, "", "", 6, "obręb nr 5.wersja.2.csv", false,
         kFixtureMarks},
    };
    for (const Case& c : cases) {
        RunCase(c);
    }
}

} // namespace
