// SPDX-License-Identifier: MIT
#include "engine/table/TableColumns.h"
#include "engine/table/TableFiles.h"
#include "engine/table/VirtualTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::FieldType;
using engine::VirtualTable;

std::uint64_t Bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Values that cross every step from a narrow form to a wider one, with the limits of each form
// on both sides; each column must give every earlier value back unchanged after it widened.
TEST(TableColumns, NumbersKeepEveryValueAcrossEachWidening) {
    const std::vector<std::int32_t> ints = {0,
                                            127,
                                            -128,
                                            128,
                                            -129,
                                            32767,
                                            -32768,
                                            32768,
                                            -32769,
                                            std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min(),
                                            1};
    const std::vector<double> floats = {0,
                                        1780869316,
                                        4294967295.0,
                                        -0.0,
                                        4294967296.0,
                                        0.5,
                                        -1,
                                        1e300,
                                        std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        3};
    // Each column starts over at every value, so that each widening happens with values of
    // the narrower form before it.
    for (std::size_t from = 0; from < ints.size(); ++from) {
        engine::IntegerColumn column;
        for (std::size_t i = from; i < ints.size(); ++i) {
            column.push_back(ints[i]);
        }
        column.shrink_to_fit();
        ASSERT_EQ(column.size(), ints.size() - from);
        for (std::size_t i = from; i < ints.size(); ++i) {
            EXPECT_EQ(column[i - from], ints[i]) << "from " << from << ", value " << i;
        }
    }
    for (std::size_t from = 0; from < floats.size(); ++from) {
        engine::FloatColumn column;
        for (std::size_t i = from; i < floats.size(); ++i) {
            column.push_back(floats[i]);
        }
        ASSERT_EQ(column.size(), floats.size() - from);
        for (std::size_t i = from; i < floats.size(); ++i) {
            EXPECT_EQ(Bits(column[i - from]), Bits(floats[i])) << "from " << from << ", value " << i;
        }
    }

    // Narrow columns cost less than the widest form; one value that does not fit widens them.
    engine::IntegerColumn small;
    engine::FloatColumn whole;
    for (int i = 0; i < 1000; ++i) {
        small.push_back(i % 100);
        whole.push_back(i * 1000.0);
    }
    EXPECT_EQ(small.Width(), 1U);
    EXPECT_FALSE(whole.Wide());
    small.push_back(1000);
    whole.push_back(-0.0);
    EXPECT_EQ(small.Width(), 2U);
    EXPECT_TRUE(whole.Wide());
    EXPECT_EQ(small[999], 99);
    EXPECT_EQ(whole[999], 999000.0);
    EXPECT_TRUE(std::signbit(whole[1000]));

    // Byte offsets past 4 GiB keep 4 bytes per value (a base per block of 256 and a difference
    // from it), also in blocks that begin below 4 GiB; a value too far from its block's base, a
    // fraction or a value from 2^53 on turns the column to doubles with every value kept.
    const struct {
        double last;
        bool based;
    } ends[] = {{4294967295.0, true},
                {4294967296.0, true},
                {9007199254740991.0, false},
                {9007199254740992.0, false},
                {0.5, false},
                {1e18, false},
                {0, false}};
    for (const auto& [last, based] : ends) {
        engine::FloatColumn offsets;
        std::vector<double> values;
        for (int i = 0; i < 700; ++i) {
            values.push_back(4294960000.0 + i * 37.0 - (i % 256 == 5 ? 1e9 : 0));
        }
        values.push_back(last);
        for (const double v : values) {
            offsets.push_back(v);
        }
        offsets.shrink_to_fit();
        ASSERT_EQ(offsets.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_EQ(Bits(offsets[i]), Bits(values[i])) << last << " " << i;
        }
        EXPECT_EQ(offsets.Wide(), !based) << last;
    }
}

// Short texts keep their ends in 16 bits from the start of each block of 256 records: full
// blocks of texts of the greatest length, empty texts at a block's start and end, and a text
// longer than a short column holds (which turns it into a long one) all read back as written.
TEST(TableColumns, TextsReadBackAcrossBlocksAndTheTurnToLongEnds) {
    std::vector<std::string> texts;
    for (int i = 0; i < 700; ++i) {
        if (i % 256 == 0 || i % 256 == 255 || i == 300) {
            texts.emplace_back();
        } else {
            texts.emplace_back(255, static_cast<char>('a' + i % 26));
            texts.back()[0] = static_cast<char>('0' + i % 10);
        }
    }
    engine::TextColumn column(true);
    for (const std::string& t : texts) {
        column.push_back(t);
    }
    ASSERT_EQ(column.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(column[i], texts[i]) << "record " << i;
    }
    texts.emplace_back(300, 'z');
    texts.emplace_back("after");
    column.push_back(texts[texts.size() - 2]);
    column.push_back(texts.back());
    column.shrink_to_fit();
    ASSERT_EQ(column.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(column[i], texts[i]) << "record " << i;
    }
}

// A table whose columns went through every narrow form gives the same table files as the
// values it was given: saved, loaded and saved again, the bytes stay the same.
TEST(TableColumns, TableFilesOfNarrowedColumnsKeepTheirBytes) {
    VirtualTable t;
    t.AddField("Nr", FieldType::Integer);
    t.AddField("Poz", FieldType::Float);
    t.AddField("Id", FieldType::String, 255);
    t.AddField("Dlugi", FieldType::String, 400);
    t.AddField("Opis", FieldType::Memo);
    t.Open();
    const std::vector<double> floats = {0, 4294967295.0, -0.0, 4294967296.0, 0.25, -7};
    for (int r = 0; r < 600; ++r) {
        t.Append();
        if (r % 7 != 3) {
            t.SetInteger("Nr", r < 300 ? r % 100 : r * 1000 - 200000);
        }
        if (r % 5 != 2) {
            t.SetFloat("Poz", r < 500 ? r * 4096.0 : floats[static_cast<std::size_t>(r) % floats.size()]);
        }
        t.SetText("Id", std::string(static_cast<std::size_t>(r % 256), 'x') + std::to_string(r));
        t.SetText("Dlugi", std::string(static_cast<std::size_t>(r % 400), 'y'));
        t.SetText("Opis", r % 3 == 0 ? std::string() : "opis " + std::to_string(r));
        t.Post();
    }
    ASSERT_EQ(t.RecordCount(), 600U);
    EXPECT_EQ(t.TextAt(2, 255).size(), 255U); // cut to the field's size
    EXPECT_EQ(t.TextAt(3, 399).size(), 399U);
    EXPECT_TRUE(std::signbit(t.FloatAt(1, 506)));

    const std::string binary = engine::BinaryTableBytes(t);
    const std::string xml = engine::XmlTableBytes(t);
    t.ShrinkToFit();
    EXPECT_EQ(engine::BinaryTableBytes(t), binary);
    VirtualTable fromBinary;
    engine::LoadBinaryTable(fromBinary, binary);
    EXPECT_EQ(engine::BinaryTableBytes(fromBinary), binary);
    EXPECT_EQ(engine::XmlTableBytes(fromBinary), xml);
    VirtualTable fromXml;
    engine::LoadXmlTable(fromXml, xml);
    EXPECT_EQ(engine::XmlTableBytes(fromXml), xml);
}

} // namespace
