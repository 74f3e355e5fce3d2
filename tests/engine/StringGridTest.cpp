// SPDX-License-Identifier: MIT
#include "engine/table/StringGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts each kind of notification the grid raises. The column and row passed to OnCellChanged are
// ignored, because the tests check only how many calls arrive.
struct CountingObserver : engine::GridObserver {
    int resets = 0;
    int cells = 0;
    void OnGridReset() override { ++resets; }
    void OnCellChanged(int, int) override { ++cells; }
};

// Cells are addressed column first, then row; the grid here has 3 columns and 2 rows. A write
// outside the grid, such as column 5, is dropped, and a read outside it, such as row -1, gives an
// empty text instead of failing. Growing the row count keeps the old texts and gives empty new
// rows.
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

// Empty keeps only the header row and one empty body row, so RowCount becomes 2. Growing back to 5
// rows then shows that row 3's text and check box were removed, not just cut off by the smaller
// row count.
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

// SetChecked reports whether the cell has a box, so it returns false before AddCheckBox and true
// after. Boxes belong to one cell each, so (4,2) has none even though (4,1) does.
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

// Between BeginUpdate and EndUpdate, neither the row-count change nor the 1000 cell writes raise a
// per-cell call; EndUpdate raises exactly one reset. After the batch, each write notifies again,
// once per SetCell.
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

// One cell is rewritten with lengths from 20 to 69, both shorter and longer than before, and the
// neighbouring cell must keep its text. The last write, at i = 99999, has length 20 + 99999 % 50 =
// 20 + 49 = 69.
TEST(StringGrid, RepeatedRewritesKeepEveryCellsLatestText) {
    engine::StringGrid grid(1, 3);
    for (int i = 0; i < 100000; ++i) {
        grid.SetCell(0, 1, std::string(static_cast<size_t>(20 + i % 50), 'a'));
        grid.SetCell(0, 2, "kept");
    }
    EXPECT_EQ(grid.Cell(0, 2), "kept");
    EXPECT_EQ(grid.Cell(0, 1).size(), static_cast<size_t>(20 + 99999 % 50));
}

// Rows "r0", "r1", ... made on demand, as a table-backed column makes them.
struct NumberedRows : engine::GridColumnSource {
    explicit NumberedRows(std::size_t n) : rows(n) {}
    std::size_t rows;
    std::size_t Rows() const override { return rows; }
    // Builds the row's text in the caller's scratch string and returns a view of it, so the view
    // stays valid only until scratch is changed or freed.
    std::string_view Text(std::size_t i, std::string& scratch) const override {
        scratch = "r" + std::to_string(i);
        return scratch;
    }
};

// A sourced column: rows before the source keep their texts, rows beyond it are empty, and
// every change that touches the source's rows leaves the cells a plain column would hold.
TEST(StringGrid, ColumnSourceBehavesAsTheCopiedTexts) {
    // Each case changes a fresh grid in one way, then lists column 1's expected texts for every
    // row it should have.
    struct Case {
        const char* what;
        void (*change)(engine::StringGrid&);
        std::vector<std::string> expected; // column 1, rows 0 to the last
        bool tickKept = true;              // the check box of row 3 in another column
    };
    // ClearRows takes a first and a last row, both included: (2,2) clears only row 2, and (1,4)
    // clears every body row. The second source starts at row 3 and numbers its own rows from 0, so
    // rows 3 and 4 read r0 and r1.
    const Case cases[] = {
        {"untouched", [](engine::StringGrid&) {}, {"head", "r0", "r1", "r2", ""}},
        {"one cell set",
         [](engine::StringGrid& g) { g.SetCell(1, 2, "new"); },
         {"head", "r0", "new", "r2", ""}},
        {"a row beyond the source set",
         [](engine::StringGrid& g) { g.SetCell(1, 4, "x"); },
         {"head", "r0", "r1", "r2", "x"}},
        {"some rows cleared", [](engine::StringGrid& g) { g.ClearRows(2, 2); }, {"head", "r0", "", "r2", ""}},
        {"every sourced row cleared",
         [](engine::StringGrid& g) { g.ClearRows(1, 4); },
         {"head", "", "", "", ""},
         false},
        {"rows cut", [](engine::StringGrid& g) { g.SetRowCount(3); }, {"head", "r0", "r1"}, false},
        {"cut to the header, then grown",
         [](engine::StringGrid& g) {
             // Cutting to the header drops the sourced rows, so rows grown back afterwards are
             // empty rather than texts from the source.
             g.SetRowCount(1);
             g.SetRowCount(3);
         },
         {"head", "", ""},
         false},
        {"emptied", [](engine::StringGrid& g) { g.Empty(); }, {"head", ""}, false},
        {"a second source from a later row",
         [](engine::StringGrid& g) { g.SetColumnSource(1, 3, std::make_shared<NumberedRows>(2)); },
         {"head", "r0", "r1", "r0", "r1"}},
    };
    // Each grid has 2 columns and 5 rows. A 3-row source set at row 1 covers rows 1 to 3 and
    // replaces row 1's own text, while row 4 lies beyond it and stays empty. The check box sits in
    // column 0, row 3.
    for (const Case& c : cases) {
        engine::StringGrid grid(2, 5);
        grid.SetCell(1, 0, "head");
        grid.SetCell(1, 1, "own text replaced by the source");
        grid.SetColumnSource(1, 1, std::make_shared<NumberedRows>(3));
        grid.AddCheckBox(0, 3, true);
        c.change(grid);
        ASSERT_EQ(grid.RowCount(), static_cast<int>(c.expected.size())) << c.what;
        for (int r = 0; r < grid.RowCount(); ++r) {
            EXPECT_EQ(grid.Cell(1, r), c.expected[static_cast<size_t>(r)]) << c.what << ", row " << r;
        }
        // The row-3 box survives only while row 3 still exists and was not cleared. For example,
        // SetRowCount(3) leaves rows 0 to 2, so IsChecked(0, 3) must be false.
        EXPECT_EQ(grid.IsChecked(0, 3),
                  grid.RowCount() > 3 && std::string(c.what) != "every sourced row cleared")
            << c.what;
    }
}

} // namespace
