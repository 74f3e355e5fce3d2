// SPDX-License-Identifier: MIT
#include "engine/table/VirtualTable.h"
#include "engine/Workspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::FieldType;
using engine::TableError;
using engine::VirtualTable;

// Builds a closed table whose fields take indexes in adding order: Nr 0, Poz 1, Id 2, Opis 3.
// TextAt and NullAt below rely on that order. Id is limited to 5 characters, which is why
// "abcdefgh" is later read back as "abcde".
VirtualTable MakeTable() {
    VirtualTable t;
    t.AddField("Nr", FieldType::Integer);
    t.AddField("Poz", FieldType::Float);
    t.AddField("Id", FieldType::String, 5);
    t.AddField("Opis", FieldType::Memo);
    return t;
}

TEST(VirtualTable, FieldsAreFoundWithoutRegardToCase) {
    VirtualTable t = MakeTable();
    EXPECT_EQ(t.FindField("nr"), 0);
    EXPECT_EQ(t.FindField("POZ"), 1);
    EXPECT_EQ(t.FindField("iD"), 2);
    // "Nr_" returns -1 because the whole name must match. A field name that only begins the same
    // way is not found.
    EXPECT_EQ(t.FindField("Nr_"), -1);
    EXPECT_THROW(t.AddField("NR", FieldType::Integer), TableError);
    // A try block is used instead of EXPECT_THROW because the exact message text is checked, and
    // it must quote the missing name.
    try {
        t.FieldIndex("Brak");
        FAIL();
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "Field 'Brak' not found");
    }
    // Once the table is open its field list is fixed: both adding and clearing fields throw.
    t.Open();
    EXPECT_THROW(t.AddField("Inne", FieldType::Integer), TableError);
    EXPECT_THROW(t.ClearFields(), TableError);
}

TEST(VirtualTable, ClosedTableRefusesRecordWork) {
    VirtualTable t = MakeTable();
    EXPECT_THROW(t.Append(), TableError);
    EXPECT_THROW(t.First(), TableError);
    EXPECT_THROW(t.AsInteger("Nr"), TableError);
    t.Open();
    // Setters work only on a record started by Append. An open table with no pending record
    // refuses both SetInteger and Post.
    EXPECT_THROW(t.SetInteger("Nr", 1), TableError); // not appending
    EXPECT_THROW(t.Post(), TableError);
    // On an empty open table First does not throw and leaves Eof true. With no current record
    // IsNull reports true instead of throwing.
    t.First();
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.IsNull("Nr")); // no current record
}

