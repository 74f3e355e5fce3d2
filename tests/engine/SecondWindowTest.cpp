// SPDX-License-Identifier: MIT
// Two windows of the program on one report: the one that showed it first keeps its check marks
// and notepad; the other says so and writes nothing of the report, in the same process and in
// another one, until the first lets the report go.
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "engine/AnalysisDriver.h"
#include "engine/report/CheckMarks.h"
#include "engine/report/NotepadFile.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

const char* const kMissing = "<missing>";

const std::string& OpenElsewhere() {
    static const std::string Text =
        U("Ten raport jest otwarty w innym oknie programu !\r\rZnaczniki i notatnik "
          "tego raportu nie będą zapisywane w tym oknie.");
    return Text;
}

const std::string& OpenElsewhereNoAnalysis() {
    static const std::string Text =
        U("Ten raport jest otwarty w innym oknie programu, a pliki jego analizy nie są kompletne !\r\rNową "
          "analizę można uruchomić tylko w tamtym oknie.\r\rOperacja anulowana !");
    return Text;
}

// One window of the program: its host and workspace, on reports in a shared folder.
struct Window {
    RecordingHost host;
    engine::Workspace ws{host};

    void Analyse(const std::string& reportPath, std::deque<int> answers = {}) {
        host.reportPath = reportPath;
        host.answers = std::move(answers);
        host.boxes.clear();
        engine::FAnalizaClick(ws);
    }
    void Tick(int row) {
        ws.Br_CSV.SetChecked(engine::ReportColumn::Check, row, true);
        engine::WriteCheckMarks(ws, row);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : host.boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }
    bool Asked() const {
        for (const auto& box : host.boxes) {
            if (box.flags == (MsgKindQuestion | MsgButtonYes | MsgButtonNo)) {
                return true;
            }
        }
        return false;
    }
};

struct Folder {
    TempDir dir;

