// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// What the benchmark programs share: a host that shows nothing, a timer and a child-process
// runner that reports a stage's own peak memory.
namespace bench {

// A host with no screen: the report path and the notepad lines are kept, everything else is
// ignored and every question answered with nothing.
class QuietHost : public engine::Host {
public:
    std::string path;
    std::vector<std::string> notepad;
    std::string ReportPathText() override { return path; }
    std::string PhraseText() override { return {}; }
    void SetProgressMax(std::int32_t) override {}
    void SetProgressPosition(std::int32_t) override {}
    void ProcessMessages() override {}
    int StopFlag() override { return 0; }
    void SetStopFlag(int) override {}
    void InfoClear() override {}
    void InfoPrepareForLog() override {}
    void InfoAddLine(std::string_view) override {}
    std::vector<std::string> NotepadLines() override { return notepad; }
    void SetNotepadLines(std::vector<std::string> lines) override { notepad = std::move(lines); }
    int ShowMessageBox(std::string_view, std::uint16_t) override { return 0; }
    void SetCursor(engine::CursorShape) override {}
    void ShowInfoPage() override {}
    void SizeObjectGridColumns(engine::StringGrid&) override {}
};

// Seconds since a moment of the steady clock.
inline double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs a stage in a child process; prints the child's peak memory; exits when the stage failed.
template <typename F> void InChild(const char* name, F&& stage) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        stage();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: failed\n", name);
        std::exit(1);
    }
    std::fprintf(stderr, "%s peak memory: %.1f MB\n", name, static_cast<double>(usage.ru_maxrss) / 1024.0);
}

} // namespace bench