TEST(VirtualTable, RecordsKeepValuesNullsAndOrder) {
    VirtualTable t = MakeTable();
    t.Open();
    t.Append();
    t.SetInteger("nr", -7);
    // 4294967298 is 2^32 + 2, so no 32-bit integer can hold it. The float field keeps it exactly,
    // and its text has no exponent because it has only ten digits.
    t.SetFloat("POZ", 4294967298.0); // beyond 32 bits
    t.SetText("id", "abcdefgh");     // cut to the field's size
    t.SetText("opis", "a;b;c");
    t.Post();
    // A record posted without any setter is null in every field. Reading it still gives 0 for an
    // integer and "" for a string, as checked further down.
    t.Append(); // everything null
    t.Post();
    t.Append();
    // SetText parses text into the field's own type, so "12" is stored as the integer 12 and "0.5"
    // as a float.
    t.SetText("Nr", "12");
    t.SetText("Poz", "0.5");
    t.SetText("Id", std::string_view("ab\0cd", 5)); // a 0 byte ends a string
    // Empty text is handled by field type: in a memo it becomes null, but in a string field (next
    // record) it is a value. IsNull therefore differs for Opis and Id.
    t.SetText("Opis", "");                          // an empty memo is null
    t.Post();
    t.Append();
    t.SetText("Id", ""); // an empty string is a value
    t.Post();
    ASSERT_EQ(t.RecordCount(), 4U);

    t.First();
    EXPECT_EQ(t.AsInteger("Nr"), -7);
    EXPECT_EQ(t.AsFloat("Poz"), 4294967298.0);
    EXPECT_EQ(t.AsString("Poz"), "4294967298");
    EXPECT_EQ(t.AsString("Id"), "abcde");
    EXPECT_EQ(t.AsString("Opis"), "a;b;c");
    t.Next();
    for (const char* name : {"Nr", "Poz", "Id", "Opis"}) {
        EXPECT_TRUE(t.IsNull(name)) << name;
    }
    EXPECT_EQ(t.AsInteger("Nr"), 0);
    EXPECT_EQ(t.AsString("Id"), "");
    t.Next();
    EXPECT_EQ(t.AsInteger("Nr"), 12);
    EXPECT_EQ(t.AsFloat("Poz"), 0.5);
    EXPECT_EQ(t.AsString("Id"), "ab");
    EXPECT_TRUE(t.IsNull("Opis"));
    t.Next();
    EXPECT_FALSE(t.IsNull("Id"));
    EXPECT_TRUE(t.IsNull("Nr"));
    EXPECT_FALSE(t.Eof());
    // Next past the last record sets Eof but leaves the cursor on it. RecNo counts from zero, so
    // the fourth record is 3.
    t.Next();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), 3U); // stays on the last record

    // The arguments are the field index and then the record position. (2, 0) is Id of the first
    // record, and (0, 1) is Nr of the all-null record.
    EXPECT_EQ(t.TextAt(2, 0), "abcde");
    EXPECT_TRUE(t.NullAt(0, 1));

    // Clear removes only the records: the table stays open and keeps its four fields.
    t.Clear();
    EXPECT_EQ(t.RecordCount(), 0U);
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.FieldCount(), 4);
}

TEST(VirtualTable, BadValuesAndRequiredFieldsFailThePost) {
    VirtualTable t;
    // The fifth member set to true makes Nr required, so Post fails while Nr is null.
    engine::FieldDef def{"Nr", FieldType::Integer, 0, 0, true, false};
    t.AddField(def);
    t.AddField("Poz", FieldType::Float);
    t.Open();
    t.Append();
    EXPECT_THROW(t.SetText("Nr", "12a"), TableError);
    EXPECT_THROW(t.SetText("Poz", "1,5"), TableError);
    // A float goes into an integer field only if it is whole and within 32 bits. 1.5 has a
    // fraction and 3e9 exceeds 2147483647, while 3.0 is accepted below.
    EXPECT_THROW(t.SetFloat("Nr", 1.5), TableError);
    EXPECT_THROW(t.SetFloat("Nr", 3e9), TableError);
    // A failed Post keeps the record in append mode, so Cancel is needed to drop it before the
    // next Append.
    EXPECT_THROW(t.Post(), TableError); // Nr is required
    EXPECT_TRUE(t.Appending());
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 0U);
    t.Append();
    t.SetFloat("Nr", 3.0);
    t.Post();
    t.First();
    EXPECT_EQ(t.AsInteger("Nr"), 3);
}

// Rows a5, b3, c9, d(null), e3, f10 sort to d, b, e, a, c, f. The null comes first, the two 3s
// keep adding order (b before e), and 10 sorts after 9 because the comparison is numeric, not
// textual.
TEST(VirtualTable, IndexOrdersByOneFieldNullsFirstTiesInAddingOrder) {
    VirtualTable t = MakeTable();
    t.SetIndexFieldName("NR");
    t.Open();
    struct Row {
        bool null;
        int nr;
        const char* id;
    };
    const Row rows[] = {{false, 5, "a"}, {false, 3, "b"}, {false, 9, "c"},
                        {true, 0, "d"},  {false, 3, "e"}, {false, 10, "f"}};
    for (const Row& row : rows) {
        t.Append();
        if (!row.null) {
            t.SetInteger("Nr", row.nr);
        }
        t.SetText("Id", row.id);
        t.Post();
        // After Post the cursor stands on the record just posted, even though the index may have
        // put it anywhere in the order.
        EXPECT_EQ(t.AsString("Id"), row.id); // the cursor stands on the posted record
    }
    std::string order;
    for (t.First(); !t.Eof(); t.Next()) {
        order += t.AsString("Id");
    }
    EXPECT_EQ(order, "dbeacf");
    // TextAt follows the index order: position 1 holds "b", not the second record added.
    EXPECT_EQ(t.TextAt(2, 1), "b");

    // Dropping the index gives the order of adding back.
    t.SetIndexFieldName("");
    order.clear();
    for (t.First(); !t.Eof(); t.Next()) {
        order += t.AsString("Id");
    }
    EXPECT_EQ(order, "abcdef");
}

