// SPDX-License-Identifier: MIT
#include "engine/StringGrid.h"

#include <gtest/gtest.h>

namespace {

struct CountingObserver : engine::GridObserver {
    int resets = 0;
    int cells = 0;
    void OnGridReset() override { ++resets; }
    void OnCellChanged(int, int) override { ++cells; }
};

TEST(StringGrid, CellsRowsAndOutOfRangeAccess) {
    engine::StringGrid grid(3, 2);
    grid.SetCell(1, 1, "abc");
    grid.SetCell(1, 1, "x");           // shrinks in place
    grid.SetCell(2, 1, "longer text"); // grows
    EXPECT_EQ(grid.Cell(1, 1), "x");
    EXPECT_EQ(grid.Cell(2, 1), "longer text");
    grid.SetCell(5, 1, "ignored");
    EXPECT_EQ(grid.Cell(5, 1), "");
    EXPECT_EQ(grid.Cell(0, -1), "");
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cell(2, 3), "");
    EXPECT_EQ(grid.Cell(2, 1), "longer text");
}

TEST(StringGrid, EmptyKeepsHeaderAndOneEmptyRow) {
    engine::StringGrid grid(2, 5);
    grid.SetCell(0, 0, "S");
    grid.SetCell(0, 3, "row three");
    grid.AddCheckBox(1, 3, true);
    grid.Empty();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cell(0, 0), "S");
    grid.SetRowCount(5);
    EXPECT_EQ(grid.Cell(0, 3), ""); // cleared, not merely hidden
    EXPECT_FALSE(grid.HasCheckBox(1, 3));
}

TEST(StringGrid, CheckBoxes) {
    engine::StringGrid grid(5, 3);
    EXPECT_FALSE(grid.SetChecked(4, 1, true)); // no box yet
    grid.AddCheckBox(4, 1, false);
    EXPECT_TRUE(grid.HasCheckBox(4, 1));
    EXPECT_FALSE(grid.IsChecked(4, 1));
    EXPECT_TRUE(grid.SetChecked(4, 1, true));
    EXPECT_TRUE(grid.IsChecked(4, 1));
    EXPECT_FALSE(grid.HasCheckBox(4, 2));
}

TEST(StringGrid, BatchUpdateReportsOneReset) {
    engine::StringGrid grid(2, 2);
    CountingObserver observer;
    grid.SetObserver(&observer);
    grid.BeginUpdate();
    grid.SetRowCount(1001);
    for (int r = 1; r <= 1000; ++r) {
        grid.SetCell(1, r, "text");
    }
    grid.EndUpdate();
    EXPECT_EQ(observer.resets, 1);
    EXPECT_EQ(observer.cells, 0);
    grid.SetCell(1, 1, "one");
    EXPECT_EQ(observer.cells, 1);
}

TEST(StringGrid, RepeatedRewritesKeepEveryCellsLatestText) {
    engine::StringGrid grid(1, 3);
    for (int i = 0; i < 100000; ++i) {
        grid.SetCell(0, 1, std::string(static_cast<size_t>(20 + i % 50), 'a'));
        grid.SetCell(0, 2, "kept");
    }
    EXPECT_EQ(grid.Cell(0, 2), "kept");
    EXPECT_EQ(grid.Cell(0, 1).size(), static_cast<size_t>(20 + 99999 % 50));
}

} // namespace
