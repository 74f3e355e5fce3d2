// SPDX-License-Identifier: MIT
#pragma once

#include "engine/table/StringGrid.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// Shared pieces of the engine driver's commands. A command is a function taking the
// command's context; main.cpp lists the commands in one table.
namespace engine_run {

// What a command gets: its arguments (UTF-8, after the command's name) and the stage clock.
class Context {
public:
    explicit Context(std::vector<std::string> args) : args_(std::move(args)) {}

    // The arguments as given (UTF-8).
    const std::vector<std::string>& Args() const { return args_; }
    // The first argument that is not an option (--x), converted to code page 1250; empty
    // when there is none.
    std::string Positional(std::size_t index) const;
    // True when the option (e.g. "--print-rows") was given.
    bool HasOption(std::string_view option) const;
    // The value after an option ("--line 12"), in UTF-8; empty when it is missing.
    std::string OptionValue(std::string_view option) const;

    // Starts timing a stage; the previous stage (if any) is ended and printed.
    void Stage(std::string_view name);
    // Ends the running stage and prints "name: seconds s" to standard error.
    void EndStage();

private:
    std::vector<std::string> args_;
    std::string stage_;
    std::chrono::steady_clock::time_point stageStart_;
};

// Prints a grid's data rows to standard output: one line per row (header left out, a trailing
// empty row left out), cells separated by tabs, in UTF-8, with backslash, tab, CR and LF in a
// cell written \\ \t \r \n; a check-box cell prints 1 or 0.
void PrintGrid(const engine::StringGrid& grid);

// Prints "peak memory: N KiB" (the process's peak resident size) to standard error.
void PrintPeakMemory();

// A command: reads its context, runs, returns the process's exit code.
using CommandFunction = int (*)(Context&);

// The commands, each in its own file.
int RunAnalyse(Context& context);
int RunReuse(Context& context);
int RunLookup(Context& context);
int RunSearch(Context& context);

} // namespace engine_run
