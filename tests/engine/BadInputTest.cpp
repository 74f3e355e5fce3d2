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

#include "RecordingHost.h"
#include "tests/support/BadInputs.h"
#include "tests/support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::BadInput;
using testing_support::Earlier;
using testing_support::Outcome;
using testing_support::ReadBytes;
using testing_support::ReadOnlyFolder;
using testing_support::RecordingHost;
using testing_support::SampleFile;
using testing_support::TempDir;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

using testing_support::U;

constexpr int kTak = 3;
constexpr std::uint16_t kWarningOk = 0x0400;

// A GML file of many members with the sample's namespaces, larger than the sample.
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

const std::string kNotepadOnDisk = U("notatka użytkownika\r\ndruga linia");
const std::vector<std::string> kNotepadInWindow = {U("notatka w oknie"), "x"};
const std::string kMarksOnDisk = "2\r\n4\r\n";

using Spoil = std::function<void(const Files&)>;

// Runs one bad input through the analysis command and the operations after it. `spoil`, when
// given, spoils the files in place of the input's own bytes.
void RunCase(const BadInput& c, const Spoil& spoil = nullptr) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string name = U(c.reportName);
    const Files files{dir, U(dir.Path().string()) + "/" + name.substr(0, name.find('.'))};
    files.Write(".csv", SampleFile(".csv"));
    files.Write(".gml", SampleFile(".gml"));

    RecordingHost host;
    engine::Workspace ws(host);
    host.reportPath = U(dir.Path().string()) + "/" + name;
    if (c.earlier == Earlier::Analysis) {
        engine::FAnalizaClick(ws); // the earlier analysis
        ASSERT_TRUE(host.boxes.empty());
        host.boxes.clear();
        host.answers = {kTak};
    }
    // The user's work: the notepad and check marks on disk, and a notepad in the window.
    files.Write(".not", kNotepadOnDisk);
    files.Write(".spr", kMarksOnDisk);
    host.notepad = kNotepadInWindow;
    if (spoil) {
        spoil(files);
    } else if (!c.file.empty()) {
        files.Write(c.file, c.Spoiled(files.Read(c.file)));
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
    if (c.outcome != Outcome::Error) {
        EXPECT_FALSE(error) << cp::Utf8FromCp1250(*error);
    } else {
        EXPECT_TRUE(error);
        if (error) {
            EXPECT_NE(error->find(U(c.message)), std::string::npos) << cp::Utf8FromCp1250(*error);
        }
    }
    std::vector<std::string> warnings;
    for (const auto& box : host.boxes) {
        if (box.flags == kWarningOk) {
            warnings.push_back(cp::Utf8FromCp1250(box.text));
        }
    }
    if (c.outcome != Outcome::Warning) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.message), std::string::npos) << warnings[0];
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
    const bool owned = c.earlier == Earlier::Analysis;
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

// A derived file made for another report or GML file: taken from the analysis of a second pair.
Spoil DerivedFileOf(std::string ext, std::string gmlBytes, std::string reportBytes) {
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

TEST(BadInput, GmlFileEndsWithItsErrorOrAWarning) {
    for (const BadInput& c : testing_support::BadGmlFiles()) {
        RunCase(c);
    }
}

TEST(BadInput, StrangeReportEndsWithItsErrorOrIsRead) {
    for (const BadInput& c : testing_support::StrangeReports()) {
        RunCase(c);
    }
}

TEST(BadInput, BrokenFilesOfAnEarlierAnalysis) {
    for (const BadInput& c : testing_support::BrokenFilesOfAnEarlierAnalysis()) {
        RunCase(c);
    }
    // Derived files made for another report or a larger GML file, of an analysis run here.
    const std::string otherReport =
        U("Weryfikacje atrybutowe;Błąd krytyczny;x\r\nLokalny ID: 7\r\nLinia: 900\r\n");
    RunCase({.name = "report cache .dat of another report", .earlier = Earlier::Analysis, .rows = 1},
            DerivedFileOf(".dat", SampleFile(".gml"), otherReport));
    // A range table made for a larger file is no complete earlier analysis: the analysis runs
    // afresh.
    RunCase({.name = "ranges .xml of a larger GML file", .earlier = Earlier::Analysis, .rows = 6},
            DerivedFileOf(".xml", ManyMembersGml(40), SampleFile(".csv")));
}

TEST(BadInput, ReadOnlyFolderAndAwkwardPath) {
    for (const BadInput& c : testing_support::ReadOnlyFolderAndAwkwardPath()) {
        RunCase(c);
    }
}

} // namespace
