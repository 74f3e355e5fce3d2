// SPDX-License-Identifier: MIT
#include "engine/TableFiles.h"

#include "common/core/CodePage.h"
#include "common/core/Platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

const char* const StreamReadError = "Stream read error";
const char* const DataTypeNotSupported = "Data type is not supported";

constexpr std::uint16_t BinaryLayoutVersion = 3;
constexpr std::size_t WriteBlockSize = std::size_t{1} << 20;
constexpr std::size_t ReadBlockSize = std::size_t{1} << 20;

std::string SystemError() {
    return std::strerror(errno);
}

// --- Output ---------------------------------------------------------------------------------

// Collects bytes and writes them to a file (when one is open) in large blocks.
class Output {
public:
    Output() = default;
    explicit Output(std::string_view cp1250Path) : path_(cp1250Path) {
        fd_ =
            ::open(platform::NativePath(cp1250Path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            throw FileCreateError("Cannot create file \"" + path_ + "\". " + SystemError());
        }
        buffer_.reserve(WriteBlockSize + 4096);
    }
    ~Output() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Put(std::string_view bytes) {
        buffer_.append(bytes);
        MaybeFlush();
    }
    void PutChar(char c) { buffer_.push_back(c); }
    void PutU16(std::uint16_t v) {
        const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        buffer_.append(b, 2);
    }
    void PutU32(std::uint32_t v) {
        const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        buffer_.append(b, 4);
    }
    void PutU64(std::uint64_t v) {
        PutU32(static_cast<std::uint32_t>(v & 0xFFFFFFFFU));
        PutU32(static_cast<std::uint32_t>(v >> 32));
    }
    std::string& Buffer() { return buffer_; }
    void MaybeFlush() {
        if (fd_ >= 0 && buffer_.size() >= WriteBlockSize) {
            Flush();
        }
    }
    // Writes what is left and closes the file; a failure removes the partial file.
    void Finish() {
        if (fd_ < 0) {
            return;
        }
        Flush();
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            Fail();
        }
    }
    std::string Take() { return std::move(buffer_); }

private:
    void Flush() {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                Fail();
            }
            done += static_cast<std::size_t>(n);
        }
        buffer_.clear();
    }
    [[noreturn]] void Fail() {
        const std::string reason = SystemError();
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        platform::DeleteFile(path_);
        throw FileCreateError("Cannot write file \"" + path_ + "\". " + reason);
    }

    std::string path_;
    int fd_ = -1;
    std::string buffer_;
};

// --- Input ----------------------------------------------------------------------------------

// Reads a file (or bytes in memory) from the front, handing out runs of bytes. Every request is
// checked against what the file still holds, so no count read from a damaged file can make it
// allocate more than the file's size.
class Input {
public:
    explicit Input(std::string_view bytes)
        : data_(bytes.data()), end_(bytes.size()), remaining_(bytes.size()) {}
    explicit Input(std::string_view cp1250Path, int fd, std::uint64_t size)
        : path_(cp1250Path), fd_(fd), remaining_(size) {}

    std::uint64_t Remaining() const { return remaining_; }