    Folder() {
        const std::string fixture = std::string(GK_TEST_DATA_DIR) + "/report/dzialki";
        WriteBytes(dir.File("r.csv"), ReadBytes(fixture + ".csv"));
        WriteBytes(dir.File("r.gml"), ReadBytes(fixture + ".gml"));
    }
    std::string Path(const std::string& name) const { return U(dir.File(name)); }
    std::string Read(const std::string& name) const {
        return fs::exists(dir.File(name)) ? ReadBytes(dir.File(name)) : kMissing;
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

// Window A ticks 3 and 5 while window B, opened in between, ticks 4 and 2 and saves its notes:
// the files hold A's work, B was told, and B moves nothing aside, asks nothing and makes no file.
// Once A shows another report, B's next analysis takes the report over and writes again.
TEST(SecondWindow, KeepsTheFirstWindowsMarksAndNotes) {
    Folder f;
    Window a;
    a.Analyse(f.Path("r.csv"));
    a.Tick(1);
    a.host.notepad = {"notatki okna A"};
    engine::SaveNotepad(a.ws, false);
    const std::set<std::string> files = f.Names();

    Window b;
    b.Analyse(f.Path("r.csv"), {MsgResultNo}); // a Nie would be a fresh analysis: none is asked
    EXPECT_EQ(b.Boxes(), std::vector<std::string>{OpenElsewhere()});
    EXPECT_FALSE(b.Asked());
    EXPECT_EQ(b.ws.Br_CSV.RowCount(), a.ws.Br_CSV.RowCount()); // the earlier analysis is shown
    EXPECT_TRUE(b.ws.Br_CSV.IsChecked(engine::ReportColumn::Check, 1));
    EXPECT_EQ(b.host.notepad, a.host.notepad);

    a.Tick(3);
    b.Tick(4);
    a.Tick(5);
    b.Tick(2);
    b.host.notepad = {"notatki okna B"};
    b.host.boxes.clear();
    engine::SaveNotepad(b.ws, true);
    EXPECT_EQ(b.Boxes(), std::vector<std::string>{U("Notatnik nie został zapisany: ten raport jest otwarty w "
                                                    "innym oknie programu !")});
    engine::SaveNotepad(b.ws, false);
    EXPECT_EQ(f.Read("r.spr"), "1\r\n3\r\n5\r\n");
    EXPECT_EQ(f.Read("r.not"), "notatki okna A");
    EXPECT_EQ(f.Names(), files); // no backup, no lock file, no temporary file

    // Analysed again, B is still the second window; A's own analysis again keeps A the first.
    b.Analyse(f.Path("r.csv"));
    EXPECT_EQ(b.Boxes(), std::vector<std::string>{OpenElsewhere()});
    a.Analyse(f.Path("r.csv"), {MsgResultYes});
    EXPECT_TRUE(a.Asked());
    a.Tick(2);
    EXPECT_EQ(f.Read("r.spr"), "1\r\n2\r\n3\r\n5\r\n");

    // A lets the report go: B takes it over at its next analysis.
    a.ws.LeaveReport();
    b.Analyse(f.Path("r.csv"), {MsgResultYes});
    EXPECT_TRUE(b.Asked());
    EXPECT_EQ(b.host.boxes.size(), 1u);
    b.Tick(4);
    EXPECT_EQ(f.Read("r.spr"), "1\r\n2\r\n3\r\n4\r\n5\r\n");
    Window c;
    c.Analyse(f.Path("r.csv"));
    EXPECT_EQ(c.Boxes(), std::vector<std::string>{OpenElsewhere()});
}

// Without a complete earlier analysis (the first window's stopped, or one still running) the
// second window cannot analyse afresh without moving the first window's files: it says so and
// leaves every file as it was.
TEST(SecondWindow, AnalysesNothingWithoutACompleteEarlierAnalysis) {
    Folder f;
    Window a;
    a.host.setStopOnPump = 1; // stopped: the range table is not kept
    a.Analyse(f.Path("r.csv"));
    ASSERT_EQ(f.Read("r.xml"), kMissing);
    a.Tick(1);
    a.host.notepad = {"A"};
    engine::SaveNotepad(a.ws, false);
    std::vector<std::string> before;
    for (const std::string& name : f.Names()) {
        before.push_back(name + ": " + f.Read(name));
    }

    Window b;
    b.Analyse(f.Path("r.csv"));
    EXPECT_EQ(b.Boxes(), std::vector<std::string>{OpenElsewhereNoAnalysis()});
    EXPECT_EQ(b.ws.Br_CSV.RowCount(), 2);
    b.host.notepad = {"B"};
    engine::SaveNotepad(b.ws, false);
    std::vector<std::string> after;
    for (const std::string& name : f.Names()) {
        after.push_back(name + ": " + f.Read(name));
    }
    EXPECT_EQ(after, before);
}

// Notes typed in a window with no report on screen ("Plik" -> the report -> Nie) for a report
// that another window holds: the save fails, so "Plik" and the close keep them in the notepad,
// and nothing of the other window's is written; once that window lets the report go, they are
// added after its notes.
TEST(SecondWindow, NotesTypedForAReportHeldElsewhereAreNotWritten) {
    Folder f;
    Window a;
    a.Analyse(f.Path("r.csv"));
    a.host.notepad = {"notatki okna A"};
    engine::SaveNotepad(a.ws, false);

    Window b;
    b.host.reportPath = f.Path("r.csv");
    b.host.notepad = {"wpisane w B"};
    EXPECT_THROW(engine::SaveNotepad(b.ws, true), FileCreateError);
    EXPECT_EQ(f.Read("r.not"), "notatki okna A");
    EXPECT_EQ(b.host.notepad, std::vector<std::string>{"wpisane w B"});
    EXPECT_TRUE(b.ws.report.Empty());
    EXPECT_TRUE(b.host.boxes.empty());

    a.ws.LeaveReport();
    engine::SaveNotepad(b.ws, false);
    EXPECT_EQ(f.Read("r.not"), "notatki okna A\r\nwpisane w B");
    // B holds the report now: A's next save of it writes nothing.
    a.Analyse(f.Path("r.csv"), {MsgResultYes});
    EXPECT_EQ(a.Boxes(), std::vector<std::string>{OpenElsewhere()});
}

// A report written anew under its name (another file: the old one renamed away, or replaced by
// a rename) while a window shows it. That window's lock is on the old file, so a second window
// takes the new one and keeps the marks; the first window's next tick and save fail and say so
// instead of writing over them. With no other window on the new file, the first window's next
// write or analysis moves its lock to it.
TEST(SecondWindow, AReportWrittenAnewIsStillHeldByOneWindow) {
    Folder f;
    const auto writeAnew = [&f] {
        WriteBytes(f.dir.File("r.csv.new"), f.Read("r.csv"));
        fs::rename(f.dir.File("r.csv.new"), f.dir.File("r.csv"));
    };
    Window a;
    a.Analyse(f.Path("r.csv"));
    a.Tick(1);
    writeAnew();

    Window b;
    b.Analyse(f.Path("r.csv"), {MsgResultYes});
    EXPECT_TRUE(b.Asked());
    b.Tick(2);
    EXPECT_THROW(a.Tick(3), FileCreateError);
    a.host.notepad = {"A"};
    EXPECT_THROW(engine::SaveNotepad(a.ws, false), FileCreateError);
    EXPECT_EQ(f.Read("r.spr"), "1\r\n2\r\n");
    EXPECT_EQ(f.Read("r.not"), kMissing);

    b.ws.LeaveReport();
    a.Tick(3);
    EXPECT_EQ(f.Read("r.spr"), "1\r\n3\r\n");
    Window c;
    c.Analyse(f.Path("r.csv"));
    ASSERT_EQ(c.Boxes().size(), 1u); // after the line that names the newer report
    EXPECT_TRUE(c.Boxes()[0].ends_with(OpenElsewhere()));
    c.ws.LeaveReport();

    writeAnew();
    a.Analyse(f.Path("r.csv"), {MsgResultYes});
    EXPECT_TRUE(a.Asked());
    Window d;
    d.Analyse(f.Path("r.csv"));
    ASSERT_EQ(d.Boxes().size(), 1u); // after the line that names the newer report
    EXPECT_TRUE(d.Boxes()[0].ends_with(OpenElsewhere()));
}

// Another process of the program, killed when the test leaves it.
class OtherProcess {
public:
    explicit OtherProcess(pid_t pid) : pid_(pid) {}
    ~OtherProcess() { Kill(); }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_;
};

// The first window in another process, on a read-only report: this process's window is the
// second and writes nothing. When that process is killed, the system drops its lock and the
// next analysis here takes the report over.
TEST(SecondWindow, AnotherProcessHoldsTheReportUntilItEnds) {
    Folder f;
    {
        Window first;
        first.Analyse(f.Path("r.csv"));
        first.Tick(2);
    }
    ::chmod(f.dir.File("r.csv").c_str(), 0444);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const platform::FileLock lock(f.Path("r.csv"));
        const char held = lock.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;) {
            ::pause();
        }
    }
    OtherProcess running(other);
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');

    Window w;
    w.Analyse(f.Path("r.csv"), {MsgResultNo});
    EXPECT_EQ(w.Boxes(), std::vector<std::string>{OpenElsewhere()});
    w.Tick(4);
    w.host.notepad = {"B"};
    engine::SaveNotepad(w.ws, false);
    EXPECT_EQ(f.Read("r.spr"), "2\r\n");
    EXPECT_EQ(f.Read("r.not"), kMissing);

    running.Kill();
    w.Analyse(f.Path("r.csv"), {MsgResultYes});
    EXPECT_TRUE(w.Asked());
    EXPECT_EQ(w.host.boxes.size(), 1u);
    w.Tick(4);
    EXPECT_EQ(f.Read("r.spr"), "2\r\n4\r\n");
}

} // namespace
