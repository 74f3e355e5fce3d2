// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"

#include <QElapsedTimer>

namespace window {

class TF_GML_E_Kavel;

// The main window as the engine's host: the edits, the progress bar, the stop flag, the memos,
// the message box, the cursor and the pager. Pending messages are processed at most once per
// MessageInterval milliseconds, so that an operation asking for it after every record costs
// little, while the window still repaints and the Stop button still answers.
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
    // Makes the next ProcessMessages process the waiting messages at once.
    void ResetMessageClock() { sinceMessages_.invalidate(); }

    static constexpr int MessageInterval = 20;

private:
    TF_GML_E_Kavel& window_;
    QElapsedTimer sinceMessages_;
    bool hourglass_ = false;
    std::int32_t progressMax_ = 100;
};

} // namespace window
