// SPDX-License-Identifier: MIT
#include "engine/report/NotepadFile.h"
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using engine::NotepadText;
using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Each case ties a notepad text to its line count and its file bytes. Lines are joined by CR LF,
// and the last line is written with no break after it. So a trailing empty line adds a final
// "\r\n" but is not counted: {"", ""} gives one line and "\r\n", while {""} gives zero lines and
// no bytes.
TEST(NotepadFile, LineCountAndFileBytes) {
    struct Case {
        NotepadText lines;
        int count;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {{}, 0, ""},
        {{""}, 0, ""},
        {{"", ""}, 1, "\r\n"},
        {{"word"}, 1, "word"},
        {{"a", "b", ""}, 2, "a\r\nb\r\n"},
        {{"a", "", "b"}, 3, "a\r\n\r\nb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::NotepadLineCount(c.lines), c.count) << c.bytes;
        EXPECT_EQ(engine::NotepadFileBytes(c.lines), c.bytes);
        // The round trip is checked only for a positive count, because {} and {""} both write no
        // bytes, and reading no bytes gives {}.
        if (c.count > 0) {
            EXPECT_EQ(engine::NotepadFromFileBytes(c.bytes), c.lines) << "round trip of " << c.bytes;
        }
    }
}

// A lone LF or a lone CR is read as one break, the same as a CR LF pair. "a\n\rb" therefore holds
// two breaks and an empty middle line. Bytes that end in a break give a trailing empty line.
TEST(NotepadFile, ReaderTurnsLoneBreaksIntoPairs) {
    const std::vector<std::pair<std::string, NotepadText>> cases = {
        {"", {}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\rb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\nb", {"a", "", "b"}},
        {"x\r\n", {"x", ""}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(engine::NotepadFromFileBytes(bytes), lines) << bytes;
    }
}

TEST(NotepadFile, SaveWritesBesideTheReportAndTells) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    // The notes file goes in the report's folder under the name obreb.not, so both extensions of
    // obreb.nowy.CSV are dropped.
    ws.report = engine::ReportFiles(dir.File("obreb.nowy.CSV"));
    host.notepad = {cp::Cp1250FromUtf8("Działka 12/3 sprawdzona"), ""};
    // With true, the save tells the user through exactly one message box, whose text and flags are
    // checked below. The silent save at 327 adds no box.
    engine::SaveNotepad(ws, true);
    const std::string path = dir.File("obreb.not");
    // The trailing empty notepad line becomes the final CR LF, as in the first test.
    EXPECT_EQ(ReadBytes(path), cp::Cp1250FromUtf8("Działka 12/3 sprawdzona\r\n"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              cp::Cp1250FromUtf8("Zawartość notatnika została zapisana do pliku:\r\r") + path);
    EXPECT_EQ(host.boxes[0].flags, 0x0402);
    EXPECT_EQ(engine::ReadNotepadFile(path), host.notepad);

    // A silent save replaces the whole file.
    host.notepad = {"x"};
    engine::SaveNotepad(ws, false);
    EXPECT_EQ(ReadBytes(path), "x");
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST(NotepadFile, NothingIsWrittenWithoutReportOrLines) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    const std::string path = dir.File("r.not");
    host.notepad = {"text"};
    // No report on screen, and the edit names none.
    for (const std::string& edit : {std::string(), dir.File("r.txt"), dir.File("r")}) {
        // None of these edit values names a report the save accepts: an empty name, a .txt file,
        // or a name with no extension. With no report on screen either, nothing may appear in the
        // folder.
        host.reportPath = edit;
        engine::SaveNotepad(ws, true);
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << edit;
    }

    WriteBytes(path, "old");
    ws.report = engine::ReportFiles(dir.File("r.csv"));
    // An empty list and a single empty line both count as an empty notepad, so the existing file
    // keeps its bytes and no box is shown.
    for (const NotepadText& empty : {NotepadText{}, NotepadText{""}}) {
        host.notepad = empty;
        engine::SaveNotepad(ws, true);
        EXPECT_EQ(ReadBytes(path), "old"); // an empty notepad never deletes or truncates
    }
    EXPECT_TRUE(host.boxes.empty());
}

// With no report on screen the notepad holds lines typed for the report in the edit: a save
// adds them after that report's notes and tells where; the notepad then shows those notes whole,
// so saving again writes every line once.
TEST(NotepadFile, TypedLinesAreAddedToTheNotesOfTheReportInTheEdit) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    const std::string path = dir.File("r.not");
    WriteBytes(path, "stare\r\n");
    host.reportPath = dir.File("r.csv");
    host.notepad = {"nowe"};
    // The typed line follows the old notes' closing CR LF. The notepad is then reloaded from the
    // whole file, so the save at 370 writes each line once.
    engine::SaveNotepad(ws, true);
    EXPECT_EQ(ReadBytes(path), "stare\r\nnowe");
    EXPECT_EQ(host.notepad, (NotepadText{"stare", "nowe"}));
    host.notepad.push_back("dalsze");
    engine::SaveNotepad(ws, true);
    EXPECT_EQ(ReadBytes(path), "stare\r\nnowe\r\ndalsze");
    ASSERT_EQ(host.boxes.size(), 2u);
    for (const auto& box : host.boxes) {
        EXPECT_EQ(box.text, cp::Cp1250FromUtf8("Zawartość notatnika została zapisana do pliku:\r\r") + path);
    }
    // The successful save makes the edit's report the workspace report, whereas the failed save at
    // 390 leaves it empty.
    EXPECT_TRUE(ws.report == engine::ReportFiles(dir.File("r.csv")));
}

TEST(NotepadFile, AFileThatCannotBeWrittenFailsAndKeepsTheOldOne) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    host.notepad = {"new"};

    ws.report = engine::ReportFiles(dir.File("missing-folder/r.csv"));
    // A missing folder makes the save throw FileCreateError, both for a report on screen and for
    // one named only in the edit.
    EXPECT_THROW(engine::SaveNotepad(ws, true), FileCreateError);
    // Lines typed for a report chosen but not analysed: the same, and the notepad keeps them.
    ws.report = {};
    host.reportPath = dir.File("missing-folder/r.csv");
    EXPECT_THROW(engine::SaveNotepad(ws, true), FileCreateError);
    EXPECT_EQ(host.notepad, NotepadText{"new"});
    EXPECT_TRUE(ws.report.Empty());

    ws.report = engine::ReportFiles(dir.File("r.csv"));
    const std::string path = dir.File("r.not");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0444); // read-only
    // A read-only notes file makes the save throw, leaves the old bytes in place and shows no box.
    EXPECT_THROW(engine::SaveNotepad(ws, true), FileCreateError);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_TRUE(host.boxes.empty());

    ::chmod(path.c_str(), 0600);
    // Once write permission is back, a silent save replaces the content and keeps mode 0600, and
    // the folder then holds only this one file.
    engine::SaveNotepad(ws, false);
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // the replaced file keeps its permissions
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