    const char* Take(std::size_t n) {
        if (n > remaining_) {
            throw TableFileError(StreamReadError);
        }
        if (end_ - pos_ < n) {
            Refill(n);
        }
        const char* p = data_ + pos_;
        pos_ += n;
        remaining_ -= n;
        return p;
    }
    std::uint16_t U16() {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint32_t U32() {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

private:
    void Refill(std::size_t n) {
        if (fd_ < 0) {
            throw TableFileError(StreamReadError);
        }
        const std::size_t kept = end_ - pos_;
        const std::size_t want = std::max(ReadBlockSize, n);
        if (buffer_.size() < want) {
            std::string bigger(want, '\0');
            std::memcpy(bigger.data(), data_ + pos_, kept);
            buffer_.swap(bigger);
        } else {
            std::memmove(buffer_.data(), data_ + pos_, kept);
        }
        data_ = buffer_.data();
        pos_ = 0;
        end_ = kept;
        while (end_ < n) {
            const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw AppError("Cannot read file \"" + path_ + "\". " + SystemError());
            }
            if (got == 0) {
                throw TableFileError(StreamReadError); // the file shrank while it was read
            }
            end_ += static_cast<std::size_t>(got);
        }
    }

    std::string path_;
    int fd_ = -1;
    std::string buffer_;
    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t remaining_ = 0;
};

// Opens a file for reading; closes it when it goes.
class InputFile {
public:
    explicit InputFile(std::string_view cp1250Path) : path_(cp1250Path) {
        fd_ = ::open(platform::NativePath(cp1250Path).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            throw FileOpenError("Cannot open file \"" + path_ + "\". " + SystemError());
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            const std::string reason = S_ISDIR(st.st_mode) ? std::string("Is a directory") : SystemError();
            ::close(fd_);
            throw FileOpenError("Cannot open file \"" + path_ + "\". " + reason);
        }
        size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int Fd() const { return fd_; }
    std::uint64_t Size() const { return size_; }
    // Up to n bytes from the start of the file.
    std::string Head(std::size_t n) const {
        std::string head(n, '\0');
        std::size_t got = 0;
        while (got < n) {
            const ssize_t r = ::pread(fd_, head.data() + got, n - got, static_cast<off_t>(got));
            if (r < 0 && errno == EINTR) {
                continue;
            }
            if (r < 0) {
                throw AppError("Cannot read file \"" + path_ + "\". " + SystemError());
            }
            if (r == 0) {
                break;
            }
            got += static_cast<std::size_t>(r);
        }
        head.resize(got);
        return head;
    }

private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

bool KnownType(std::uint16_t code) {
    return code == static_cast<std::uint16_t>(FieldType::String) ||
           code == static_cast<std::uint16_t>(FieldType::Integer) ||
           code == static_cast<std::uint16_t>(FieldType::Float) ||
           code == static_cast<std::uint16_t>(FieldType::Memo);
}

// --- Binary layout --------------------------------------------------------------------------

void WriteBinary(const VirtualTable& table, Output& out) {
    const auto& fields = table.Fields();
    if (fields.size() > 0xFFFF ||
        table.RecordCount() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw FileCreateError("The table is too large for a table file");
    }
    out.PutU16(BinaryLayoutVersion);
    out.PutU16(static_cast<std::uint16_t>(fields.size()));
    for (const FieldDef& def : fields) {
        if (def.name.size() > 0xFFFF) {
            throw FileCreateError("Field name too long for a table file");
        }
        out.PutU16(static_cast<std::uint16_t>(def.name.size()));
        out.Put(def.name);
        out.PutU16(static_cast<std::uint16_t>(def.type));
        out.PutU16(def.size);
        out.PutU32(static_cast<std::uint32_t>(def.precision));
    }
    out.PutU16(0); // no stored field objects: the fields are made from the definitions
    const std::size_t count = table.RecordCount();
    out.PutU32(static_cast<std::uint32_t>(count));
    const int fieldCount = table.FieldCount();
    for (std::size_t r = 0; r < count; ++r) {
        for (int f = 0; f < fieldCount; ++f) {
            if (table.NullAt(f, r)) {
                out.PutU32(0);
                continue;
            }
            switch (fields[static_cast<std::size_t>(f)].type) {
            case FieldType::Integer:
                out.PutU32(4);
                out.PutU32(static_cast<std::uint32_t>(table.IntegerAt(f, r)));
                break;
            case FieldType::Float: {
                std::uint64_t bits = 0;
                const double v = table.FloatAt(f, r);
                std::memcpy(&bits, &v, sizeof bits);
                out.PutU32(8);
                out.PutU64(bits);
                break;
            }
            case FieldType::String: {
                const std::string_view text = table.TextAt(f, r);
                if (text.empty()) {
                    out.PutU32(1); // an empty text that is not null: one 0 byte
                    out.PutChar('\0');
                } else {
                    out.PutU32(static_cast<std::uint32_t>(text.size()));
                    out.Put(text);
                }
                break;
            }
            case FieldType::Memo: {
                const std::string_view text = table.TextAt(f, r);
                if (text.size() > 0xFFFFFFFFU) {
                    throw FileCreateError("A memo text is too long for a table file");
                }
                out.PutU32(static_cast<std::uint32_t>(text.size()));
                out.Put(text);
                break;
            }
            }
        }
        out.MaybeFlush();
    }
}

void ReadBinary(VirtualTable& table, Input& in) {
    const std::uint16_t version = in.U16();
    if (version > BinaryLayoutVersion) {
        throw TableFileError("Unsupported table file version " + std::to_string(version));
    }
    const std::uint16_t fieldCount = in.U16();
    for (std::uint16_t i = 0; i < fieldCount; ++i) {
        FieldDef def;
        const std::uint16_t nameLength = in.U16();
        def.name.assign(in.Take(nameLength), nameLength);
        const std::uint16_t type = in.U16();
        def.size = in.U16();
        if (version >= 3) {
            def.precision = static_cast<std::int32_t>(in.U32());
        }
        if (!KnownType(type)) {
            throw TableFileError(DataTypeNotSupported);
        }
        def.type = static_cast<FieldType>(type);
        if (table.FindField(def.name) >= 0) {
            throw TableFileError("Duplicate field name '" + def.name + "' in table file");
        }
        table.AddField(std::move(def));
    }
    if (version >= 1) {
        const std::uint16_t objectCount = in.U16();
        for (std::uint16_t i = 0; i < objectCount; ++i) {
            in.Take(in.U16()); // name
            in.Take(6);        // field kind, type code, size
        }
    }
    const auto recordCount = static_cast<std::int32_t>(in.U32());
    const std::size_t lengthBytes = version >= 2 ? 4 : 2;
    if (recordCount < 0) {
        throw TableFileError(StreamReadError);
    }
    if (recordCount > 0 && fieldCount == 0) {
        throw TableFileError("Table file holds records but no fields");
    }
    // Every value takes at least its length word: a count beyond that is a damaged file.
    const std::uint64_t minimumBytes =
        static_cast<std::uint64_t>(recordCount) * static_cast<std::uint64_t>(fieldCount) * lengthBytes;
    if (minimumBytes > in.Remaining()) {
        throw TableFileError(StreamReadError);
    }
    table.Open();
    table.Reserve(static_cast<std::size_t>(recordCount));
    const auto& fields = table.Fields();
    for (std::int32_t r = 0; r < recordCount; ++r) {
        table.Append();
        for (int f = 0; f < fieldCount; ++f) {
            const std::uint32_t length = lengthBytes == 4 ? in.U32() : in.U16();
            if (length == 0) {
                continue; // null
            }
            const char* bytes = in.Take(length);
            switch (fields[static_cast<std::size_t>(f)].type) {
            case FieldType::Integer: {
                if (length != 4) {
                    throw TableFileError("Invalid integer value in table file");
                }
                std::uint32_t v = 0;
                std::memcpy(&v, bytes, 4); // little-endian on every platform the program runs on
                table.SetInteger(f, static_cast<std::int32_t>(v));
                break;
            }
            case FieldType::Float: {
                if (length != 8) {
                    throw TableFileError("Invalid float value in table file");
                }
                double v = 0;
                std::memcpy(&v, bytes, 8);
                table.SetFloat(f, v);
                break;
            }
            case FieldType::String:
            case FieldType::Memo:
                table.SetText(f, std::string_view(bytes, length));
                break;
            }
        }
        table.Post();
    }
}

// --- Rowset XML layout ----------------------------------------------------------------------

// UTF-8 form of every code page 1250 byte, with the characters that must not stand as they
// are inside an apostrophe-quoted attribute value written as character references.
struct XmlByteTable {
    std::array<std::array<char, 8>, 256> bytes{};
    std::array<std::uint8_t, 256> lengths{};

    XmlByteTable() {
        for (int b = 0; b < 256; ++b) {
            std::string s;
            switch (b) {
            case '&':
                s = "&#x26;";
                break;
            case '\'':
                s = "&#x27;";
                break;
            case '"':
                s = "&#x22;";
                break;
            case '<':
                s = "&#x3c;";
                break;
            case '>':
                s = "&#x3e;";
                break;
            default:
                if (b < 0x20 && b != '\t') {
                    // Line breaks and control characters as references, so that a reader's
                    // line-break and attribute rules give the same text back.
                    static const char hex[] = "0123456789abcdef";
                    s = "&#x";
                    if (b >= 16) {
                        s.push_back(hex[b >> 4]);
                    }
                    s.push_back(hex[b & 15]);
                    s.push_back(';');
                } else {
                    cp::AppendUtf8(s, cp::CodePointFromCp1250(static_cast<unsigned char>(b)));
                }
            }
            lengths[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(s.size());
            std::memcpy(bytes[static_cast<std::size_t>(b)].data(), s.data(), s.size());
        }
    }
};

const XmlByteTable& XmlBytes() {
    static const XmlByteTable table;
    return table;
}

void PutXmlValue(std::string& out, std::string_view text) {
    const XmlByteTable& t = XmlBytes();
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x80 && c != '&' && c != '\'' && c != '"' && c != '<' && c != '>') {
            out.push_back(c);
        } else {
            out.append(t.bytes[b].data(), t.lengths[b]);
        }
    }
}

bool NeedsAlias(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) {
            return true;
        }
    }
    return false;
}

