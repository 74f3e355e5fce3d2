// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/CodePage.h"
#include "engine/Host.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// A host that records what the engine asked of the window: progress calls, memo lines, message
// boxes (answered from a queue, OK when it is empty), cursor changes.
class RecordingHost : public engine::Host {
public:
    struct Box {
        std::string text;
        std::uint16_t flags;
    };

    std::string reportPath;
    std::string phrase;
    std::int32_t progressMax = 0;
    std::int32_t progressPosition = 0;
    std::vector<std::pair<char, std::int32_t>> progress; // ('M', max) or ('P', position)
    int pumps = 0;
    int stopFlag = 0;
    int setStopOnPump = -1; // when >= 0, the stop flag becomes this at the next pump
    std::vector<std::string> info;
    std::vector<std::string> notepad;
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::vector<engine::CursorShape> cursors;
    int infoPageShown = 0;
    bool infoPrepared = false;

    std::string ReportPathText() override { return reportPath; }
    std::string PhraseText() override { return phrase; }
    void SetProgressMax(std::int32_t max) override {
        progressMax = max;
        progress.emplace_back('M', max);
    }
    void SetProgressPosition(std::int32_t position) override {
        progressPosition = position;
        progress.emplace_back('P', position);
    }
    void ProcessMessages() override {
        ++pumps;
        if (setStopOnPump >= 0) {
            stopFlag = setStopOnPump;
            setStopOnPump = -1;
        }
    }
    int StopFlag() override { return stopFlag; }
    void SetStopFlag(int value) override { stopFlag = value; }
    void InfoClear() override { info.clear(); }
    void InfoPrepareForLog() override { infoPrepared = true; }
    void InfoAddLine(std::string_view line) override { info.emplace_back(line); }
    std::vector<std::string> NotepadLines() override { return notepad; }
    void SetNotepadLines(std::vector<std::string> lines) override { notepad = std::move(lines); }
    int ShowMessageBox(std::string_view text, std::uint16_t flags) override {
        boxes.push_back({std::string(text), flags});
        if (answers.empty()) {
            return 1;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SetCursor(engine::CursorShape shape) override { cursors.push_back(shape); }
    void ShowInfoPage() override { ++infoPageShown; }
    void SizeObjectGridColumns(engine::StringGrid&) override {}
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("gk-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Path of a file in the folder (ASCII names; the engine's paths are code page 1250).
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A code page 1250 text from UTF-8 source text.
inline std::string U(std::string_view utf8) {
    return cp::Cp1250FromUtf8(utf8);
}

// The path of a report fixture in tests/data/report.
inline std::string ReportDataPath(const std::string& name) {
    return std::string(GK_TEST_DATA_DIR) + "/report/" + name;
}

} // namespace testing_support
