// SPDX-License-Identifier: MIT
#include "engine/report/CheckMarks.h"

#include "RecordingHost.h"
#include "common/core/Errors.h"
#include "engine/report/ReportReader.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using testing_support::ReadBytes;
using testing_support::RecordingHost;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Br_CSV as the report reader leaves it: `rows` data rows with unticked boxes.
void FillReportGrid(engine::StringGrid& grid, int rows) {
    grid.SetColCount(5);
    grid.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        grid.SetCell(1, r, std::to_string(r * 10));
        grid.AddCheckBox(engine::ReportColumn::Check, r, false);
    }
}

std::vector<int> TickedRows(const engine::StringGrid& grid) {
    std::vector<int> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.IsChecked(engine::ReportColumn::Check, r)) {
            rows.push_back(r);
        }
    }
    return rows;
}

struct TickCase {
    const char* name;
    int rows;
    std::vector<int> clicks; // rows toggled by the user, in this order
    const char* file;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckMarksWrite : public testing::TestWithParam<TickCase> {};

// Each click rewrites the whole file from every box; what the last click leaves is checked,
// and the report reader ticks the same rows from it again.
TEST_P(CheckMarksWrite, FileHoldsTheTickedRowsAndReadsBack) {
    const TickCase& c = GetParam();
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    ws.report = engine::ReportFiles(dir.File("obreb.csv"));
    FillReportGrid(ws.Br_CSV, c.rows);
    for (const int r : c.clicks) {
        const bool state = !ws.Br_CSV.IsChecked(engine::ReportColumn::Check, r);
        ws.Br_CSV.SetChecked(engine::ReportColumn::Check, r, state);
        engine::WriteCheckMarks(ws, r);
    }
    const std::string spr = dir.File("obreb.spr");
    ASSERT_TRUE(std::filesystem::exists(spr));
    EXPECT_EQ(ReadBytes(spr), c.file);

    engine::StringGrid reloaded;
    FillReportGrid(reloaded, c.rows);
    engine::ApplyCheckMarks(reloaded, engine::ReadCheckMarkRows(spr));
    EXPECT_EQ(TickedRows(reloaded), TickedRows(ws.Br_CSV));
}

INSTANTIATE_TEST_SUITE_P(Ticks, CheckMarksWrite,
                         testing::Values(TickCase{"TwelveThenThree", 20, {12, 3}, "3\r\n12\r\n"},
                                         TickCase{"ThreeThenTwelve", 20, {3, 12}, "3\r\n12\r\n"},
                                         TickCase{"UntickTheOnlyOne", 20, {7, 7}, ""},
                                         TickCase{"LastDataRow", 5, {5}, "5\r\n"},
                                         TickCase{"FirstRow", 5, {1}, "1\r\n"},
                                         TickCase{"UntickOneOfThree", 12, {10, 2, 11, 2}, "10\r\n11\r\n"}),
                         [](const testing::TestParamInfo<TickCase>& p) { return p.param.name; });

TEST(CheckMarks, EveryRowOfALargeReport) {
    engine::StringGrid grid;
    FillReportGrid(grid, 5000);
    std::string expected;
    for (int r = 1; r <= 5000; ++r) {
        grid.SetChecked(engine::ReportColumn::Check, r, true);
        expected += std::to_string(r) + "\r\n";
    }
    EXPECT_EQ(engine::CheckMarksText(grid), expected);
}

TEST(CheckMarks, HeaderRowWritesNothing) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    ws.report = engine::ReportFiles(dir.File("obreb.csv"));
    FillReportGrid(ws.Br_CSV, 3);
    ws.Br_CSV.SetChecked(engine::ReportColumn::Check, 2, true);
    engine::WriteCheckMarks(ws, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("obreb.spr")));
    EXPECT_TRUE(host.cursors.empty());
}

// The marks go beside the report on screen, cut at the first dot of the name like every file
// of an analysis, whatever path the report-path edit holds meanwhile.
TEST(CheckMarks, FileGoesBesideTheReportOnScreen) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    ws.report = engine::ReportFiles(dir.File("obreb.kopia.csv"));
    FillReportGrid(ws.Br_CSV, 3);
    host.reportPath = dir.File("inny.csv");
    WriteBytes(dir.File("inny.spr"), "1\r\n3\r\n");
    ws.Br_CSV.SetChecked(engine::ReportColumn::Check, 2, true);
    engine::WriteCheckMarks(ws, 2);
    EXPECT_EQ(ReadBytes(dir.File("obreb.spr")), "2\r\n");
    EXPECT_EQ(ReadBytes(dir.File("inny.spr")), "1\r\n3\r\n"); // another report's marks stay
    EXPECT_EQ(host.cursors, (std::vector{engine::CursorShape::Hourglass, engine::CursorShape::Default}));
}

// No report on screen: no stray ".spr" file in the working folder, also when the edit names one.
TEST(CheckMarks, NoReportOnScreenWritesNothing) {
    TempDir dir;
    const testing_support::WorkingFolderGuard guard;
    std::filesystem::current_path(dir.Path());
    RecordingHost host;
    host.reportPath = "obreb.csv";
    engine::Workspace ws(host);
    FillReportGrid(ws.Br_CSV, 3);
    ws.Br_CSV.SetChecked(engine::ReportColumn::Check, 1, true);
    engine::WriteCheckMarks(ws, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A report path whose folder is gone: the error reaches the caller, the ticks stay in the grid
// and the cursor is back to normal.
TEST(CheckMarks, MissingFolderThrowsAndKeepsTheTicks) {
    TempDir dir;
    RecordingHost host;
    engine::Workspace ws(host);
    ws.report = engine::ReportFiles(dir.File("usuniety/obreb.csv"));
    FillReportGrid(ws.Br_CSV, 3);
    ws.Br_CSV.SetChecked(engine::ReportColumn::Check, 3, true);
    EXPECT_THROW(engine::WriteCheckMarks(ws, 3), FileCreateError);
    EXPECT_TRUE(ws.Br_CSV.IsChecked(engine::ReportColumn::Check, 3));
    EXPECT_EQ(host.cursors.back(), engine::CursorShape::Default);
}

} // namespace