// The cases mark the switch to exponent form. 999999999999999 stays plain but 1e15 becomes "1E15",
// and 0.00001 stays plain but 0.0000015 becomes "1.5E-6". Values beyond 15 digits are rounded, for
// example 9007199254740992 becomes "9.00719925474099E15".
TEST(VirtualTable, FloatTextIsShortestGeneralFormOfFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {258.0, "258"},
        {123456789012.0, "123456789012"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {9007199254740992.0, "9.00719925474099E15"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {123456.789, "123456.789"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FloatToText(c.value), c.text) << c.value;
        double back = 0;
        // The round trip checks that parsing the produced text and formatting it again gives the
        // same text, including the rounded cases and "INF".
        ASSERT_TRUE(engine::TextToFloat(c.text, back)) << c.text;
        EXPECT_EQ(engine::FloatToText(back), c.text);
    }
    double v = 0;
    // TextToFloat rejects empty text, a comma as decimal separator and a trailing blank. The whole
    // text must be a number.
    EXPECT_FALSE(engine::TextToFloat("", v));
    EXPECT_FALSE(engine::TextToFloat("1,5", v));
    EXPECT_FALSE(engine::TextToFloat("12 ", v));
    std::int32_t n = 0;
    EXPECT_TRUE(engine::TextToInteger("-2147483648", n));
    EXPECT_EQ(n, std::numeric_limits<std::int32_t>::min());
    // 2147483648 is one above the 32-bit maximum and is refused. A leading plus sign is refused
    // too, although the minimum value with a minus sign passes.
    EXPECT_FALSE(engine::TextToInteger("2147483648", n));
    EXPECT_FALSE(engine::TextToInteger("+1", n));
}

TEST(VirtualTable, WorkspaceTablesHaveTheirDesignFields) {
    engine::VirtualTable csv;
    // The Define functions only set up fields (and, for ranges, the index name). They leave the
    // table closed.
    engine::DefineReportRowTable(csv);
    ASSERT_EQ(csv.FieldCount(), 5);
    const engine::FieldDef csvFields[] = {{"Linia", FieldType::Integer, 0, 0, false, false},
                                          {"Linia_Poz", FieldType::Integer, 0, 0, false, false},
                                          {"ID_Obj", FieldType::String, 100, 0, false, false},
                                          {"Opis", FieldType::Memo, 0, 0, false, false},
                                          {"Waga", FieldType::Integer, 0, 0, false, false}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(csv.Field(i), csvFields[i]);
    }
    EXPECT_FALSE(csv.Active());

    engine::VirtualTable ranges;
    engine::DefineObjectRangeTable(ranges);
    const char* names[] = {"Linia_Nr_od", "Linia_Poz_Od", "Linia_Nr_Do", "Linia_Poz_Do", "ID_Obj"};
    const FieldType types[] = {FieldType::Integer, FieldType::Float, FieldType::Integer, FieldType::Float,
                               FieldType::String};
    ASSERT_EQ(ranges.FieldCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ranges.Field(i).name, names[i]);
        EXPECT_EQ(ranges.Field(i).type, types[i]);
    }
    EXPECT_EQ(ranges.Field(4).size, 100);
    // Field 0 is spelled "Linia_Nr_od", but lookup and the index name use "Linia_Nr_Od". This
    // works because names are matched without regard to case.
    EXPECT_EQ(ranges.FieldIndex("Linia_Nr_Od"), 0);
    EXPECT_EQ(ranges.IndexFieldName(), "Linia_Nr_Od");
}

} // namespace
