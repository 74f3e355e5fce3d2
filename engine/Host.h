// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A size in bytes as the progress bar counts it for the stages that read a file: whole KiB,
// at most the bar's 32-bit range.
inline std::int32_t KiloBytes(std::int64_t bytes) {
    const std::int64_t k = bytes / 1024;
    return k > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(k);
}

class StringGrid;

// Screen cursor shapes the engine asks for.
enum class CursorShape { Default, Hourglass };

// What the engine asks of the window: edits, progress bar, message pump, stop flag, the
// information memo (Memo1), the notepad (Memo2), message boxes, the cursor and pages.
// Texts are code page 1250. The window implements it; the driver tool and the tests have
// their own implementations.
class Host {
public:
    virtual ~Host() = default;

    // Text of the report-path edit FPlik.
    virtual std::string ReportPathText() = 0;
    // Text of the phrase edit FFraza.
    virtual std::string PhraseText() = 0;

    // Progress bar AdvProgress1 (32-bit maximum and position).
    virtual void SetProgressMax(std::int32_t max) = 0;
    virtual void SetProgressPosition(std::int32_t position) = 0;

    // Hands control to the window for the messages that are waiting (repaint, Stop button).
    virtual void ProcessMessages() = 0;

    // The stop flag (F_Stop's Tag): 1 asks the running operation to stop.
    virtual int StopFlag() = 0;
    virtual void SetStopFlag(int value) = 0;

    // Information memo Memo1.
    virtual void InfoClear() = 0;
    // Word wrap off and both scroll bars shown.
    virtual void InfoPrepareForLog() = 0;
    virtual void InfoAddLine(std::string_view line) = 0;

    // Notepad Memo2, as lines: its text split at CR LF (a text ending in CR LF has an empty
    // last line; an empty text has no line or one empty line).
    virtual std::vector<std::string> NotepadLines() = 0;
    virtual void SetNotepadLines(std::vector<std::string> lines) = 0;

    // The program's message box: text (CR breaks lines) and flag word; returns the result code.
    virtual int ShowMessageBox(std::string_view text, std::uint16_t flags) = 0;

    virtual void SetCursor(CursorShape shape) = 0;

    // Shows the page "Informacje" of the pager.
    virtual void ShowInfoPage() = 0;

    // Sizes the columns of an object grid (Br_GML or Br_Link) after a look-up filled it:
    // "Tag" hidden unless under a debugger, "Treść" fitted to its widest cell but at least the
    // grid's remaining width.
    virtual void SizeObjectGridColumns(StringGrid& grid) = 0;
};

// Shows the hourglass for its lifetime; the default cursor comes back on every path.
class HourglassCursor {
public:
    explicit HourglassCursor(Host& host) : host_(host) { host_.SetCursor(CursorShape::Hourglass); }
    ~HourglassCursor() { host_.SetCursor(CursorShape::Default); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    Host& host_;
};

} // namespace engine
