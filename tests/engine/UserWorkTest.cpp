// SPDX-License-Identifier: MIT
// The user's work (check marks and notepad) through analyses, other reports, replaced inputs
// and awkward folders: what is on disk before, the action, what is on disk after and what the
// window is left showing.
#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "engine/AnalysisDriver.h"
#include "engine/find/ObjectLookup.h"
#include "engine/find/PhraseSearch.h"
#include "engine/report/CheckMarks.h"
#include "engine/report/NotepadFile.h"

#include "RecordingHost.h"
#include "tests/support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using Disk = std::map<std::string, std::string>; // file name in the folder -> its bytes

const char* const kMissing = "<missing>";

std::string Fixture(const std::string& ext) {
    return ReadBytes(std::string(GK_TEST_DATA_DIR) + "/report/dzialki" + ext);
}

// A folder with reports: the fixture report and GML file under the names given.
struct Folder {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws{host};

    void AddReport(const std::string& csvName, const std::string& gmlName) {
        WriteBytes(Native(csvName), Fixture(".csv"));
        WriteBytes(Native(gmlName), Fixture(".gml"));
    }
    // Code page 1250 path of a file in the folder (names are UTF-8 in the tests).
    std::string Path(const std::string& name) const { return U(dir.File(name)); }
    std::string Native(const std::string& name) const { return dir.File(name); }
    std::string Read(const std::string& name) const {
        return fs::exists(Native(name)) ? ReadBytes(Native(name)) : kMissing;
    }
    void Put(const Disk& files) const {
        for (const auto& [name, bytes] : files) {
            fs::create_directories(fs::path(Native(name)).parent_path());
            WriteBytes(Native(name), bytes);
        }
    }
    void Analyse(const std::string& reportName, std::deque<int> answers = {}) {
        host.reportPath = Path(reportName);
        host.answers = std::move(answers);
        host.boxes.clear();
        engine::FAnalizaClick(ws);
    }
    int Ticked() const {
        int ticked = 0;
        for (int r = 1; r < ws.Br_CSV.RowCount(); ++r) {
            ticked += ws.Br_CSV.IsChecked(engine::ReportColumn::Check, r) ? 1 : 0;
        }
        return ticked;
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

// A fresh analysis moves the marks and the notepad aside, also read-only ones and also when no
// question was asked, never over an earlier backup, and names the backups in the memo; an
// empty file needs no backup. The grid then shows no tick.
TEST(UserWork, AFreshAnalysisMovesMarksAndNotesToBackups) {
    struct Case {
        const char* name;
        Disk before;          // besides the report and its GML file, after a first analysis
        bool readOnly;        // the marks and notes are read-only files
        bool dropCache;       // the cache is gone: no question, fresh path
        Disk after;           // the user's files afterwards
        std::string memoLine; // the memo's second line (UTF-8, base path as <b>)
    };
    const std::vector<Case> cases = {
        {"marks and notes, answer Nie",
         {{"r.spr", "2\r\n"}, {"r.not", "nie usuwać"}},
         false,
         false,
         {{"r.spr", kMissing}, {"r.not", kMissing}, {"r.spr.bak", "2\r\n"}, {"r.not.bak", "nie usuwać"}},
         "Kopie zapasowe poprzednich znaczników i notatnika: <b>.spr.bak, <b>.not.bak"},
        {"earlier backups stay",
         {{"r.spr", "2\r\n"},
          {"r.not", "nie usuwać"},
          {"r.spr.bak", "stare"},
          {"r.spr.2.bak", "starsze"},
          {"r.not.bak", "stara"}},
         false,
         false,
         {{"r.spr", kMissing},
          {"r.not", kMissing},
          {"r.spr.bak", "stare"},
          {"r.spr.2.bak", "starsze"},
          {"r.spr.3.bak", "2\r\n"},
          {"r.not.bak", "stara"},
          {"r.not.2.bak", "nie usuwać"}},
         "Kopie zapasowe poprzednich znaczników i notatnika: <b>.spr.3.bak, <b>.not.2.bak"},
        {"read-only files, no question",
         {{"r.spr", "1\r\n3\r\n"}, {"r.not", "notatka"}},
         true,
         true,
         {{"r.spr", kMissing}, {"r.not", kMissing}, {"r.spr.bak", "1\r\n3\r\n"}, {"r.not.bak", "notatka"}},
         "Kopie zapasowe poprzednich znaczników i notatnika: <b>.spr.bak, <b>.not.bak"},
        {"read-only files over earlier backups",
         {{"r.spr", "1\r\n3\r\n"}, {"r.not", "notatka"}, {"r.spr.bak", "stare"}, {"r.not.bak", "stara"}},
         true,
         false,
         {{"r.spr", kMissing},
          {"r.not", kMissing},
          {"r.spr.bak", "stare"},
          {"r.spr.2.bak", "1\r\n3\r\n"},
          {"r.not.bak", "stara"},
          {"r.not.2.bak", "notatka"}},
         "Kopie zapasowe poprzednich znaczników i notatnika: <b>.spr.2.bak, <b>.not.2.bak"},
        {"a folder in the way of a backup name",
         {{"r.spr", "5\r\n"}, {"r.spr.bak/x", "nie plik"}},
         false,
         false,
         {{"r.spr", kMissing}, {"r.spr.2.bak", "5\r\n"}, {"r.spr.bak/x", "nie plik"}},
         "Kopia zapasowa poprzednich znaczników: <b>.spr.2.bak"},
        {"empty files need no backup",
         {{"r.spr", ""}, {"r.not", ""}},
         false,
         false,
         {{"r.spr", kMissing}, {"r.not", kMissing}, {"r.spr.bak", kMissing}, {"r.not.bak", kMissing}},
         "Odczyt pliku GML ... czekaj"},
        {"empty marks, notes kept",
         {{"r.spr", ""}, {"r.not", "n"}},
         false,
         true,
         {{"r.spr", kMissing}, {"r.not", kMissing}, {"r.spr.bak", kMissing}, {"r.not.bak", "n"}},
         "Kopia zapasowa poprzedniego notatnika: <b>.not.bak"},
        {"only the notepad",
         {{"r.not", "n"}, {"r.spr.bak", "stare"}},
         false,
         false,
         {{"r.not", kMissing}, {"r.not.bak", "n"}, {"r.spr.bak", "stare"}},
         "Kopia zapasowa poprzedniego notatnika: <b>.not.bak"},
        {"only the marks",
         {{"r.spr", "4\r\n"}},
         false,
         true,
         {{"r.spr", kMissing}, {"r.spr.bak", "4\r\n"}, {"r.not.bak", kMissing}},
         "Kopia zapasowa poprzednich znaczników: <b>.spr.bak"},
        {"nothing to move",
         {{"r.spr.bak", "stare"}, {"r.not.bak", "stara"}},
         false,
         false,
         {{"r.spr.bak", "stare"}, {"r.not.bak", "stara"}},
         "Odczyt pliku GML ... czekaj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.AddReport("r.csv", "r.gml");
        f.Analyse("r.csv");
        f.host.notepad = {"w oknie"};
        f.ws.LeaveReport(); // the notepad in the window belongs to no report
        f.Put(c.before);
        if (c.readOnly) {
            for (const char* name : {"r.spr", "r.not"}) {
                ::chmod(f.Native(name).c_str(), 0444);
            }
        }
        if (c.dropCache) {
            fs::remove(f.Native("r.dat"));
        }
        f.Analyse("r.csv", {MsgResultNo});
        EXPECT_EQ(f.Asked(), !c.dropCache);
        for (const auto& [name, bytes] : c.after) {
            EXPECT_EQ(f.Read(name), bytes) << name;
        }
        std::string line = c.memoLine;
        for (std::size_t at = line.find("<b>"); at != std::string::npos; at = line.find("<b>")) {
            line.replace(at, 3, cp::Utf8FromCp1250(f.Path("r")));
        }
        ASSERT_GE(f.host.info.size(), 2u);
        EXPECT_EQ(cp::Utf8FromCp1250(f.host.info[1]), line);
        EXPECT_EQ(f.ws.Br_CSV.RowCount(), 7);
        EXPECT_EQ(f.Ticked(), 0);
        EXPECT_EQ(f.host.notepad, std::vector<std::string>{"w oknie"}); // starts from no file
    }
}

// The paths of the backups that a fresh analysis names in its memo's second line (UTF-8).
std::vector<std::string> BackupsNamed(const std::vector<std::string>& info) {
    std::vector<std::string> paths;
    if (info.size() < 2) {
        return paths;
    }
    const std::string line = cp::Utf8FromCp1250(info[1]);
    if (!line.starts_with("Kopi")) {
        return paths;
    }
    std::string list = line.substr(line.find(": ") + 2);
    for (std::size_t comma = list.find(", "); comma != std::string::npos; comma = list.find(", ")) {
        paths.push_back(list.substr(0, comma));
        list.erase(0, comma + 2);
    }
    paths.push_back(list);
    return paths;
}

// Three fresh analyses in a row, each after its own ticks and notes: every earlier tick and
// note is in a backup that a memo named, and no backup was written twice.
TEST(UserWork, FreshAnalysesInARowKeepEveryTickAndNote) {
    Folder f;
    f.AddReport("r.csv", "r.gml");
    f.Analyse("r.csv");
    std::map<std::string, std::string> kept; // backup named in a memo -> what it must hold
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        f.ws.Br_CSV.SetChecked(engine::ReportColumn::Check, round, true);
        f.ws.Br_CSV.SetChecked(engine::ReportColumn::Check, 6, true);
        engine::WriteCheckMarks(f.ws, round);
        const std::string marks = f.Read("r.spr");
        f.host.notepad = {"notatka " + std::to_string(round), ""};
        f.Analyse("r.csv", {MsgResultNo}); // saves the notepad first, then moves it aside
        const std::vector<std::string> named = BackupsNamed(f.host.info);
        ASSERT_EQ(named.size(), 2u);
        EXPECT_TRUE(kept.emplace(named[0], marks).second) << named[0];
        EXPECT_TRUE(kept.emplace(named[1], "notatka " + std::to_string(round) + "\r\n").second) << named[1];
        EXPECT_EQ(f.Ticked(), 0);
    }
    for (const auto& [path, bytes] : kept) {
        EXPECT_EQ(ReadBytes(path), bytes) << path;
    }
    const std::string base = cp::Utf8FromCp1250(f.Path("r"));
    for (const char* name :
         {".spr.bak", ".spr.2.bak", ".spr.3.bak", ".not.bak", ".not.2.bak", ".not.3.bak"}) {
        EXPECT_EQ(kept.count(base + name), 1u) << name;
    }
}

// The earlier analysis stops counting before the user's files leave their names: the report
// cache goes first, so a run killed between the moves and the rest of the deletions never
// offers the earlier analysis without its ticks and notes.
TEST(UserWork, TheEarlierAnalysisGoesBeforeTheUserFilesMove) {
    Folder f;
    f.AddReport("r.csv", "r.gml");
    f.Analyse("r.csv");
    f.Put({{"r.spr", "2\r\n"}, {"r.not", "notatka"}});
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, f.dir.Path().c_str(), IN_DELETE | IN_MOVED_FROM) < 0) {
        GTEST_SKIP() << "no inotify here";
    }
    f.Analyse("r.csv", {MsgResultNo});
    std::vector<std::string> gone; // in the order the names left the folder
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got = 0; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0) {
                gone.emplace_back(event->name);
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    const auto position = [&gone](const char* name) {
        return std::find(gone.begin(), gone.end(), name) - gone.begin();
    };
    ASSERT_LT(position("r.dat"), static_cast<std::ptrdiff_t>(gone.size()));
    EXPECT_LT(position("r.dat"), position("r.spr"));
    EXPECT_LT(position("r.dat"), position("r.not"));
    EXPECT_LT(position("r.spr"), static_cast<std::ptrdiff_t>(gone.size()));
    EXPECT_EQ(f.Read("r.spr.bak"), "2\r\n");
    EXPECT_EQ(f.Read("r.not.bak"), "notatka");
}

