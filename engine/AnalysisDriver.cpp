// SPDX-License-Identifier: MIT
#include "engine/AnalysisDriver.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"
#include "engine/TimeTexts.h"
#include "engine/find/ObjectRangeTable.h"
#include "engine/listing/AnnotatedListing.h"
#include "engine/listing/ListingLine.h"
#include "engine/report/NotepadFile.h"
#include "engine/report/ReportFiles.h"
#include "engine/report/ReportReader.h"
#include "engine/table/TableFiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct DriverTexts {
    std::string noReport =
        cp::Cp1250FromUtf8("Nie wybrano pliku raportu błędów z Tolvara GML-a !\r\rOperacja anulowana !");
    std::string noCsv = cp::Cp1250FromUtf8("Brak wskazanego pliku CSV z raportem !\r\rOperacja anulowana !");
    std::string noGml = cp::Cp1250FromUtf8("Brak pliku GML z danymi !\r\rOperacja anulowana !");
    std::string reuse =
        cp::Cp1250FromUtf8("Istnieją pliki z poprzedniej analizy. \r\rCzy chesz ich użyć w bieżącej sesji ?");
    std::string newerFile = "Plik ";
    std::string newerFileRest = cp::Cp1250FromUtf8(" jest nowszy niż pliki poprzedniej analizy.");
    std::string newerFiles = "Pliki ";
    std::string newerAnd = " i ";
    std::string newerFilesRest = cp::Cp1250FromUtf8(" są nowsze niż pliki poprzedniej analizy.");
    std::string start = cp::Cp1250FromUtf8("Początek: ");
    std::string end = "Koniec: ";
    std::string elapsed = "Czas: ";
    std::string readingRanges = "Odczyt tabeli linia-pozycja ... czekaj";
    std::string readingGml = "Odczyt pliku GML ... czekaj";
    std::string savingRanges = "Zapis tabeli linia-pozycja ... czekaj";
    std::string analysingReport = cp::Cp1250FromUtf8("Analiza raportu błędów ... czekaj");
    std::string noObjects = cp::Cp1250FromUtf8(
        "W pliku GML nie znaleziono żadnego obiektu !\r\rSprawdź, czy jest to plik GML z danymi.");
    std::string backups = cp::Cp1250FromUtf8("Kopie zapasowe poprzednich znaczników i notatnika: ");
    std::string checkMarksBackup = cp::Cp1250FromUtf8("Kopia zapasowa poprzednich znaczników: ");
    std::string notepadBackup = cp::Cp1250FromUtf8("Kopia zapasowa poprzedniego notatnika: ");
    std::string cannotCreate = cp::Cp1250FromUtf8("Nie można utworzyć pliku ");
    std::string stoppedAt = cp::Cp1250FromUtf8("Odczyt pliku GML przerwano na linii ");
    std::string stoppedRest =
        cp::Cp1250FromUtf8(": analiza jest niepełna i jej pliki nie zostaną użyte ponownie.");
    std::string openElsewhere = cp::Cp1250FromUtf8(
        "Ten raport jest otwarty w innym oknie programu !\r\rZnaczniki i notatnik tego raportu nie "
        "będą zapisywane w tym oknie.");
    std::string openElsewhereNoAnalysis = cp::Cp1250FromUtf8(
        "Ten raport jest otwarty w innym oknie programu, a pliki jego analizy nie są kompletne "
        "!\r\rNową analizę można uruchomić tylko w tamtym oknie.\r\rOperacja anulowana !");
    std::string failed = cp::Cp1250FromUtf8("Analiza przerwana z powodu błędu.");
};

const DriverTexts& Texts() {
    static const DriverTexts Instance;
    return Instance;
}

Moment Now() {
    return std::chrono::system_clock::now();
}

