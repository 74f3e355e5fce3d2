// SPDX-License-Identifier: MIT
#include "engine/report/NotepadFile.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/MsgFlags.h"
#include "common/core/Platform.h"
#include "common/core/PrMisc.h"

namespace engine {

int NotepadLineCount(const NotepadText& lines) {
    auto count = lines.size();
    if (count > 0 && lines.back().empty()) {
        --count;
    }
    return static_cast<int>(count);
}

std::string NotepadFileBytes(const NotepadText& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            bytes += "\r\n";
        }
        bytes += lines[i];
    }
    return bytes;
}

NotepadText NotepadFromFileBytes(std::string_view bytes) {
    NotepadText lines;
    if (bytes.empty()) {
        return lines;
    }
    // A lone CR, a lone LF and a CR LF pair are each one line break.
    std::string current;
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += c;
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

NotepadText ReadNotepadFile(std::string_view cp1250Path) {
    const std::string bytes = platform::File::OpenForReading(cp1250Path).ReadAll();
    return NotepadFromFileBytes(bytes);
}

namespace {

// Adds lines typed while no report was on screen to the notepad file of the report named in the
// report-path edit and returns that file's path; empty when the edit names no report. That
// report then is on screen, held by this window. Where another window holds it, its notepad is
// that window's to write: nothing is written here, and the failure keeps the lines in the
// notepad (a "Plik" or a close does not go on without them).
std::string AddTypedLines(Workspace& ws, const NotepadText& typed) {
    const ShortText reportPath = ToShort(ws.host.ReportPathText());
    if (LowerCaseShort(FileExtNoDot(reportPath)) != "csv") {
        return {};
    }
    const ReportFiles files(reportPath);
    std::string path = files.Notepad();
    platform::FileLock lock(files.Report());
    if (lock.HeldElsewhere()) {
        throw FileCreateError(cp::Cp1250FromUtf8("Notatnik nie został zapisany do pliku ") + path +
                              cp::Cp1250FromUtf8(": ten raport jest otwarty w innym oknie programu !"));
    }
    NotepadText lines = platform::FileExists(path) ? ReadNotepadFile(path) : NotepadText();
    lines = NotepadWithTypedLines(std::move(lines), typed);
    platform::WriteFileAtomically(path, NotepadFileBytes(lines));
    ws.host.SetNotepadLines(lines);
    ws.report = files;
    ws.reportLock = std::move(lock);
    return path;
}

} // namespace

void SaveNotepad(Workspace& ws, bool showMessage) {
    const NotepadText lines = ws.host.NotepadLines();
    if (NotepadLineCount(lines) == 0) {
        return;
    }
    std::string path;
    if (ws.report.Empty()) {
        path = AddTypedLines(ws, lines);
        if (path.empty()) {
            return;
        }
    } else {
        if (ws.reportLock.HeldElsewhere()) {
            // The notepad of the window that holds the report is the one kept; the user was told
            // when the report opened here, and is told again when asking to save.
            if (showMessage) {
                static const std::string NotSaved = cp::Cp1250FromUtf8(
                    "Notatnik nie został zapisany: ten raport jest otwarty w innym oknie programu !");
                ws.host.ShowMessageBox(NotSaved, MsgKindWarning | MsgButtonOk);
            }
            return;
        }
        path = ws.report.Notepad();
        if (!ws.KeepsReportLock()) {
            throw FileCreateError(cp::Cp1250FromUtf8("Notatnik nie został zapisany do pliku ") + path +
                                  cp::Cp1250FromUtf8(": ten raport jest otwarty w innym oknie programu !"));
        }
        platform::WriteFileAtomically(path, NotepadFileBytes(lines));
    }
    if (showMessage) {
        static const std::string Saved =
            cp::Cp1250FromUtf8("Zawartość notatnika została zapisana do pliku:\r\r");
        ws.host.ShowMessageBox(Saved + path, MsgKindInformation | MsgButtonOk);
    }
}

NotepadText NotepadWithTypedLines(NotepadText fileLines, const NotepadText& typed) {
    if (!fileLines.empty() && fileLines.back().empty()) {
        fileLines.pop_back();
    }
    fileLines.insert(fileLines.end(), typed.begin(), typed.end());
    return fileLines;
}

} // namespace engine
