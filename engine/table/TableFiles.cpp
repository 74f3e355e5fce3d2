// SPDX-License-Identifier: MIT
#include "engine/table/TableFiles.h"

#include "common/core/MappedFile.h"
#include "engine/table/TableLayouts.h"

#include <memory>

namespace engine {

using tablefile::Input;
using tablefile::Output;

// If WriteBinary throws, the Output is destroyed unfinished and the half-written file is removed.
void SaveToFile(const VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    Output out(cp1250Path);
    tablefile::WriteBinary(table, out, pump);
    out.Finish();
}

void SaveToXml(const VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    Output out(cp1250Path);
    tablefile::WriteXml(table, out, pump);
    out.Finish();
}

// An Output without a path keeps every byte in its buffer, and Take returns them; these calls pass
// no pump.
std::string BinaryTableBytes(const VirtualTable& table) {
    Output out;
    tablefile::WriteBinary(table, out);
    return out.Take();
}

std::string XmlTableBytes(const VirtualTable& table) {
    Output out;
    tablefile::WriteXml(table, out);
    return out.Take();
}

// For example, a UTF-8 byte-order mark followed by "<?XML" gives true, while "<?xm" gives false
// because fewer than three bytes follow the '?'.
bool LooksLikeXmlTable(std::string_view head) {
    if (head.size() >= 3 && head.substr(0, 3) == "\xEF\xBB\xBF") {
        head.remove_prefix(3);
    }
    if (head.empty() || head.front() != '<') {
        return false;
    }
    head.remove_prefix(1);
    if (!head.empty() && head.front() == '?') {
        head.remove_prefix(1);
    }
    if (head.size() < 3) {
        return false;
    }
    const char* word = "xml";
    for (int i = 0; i < 3; ++i) {
        const char c = head[static_cast<std::size_t>(i)];
        // Adding 32 turns an ASCII capital into its lowercase letter, so "XmL" matches as well.
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        if (lower != word[i]) {
            return false;
        }
    }
    return true;
}

namespace {

// Loads into a fresh table and hands it over only when the whole file was sound; on a failure
// the target is left closed and empty with its own definitions, so that it can still be filled.
template <typename Loader> void LoadInto(VirtualTable& table, Loader&& load) {
    table.Close();
    table.Clear();
    VirtualTable loaded;
    // The fresh table takes the target's index field name, so the loaded records are indexed as
    // the target's were.
    loaded.SetIndexFieldName(table.IndexFieldName());
    load(loaded);
    loaded.ShrinkToFit();
    loaded.Open();
    loaded.First();
    // This line is reached only when load returned without throwing, so a failed load never
    // replaces the target.
    table = std::move(loaded);
}

} // namespace

void LoadXmlTable(VirtualTable& table, std::string_view bytes) {
    LoadInto(table, [&](VirtualTable& t) {
        XmlReaderOptions options;
        options.blockSize = std::size_t{4} << 10; // inputs in memory are small (tests, fuzzing)
        XmlReader reader(options);
        reader.OpenMemory(bytes);
        tablefile::ReadXml(t, reader);
    });
}

void LoadBinaryTable(VirtualTable& table, std::string_view bytes) {
    LoadInto(table, [&](VirtualTable& t) {
        Input in(bytes);
        tablefile::ReadBinary(t, in);
    });
}

namespace {

void Load(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump, bool keepTexts) {
    platform::File file = platform::File::OpenForReading(cp1250Path);
    std::string head(8, '\0');
    // This reads at most 8 bytes from offset 0, and the resize trims head to what was read, so a
    // 5-byte file gives a 5-byte head.
    head.resize(file.ReadAt(head.data(), head.size(), 0));
    if (LooksLikeXmlTable(head)) {
        LoadInto(table, [&](VirtualTable& t) {
            if (tablefile::ReadPlainXml(t, file, pump)) {
                return;
            }
            // Not in the plain form: the general reader reads the file from its start.
            t = VirtualTable();
            t.SetIndexFieldName(table.IndexFieldName());
            XmlReader reader;
            reader.OpenFile(cp1250Path);
            tablefile::ReadXml(t, reader, pump);
        });
        return;
    }
    if (keepTexts) {
        // The file is mapped before loading, and the shared pointer is handed on as owner, so the
        // mapping lives as long as the table reads texts from it.
        const std::shared_ptr<const platform::MappedFile> mapped = platform::MappedFile::Map(file);
        LoadInto(table, [&](VirtualTable& t) {
            // The Input reads the same file from its start for the lengths and counts, while the
            // texts are taken from the mapped bytes.
            Input in(file);
            tablefile::ReadBinaryKeepingTexts(t, in, std::string_view(mapped->Data(), mapped->Size()), mapped,
                                              pump);
        });
        return;
    }
    LoadInto(table, [&](VirtualTable& t) {
        Input in(file);
        tablefile::ReadBinary(t, in, pump);
    });
}

} // namespace

void LoadFromFile(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    Load(table, cp1250Path, pump, false);
}

void LoadFromFileKeepingTexts(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    Load(table, cp1250Path, pump, true);
}

} // namespace engine