std::int64_t MillisecondsBetween(Moment from, Moment to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

void WriteEndLines(Host& host, Moment start) {
    const DriverTexts& t = Texts();
    host.InfoAddLine(t.end + DateTimeText(Now()));
    host.InfoAddLine(t.elapsed + ElapsedTimeText(MillisecondsBetween(start, Now())));
}

// Up to `size` bytes from the end of a file; nothing when it cannot be read.
std::optional<std::string> FileTail(const std::string& cp1250Path, std::int64_t size) {
    try {
        const platform::File file = platform::File::OpenForReading(cp1250Path);
        const std::uint64_t end = file.Size();
        const std::uint64_t from =
            end > static_cast<std::uint64_t>(size) ? end - static_cast<std::uint64_t>(size) : 0;
        std::string tail(static_cast<std::size_t>(end - from), '\0');
        if (file.ReadAt(tail.data(), tail.size(), from) != tail.size()) {
            return std::nullopt;
        }
        return tail;
    } catch (const AppError&) {
        return std::nullopt;
    }
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The byte offset just past the last object in a range-table file, read from the file's last
// row (rows stand in the order of their first line, so the last ends last); 0 for a file
// without rows; nothing for a file that does not end as a complete range-table file does.
std::optional<std::int64_t> LastRangeEnd(const std::string& rangesPath) {
    constexpr std::int64_t TailSize = std::int64_t{64} * 1024;
    const auto tail = FileTail(rangesPath, TailSize);
    if (!tail) {
        return std::nullopt;
    }
    const std::string_view text = *tail;
    const std::size_t close = text.find_last_not_of(" \t\r\n");
    if (close == std::string_view::npos || close < 5 ||
        !StartsWithIgnoringCase(text.substr(close - 5), "</xml>")) {
        return std::nullopt; // cut off: a write that did not finish
    }
    const std::size_t row = text.rfind("<z:row ");
    if (row == std::string_view::npos) {
        return text.find("<rs:data") != std::string_view::npos ? std::optional<std::int64_t>(0)
                                                               : std::nullopt;
    }
    const std::string_view rowText = text.substr(row, text.find('>', row) - row);
    static constexpr std::string_view Attribute = "Linia_Poz_Do='";
    for (std::size_t at = 0; at + Attribute.size() <= rowText.size(); ++at) {
        if (rowText[at] == ' ' && StartsWithIgnoringCase(rowText.substr(at + 1), Attribute)) {
            const char* first = rowText.data() + at + 1 + Attribute.size();
            double value = 0;
            const auto [ptr, ec] = std::from_chars(first, rowText.data() + rowText.size(), value);
            if (ec != std::errc() || *ptr != '\'' || value < 0) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(value);
        }
    }
    return std::nullopt;
}

// What the files of an earlier analysis are worth to a new one.
struct EarlierAnalysis {
    bool complete = false;   // the listing, the range table and the report cache all exist,
                             // and the listing reaches as far as the range table says
    std::string newerInputs; // the report and the GML file when newer than those files
};

EarlierAnalysis FindEarlierAnalysis(const ReportFiles& files) {
    EarlierAnalysis earlier;
    const auto listing = platform::StampOf(files.Listing());
    const auto cache = listing ? platform::StampOf(files.ReportCache()) : std::nullopt;
    const auto ranges = cache ? platform::StampOf(files.Ranges()) : std::nullopt;
    if (!ranges) {
        return earlier;
    }
    const auto end = LastRangeEnd(files.Ranges());
    earlier.complete = end && listing->size >= *end;
    // A copied folder gives every file a new time in any order, so an input that is newer is
    // said beside the question but does not keep the analysis from being offered.
    const std::int64_t oldest = std::min({listing->modifiedNs, cache->modifiedNs, ranges->modifiedNs});
    std::vector<std::string> newer;
    for (const std::string& input : {files.Report(), files.Gml()}) {
        const auto stamp = platform::StampOf(input);
        if (stamp && stamp->modifiedNs > oldest) {
            newer.push_back(input);
        }
    }
    const DriverTexts& t = Texts();
    if (newer.size() == 1) {
        earlier.newerInputs = t.newerFile + newer[0] + t.newerFileRest;
    } else if (newer.size() == 2) {
        earlier.newerInputs = t.newerFiles + newer[0] + t.newerAnd + newer[1] + t.newerFilesRest;
    }
    return earlier;
}

// The GML line of the last token line in the listing, 0 when there is none.
GmlLine LastListedLine(const std::string& listingPath) {
    const auto size = platform::StampOf(listingPath);
    for (std::int64_t tailSize = std::int64_t{64} * 1024; size; tailSize *= 4) {
        const auto tail = FileTail(listingPath, tailSize);
        if (!tail) {
            return 0;
        }
        const std::string_view text = *tail;
        for (std::size_t at = text.rfind(ListingLinePrefix); at != std::string_view::npos;
             at = at == 0 ? std::string_view::npos : text.rfind(ListingLinePrefix, at - 1)) {
            const bool lineStart = at > 0 ? text[at - 1] == '\n' : tailSize >= size->size;
            GmlLine line = 0;
            const auto [ptr, ec] =
                std::from_chars(text.data() + at + ListingLinePrefix.size(), text.data() + text.size(), line);
            if (lineStart && ec == std::errc() && ptr < text.data() + text.size() && *ptr == ' ') {
                return line;
            }
        }
        if (tailSize >= size->size) {
            break;
        }
    }
    return 0;
}

void ReusePath(Workspace& ws) {
    Host& host = ws.host;
    const DriverTexts& t = Texts();
    HourglassCursor cursor(host);
    const Moment start = Now();
    host.InfoClear();
    host.InfoPrepareForLog();
    host.ProcessMessages();
    host.InfoAddLine(t.start + DateTimeText(start));
    host.InfoAddLine(t.readingRanges);
    ws.VT_Linia_Poz.Clear();
    ws.VT_Linia_Poz.Open();
    LoadAnalysisTable(ws.VT_Linia_Poz, ws.report.Ranges(), [&ws] { ws.host.ProcessMessages(); });
    // The look-up's index is made while the report is read; the first look-up waits for it.
    ws.rangeIndex.PrepareInBackground(ws.VT_Linia_Poz);
    LoadErrorReport(ws, ws.report.Base());
    WriteEndLines(host, start);
}

// Moves a user's file aside to its first free backup name (BackupPath), never over an earlier
// backup, and returns the backup's path. An empty file holds nothing to keep: it is deleted.
// Empty when there was nothing to move or the move failed; a file that cannot be moved stays
// where it is.
std::string MoveAside(const std::string& path) {
    const auto stamp = platform::StampOf(path);
    if (!stamp) {
        return {};
    }
    if (stamp->size == 0) {
        platform::DeleteFile(path);
        return {};
    }
    constexpr int MaxBackups = 100000;
    for (int number = 1; number <= MaxBackups; ++number) {
        std::string backup = BackupPath(path, number);
        const int error = platform::RenameFileNoReplace(path, backup);
        if (error == 0) {
            return backup;
        }
        if (error != EEXIST) {
            return {};
        }
    }
    return {};
}

// Moves the user's check marks and notepad of an earlier analysis aside and returns the memo
// line that names the backups written, empty when there was nothing to move.
std::string BackUpUserFiles(const ReportFiles& files) {
    const DriverTexts& t = Texts();
    const std::string marks = MoveAside(files.CheckMarks());
    const std::string notes = MoveAside(files.Notepad());
    if (!marks.empty() && !notes.empty()) {
        return t.backups + marks + ", " + notes;
    }
    if (!marks.empty()) {
        return t.checkMarksBackup + marks;
    }
    if (!notes.empty()) {
        return t.notepadBackup + notes;
    }
    return {};
}

// The analysed report becomes the report on screen, and this window takes its lock unless it
// holds it already on the file the path names now (a report written anew is another file). The
// lock of the report left goes first, so that this window does not find itself in the way when
// the new path names the same file under another spelling.
void ShowReport(Workspace& ws, const ReportFiles& files) {
    if (ws.report == files && ws.reportLock.Locks(files.Report())) {
        return;
    }
    ws.LeaveReport();
    ws.report = files;
    ws.reportLock = platform::FileLock(files.Report());
}

void FreshPath(Workspace& ws) {
    Host& host = ws.host;
    const DriverTexts& t = Texts();
    const ReportFiles& files = ws.report;
    const Moment start = Now();
    // The earlier analysis goes first, the report cache first of all, so that from then on it
    // is no longer offered: a run killed after the user's files have been moved never shows
    // that analysis again without its marks and notes.
    for (const std::string& path : {files.ReportCache(), files.Ranges(), files.Listing()}) {
        if (platform::FileExists(path)) {
            platform::DeleteFile(path); // a file that stays is dealt with by the later steps
        }
    }
    // Nothing the user wrote is deleted: the marks and the notepad are moved aside. While the
    // earlier analysis still stands whole (none of its files could be deleted), they stay
    // with it, and the report cache that stays keeps the rows they name.
    const bool earlierGone = !platform::FileExists(files.Listing()) ||
                             !platform::FileExists(files.ReportCache()) ||
                             !platform::FileExists(files.Ranges());
    const std::string backups = earlierGone ? BackUpUserFiles(files) : std::string();
    host.InfoClear();
    host.InfoPrepareForLog();
    host.InfoAddLine(t.start + DateTimeText(start));
    if (!backups.empty()) {
        host.InfoAddLine(backups);
    }
    host.InfoAddLine(t.readingGml);
    host.ProcessMessages();
    WriteAnnotatedListing(ws, files.Base());
    // Only the listing pass polls the stop flag: set now, it has cut the listing short.
    const bool stopped = host.StopFlag() == 1;
    BuildObjectRangeTable(ws, files.Base());
    // The look-up's index is made while the table is saved and the report is read.
    ws.rangeIndex.PrepareInBackground(ws.VT_Linia_Poz);
    // The range table is saved under a temporary name and takes its own name only once the
    // report cache is written too, so that an analysis that is killed or fails halfway never
    // leaves files that pass for a complete one.
    std::string pendingRanges;
    if (stopped) {
        // The session works on what was listed, but the files must not pass for a complete
        // analysis later: the range table is not kept.
        if (platform::FileExists(files.Ranges())) {
            platform::DeleteFile(files.Ranges());
        }
        host.InfoAddLine(t.stoppedAt + std::to_string(LastListedLine(files.Listing())) + t.stoppedRest);
    } else {
        host.InfoAddLine(t.savingRanges);
        host.ProcessMessages();
        pendingRanges = platform::TemporaryPathOf(files.Ranges());
        SaveToXml(ws.VT_Linia_Poz, pendingRanges, [&ws] { ws.host.ProcessMessages(); });
    }
    try {
        host.InfoAddLine(t.analysingReport);
        host.ProcessMessages();
        LoadErrorReport(ws, files.Base());
        if (!pendingRanges.empty() && !platform::RenameFile(pendingRanges, files.Ranges())) {
            throw FileCreateError(t.cannotCreate + files.Ranges());
        }
    } catch (...) {
        if (!pendingRanges.empty()) {
            platform::DeleteFile(pendingRanges);
        }
        throw;
    }
    WriteEndLines(host, start);
    // A file that is no GML (plain text, an empty file, a root without members) passes the
    // reader without an error, but no entry of the report could be shown: say so. A stopped
    // listing is the user's choice and stays without a message.
    if (ws.VT_Linia_Poz.RecordCount() == 0 && !stopped) {
        host.ShowMessageBox(t.noObjects, MsgKindWarning | MsgButtonOk);
    }
}

} // namespace

void FAnalizaClick(Workspace& ws) {
    Host& host = ws.host;
    const DriverTexts& t = Texts();
    // The range table is emptied and filled anew below: the index made from it in the
    // background must be done first.
    ws.rangeIndex.Wait();

    host.SetStopFlag(0);
    StringGrid* grids[] = {&ws.Br_CSV, &ws.Br_GML, &ws.Br_Link, &ws.Br_Szukaj};
    for (StringGrid* grid : grids) {
        grid->ClearRows(1, grid->RowCount() - 1);
    }
    for (StringGrid* grid : grids) {
        grid->SetRowCount(2);
    }
    host.ShowInfoPage();
    const ShortText reportPath = ToShort(host.ReportPathText());
    const ReportFiles files(reportPath);

    constexpr std::uint16_t Warning = MsgKindWarning | MsgButtonOk;
    if (LowerCaseShort(FileExtNoDot(reportPath)) != "csv") {
        host.ShowMessageBox(t.noReport, Warning);
        return;
    }
    if (!platform::FileExists(files.Report())) {
        host.ShowMessageBox(t.noCsv, Warning);
        return;
    }
    if (!platform::FileExists(files.Gml())) {
        host.ShowMessageBox(t.noGml, Warning);
        return;
    }

    // The notepad goes to the report it was written for before this analysis fills it. For
    // another report it then starts from that report's notepad file, or empty; notes that
    // belonged to no report stay, as they do for the same report when it has no file.
    const bool otherReport = !ws.report.Empty() && !(ws.report == files);
    if (!ws.report.Empty()) {
        SaveNotepad(ws, false);
    }
    if (otherReport) {
        host.SetNotepadLines({});
    }
    // Lines typed while no report was on screen are kept after the notepad file's lines when
    // the report has one, so the next save writes both instead of either.
    NotepadText typed;
    if (ws.report.Empty() && NotepadLineCount(host.NotepadLines()) > 0) {
        typed = host.NotepadLines();
    }
    ShowReport(ws, files);
    bool reuse = false;
    const EarlierAnalysis earlier = FindEarlierAnalysis(files);
    const auto withNewerInputs = [&earlier](const std::string& text) {
        return earlier.newerInputs.empty() ? text : earlier.newerInputs + "\r\r" + text;
    };
    if (ws.reportLock.HeldElsewhere()) {
        // Another window shows this report and keeps its marks and notes. A fresh analysis here
        // would move them aside and rewrite the files that window reads, so this window only
        // shows the earlier analysis, when there is a complete one, and writes nothing.
        if (!earlier.complete) {
            host.ShowMessageBox(t.openElsewhereNoAnalysis, Warning);
            return;
        }
        host.ShowMessageBox(withNewerInputs(t.openElsewhere), Warning);
        reuse = true;
    } else if (earlier.complete) {
        reuse = host.ShowMessageBox(withNewerInputs(t.reuse), MsgKindQuestion | MsgButtonYes | MsgButtonNo) ==
                MsgResultYes;
    }
    // From here on the range table and the listing are this report's.
    ws.analysed = files;
    const auto keepTyped = [&](bool loaded) {
        if (typed.empty()) {
            return;
        }
        const NotepadText shown = host.NotepadLines();
        if (shown != typed) {
            host.SetNotepadLines(NotepadWithTypedLines(shown, typed));
        } else if (!loaded && platform::FileExists(files.Notepad())) {
            // Stopped by an error before the file was read: its lines still go in front.
            host.SetNotepadLines(NotepadWithTypedLines(ReadNotepadFile(files.Notepad()), typed));
        }
    };
    try {
        if (reuse) {
            ReusePath(ws);
        } else {
            FreshPath(ws);
        }
    } catch (...) {
        try {
            // The memo's last line must not say that work is still going on.
            host.InfoAddLine(t.failed);
            keepTyped(false);
        } catch (const std::exception&) {
            // The first error is the one the user sees; the typed lines stay in the notepad.
        }
        throw;
    }
    keepTyped(true);
}

} // namespace engine
