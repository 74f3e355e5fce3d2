// SPDX-License-Identifier: MIT
#include "engine/find/ObjectRangeIndex.h"

#include "engine/Workspace.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using engine::ObjectRangeIndex;
using engine::VirtualTable;

// One row as the test writes it: the first and last line numbers, the two positions and the ID_Obj
// text.
struct Record {
    std::int32_t first;
    double begin;
    std::int32_t last;
    double end;
    std::string id;
};

// The table is cleared before appending, so vector element i becomes table record i; the expected
// answers below depend on that order.
void Fill(VirtualTable& t, const std::vector<Record>& records) {
    t.Open();
    t.Clear();
    for (const auto& r : records) {
        t.Append();
        t.SetInteger("Linia_Nr_Od", r.first);
        t.SetFloat("Linia_Poz_Od", r.begin);
        t.SetInteger("Linia_Nr_Do", r.last);
        t.SetFloat("Linia_Poz_Do", r.end);
        t.SetText("ID_Obj", r.id);
        t.Post();
    }
}

// The answers of a visit of every record in index order.
template <typename Matches> std::size_t FirstVisited(const VirtualTable& t, const Matches& matches) {
    for (std::size_t i = 0; i < t.RecordCount(); ++i) {
        // Positions are truncated to integers before the check, the same way for the begin and the
        // end.
        const auto begin = static_cast<std::int64_t>(t.FloatAt(t.FieldIndex("Linia_Poz_Od"), i));
        const auto end = static_cast<std::int64_t>(t.FloatAt(t.FieldIndex("Linia_Poz_Do"), i));
        // A record qualifies only if its begin is above zero and its end lies strictly after it;
        // e.g. begin 0, or end equal to begin, is passed over whatever the predicate says.
        if (begin > 0 && end > begin && matches(i)) {
            return i;
        }
    }
    return ObjectRangeIndex::NotFound;
}

TEST(ObjectRangeIndex, AnswersAsAVisitOfEveryRecord) {
    // Several blocks of records with overlapping and unsound ranges, repeated ids, empty ids and
    // ids that hold others (A:1 in A:10 and in xA:1y), in index order of their first lines.
    std::mt19937 random(7);
    std::vector<Record> records;
    // Starting below one and growing by 0, 1 or 2 keeps the first lines non-decreasing, while the
    // earliest records sit at lines zero or below.
    std::int32_t first = -3;
    for (int i = 0; i < 1500; ++i) {
        first += static_cast<std::int32_t>(random() % 3);
        // last runs from first - 2 to first + 37, so some ranges end before they start.
        const auto last = first + static_cast<std::int32_t>(random() % 40) - 2;
        // About one record in 17 gets begin 0 and about one in 19 an end equal to its begin; both
        // kinds must be skipped.
        const double begin = random() % 17 == 0 ? 0 : 100.0 + i * 10;
        const double end = random() % 19 == 0 ? begin : begin + 5;
        std::string id;
        switch (random() % 5) {
        case 0:
            break;
        case 1:
            id = "A:" + std::to_string(random() % 60);
            break;
        case 2:
            id = "xA:" + std::to_string(random() % 60) + "y";
            break;
        default:
            id = "B:" + std::to_string(random() % 2000) + std::string(random() % 3 == 0 ? 120 : 0, 'z');
        }
        records.push_back({first, begin, last, end, id});
    }
    VirtualTable t;
    engine::DefineObjectRangeTable(t);
    Fill(t, records);
    // Made in the background, as an analysis makes it; the look-up's Prepare takes it over.
    ObjectRangeIndex index;
    index.PrepareInBackground(t);
    index.Prepare(t);
    ASSERT_TRUE(index.Usable());
    const int idField = t.FieldIndex("ID_Obj");
    const int firstField = t.FieldIndex("Linia_Nr_Od");
    const int lastField = t.FieldIndex("Linia_Nr_Do");
    // Lines from -5 to 45 past the last first line cover non-positive lines, which the predicate
    // never matches, and lines beyond every range, since last is at most first + 37.
    for (std::int32_t line = -5; line <= first + 45; ++line) {
        ASSERT_EQ(index.FirstHoldingLine(t, line),
                  FirstVisited(t,
                               [&](std::size_t i) {
                                   return line > 0 && t.IntegerAt(firstField, i) <= line &&
                                          line <= t.IntegerAt(lastField, i);
                               }))
            << line;
    }
    // The empty id never counts as contained, yet FirstWithId must still find records whose id is
    // empty (about one in five).
    std::vector<std::string> ids = {"",  "A",      "A:", "A:1",  "A:10", "xA:5y",
                                    "y", "B:1999", "zz", "none", "B:7"};
    for (int n = 0; n < 60; ++n) {
        ids.push_back("A:" + std::to_string(n));
        ids.push_back("B:" + std::to_string(n * 33) + std::string(120, 'z'));
    }
    for (const auto& id : ids) {
        ASSERT_EQ(index.FirstContainingId(t, id),
                  FirstVisited(t,
                               [&](std::size_t i) {
                                   // Containment is judged only on the first 255 characters of the
                                   // stored id.
                                   return !id.empty() &&
                                          t.TextAt(idField, i).substr(0, 255).find(id) != std::string::npos;
                               }))
            << id;
        ASSERT_EQ(index.FirstWithId(t, id),
                  FirstVisited(t, [&](std::size_t i) { return t.TextAt(idField, i) == id; }))
            << id;
    }

    // A record added later is found: the index follows the table.
    t.Append();
    // The first line lies 100 past every earlier one, so only this record can hold line first +
    // 101; begin 5 and end 9 pass the position rule.
    t.SetInteger("Linia_Nr_Od", first + 100);
    t.SetFloat("Linia_Poz_Od", 5);
    t.SetInteger("Linia_Nr_Do", first + 101);
    t.SetFloat("Linia_Poz_Do", 9);
    t.SetText("ID_Obj", "late");
    t.Post();
    // Prepare runs again so that the index takes in the appended record.
    index.Prepare(t);
    EXPECT_EQ(index.FirstHoldingLine(t, first + 101), records.size());
    // No earlier id can contain "lat": each is empty or built only from A:, xA:, B:, digits, y and
    // z.
    EXPECT_EQ(index.FirstContainingId(t, "lat"), records.size());
}

} // namespace
