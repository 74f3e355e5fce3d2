// SPDX-License-Identifier: MIT
// The bad inputs that the engine's tests and the window's tests both put through the analysis
// command: a broken GML file, a strange report, broken files of an earlier analysis, a
// read-only folder and an awkward report path. Each says what it spoils and what both levels
// expect of it; each level checks it with its own assertions besides.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Whether the report was analysed once before its file is spoiled (the command then reuses the
// earlier analysis when the user agrees).
enum class Earlier { None, Analysis };

// How the analysis command ends: normally, with a warning box, or with the program's error.
enum class Outcome { Clean, Warning, Error };

// One bad input: the sample report and its GML file in a fresh folder, one file of the report's
// set spoiled, the analysis command run.
struct BadInput {
    std::string name{};
    Earlier earlier = Earlier::None;
    // The extension of the file spoiled (".gml", ".dat", ...); empty: none.
    std::string file{};
    // The file's new bytes, unless it is cut to `cutTo` bytes.
    std::string bytes{};
    std::optional<std::size_t> cutTo{};
    Outcome outcome = Outcome::Clean;
    // Part of the warning's or the error's text (UTF-8).
    std::string message{};
    // Data rows of the report after a normal end (-1: not checked).
    int rows = -1;
    // The report's file name (UTF-8).
    std::string reportName = "r.csv";
    // The folder is made read-only after spoiling.
    bool readOnly = false;
    // The severity marks of the report's rows, joined by ","; empty: not checked.
    std::string marks{};

    // What the spoiled file holds, given what it held before.
    std::string Spoiled(const std::string& before) const;
};

std::vector<BadInput> BadGmlFiles();
std::vector<BadInput> StrangeReports();
std::vector<BadInput> BrokenFilesOfAnEarlierAnalysis();
std::vector<BadInput> ReadOnlyFolderAndAwkwardPath();
// All of the above.
std::vector<BadInput> AllBadInputs();

// The bytes of the sample report's file with the extension `ext` (".csv", ".gml"): six entries
// on a small GML file of parcels.
std::string SampleFile(const std::string& ext);

} // namespace testing_support
