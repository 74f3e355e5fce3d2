// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The Host of the console driver: no window. Message boxes go to standard error (as UTF-8) and
// answer a fixed reply; the notepad is kept in memory, the information memo's lines are dropped;
// progress and the cursor are ignored.
class ConsoleHost : public Host {
public:
    explicit ConsoleHost(std::string reportPath = {}, std::string phrase = {});

    // Text of the phrase edit from now on.
    void SetPhrase(std::string phrase) { phrase_ = std::move(phrase); }
    // Answer of every box that asks a question (default MsgResultNo).
    void SetQuestionAnswer(int answer) { questionAnswer_ = answer; }
    // Number of warning and error boxes shown so far (an operation that was cancelled).
    int FailureBoxes() const { return failureBoxes_; }

    std::string ReportPathText() override { return reportPath_; }
    std::string PhraseText() override { return phrase_; }
    void SetProgressMax(std::int32_t) override {}
    void SetProgressPosition(std::int32_t) override {}
    void ProcessMessages() override {}
    int StopFlag() override { return stopFlag_; }
    void SetStopFlag(int value) override { stopFlag_ = value; }
    void InfoClear() override {}
    void InfoPrepareForLog() override {}
    void InfoAddLine(std::string_view) override {}
    std::vector<std::string> NotepadLines() override { return notepad_; }
    void SetNotepadLines(std::vector<std::string> lines) override { notepad_ = std::move(lines); }
    int ShowMessageBox(std::string_view text, std::uint16_t flags) override;
    void SetCursor(CursorShape) override {}
    void ShowInfoPage() override {}
    void SizeObjectGridColumns(StringGrid&) override {}

private:
    std::string reportPath_;
    std::string phrase_;
    int stopFlag_ = 0;
    int questionAnswer_;
    int failureBoxes_ = 0;
    std::vector<std::string> notepad_;
};

} // namespace engine