void PutDecimal(std::string& out, std::int64_t v) {
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, result.ptr);
}

void PutFloat(std::string& out, double v) {
    // Whole numbers below 10^15 (every byte offset) are plain digits; FloatToText gives the same.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        PutDecimal(out, static_cast<std::int64_t>(v));
    } else {
        out += FloatToText(v);
    }
}

void WriteXml(const VirtualTable& table, Output& out) {
    const auto& fields = table.Fields();
    std::string& s = out.Buffer();
    s += "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
         "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
         "xmlns:z='#RowsetSchema'>";
    s += "\r\n  <s:Schema id='RowsetSchema'>";
    s += "\r\n    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>";
    std::vector<std::string> rowNames; // the names that z:row attributes use
    int aliases = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& def = fields[i];
        s += "\r\n      <s:AttributeType name='";
        if (NeedsAlias(def.name)) {
            rowNames.push_back("c" + std::to_string(++aliases));
            s += rowNames.back();
            s += "' rs:name='";
            PutXmlValue(s, def.name);
        } else {
            rowNames.push_back(def.name);
            s += def.name;
        }
        s += "' rs:number='";
        PutDecimal(s, static_cast<std::int64_t>(i + 1));
        s += "'";
        if (!def.required) {
            s += " rs:nullable='true'";
        }
        s += " rs:writeunknown='true'>";
        s += "\r\n        <s:datatype";
        switch (def.type) {
        case FieldType::Integer:
            s += " dt:type='int' dt:maxLength='4' rs:precision='10'";
            break;
        case FieldType::Float:
            s += def.precision <= 7 ? " dt:type='r4' dt:maxLength='4'" : " dt:type='float' dt:maxLength='8'";
            s += " rs:precision='";
            PutDecimal(s, def.precision);
            s += "'";
            break;
        case FieldType::String:
            s += " dt:type='string' dt:maxLength='";
            PutDecimal(s, def.size);
            s += "' rs:dbtype='str'";
            break;
        case FieldType::Memo:
            s += " dt:type='string' dt:maxLength='2147483647' rs:dbtype='str' rs:long='true'";
            break;
        }
        if (def.fixedLength) {
            s += " rs:fixedlength='true'";
        }
        if (def.required) {
            s += " rs:maybenull='false'";
        }
        s += " />";
        s += "\r\n      </s:AttributeType>";
    }
    s += "\r\n      <s:extends type='rs:rowbase' />";
    s += "\r\n    </s:ElementType>";
    s += "\r\n  </s:Schema>";
    s += "\r\n  <rs:data>";
    const std::size_t count = table.RecordCount();
    const int fieldCount = table.FieldCount();
    for (std::size_t r = 0; r < count; ++r) {
        std::string& b = out.Buffer();
        b += "\r\n    <z:row";
        for (int f = 0; f < fieldCount; ++f) {
            if (table.NullAt(f, r)) {
                continue;
            }
            b.push_back(' ');
            b += rowNames[static_cast<std::size_t>(f)];
            b += "='";
            switch (fields[static_cast<std::size_t>(f)].type) {
            case FieldType::Integer:
                PutDecimal(b, table.IntegerAt(f, r));
                break;
            case FieldType::Float:
                PutFloat(b, table.FloatAt(f, r));
                break;
            case FieldType::String:
            case FieldType::Memo:
                PutXmlValue(b, table.TextAt(f, r));
                break;
            }
            b.push_back('\'');
        }
        b += " />";
        out.MaybeFlush();
    }
    out.Buffer() += "\r\n  </rs:data>\r\n</xml>";
}

} // namespace

