// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"

#include <QElapsedTimer>
#include <atomic>
#include <thread>

namespace window {

class TF_GML_E_Kavel;

// The main window as the engine's host: the edits, the progress bar, the stop flag, the memos,
// the message box, the cursor and the pager. Pending messages are processed at most once per
// MessageInterval milliseconds, so that an operation asking for it after every record (or every
// search hit) costs little, while the window still repaints and the Stop button still answers.
// During an operation a ticking thread marks when the interval has passed, so a call between two
// ticks reads one flag and no clock. The progress bar takes a new position when messages are
// processed: the bar paints itself at once on every visible change, and an operation that moves
// it a pixel at a time would spend more time painting it than working.
class QtHost final : public engine::Host {
public:
    explicit QtHost(TF_GML_E_Kavel& window);

    std::string ReportPathText() override;
    std::string PhraseText() override;
    void SetProgressMax(std::int32_t max) override;
    void SetProgressPosition(std::int32_t position) override;
    void ProcessMessages() override;
    int StopFlag() override;
    void SetStopFlag(int value) override;
    void InfoClear() override;
    void InfoPrepareForLog() override;
    void InfoAddLine(std::string_view line) override;
    std::vector<std::string> NotepadLines() override;
    void SetNotepadLines(std::vector<std::string> lines) override;
    int ShowMessageBox(std::string_view text, std::uint16_t flags) override;
    void SetCursor(engine::CursorShape shape) override;
    void ShowInfoPage() override;
    void SizeObjectGridColumns(engine::StringGrid& grid) override;

    // Puts the default cursor back (after an operation, also one that failed).
    void RestoreCursor();
    // An engine operation begins: the next ProcessMessages processes the waiting messages at
    // once, the later ones once per interval.
    void BeginOperation();
    // The operation has ended: the bar shows its last position.
    void EndOperation();
    // Shows the position last set on the progress bar.
    void ShowProgress();

    static constexpr int MessageInterval = 20;
    // The least time between two new positions of the progress bar, in milliseconds.
    static constexpr int ProgressInterval = 100;

private:
    TF_GML_E_Kavel& window_;
    // Outside an operation (no ticker): the time since messages were last processed.
    QElapsedTimer sinceMessages_;
    QElapsedTimer sinceProgress_;
    // During an operation: set by the ticker every interval, cleared when messages are processed.
    std::atomic<bool> messagesDue_{false};
    std::jthread ticker_;
    bool hourglass_ = false;
    std::int32_t progressMax_ = 100;
    std::int32_t progressPosition_ = 0;
};

} // namespace window