// Before an analysis fills the notepad, its lines go to the report they were written for; the
// notepad then shows the analysed report's notes.
TEST(UserWork, TheNotepadBelongsToOneReport) {
    struct Case {
        const char* name;
        std::string report;      // analysed after "a" (FPlik)
        std::deque<int> answers; // to the reuse question
        Disk after;              // notepad files afterwards
        engine::NotepadText shown;
    };
    const std::vector<Case> cases = {
        {"the same report, TAK", "a.csv", {MsgResultYes}, {{"a.not", "wpisane"}}, {"wpisane"}},
        {"the same report, Nie",
         "a.csv",
         {MsgResultNo},
         {{"a.not", kMissing}, {"a.not.bak", "wpisane"}},
         {"wpisane"}},
        {"another report, reused",
         "b.csv",
         {MsgResultYes},
         {{"a.not", "wpisane"}, {"b.not", "notatki b"}},
         {"notatki b"}},
        {"another report, fresh",
         "b.csv",
         {MsgResultNo},
         {{"a.not", "wpisane"}, {"b.not", kMissing}, {"b.not.bak", "notatki b"}},
         {}},
        {"another report without notes", "c.csv", {}, {{"a.not", "wpisane"}, {"c.not", kMissing}}, {}},
        {"a report refused by the checks", "brak.csv", {}, {{"a.not", "stare a"}}, {"wpisane"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        for (const char* name : {"a", "b", "c"}) {
            f.AddReport(std::string(name) + ".csv", std::string(name) + ".gml");
        }
        f.Analyse("b.csv");
        f.Analyse("a.csv");
        f.Put({{"a.not", "stare a"}, {"b.not", "notatki b"}});
        f.host.notepad = {"wpisane"}; // typed, not saved
        f.Analyse(c.report, c.answers);
        for (const auto& [name, bytes] : c.after) {
            EXPECT_EQ(f.Read(name), bytes) << name;
        }
        EXPECT_EQ(f.host.notepad, c.shown);
    }
}

// Notes typed while no report is on screen (a report chosen, its analysis declined) are never
// dropped and never replace a report's notes: an analysis puts them after the notes it loads,
// and a save (the end of the window, "Plik", Ctrl+S) adds them to the notes of the report named
// in FPlik. The save runs twice (close, then the end of the run, as the window does; or two
// Ctrl+S): the second writes the same notes again. A report whose folder is gone fails loudly,
// and the notes stay in the notepad.
TEST(UserWork, NotesTypedWithNoReportOnScreenAreKept) {
    enum class Action { AnalyseReuse, AnalyseFresh, End, EndFails };
    struct Case {
        const char* name;
        std::string before; // r.not before, or kMissing
        Action action;
        std::string path; // FPlik
        Disk after;
        engine::NotepadText shown;
    };
    const std::vector<Case> cases = {
        {"analysis loads the notes",
         "stare\r\n",
         Action::AnalyseReuse,
         "r.csv",
         {{"r.not", "stare\r\nwpisane"}},
         {"stare", "wpisane"}},
        {"analysis, no notes file",
         kMissing,
         Action::AnalyseReuse,
         "r.csv",
         {{"r.not", "wpisane"}},
         {"wpisane"}},
        {"fresh analysis",
         "stare",
         Action::AnalyseFresh,
         "r.csv",
         {{"r.not", "wpisane"}, {"r.not.bak", "stare"}},
         {"wpisane"}},
        {"end adds to the notes",
         "stare\r\ndruga",
         Action::End,
         "r.csv",
         {{"r.not", "stare\r\ndruga\r\nwpisane"}},
         {"stare", "druga", "wpisane"}},
        {"end makes the notes file", kMissing, Action::End, "r.csv", {{"r.not", "wpisane"}}, {"wpisane"}},
        {"end, folder missing",
         "stare",
         Action::EndFails,
         "brak/r.csv",
         {{"r.not", "stare"}, {"brak", kMissing}},
         {"wpisane"}},
        {"end, not a report", "stare", Action::End, "r.txt", {{"r.not", "stare"}}, {"wpisane"}},
        {"end, no path", "stare", Action::End, "", {{"r.not", "stare"}}, {"wpisane"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.AddReport("r.csv", "r.gml");
        f.Analyse("r.csv");
        f.ws.LeaveReport(); // another report chosen, its analysis declined
        if (c.before != kMissing) {
            f.Put({{"r.not", c.before}});
        }
        f.host.notepad = {"wpisane"};
        switch (c.action) {
        case Action::AnalyseReuse:
            f.Analyse("r.csv", {MsgResultYes});
            break;
        case Action::AnalyseFresh:
            f.Analyse("r.csv", {MsgResultNo});
            break;
        case Action::End:
        case Action::EndFails:
            f.host.reportPath = c.path.empty() ? std::string() : f.Path(c.path);
            break;
        }
        for (int save = 0; save < 2; ++save) {
            if (c.action == Action::EndFails) {
                EXPECT_THROW(engine::SaveNotepad(f.ws, false), FileCreateError);
            } else {
                engine::SaveNotepad(f.ws, false);
            }
        }
        for (const auto& [name, bytes] : c.after) {
            EXPECT_EQ(f.Read(name), bytes) << name;
        }
        EXPECT_EQ(f.host.notepad, c.shown);
    }
}

// Once a report is shown, the path in FPlik matters to the analysis alone: ticks, notepad
// saves, look-ups and searches work on the files of the report on screen.
TEST(UserWork, FilesOfTheReportOnScreenNotOfTheEdit) {
    Folder f;
    f.AddReport("a.csv", "a.gml");
    f.AddReport("b.csv", "b.gml");
    f.Analyse("b.csv");
    f.Analyse("a.csv");
    f.Put({{"b.spr", "5\r\n"}, {"b.not", "notatki b"}, {"b.txt", "linia 1 [I0-T10] inny plik\r\n"}});
    f.host.reportPath = f.Path("b.csv"); // typed, not analysed

    f.ws.Br_CSV.SetChecked(engine::ReportColumn::Check, 2, true);
    engine::WriteCheckMarks(f.ws, 2);
    f.host.notepad = {"notatki a"};
    engine::SaveNotepad(f.ws, true);
    f.host.phrase = "egb:EGB_DzialkaEwidencyjna";
    engine::FSzukajClick(f.ws);
    engine::ShowObjectLines(f.ws, f.ws.Br_GML, "", 12, engine::LookupFromReport);

    const Disk after = {
        {"a.spr", "2\r\n"}, {"a.not", "notatki a"}, {"b.spr", "5\r\n"}, {"b.not", "notatki b"}};
    for (const auto& [name, bytes] : after) {
        EXPECT_EQ(f.Read(name), bytes) << name;
    }
    EXPECT_EQ(f.host.boxes.back().text,
              U("Zawartość notatnika została zapisana do pliku:\r\r") + f.Path("a.not"));
    EXPECT_GT(f.ws.Br_Szukaj.RowCount(), 3); // hits in a's listing, not b's
    EXPECT_GT(f.ws.Br_GML.RowCount(), 3);
    EXPECT_EQ(f.ws.Br_GML.Cell(1, 1), "3"); // the object that holds line 12
}

// An earlier analysis is offered only when it is complete; otherwise the fresh path runs, and
// the user's files go to the backups. One older than the report or the GML file (a replaced
// input, or a copied folder whose files got new times in any order) is offered all the same,
// with a line above the question that names the newer files.
TEST(UserWork, AnEarlierAnalysisIsOfferedOnlyWhenItStillFits) {
    using Clock = fs::file_time_type::clock;
    struct Case {
        const char* name;
        std::function<void(Folder&)> change;
        bool offered;
        std::string newer = {}; // the line above the question (UTF-8, base path as <b>)
    };
    const auto later = [](const char* name) {
        return [name](Folder& f) {
            fs::last_write_time(f.Native(name), Clock::now() + std::chrono::seconds(5));
        };
    };
    const auto earlier = [](const char* name) {
        return [name](Folder& f) {
            fs::last_write_time(f.Native(name), Clock::now() - std::chrono::seconds(120));
        };
    };
    const auto cut = [](const char* name, std::size_t drop) {
        return [name, drop](Folder& f) {
            const std::string bytes = f.Read(name);
            WriteBytes(f.Native(name), bytes.substr(0, bytes.size() - drop));
        };
    };
    // The listing cut where the last object ends in it (as the range table says), plus `shift`.
    const auto cutAtLastEnd = [](int shift) {
        return [shift](Folder& f) {
            const std::string xml = f.Read("r.xml");
            const std::size_t at = xml.rfind("Linia_Poz_Do='") + 14;
            const auto end = std::stoll(xml.substr(at, xml.find('\'', at) - at));
            f.Put({{"r.txt", f.Read("r.txt").substr(0, static_cast<std::size_t>(end + shift))}});
        };
    };
    const std::vector<Case> cases = {
        {"untouched", nullptr, true},
        {"GML file replaced afterwards", later("r.gml"), true,
         "Plik <b>.gml jest nowszy niż pliki poprzedniej analizy."},
        {"report replaced afterwards", later("r.csv"), true,
         "Plik <b>.csv jest nowszy niż pliki poprzedniej analizy."},
        {"a copy made the listing the oldest file", earlier("r.txt"), true,
         "Pliki <b>.csv i <b>.gml są nowsze niż pliki poprzedniej analizy."},
        {"a copy made the cache older than the GML file",
         [](Folder& f) {
             fs::last_write_time(f.Native("r.csv"), Clock::now() - std::chrono::seconds(100));
             fs::last_write_time(f.Native("r.dat"), Clock::now() - std::chrono::seconds(90));
             fs::last_write_time(f.Native("r.gml"), Clock::now() - std::chrono::seconds(80));
         },
         true, "Plik <b>.gml jest nowszy niż pliki poprzedniej analizy."},
        {"a newer GML file beside a cut listing",
         [later](Folder& f) {
             later("r.gml")(f);
             f.Put({{"r.txt", f.Read("r.txt").substr(0, 100)}});
         },
         false},
        {"listing cut short", cut("r.txt", 200), false},
        {"listing ends one byte before the last object's end", cutAtLastEnd(-1), false},
        {"listing ends at the last object's end", cutAtLastEnd(0), true},
        {"range table cut short", cut("r.xml", 20), false},
        {"ranges beyond the end of the listing",
         [](Folder& f) {
             std::string xml = f.Read("r.xml");
             const std::size_t at = xml.rfind("Linia_Poz_Do='") + 14;
             xml.replace(at, xml.find('\'', at) - at, "99999999");
             f.Put({{"r.xml", xml}});
         },
         false},
        {"listing longer than the ranges say",
         [](Folder& f) {
             f.Put({{"r.txt", f.Read("r.txt") + "x"}});
         },
         true},
        {"cache missing", [](Folder& f) { fs::remove(f.Native("r.dat")); }, false},
        {"range table missing", [](Folder& f) { fs::remove(f.Native("r.xml")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.AddReport("r.csv", "r.gml");
        const auto past = Clock::now() - std::chrono::seconds(60);
        fs::last_write_time(f.Native("r.csv"), past);
        fs::last_write_time(f.Native("r.gml"), past);
        f.Analyse("r.csv");
        f.Put({{"r.spr", "1\r\n"}});
        if (c.change) {
            c.change(f);
        }
        f.Analyse("r.csv", {MsgResultYes});
        EXPECT_EQ(f.Asked(), c.offered);
        if (c.offered) {
            std::string newer = c.newer;
            for (std::size_t at = newer.find("<b>"); at != std::string::npos; at = newer.find("<b>")) {
                newer.replace(at, 3, cp::Utf8FromCp1250(f.Path("r")));
            }
            const std::string question =
                "Istnieją pliki z poprzedniej analizy. \r\rCzy chesz ich użyć w bieżącej sesji ?";
            EXPECT_EQ(cp::Utf8FromCp1250(f.host.boxes.at(0).text),
                      newer.empty() ? question : newer + "\r\r" + question);
        }
        EXPECT_EQ(f.Read("r.spr"), c.offered ? "1\r\n" : kMissing);
        EXPECT_EQ(f.Read("r.spr.bak"), c.offered ? kMissing : "1\r\n");
        EXPECT_EQ(f.ws.VT_Linia_Poz.RecordCount(), 3u);
        EXPECT_EQ(f.ws.Br_CSV.RowCount(), 7);
        EXPECT_EQ(f.Ticked(), c.offered ? 1 : 0);
    }
}

// An analysis that ends with an error leaves no range-table file, not even a temporary one, so
// nothing of it is offered for reuse.
TEST(UserWork, AFailedAnalysisLeavesNothingToReuse) {
    Folder f;
    f.AddReport("r.csv", "r.gml");
    f.Put({{"r.csv", ""}});
    EXPECT_THROW(f.Analyse("r.csv"), AppError);
    EXPECT_TRUE(fs::exists(f.Native("r.txt")));
    for (const auto& entry : fs::directory_iterator(f.dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".xml"), std::string::npos) << entry.path();
    }
    f.AddReport("r.csv", "r.gml");
    f.Analyse("r.csv", {MsgResultYes});
    EXPECT_FALSE(f.Asked());
    EXPECT_EQ(f.ws.Br_CSV.RowCount(), 7);
}

// An earlier analysis whose check marks or notepad file cannot be read is not shown: the reuse
// fails, no row can be ticked, and a save of the notepad afterwards writes over neither file.
TEST(UserWork, UnreadableMarksOrNotesAreNeverWrittenOver) {
    for (const char* unreadable : {"r.spr", "r.not"}) {
        SCOPED_TRACE(unreadable);
        Folder f;
        f.AddReport("r.csv", "r.gml");
        f.Analyse("r.csv");
        f.Put({{"r.spr", "3\r\n"}, {"r.not", "stare\r\n"}});
        fs::permissions(f.Native(unreadable), fs::perms::none);
        if (::access(f.Native(unreadable).c_str(), R_OK) == 0) {
            fs::permissions(f.Native(unreadable), fs::perms::owner_read | fs::perms::owner_write);
            GTEST_SKIP() << "permission bits do not stop this user from reading";
        }
        EXPECT_THROW(f.Analyse("r.csv", {MsgResultYes}), AppError);
        EXPECT_FALSE(f.ws.WritesUserFiles());
        EXPECT_EQ(f.ws.Br_CSV.Cell(engine::ReportColumn::Line, 1), "");
        f.host.notepad = {"wpisane"};
        try {
            engine::SaveNotepad(f.ws, false);
        } catch (const AppError&) {
            // The notepad's file cannot be read: the typed lines stay in the notepad.
        }
        fs::permissions(f.Native(unreadable), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(f.Read("r.spr"), "3\r\n");
        EXPECT_EQ(f.Read("r.not").rfind("stare\r\n", 0), 0U) << f.Read("r.not");
    }
}

// The report and its GML file are found under names in another letter case; the files the
// program writes keep its own names.
TEST(UserWork, ReportAndGmlNamesInAnyLetterCase) {
    struct Case {
        const char* csv; // on disk, no lower-case twin
        const char* gml;
        const char* typed; // the report path as chosen
        const char* base;  // of the derived files
    };
    const std::vector<Case> cases = {
        {"R.CSV", "R.GML", "R.CSV", "R"}, {"S.csv", "S.GML", "S.csv", "S"},
        {"t.Csv", "T.gml", "t.Csv", "t"}, {"Łąka.CSV", "łąka.gml", "Łąka.CSV", "Łąka"},
        {"u.csv", "U.Gml", "u.csv", "u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        Folder f;
        f.AddReport(c.csv, c.gml);
        f.Analyse(c.typed);
        EXPECT_TRUE(f.host.boxes.empty())
            << (f.host.boxes.empty() ? "" : cp::Utf8FromCp1250(f.host.boxes[0].text));
        EXPECT_EQ(f.ws.Br_CSV.RowCount(), 7);
        EXPECT_EQ(f.ws.VT_Linia_Poz.RecordCount(), 3u);
        for (const char* ext : {".txt", ".xml", ".dat"}) {
            EXPECT_TRUE(fs::exists(f.Native(std::string(c.base) + ext))) << ext;
        }
        engine::ShowObjectLines(f.ws, f.ws.Br_GML, "", 12, engine::LookupFromReport);
        EXPECT_EQ(f.ws.Br_GML.Cell(1, 1), "3"); // the object that holds line 12
        f.host.phrase = "egb:EGB_DzialkaEwidencyjna";
        engine::FSzukajClick(f.ws);
        EXPECT_GT(f.ws.Br_Szukaj.RowCount(), 3);
        // The earlier analysis is found again under the same names.
        f.Analyse(c.typed, {MsgResultYes});
        EXPECT_TRUE(f.Asked());
    }
    // Only a name that differs in letter case stands in: another name does not.
    Folder f;
    f.AddReport("v.csv", "v2.gml");
    f.Analyse("v.csv");
    ASSERT_EQ(f.host.boxes.size(), 1u);
    EXPECT_EQ(f.host.boxes[0].text, U("Brak pliku GML z danymi !\r\rOperacja anulowana !"));
}

// A process that has ended, for a temporary file that a killed write left behind.
pid_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Temporary files left by a killed write of a file are removed by the next write of the same
// file; those of a running writer and of other files stay.
TEST(UserWork, TemporaryFilesOfAKilledWriteGo) {
    Folder f;
    const std::string dead = std::to_string(EndedProcess());
    const std::string own = std::to_string(::getpid());
    const Disk before = {{"r.spr.tmp" + dead, "1\r\n"}, {"r.spr.tmp" + own, "2\r\n"},
                         {"r.spr.tmp1", "running"},     {"r.spr.tmpx", "not ours"},
                         {"r.not.tmp" + dead, "n"},     {"r.spr", "3\r\n"}};
    f.Put(before);
    platform::WriteFileAtomically(f.Path("r.spr"), "4\r\n");
    const Disk after = {{"r.spr.tmp" + dead, kMissing}, {"r.spr.tmp" + own, kMissing},
                        {"r.spr.tmp1", "running"},      {"r.spr.tmpx", "not ours"},
                        {"r.not.tmp" + dead, "n"},      {"r.spr", "4\r\n"}};
    for (const auto& [name, bytes] : after) {
        EXPECT_EQ(f.Read(name), bytes) << name;
    }
}

// In a folder that takes no new file, a file that may be written is written in place; a new
// file or a read-only one fails and leaves what was there.
TEST(UserWork, AReadOnlyFolderWritesAWritableFileInPlace) {
    struct Case {
        const char* name;
        std::optional<std::string> before; // the file before; nothing: none
        mode_t mode;
        std::string after; // kMissing: none
        bool fails;
    };
    const std::vector<Case> cases = {
        {"longer old content", std::string("1\r\n2\r\n3\r\n"), 0644, "7\r\n", false},
        {"shorter old content", std::string("1\r\n"), 0644, "7\r\n", false},
        {"no file yet", std::nullopt, 0644, kMissing, true},
        {"a read-only file", std::string("1\r\n"), 0444, "1\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        if (c.before) {
            f.Put({{"r.spr", *c.before}});
            ::chmod(f.Native("r.spr").c_str(), c.mode);
        }
        testing_support::ReadOnlyFolder readOnly(f.dir.Path());
        if (!readOnly.Holds()) {
            GTEST_SKIP() << "the file system ignores a read-only folder here";
        }
        bool failed = false;
        try {
            platform::WriteFileAtomically(f.Path("r.spr"), "7\r\n");
        } catch (const FileCreateError&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(f.Read("r.spr"), c.after);
        EXPECT_EQ(fs::directory_iterator(f.dir.Path()) == fs::directory_iterator(), !c.before);
    }
}

// The bytes of a notepad of `lines` numbered lines, as a user's long notes.
std::string NotesOf(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        text += "Linia notatki numer " + std::to_string(i) + ": sprawdzić działkę i budynek.\r\n";
    }
    return text;
}

// A small file system of the test's own (a tmpfs in a mount namespace of this process, gone with
// it), or nothing where the test may not mount one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const fs::path& at) : at_(at) {
        fs::create_directories(at_);
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return;
        }
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // Fills the file system up with a file of its own.
    void Fill() const {
        const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(1024, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }

private:
    fs::path at_;
    bool mounted_ = false;
};

// A file written in place (the folder takes no new file) on a full disk: a longer text fails
// before any old byte changes and the old file stays byte for byte; a text that needs no more
// room than the old one is still written.
TEST(UserWork, AFullDiskLeavesAFileWrittenInPlaceWhole) {
    TempDir dir;
    SmallFileSystem small(dir.Path() / "full");
    if (!small.Mounted()) {
        GTEST_SKIP() << "no right to mount a small file system here";
    }
    const fs::path folder = dir.Path() / "full" / "raport";
    fs::create_directories(folder);
    const fs::path file = folder / "r.not";
    const std::string path = U(file.string());
    const std::string old = NotesOf(700); // about 57 KB
    WriteBytes(file, old);
    small.Fill();
    testing_support::ReadOnlyFolder readOnly(folder);
    if (!readOnly.Holds()) {
        GTEST_SKIP() << "the file system ignores a read-only folder here";
    }
    EXPECT_THROW(platform::WriteFileAtomically(path, NotesOf(2000)), FileCreateError); // 200 KB
    EXPECT_EQ(ReadBytes(file), old);
    const std::string shorter = NotesOf(300);
    platform::WriteFileAtomically(path, shorter);
    EXPECT_EQ(ReadBytes(file), shorter);
}

// The same under a limit on the size of files that this process may write, which stops a write
// past it as a full disk would: anywhere, as a child process that sets the limit for itself.
TEST(UserWork, AFileSizeLimitLeavesAFileWrittenInPlaceWhole) {
    Folder f;
    const std::string old = NotesOf(700);
    f.Put({{"r.not", old}});
    testing_support::ReadOnlyFolder readOnly(f.dir.Path());
    if (!readOnly.Holds()) {
        GTEST_SKIP() << "the file system ignores a read-only folder here";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100 * 1024, 100 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            platform::WriteFileAtomically(f.Path("r.not"), NotesOf(2000));
        } catch (const FileCreateError&) {
            ::_exit(0);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0); // the write failed
    EXPECT_EQ(f.Read("r.not"), old);
}

} // namespace
