// SPDX-License-Identifier: MIT
#include "engine/table/TableFiles.h"
#include "engine/Workspace.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <typeinfo>

namespace {

using engine::FieldType;
using engine::TableFileError;
using engine::VirtualTable;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Little-endian byte builders for hand-made binary files.
std::string U16(unsigned v) {
    // Writes the low byte first: U16(258) gives the bytes 0x02, 0x01.
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string U32(std::uint32_t v) {
    // The low 16-bit half comes first, so the whole 32-bit value is little-endian; U32(0xFFFFFFFE)
    // gives FE FF FF FF.
    return U16(v & 0xFFFF) + U16(v >> 16);
}
std::string F64(double v) {
    // Copies the double's bytes as they lie in memory, so the layout matches the file's byte order
    // only on a little-endian host.
    std::string s(8, '\0');
    std::memcpy(s.data(), &v, 8);
    return s;
}

// Appends one record, sets the five fields of the range table by name and posts it. A later field
// is written only after Append, and the record exists only after Post.
void AddRange(VirtualTable& t, int od, double pozOd, int doLine, double pozDo, std::string_view id) {
    t.Append();
    t.SetInteger("Linia_Nr_Od", od);
    t.SetFloat("Linia_Poz_Od", pozOd);
    t.SetInteger("Linia_Nr_Do", doLine);
    t.SetFloat("Linia_Poz_Do", pozDo);
    t.SetText("ID_Obj", id);
    t.Post();
}

// Fills one record of the report row table by name, through the same Append and Post pair as
// AddRange.
void AddRow(VirtualTable& t, int linia, int poz, std::string_view id, std::string_view opis, int waga) {
    t.Append();
    t.SetInteger("Linia", linia);
    t.SetInteger("Linia_Poz", poz);
    t.SetText("ID_Obj", id);
    t.SetText("Opis", opis);
    t.SetInteger("Waga", waga);
    t.Post();
}

// Every definition and every value of two tables, in their order, as one comparable text.
std::string Dump(const VirtualTable& t) {
    // Field definitions come first as name:type:size:precision|, then one line per record. Texts
    // are written in brackets, so an empty text "[]" stays distinct from a null field "<null>".
    std::string s;
    for (const auto& f : t.Fields()) {
        s += f.name + ":" + std::to_string(static_cast<int>(f.type)) + ":" + std::to_string(f.size) + ":" +
             std::to_string(f.precision) + "|";
    }
    for (std::size_t r = 0; r < t.RecordCount(); ++r) {
        s += "\n";
        for (int f = 0; f < t.FieldCount(); ++f) {
            // Nulls are checked before the type, so a null integer does not print as 0, nor a null
            // float as a number.
            if (t.NullAt(f, r)) {
                s += "<null>";
            } else if (t.Field(f).type == FieldType::Integer) {
                s += std::to_string(t.IntegerAt(f, r));
            } else if (t.Field(f).type == FieldType::Float) {
                s += engine::FloatToText(t.FloatAt(f, r));
            } else {
                s += "[" + std::string(t.TextAt(f, r)) + "]";
            }
            s += ",";
        }
    }
    return s;
}

// Covers an ordinary row, a row of zeros and empty texts, a row with every field null, and a row
// with the largest 32-bit position and awkward characters, in that order.
VirtualTable SampleRows() {
    VirtualTable t;
    engine::DefineReportRowTable(t);
    t.Open();
    AddRow(t, 12, 5, "PL.1", "Weryfikacje składniowe;a;b", 1);
    AddRow(t, 0, 0, "", "", 0); // empty id (not null), null memo
    t.Append();                 // every field null
    t.Post();
    // The last row mixes XML markup characters, tabs, every kind of line break, a delete byte and
    // bytes above 0x7F, so both layouts must escape or carry them unchanged.
    AddRow(t, -3, 2147483647, "it's & <x> \"q\"", "tab\there\r\nnext\rcr\nlf\x7f\x81\xb9\xff", 3);
    return t;
}

// The second range holds positions above 2^32 (123456789012 and 4294967298), so the float column
// must keep values that no 32-bit integer holds.
VirtualTable SampleRanges() {
    VirtualTable t;
    engine::DefineObjectRangeTable(t);
    t.Open();
    AddRange(t, 3, 258, 9, 543, "p7");
    AddRange(t, 11, 123456789012.0, 4990, 4294967298.0, "urn:pzgik:id:PL.PZGiK.1.AB:12");
    return t;
}

// Builds a two-record table with one field of each kind and compares every byte of the binary
// layout.
TEST(BinaryTableFile, LayoutIsExactByteForByte) {
    VirtualTable t;
    t.AddField("Nr", FieldType::Integer);
    t.AddField("Poz", FieldType::Float);
    t.AddField("Id", FieldType::String, 100);
    t.AddField("Opis", FieldType::Memo);
    t.Open();
    t.Append();
    t.SetInteger("Nr", -2);
    t.SetFloat("Poz", 258);
    t.SetText("Id", "");
    t.SetText("Opis", "ab");
    t.Post();
    t.Append();
    t.Post();
    // The layout is version 3, then N = 4 field entries, each made of a name length, the name, a
    // type code, a size and a 32-bit precision. Then come a 16-bit zero M and R = 2 records. Each
    // value is a 32-bit length followed by its bytes: the integer -2 takes 4 bytes as 0xFFFFFFFE,
    // a float takes 8, an empty text is stored as length 1 with one zero byte, and a null field is
    // length 0.
    const std::string expected = U16(3) + U16(4) +                                 // version, N
                                 U16(2) + "Nr" + U16(3) + U16(0) + U32(0) +        //
                                 U16(3) + "Poz" + U16(6) + U16(0) + U32(0) +       //
                                 U16(2) + "Id" + U16(1) + U16(100) + U32(0) +      //
                                 U16(4) + "Opis" + U16(16) + U16(0) + U32(0) +     //
                                 U16(0) + U32(2) +                                 // M, R
                                 U32(4) + U32(0xFFFFFFFEU) + U32(8) + F64(258.0) + //
                                 U32(1) + std::string(1, '\0') + U32(2) + "ab" +   // empty text: one 0 byte
                                 U32(0) + U32(0) + U32(0) + U32(0);                // all null
    EXPECT_EQ(engine::BinaryTableBytes(t), expected);

    // A defined table that was never opened still writes its full header: N = 5, and the file ends
    // with M = 0 and R = 0.
    VirtualTable empty;
    engine::DefineReportRowTable(empty);
    const std::string bytes = engine::BinaryTableBytes(empty);
    EXPECT_EQ(bytes.substr(0, 4), U16(3) + U16(5));
    EXPECT_EQ(bytes.substr(bytes.size() - 6), U16(0) + U32(0)); // ends after R = 0
}

// Both sample tables are saved to a file and loaded back. The file must equal BinaryTableBytes,
// the load must restore every definition and value, and saving the loaded table must give the same
// bytes again.
TEST(BinaryTableFile, TablesAndFilesRoundTrip) {
    TempDir dir;
    VirtualTable tables[] = {SampleRows(), SampleRanges()};
    for (VirtualTable* t : {&tables[0], &tables[1]}) {
        const std::string path = dir.File("t.dat");
        engine::SaveToFile(*t, path);
        const std::string bytes = ReadBytes(path);
        EXPECT_EQ(bytes, engine::BinaryTableBytes(*t));

        VirtualTable loaded;
        // If the file's definitions did not replace this field, the Dump comparison below would
        // show the extra "Stare".
        loaded.AddField("Stare", FieldType::Integer); // replaced by the file's definitions
        engine::LoadFromFile(loaded, path);
        EXPECT_TRUE(loaded.Active());
        // A loaded table is open and stands at its first record.
        EXPECT_EQ(loaded.RecNo(), 0U);
        EXPECT_EQ(Dump(loaded), Dump(*t));
        EXPECT_EQ(engine::BinaryTableBytes(loaded), bytes);
    }
}

// Older layouts differ in the header and in value lengths. The reader must still find one integer
// field "A" holding 7 in each of them.
TEST(BinaryTableFile, OlderLayoutsAndStoredFieldObjectsAreRead) {
    // Version 0: no precision, no field objects, 2-byte value lengths.
    const std::string v0 = U16(0) + U16(1) + U16(1) + "A" + U16(3) + U16(0) + U32(1) + U16(4) + U32(7);
    // Version 2: field objects present (skipped), 4-byte lengths, no precision word.
    const std::string v2 = U16(2) + U16(1) + U16(1) + "A" + U16(3) + U16(0) + U16(1) + U16(1) + "A" + U16(0) +
                           U16(3) + U16(0) + U32(1) + U32(4) + U32(7);
    // Looking up "a" finds the field "A", so lookups by name here ignore case.
    for (const std::string& bytes : {v0, v2}) {
        VirtualTable t;
        engine::LoadBinaryTable(t, bytes);
        ASSERT_EQ(t.RecordCount(), 1U);
        EXPECT_EQ(t.AsInteger("a"), 7);
    }
}

// A damaged file must fail with a TableFileError and leave the table's definitions as they were
// before the load.
TEST(BinaryTableFile, DamagedFilesFailClearlyAndKeepTheDefinitions) {
    const std::string good = engine::BinaryTableBytes(SampleRows());
    // Every cut of a sound file is a read error.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Each prefix of the sound file, including the empty one, is loaded into a table that
        // already holds the 5 report row fields.
        VirtualTable t;
        engine::DefineReportRowTable(t);
        try {
            engine::LoadBinaryTable(t, good.substr(0, n));
            ADD_FAILURE() << "cut at " << n << " was loaded";
        } catch (const TableFileError& e) {
            EXPECT_STREQ(e.what(), "Stream read error") << n;
        }
        // A failed load leaves the table closed and without records, but with all 5 earlier
        // definitions in place.
        EXPECT_FALSE(t.Active());
        EXPECT_EQ(t.RecordCount(), 0U);
        EXPECT_EQ(t.FieldCount(), 5);
    }
    // The shared header is version 3, one integer field "A", and M = 0; each case below adds R and
    // the values.
    const std::string head = U16(3) + U16(1) + U16(1) + "A" + U16(3) + U16(0) + U32(0) + U16(0);
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // Counts and lengths that point past the end of the data fail as read errors. A count of
    // 0xFFFFFFFF is rejected as negative. An integer value whose length is not 4 gets its own
    // message. A version above 3 is named in its message. A record count with no fields defined is
    // rejected as well.
    const Case cases[] = {
        {"record count beyond the file", head + U32(0x7FFFFFFF) + U32(4) + U32(1), "Stream read error"},
        {"negative record count", head + U32(0xFFFFFFFFU), "Stream read error"},
        {"value longer than the file", head + U32(1) + U32(0xFFFFFFF0U), "Stream read error"},
        {"field object list beyond the file", U16(3) + U16(0) + U16(0xFFFF) + U16(0xFFFF) + "x" + U32(0),
         "Stream read error"},
        {"unknown type code", U16(3) + U16(1) + U16(1) + "A" + U16(9) + U16(0) + U32(0) + U16(0) + U32(0),
         "Data type is not supported"},
        {"integer of 2 bytes", head + U32(1) + U32(2) + U16(5), "Invalid integer value in table file"},
        {"newer version", U16(4) + U16(0) + U16(0) + U32(0), "Unsupported table file version 4"},
        {"records without fields", U16(3) + U16(0) + U16(0) + U32(5),
         "Table file holds records but no fields"},
    };
    // Each case starts from an empty table, and the message is compared exactly.
    for (const Case& c : cases) {
        VirtualTable t;
        try {
            engine::LoadBinaryTable(t, c.bytes);
            ADD_FAILURE() << c.what;
        } catch (const TableFileError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

// The string field has size 3: "abcde" is kept as "abc", and "x\0yz" ends at its zero byte as "x".
TEST(BinaryTableFile, StringValuesKeepTheirSizeAndEndAtAZeroByte) {
    const std::string bytes = U16(3) + U16(1) + U16(1) + "S" + U16(1) + U16(3) + U32(0) + U16(0) + U32(2) +
                              U32(5) + "abcde" + U32(4) + std::string("x\0yz", 4);
    VirtualTable t;
    engine::LoadBinaryTable(t, bytes);
    EXPECT_EQ(t.TextAt(0, 0), "abc");
    EXPECT_EQ(t.TextAt(0, 1), "x");
}

// LoadFromFileKeepingTexts reads numbers at load time but leaves texts in the file. Values, Dump
// and saved bytes must all match those of a copying load.
TEST(BinaryTableFile, TextsLeftInTheFileReadAsCopiedOnes) {
    TempDir dir;
    VirtualTable tables[] = {SampleRows(), SampleRanges()};
    for (VirtualTable* t : {&tables[0], &tables[1]}) {
        const std::string path = dir.File("t.dat");
        engine::SaveToFile(*t, path);
        VirtualTable kept;
        engine::LoadFromFileKeepingTexts(kept, path);
        // The table reports that its texts still live in the file.
        EXPECT_TRUE(kept.TextsKeptOutside());
        EXPECT_TRUE(kept.Active());
        EXPECT_EQ(Dump(kept), Dump(*t));
        EXPECT_EQ(engine::BinaryTableBytes(kept), engine::BinaryTableBytes(*t));
        // AsString reads the current record, which after the load is record 0.
        EXPECT_EQ(kept.AsString("ID_Obj"), t->TextAt(t->FieldIndex("ID_Obj"), 0));
    }

    // Strings end at a 0 byte and keep at most their size, as when they are copied.
    const std::string path = dir.File("s.dat");
    // These are the same hand-made bytes as in the copying test above, so texts read from the file
    // must be cut in the same way.
    WriteBytes(path, U16(3) + U16(1) + U16(1) + "S" + U16(1) + U16(3) + U32(0) + U16(0) + U32(2) + U32(5) +
                         "abcde" + U32(4) + std::string("x\0yz", 4));
    VirtualTable strings;
    engine::LoadFromFileKeepingTexts(strings, path);
    EXPECT_EQ(strings.TextAt(0, 0), "abc");
    EXPECT_EQ(strings.TextAt(0, 1), "x");

    // A record appended later takes the texts into the table: the file may go.
    VirtualTable rows;
    engine::SaveToFile(SampleRows(), path);
    engine::LoadFromFileKeepingTexts(rows, path);
    // Appending a record takes every text into the table, so the flag clears and the file can be
    // removed while all earlier texts stay readable.
    AddRow(rows, 7, 1, "nowy", "opis", 2);
    EXPECT_FALSE(rows.TextsKeptOutside());
    std::filesystem::remove(path);
    VirtualTable expected = SampleRows();
    AddRow(expected, 7, 1, "nowy", "opis", 2);
    EXPECT_EQ(Dump(rows), Dump(expected));

    // Every cut of a sound file fails as the copying load fails.
    const std::string good = engine::BinaryTableBytes(SampleRows());
    // Every seventh prefix fails with a TableFileError and leaves the 5 earlier definitions, as
    // the copying load does.
    for (std::size_t n = 0; n < good.size(); n += 7) {
        WriteBytes(path, good.substr(0, n));
        VirtualTable cut;
        engine::DefineReportRowTable(cut);
        EXPECT_THROW(engine::LoadFromFileKeepingTexts(cut, path), TableFileError) << n;
        EXPECT_EQ(cut.FieldCount(), 5);
    }
}

TEST(BinaryTableFile, FileCutShorterWhileItsTextsAreReadGivesEmptyTexts) {
    TempDir dir;
    const std::string path = dir.File("r.dat");
    VirtualTable t;
    engine::DefineReportRowTable(t);
    t.Open();
    for (int i = 0; i < 8; ++i) {
        // Memos of 20000 bytes each place the later records' texts far past the first 100 bytes
        // that remain after the cut below.
        AddRow(t, i, 0, "id" + std::to_string(i), std::string(20000, static_cast<char>('a' + i)), 1);
    }
    engine::SaveToFile(t, path);
    VirtualTable kept;
    engine::LoadFromFileKeepingTexts(kept, path);
    const int opis = kept.FieldIndex("Opis");
    EXPECT_EQ(kept.TextAt(opis, 7), std::string(20000, 'h'));
    // Another program writes a shorter file over it: the pages past its end are gone.
    std::filesystem::resize_file(path, 100);
    // Texts of records 1 to 7 lie past the new end of the file and read as zero bytes instead of
    // failing. Record 0 is not checked.
    for (std::size_t r = 1; r < 8; ++r) {
        const std::string_view text = kept.TextAt(opis, r);
        EXPECT_EQ(text.find_first_not_of('\0'), std::string_view::npos) << r; // read as zeros
    }
    // The identifier of record 7 also lies past the cut; read as zeros, it ends at its first byte
    // and is empty.
    EXPECT_TRUE(kept.TextAt(kept.FieldIndex("ID_Obj"), 7).empty());
    // Integers were copied when the file was loaded, so the cut does not change them.
    EXPECT_EQ(kept.IntegerAt(kept.FieldIndex("Linia"), 7), 7); // numbers were read at the load
}

// Load and save failures are raised as the file errors, not as table errors.
TEST(TableFiles, MissingFileAndUnwritablePathRaiseTheFileErrors) {
    TempDir dir;
    // A control character has no form in XML: the save fails and leaves no file behind.
    VirtualTable control;
    control.AddField("Opis", FieldType::Memo);
    control.Open();
    control.Append();
    control.SetText("Opis", "a\x01");
    control.Post();
    // The save fails with FileCreateError, and no partly written file is left behind.
    EXPECT_THROW(engine::SaveToXml(control, dir.File("c.xml")), FileCreateError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("c.xml")));

    VirtualTable t;
    // A missing file and a folder both give FileOpenError on load. A path inside a missing folder
    // gives FileCreateError for both layouts.
    EXPECT_THROW(engine::LoadFromFile(t, dir.File("none.dat")), FileOpenError);
    EXPECT_THROW(engine::LoadFromFile(t, dir.Path().string()), FileOpenError); // a folder
    EXPECT_THROW(engine::SaveToFile(SampleRows(), dir.File("no/such/folder.dat")), FileCreateError);
    EXPECT_THROW(engine::SaveToXml(SampleRows(), dir.File("no/such/folder.xml")), FileCreateError);
}

// The cases show which starts count as XML: "<xml" or "<?xml" in any letter case, optionally after
// a byte-order mark. A shorter start, a leading blank, another element, binary bytes, an empty
// text or a byte-order mark alone all count as the binary layout.
TEST(TableFiles, LayoutIsToldByTheFirstBytes) {
    struct Case {
        const char* head;
        bool xml;
    };
    const Case cases[] = {{"<xml xmlns", true}, {"<XML>", true},        {"\xEF\xBB\xBF<xml ", true},
                          {"<?xml ver", true},  {"<?XmL", true},        {"<xm", false},
                          {"<x:row", false},    {" <xml", false},       {"\x03\x00\x05\x00", false},
                          {"", false},          {"\xEF\xBB\xBF", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LooksLikeXmlTable(c.head), c.xml) << c.head;
    }
}

// Writes the range table's fixed header, schema and one row, and compares every byte, both from
// XmlTableBytes and from the saved file.
TEST(RowsetXmlFile, WorkedExampleIsExactByteForByte) {
    VirtualTable t;
    engine::DefineObjectRangeTable(t);
    t.Open();
    AddRange(t, 3, 258, 9, 543, "p7");
    // Lines end in CR LF, with none after the root end. The first field is named Linia_Nr_od as
    // the table defines it. The range table's floats are written as 'r4' with length 4, its string
    // has length 100, and the float 258 is written as '258'.
    const std::string expected =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
        "xmlns:z='#RowsetSchema'>\r\n"
        "  <s:Schema id='RowsetSchema'>\r\n"
        "    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n"
        "      <s:AttributeType name='Linia_Nr_od' rs:number='1' rs:nullable='true' "
        "rs:writeunknown='true'>\r\n"
        "        <s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' />\r\n"
        "      </s:AttributeType>\r\n"
        "      <s:AttributeType name='Linia_Poz_Od' rs:number='2' rs:nullable='true' "
        "rs:writeunknown='true'>\r\n"
        "        <s:datatype dt:type='r4' dt:maxLength='4' rs:precision='0' />\r\n"
        "      </s:AttributeType>\r\n"
        "      <s:AttributeType name='Linia_Nr_Do' rs:number='3' rs:nullable='true' "
        "rs:writeunknown='true'>\r\n"
        "        <s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' />\r\n"
        "      </s:AttributeType>\r\n"
        "      <s:AttributeType name='Linia_Poz_Do' rs:number='4' rs:nullable='true' "
        "rs:writeunknown='true'>\r\n"
        "        <s:datatype dt:type='r4' dt:maxLength='4' rs:precision='0' />\r\n"
        "      </s:AttributeType>\r\n"
        "      <s:AttributeType name='ID_Obj' rs:number='5' rs:nullable='true' rs:writeunknown='true'>\r\n"
        "        <s:datatype dt:type='string' dt:maxLength='100' rs:dbtype='str' />\r\n"
        "      </s:AttributeType>\r\n"
        "      <s:extends type='rs:rowbase' />\r\n"
        "    </s:ElementType>\r\n"
        "  </s:Schema>\r\n"
        "  <rs:data>\r\n"
        "    <z:row Linia_Nr_od='3' Linia_Poz_Od='258' Linia_Nr_Do='9' Linia_Poz_Do='543' ID_Obj='p7' />\r\n"
        "  </rs:data>\r\n"
        "</xml>";
    EXPECT_EQ(engine::XmlTableBytes(t), expected);

    TempDir dir;
    engine::SaveToXml(t, dir.File("t.xml"));
    EXPECT_EQ(ReadBytes(dir.File("t.xml")), expected);

    // With its records removed, the table still writes an empty data element on its own lines, and
    // the text ends at the root's '>' with no line break after it.
    t.Clear();
    const std::string empty = engine::XmlTableBytes(t);
    EXPECT_NE(empty.find("\r\n  <rs:data>\r\n  </rs:data>\r\n</xml>"), std::string::npos);
    EXPECT_EQ(empty.back(), '>');
}

TEST(RowsetXmlFile, ValuesSchemaVariantsAndAliases) {
    VirtualTable t;
    t.AddField("Nr", FieldType::Integer);
    t.AddField("Poz", FieldType::Float, 0, 15);
    t.AddField("Opis", FieldType::Memo);
    t.AddField("Pole 2", FieldType::String, 10); // a blank needs an alias
    t.AddField("2x", FieldType::Integer);        // so does a leading digit
    // The two true flags give "Wym" a fixed length and make it required: as expected below, its
    // schema entry lacks rs:nullable and carries rs:fixedlength and rs:maybenull='false'.
    engine::FieldDef req{"Wym", FieldType::String, 4, 0, true, true};
    t.AddField(req);
    t.Open();
    t.Append();
    t.SetInteger("Nr", -5);
    t.SetFloat("Poz", 0.1);
    t.SetText("Opis", "it's & <ok> \"q\"\r\n\xb9");
    t.SetText("Pole 2", "x");
    t.SetText("Wym", "");
    t.Post();
    const std::string xml = engine::XmlTableBytes(t);
    // A float with precision 15 is written as 'float' of length 8, and the memo as a long string
    // of length 2147483647. Names that cannot stand as XML names get aliases c1 and c2, numbered
    // in field order, while rs:name keeps the real name. In values, the quote, ampersand, angle
    // brackets, double quote, CR and LF become hexadecimal references, and a byte above 0x7F
    // becomes two UTF-8 bytes. The null field 2x is left out of the row, while the empty required
    // text is written as Wym=''.
    const char* expectedParts[] = {
        "<s:datatype dt:type='float' dt:maxLength='8' rs:precision='15' />",
        "<s:datatype dt:type='string' dt:maxLength='2147483647' rs:dbtype='str' rs:long='true' />",
        "<s:AttributeType name='c1' rs:name='Pole 2' rs:number='4' rs:nullable='true' "
        "rs:writeunknown='true'>",
        "<s:AttributeType name='c2' rs:name='2x' rs:number='5' rs:nullable='true' rs:writeunknown='true'>",
        "<s:AttributeType name='Wym' rs:number='6' rs:writeunknown='true'>",
        "<s:datatype dt:type='string' dt:maxLength='4' rs:dbtype='str' rs:fixedlength='true' "
        "rs:maybenull='false' />",
        "<z:row Nr='-5' Poz='0.1' Opis='it&#x27;s &#x26; &#x3c;ok&#x3e; &#x22;q&#x22;&#xd;&#xa;\xc4\x85' "
        "c1='x' "
        "Wym='' />",
    };
    for (const char* part : expectedParts) {
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
    }
}

TEST(RowsetXmlFile, TablesAndFilesRoundTrip) {
    TempDir dir;
    VirtualTable aliased;
    aliased.AddField("Pole 2", FieldType::String, 10);
    aliased.AddField("Poz", FieldType::Float, 0, 15);
    engine::FieldDef req{"Wym", FieldType::String, 4, 0, true, true};
    aliased.AddField(req);
    aliased.Open();
    // The values include a tiny negative, a huge and a whole number above 2^32, so the float text
    // must read back to the same double.
    for (const double v : {0.1, -2.5e-300, 1e300, 123456789012.0}) {
        aliased.Append();
        aliased.SetText("Pole 2", "x'&\"<>");
        aliased.SetFloat("Poz", v);
        aliased.SetText("Wym", "");
        aliased.Post();
    }
    VirtualTable tables[] = {SampleRows(), SampleRanges(), std::move(aliased)};
    for (VirtualTable* t : {&tables[0], &tables[1], &tables[2]}) {
        const std::string path = dir.File("t.xml");
        engine::SaveToXml(*t, path);
        const std::string bytes = ReadBytes(path);
        VirtualTable loaded;
        engine::DefineReportRowTable(loaded); // replaced by the file's definitions
        engine::LoadFromFile(loaded, path);
        EXPECT_TRUE(loaded.Active());
        EXPECT_EQ(Dump(loaded), Dump(*t));
        // Definitions must match in full, including alias names, precision and the required
        // fixed-length flags.
        EXPECT_EQ(loaded.Fields(), t->Fields());
        EXPECT_EQ(engine::XmlTableBytes(loaded), bytes);
    }
}

// The records are appended with Linia_Nr_Od 9 first and 3 second, so the index order differs from
// the order of appending.
TEST(RowsetXmlFile, LoadedRangesKeepTheIndexOrder) {
    VirtualTable t;
    engine::DefineObjectRangeTable(t);
    t.Open();
    AddRange(t, 9, 500, 12, 600, "b");
    AddRange(t, 3, 258, 8, 499, "a");
    const std::string xml = engine::XmlTableBytes(t);
    EXPECT_LT(xml.find("ID_Obj='a'"), xml.find("ID_Obj='b'")); // written in index order
    VirtualTable loaded;
    engine::DefineObjectRangeTable(loaded);
    engine::LoadXmlTable(loaded, xml);
    // After the load, the table stands at the first record in index order.
    EXPECT_EQ(loaded.AsString("ID_Obj"), "a"); // stands at the first record
    // "Linia_Nr_Od" finds the field stored as "Linia_Nr_od", because the name lookup ignores case;
    // the stored name keeps its file spelling.
    EXPECT_EQ(loaded.FieldIndex("Linia_Nr_Od"), 0);
    EXPECT_EQ(loaded.Field(0).name, "Linia_Nr_od");
}

TEST(RowsetXmlFile, ReadsWhatTheLayoutAllows) {
    const std::string schema =
        "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>"
        "<s:AttributeType name='Nr' rs:number='1'><s:datatype dt:type='int' "
        "dt:maxLength='4'/></s:AttributeType>"
        "<s:AttributeType name='c1' rs:name='Id x'><s:datatype dt:type='string' dt:maxLength='3' "
        "rs:dbtype='str'/></s:AttributeType>"
        "<s:AttributeType name='Poz'><s:datatype rs:dbtype='str' dt:maxLength='20'/></s:AttributeType>"
        "<s:extends type='rs:rowbase'/></s:ElementType></s:Schema>";
    struct Case {
        const char* what;
        std::string xml;
        std::string dump;
    };
    // Nr is an integer (3) and "Id x" a string (1) of size 3, taken from the alias's rs:name. Poz
    // has no dt:type, only rs:dbtype='str', so it reads as a string of size 20.
    const std::string fields = "Nr:3:0:0|Id x:1:3:0|Poz:1:20:0|";
    // Cases: a byte-order mark and capital letters in element names are accepted; C1='abcdef' is
    // cut to the field's 3 bytes; a missing attribute and an empty row give nulls; attribute names
    // match in any case; and the UTF-8 pair becomes one byte.
    const Case cases[] = {
        {"byte-order mark and capitals",
         "\xEF\xBB\xBF<XML xmlns:s='x'>" + schema + "<RS:DATA><Z:ROW NR='5' C1='abcdef'/></RS:DATA></XML>",
         fields + "\n5,[abc],<null>,"},
        {"attribute names in another case; null fields; UTF-8 text",
         "<xml>" + schema + "<rs:data><z:row nR='-1' poz='\xc4\x85&#x26;'/><z:row/></rs:data></xml>",
         fields + "\n-1,<null>,[\xb9&],\n<null>,<null>,<null>,"},
        {"no rows", "<xml>" + schema + "<rs:data>\r\n  </rs:data></xml>", fields},
        {"no data element", "<xml>" + schema + "</xml>", fields},
    };
    // The table is open after each load, even with no rows or no data element.
    for (const Case& c : cases) {
        VirtualTable t;
        engine::LoadXmlTable(t, c.xml);
        EXPECT_EQ(Dump(t), c.dump) << c.what;
        EXPECT_TRUE(t.Active());
    }
}

TEST(RowsetXmlFile, FaultsGiveTheLayoutsErrors) {
    // The pieces lack namespace declarations, which the reader does not require, as the cases that
    // load show.
    const std::string head = "<xml><s:Schema><s:ElementType name='row'>";
    const std::string nr = "<s:AttributeType name='Nr'><s:datatype dt:type='int'/></s:AttributeType>";
    const std::string tail = "</s:ElementType></s:Schema>";
    struct Case {
        const char* what;
        std::string xml;
        const char* message;
    };
    // A row attribute naming no field, a missing or empty datatype, another root and a field
    // defined twice all count as an invalid document. Unknown type names give the type error, and
    // a non-integer value is quoted in its message.
    const Case cases[] = {
        {"row attribute naming no field", head + nr + tail + "<rs:data><z:row Nx='1'/></rs:data></xml>",
         "Invalid XML document"},
        {"attribute type without datatype", head + "<s:AttributeType name='Nr'/>" + tail + "</xml>",
         "Invalid XML document"},
        {"attribute type with other children only",
         head + "<s:AttributeType name='Nr'><x/></s:AttributeType>" + tail + "</xml>",
         "Invalid XML document"},
        {"datatype without type",
         head + "<s:AttributeType name='Nr'><s:datatype dt:maxLength='4'/></s:AttributeType>" + tail +
             "</xml>",
         "Invalid XML document"},
        {"unknown type",
         head + "<s:AttributeType name='Nr'><s:datatype dt:type='boolean'/></s:AttributeType>" + tail +
             "</xml>",
         "Data type is not supported"},
        {"unknown storage type",
         head + "<s:AttributeType name='Nr'><s:datatype rs:dbtype='wstr'/></s:AttributeType>" + tail +
             "</xml>",
         "Data type is not supported"},
        {"another root", "<rowset>" + nr + "</rowset>", "Invalid XML document"},
        {"integer that is no number", head + nr + tail + "<rs:data><z:row Nr='1.5'/></rs:data></xml>",
         "'1.5' is not a valid integer value"},
        {"a field twice", head + nr + nr + tail + "</xml>", "Invalid XML document"},
    };
    // Each fault raises a TableFileError and leaves the table closed with its 5 earlier
    // definitions.
    for (const Case& c : cases) {
        VirtualTable t;
        engine::DefineReportRowTable(t);
        try {
            engine::LoadXmlTable(t, c.xml);
            ADD_FAILURE() << c.what;
        } catch (const TableFileError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
        EXPECT_FALSE(t.Active());
        EXPECT_EQ(t.FieldCount(), 5) << c.what;
    }
    // Every cut of a sound file fails with an error (the reader's, for unclosed markup).
    const std::string good = engine::XmlTableBytes(SampleRows());
    for (std::size_t n = 0; n < good.size(); n += 7) {
        VirtualTable t;
        EXPECT_THROW(engine::LoadXmlTable(t, good.substr(0, n)), AppError) << n;
    }
}

// What loading a file gives: the table (definitions, values, index order) or the error.
std::string LoadOutcome(const std::string& path) {
    // Setting the index field before the load makes the records follow Linia_Nr_Od order, so Dump
    // shows the order as well. The result is either the error's type and message, or the table,
    // its record count and whether it is open, so two loads compare as plain strings.
    VirtualTable t;
    t.SetIndexFieldName("Linia_Nr_Od");
    try {
        engine::LoadFromFile(t, path);
    } catch (const std::exception& e) {
        // typeid(...).name() is implementation-defined but stays the same within one run, which is
        // all that comparing two outcomes needs.
        return std::string("error ") + typeid(e).name() + ": " + e.what();
    }
    return Dump(t) + "\n" + std::to_string(t.RecordCount()) + (t.Active() ? " open" : " closed");
}

// Replaces the first occurrence of `from` in s.
std::string Replaced(std::string s, std::string_view from, std::string_view to) {
    // A missing `from` fails the test through the EXPECT, but s still comes back unchanged, so the
    // variant list can be built.
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

// A range table file as the program writes it is read straight from its bytes, and anything
// else by the general reader: every variant of such a file, sound, odd or damaged, and every
// cut of it, loads as the general reader loads it (a byte-order mark in front sends a file to
// the general reader), to the same records or the same error.
TEST(RowsetXmlFile, PlainRowsLoadAsTheGeneralReaderLoadsThem) {
    TempDir dir;
    VirtualTable ranges;
    engine::DefineObjectRangeTable(ranges);
    ranges.Open();
    // The first range has an empty identifier; the next 19 ranges follow in Linia_Nr_Od order.
    AddRange(ranges, 3, 543, 8, 936, "");
    for (int i = 1; i < 20; ++i) {
        AddRange(ranges, i * 20, i * 2000.0, i * 20 + 19, i * 2000.0 + 1999,
                 "urn:pzgik:id:PL.A:" + std::to_string(i));
    }
    AddRange(ranges, 7, 4294967296.0, 9, 0.5, "p7"); // out of order; floats of other forms
    const std::string good = engine::XmlTableBytes(ranges);
    // The expected table has 21 records: 1 + 19 + the out-of-order one. The record added next goes
    // only into `written`.
    const std::string goodTable = Dump(ranges) + "\n21 open";
    AddRange(ranges, 8, 1, 9, 2, "it's & <x> \"q\" \xb9");
    const std::string written = engine::XmlTableBytes(ranges); // a last row with references
    const std::string row =
        "<z:row Linia_Nr_od='20' Linia_Poz_Od='2000' Linia_Nr_Do='39' Linia_Poz_Do='3999' "
        "ID_Obj='urn:pzgik:id:PL.A:1' />";
    // `row` is the i = 1 record as written; many variants below edit or replace it.
    ASSERT_NE(good.find(row), std::string::npos);
    const std::string data = "<rs:data>";
    const std::string dataEnd = "</rs:data>\r\n</xml>";
    std::string lf = good;
    // Erasing the CR leaves the LF at `at`, so the next search starts there and still finds every
    // later CR LF pair.
    for (std::size_t at = 0; (at = lf.find("\r\n", at)) != std::string::npos;) {
        lf.erase(at, 1);
    }
    std::string manyRows;
    // Linia_Poz_Do is left out of every extra row, so each of these rows holds a null there.
    for (int i = 0; i < 12000; ++i) { // rows beyond a block of the direct reader
        const std::string nr = std::to_string(1000 + i);
        manyRows += "\r\n    <z:row Linia_Nr_od='";
        manyRows += nr;
        manyRows += "' Linia_Poz_Od='";
        manyRows += nr;
        manyRows += "000' Linia_Nr_Do='";
        manyRows += nr;
        manyRows += "' ID_Obj='urn:pzgik:id:PL.PZGiK.1465.EGIB:";
        manyRows += nr;
        manyRows += "' />";
    }
    // The extra rows go in just before the data end, after the original rows.
    const std::string big = Replaced(good, dataEnd, manyRows + dataEnd);
    const std::pair<const char*, std::string> variants[] = {
        {"as written", good},
        {"a last row with references", written},
        {"line feeds only", lf},
        {"double quotes", Replaced(good, "ID_Obj='urn:pzgik:id:PL.A:1'", "ID_Obj=\"urn:'1'>\"")},
        {"another order and an attribute twice",
         Replaced(good, row, "<z:row ID_Obj='x' Linia_Poz_Do='1' Linia_Nr_od='20' Linia_Nr_od='21'/>")},
        {"a name in other capitals", Replaced(good, "Linia_Nr_od='20'", "LINIA_NR_OD='20'")},
        {"a tab in a value", Replaced(good, "PL.A:1'", "PL.A:1\t'")},
        {"a line break in a value", Replaced(good, "PL.A:1'", "PL.A:1\r\nx\ny'")},
        {"a reference in a value", Replaced(good, "PL.A:1'", "PL.A:1&#x41;&amp;'")},
        {"UTF-8 in a value", Replaced(good, "PL.A:1'", "PL.A:1\xc4\x85'")},
        {"a delete in a value", Replaced(good, "PL.A:1'", "PL.A:1\x7f'")},
        {"a comment, an instruction, a text between rows",
         Replaced(good, row, "<!-- c --><?pi x?>text" + row)},
        {"no blank before the end, an empty row, an element row",
         Replaced(good, row, "<z:row Linia_Nr_od='20'/><z:row/><z:row Linia_Nr_od='20'></z:row>")},
        {"attributes not set apart", Replaced(good, "'20' Linia", "'20'Linia")},
        {"blanks around =", Replaced(good, "Linia_Nr_od='20'", "Linia_Nr_od = '20'")},
        {"an unknown attribute", Replaced(good, "Linia_Nr_od='20'", "Linia_Nr_Odd='20'")},
        {"an integer that is no number", Replaced(good, "Linia_Nr_od='20'", "Linia_Nr_od='2.5'")},
        {"an empty integer", Replaced(good, "Linia_Nr_od='20'", "Linia_Nr_od=''")},
        {"an integer past 32 bits", Replaced(good, "Linia_Nr_od='20'", "Linia_Nr_od='2147483648'")},
        {"integers with sign and zeros", Replaced(good, "Linia_Nr_od='20'", "Linia_Nr_od='-0020'")},
        {"floats in other forms", Replaced(good, "Linia_Poz_Od='2000'", "Linia_Poz_Od='1.5E3'")},
        {"a float that is no number", Replaced(good, "Linia_Poz_Od='2000'", "Linia_Poz_Od='12a'")},
        {"a float of 16 digits", Replaced(good, "Linia_Poz_Od='2000'", "Linia_Poz_Od='1234567890123456'")},
        {"a text longer than its field", Replaced(good, "PL.A:1'", "PL.A:1" + std::string(150, 'x') + "'")},
        {"the data start in a comment first", Replaced(good, "<s:Schema", "<!-- <rs:data> --><s:Schema")},
        {"the data start in a value first", Replaced(good, "id='RowsetSchema'", "id='<rs:data>'")},
        {"a data element with a blank", Replaced(good, data, "<rs:data >")},
        {"a data element inside another",
         Replaced(Replaced(good, data, "<x>" + data), dataEnd, "</rs:data></x></xml>")},
        {"a declaration", "<?xml version='1.0'?>" + good},
        {"a field after the rows",
         Replaced(good, dataEnd,
                  "</rs:data><s:AttributeType name='N'><s:datatype dt:type='int'/></s:AttributeType></xml>")},
        {"an element after the rows", Replaced(good, dataEnd, "</rs:data><x/></xml>")},
        {"bytes after the root", good + "<<garbage"},
        {"no root end", Replaced(good, dataEnd, "</rs:data>")},
        {"a wrong root end", Replaced(good, dataEnd, "</rs:data></xmL>")},
        {"many rows", big},
        {"many rows cut", big.substr(0, big.size() - 1000)},
    };
    const std::string path = dir.File("r.xml");
    // Each variant is loaded once as it stands, which may go to the direct reader, and once behind
    // a byte-order mark, which always goes to the general reader. Both outcomes must be equal.
    for (const auto& [what, bytes] : variants) {
        WriteBytes(path, bytes);
        const std::string direct = LoadOutcome(path);
        WriteBytes(path, "\xEF\xBB\xBF" + bytes);
        EXPECT_EQ(direct, LoadOutcome(path)) << what;
    }
    // The unchanged file loads to the 21 records, open.
    WriteBytes(path, good);
    EXPECT_EQ(LoadOutcome(path), goodTable);
    for (std::size_t n = 8; n < good.size(); n += 3) { // from where the bytes look like XML
        WriteBytes(path, good.substr(0, n));
        const std::string direct = LoadOutcome(path);
        WriteBytes(path, "\xEF\xBB\xBF" + good.substr(0, n));
        EXPECT_EQ(direct, LoadOutcome(path)) << "cut at " << n;
    }
}

// LoadFromFile picks the layout by the file's first bytes, not by its extension: both files end in
// .dat, yet one is binary and the other XML behind a byte-order mark.
TEST(TableFiles, LoadFromFileTellsTheLayoutsApart) {
    TempDir dir;
    const VirtualTable rows = SampleRows();
    WriteBytes(dir.File("a.dat"), engine::BinaryTableBytes(rows));
    WriteBytes(dir.File("b.dat"), "\xEF\xBB\xBF" + engine::XmlTableBytes(rows));
    for (const char* name : {"a.dat", "b.dat"}) {
        VirtualTable t;
        engine::LoadFromFile(t, dir.File(name));
        EXPECT_EQ(Dump(t), Dump(rows)) << name;
    }
}

} // namespace
