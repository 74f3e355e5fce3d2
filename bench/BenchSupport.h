// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Host.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// What the benchmark programs share: a host that shows nothing, a timer, figures gathered over
// rounds (median and range) and a child-process runner that reports a stage's own peak memory.
// Megabytes (MB) are 10^6 bytes throughout.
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

// One figure measured once per round: its median and its range.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }
    bool Empty() const { return values_.empty(); }
    double Median() const {
        std::vector<double> v = Sorted();
        if (v.empty()) {
            return 0;
        }
        const std::size_t n = v.size();
        return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double Min() const { return values_.empty() ? 0 : *std::min_element(values_.begin(), values_.end()); }
    double Max() const { return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end()); }
    // "median (min–max)", each number with that many decimals.
    std::string Text(int decimals = 3) const {
        return Number(decimals, Median()) + " (" + Number(decimals, Min()) + "\u2013" +
               Number(decimals, Max()) + ")";
    }

private:
    std::vector<double> Sorted() const {
        std::vector<double> v = values_;
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::string Number(int decimals, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return text;
    }
    std::vector<double> values_;
};

// A value of plain type that child processes can write and the parent read afterwards.
template <typename T> T& SharedWithChildren() {
    void* p = ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        std::perror("mmap");
        std::exit(1);
    }
    return *new (p) T();
}

// Megabytes (10^6 bytes) of a count of bytes.
inline double Megabytes(double bytes) {
    return bytes / 1e6;
}

// Runs a stage in a child process; returns the child's peak memory in MB (and prints it when a
// name is given); exits when the stage failed.
template <typename F> double InChild(const char* name, F&& stage) {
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
        std::fprintf(stderr, "%s: failed\n", name != nullptr ? name : "child");
        std::exit(1);
    }
    const double peak = Megabytes(static_cast<double>(usage.ru_maxrss) * 1024.0);
    if (name != nullptr) {
        std::fprintf(stderr, "%s peak memory: %.1f MB\n", name, peak);
    }
    return peak;
}

} // namespace bench