void SaveToFile(const VirtualTable& table, std::string_view cp1250Path) {
    Output out(cp1250Path);
    WriteBinary(table, out);
    out.Finish();
}

void SaveToXml(const VirtualTable& table, std::string_view cp1250Path) {
    Output out(cp1250Path);
    WriteXml(table, out);
    out.Finish();
}

std::string BinaryTableBytes(const VirtualTable& table) {
    Output out;
    WriteBinary(table, out);
    return out.Take();
}

std::string XmlTableBytes(const VirtualTable& table) {
    Output out;
    WriteXml(table, out);
    return out.Take();
}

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
    loaded.SetIndexFieldName(table.IndexFieldName());
    load(loaded);
    loaded.Open();
    loaded.First();
    table = std::move(loaded);
}

} // namespace

void LoadBinaryTable(VirtualTable& table, std::string_view bytes) {
    LoadInto(table, [&](VirtualTable& t) {
        Input in(bytes);
        ReadBinary(t, in);
    });
}

void LoadFromFile(VirtualTable& table, std::string_view cp1250Path) {
    InputFile file(cp1250Path);
    const std::string head = file.Head(8);
    if (LooksLikeXmlTable(head)) {
        throw TableFileError("Invalid XML document");
    }
    LoadInto(table, [&](VirtualTable& t) {
        Input in(cp1250Path, file.Fd(), file.Size());
        ReadBinary(t, in);
    });
}

} // namespace engine
