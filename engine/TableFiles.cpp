// SPDX-License-Identifier: MIT
#include "engine/TableFiles.h"

#include "common/core/CodePage.h"
#include "common/core/Platform.h"
#include "engine/XmlReader.h"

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

// Reported for any read past the end, and for any count that the bytes still left in the source
// cannot hold.
const char* const StreamReadError = "Stream read error";
const char* const DataTypeNotSupported = "Data type is not supported";

// Written at the start of each binary file; ReadBinary accepts this version and any lower one, and
// leaves the parts older versions lack at their defaults.
constexpr std::uint16_t BinaryLayoutVersion = 3;
// Output flushes once its buffer holds at least this many bytes; Input reads in blocks of at least
// ReadBlockSize bytes.
constexpr std::size_t WriteBlockSize = std::size_t{1} << 20;
constexpr std::size_t ReadBlockSize = std::size_t{1} << 20;

std::string SystemError() {
    return std::strerror(errno);
}

// --- Output ---------------------------------------------------------------------------------

// Collects bytes and writes them to a file (when one is open) in large blocks.
class Output {
public:
    // Without a path no file is opened: bytes only collect in the buffer, MaybeFlush never writes,
    // and Take hands them all back.
    Output() = default;
    explicit Output(std::string_view cp1250Path) : path_(cp1250Path) {
        fd_ =
            ::open(platform::NativePath(cp1250Path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            throw FileCreateError("Cannot create file \"" + path_ + "\". " + SystemError());
        }
        // Room for a whole block plus spare, since MaybeFlush runs only after a value is appended
        // and the buffer can pass WriteBlockSize by that value's bytes.
        buffer_.reserve(WriteBlockSize + 4096);
    }
    // A file left unfinished (an error while its bytes were made) is removed.
    ~Output() {
        if (fd_ >= 0) {
            ::close(fd_);
            platform::DeleteFile(path_);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Only Put checks the flush threshold; the fixed-size puts below do not, and WriteBinary calls
    // MaybeFlush at the end of each record for them.
    void Put(std::string_view bytes) {
        buffer_.append(bytes);
        MaybeFlush();
    }
    void PutChar(char c) { buffer_.push_back(c); }
    // Little-endian: 0x1234 is written as the byte 0x34, then 0x12.
    void PutU16(std::uint16_t v) {
        const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
        buffer_.append(b, 2);
    }
    void PutU32(std::uint32_t v) {
        const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
        buffer_.append(b, 4);
    }
    // Low word first, which keeps the whole 64-bit value little-endian: its lowest byte is written
    // first.
    void PutU64(std::uint64_t v) {
        PutU32(static_cast<std::uint32_t>(v & 0xFFFFFFFFU));
        PutU32(static_cast<std::uint32_t>(v >> 32));
    }
    // WriteXml appends its text straight into this buffer and calls MaybeFlush itself at the end
    // of each row.
    std::string& Buffer() { return buffer_; }
    void MaybeFlush() {
        // Without a file the threshold is ignored, so the in-memory form keeps every byte until
        // Take.
        if (fd_ >= 0 && buffer_.size() >= WriteBlockSize) {
            Flush();
        }
    }
    // Writes what is left and closes the file; a failure removes the partial file.
    void Finish() {
        if (fd_ < 0) {
            return;
        }
        // Everything still buffered is written before close; a failing close can report a delayed
        // write error, so its result is checked as well.
        Flush();
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            Fail();
        }
    }
    // Moves the buffer out; for an Output with a file it holds only what has not yet been flushed.
    std::string Take() { return std::move(buffer_); }

private:
    void Flush() {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            // write may accept fewer bytes than asked; the loop resumes at done until all of the
            // buffer is written, retrying after a signal interrupts it.
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // A zero count would make the loop spin forever, so it counts as a failure.
            if (n <= 0) {
                Fail();
            }
            done += static_cast<std::size_t>(n);
        }
        buffer_.clear();
    }
    [[noreturn]] void Fail() {
        // Captured first, since close and DeleteFile may overwrite errno.
        const std::string reason = SystemError();
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        // The partial file is removed before the error is thrown, so no half-written table is left
        // on disk under the requested name.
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
    // In-memory form: the whole view already counts as loaded, so Take never needs Refill, and a
    // request past its end fails on remaining_.
    explicit Input(std::string_view bytes)
        : data_(bytes.data()), end_(bytes.size()), remaining_(bytes.size()) {}
    // The descriptor stays owned by the caller and Input never closes it; remaining_ starts at the
    // size the caller read with fstat.
    explicit Input(std::string_view cp1250Path, int fd, std::uint64_t size)
        : path_(cp1250Path), fd_(fd), remaining_(size) {}

    std::uint64_t Remaining() const { return remaining_; }

    // The returned pointer stays valid only until the next Take, which may slide or replace the
    // buffer.
    const char* Take(std::size_t n) {
        // Checked before any allocation, so a damaged length field cannot make Refill size a
        // buffer beyond what the source still holds.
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
        // Two bytes, lowest first.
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
        // The buffer only grows; a smaller request reuses it and memmove slides the kept bytes to
        // the front, because source and target may overlap.
        if (buffer_.size() < want) {
            std::string bigger(want, '\0');
            if (kept > 0) {
                std::memcpy(bigger.data(), data_ + pos_, kept);
            }
            buffer_.swap(bigger);
        } else if (kept > 0) {
            std::memmove(buffer_.data(), data_ + pos_, kept);
        }
        // data_ is repointed, since the swap may have replaced the storage it pointed into.
        data_ = buffer_.data();
        pos_ = 0;
        end_ = kept;
        // A read may return more than n bytes, up to the buffer's size; the surplus serves later
        // Takes without another call.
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
    // Points either at the caller's bytes or into buffer_; pos_ and end_ bound its unread part.
    const char* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    // Bytes of the whole source not yet taken; every Take is checked against it.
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
        // Only regular files are accepted; their st_size then bounds all reads through Input.
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            const std::string reason = S_ISDIR(st.st_mode) ? std::string("Is a directory") : SystemError();
            ::close(fd_);
            throw FileOpenError("Cannot open file \"" + path_ + "\". " + reason);
        }
        size_ = static_cast<std::uint64_t>(st.st_size);
    }
    // Every constructed InputFile holds an open descriptor, since the constructor throws otherwise
    // and a throwing constructor runs no destructor.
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
            // pread leaves the descriptor's file position unchanged, so an Input built on the same
            // descriptor afterwards still reads from byte zero.
            const ssize_t r = ::pread(fd_, head.data() + got, n - got, static_cast<off_t>(got));
            if (r < 0 && errno == EINTR) {
                continue;
            }
            if (r < 0) {
                throw AppError("Cannot read file \"" + path_ + "\". " + SystemError());
            }
            // End of file: a shorter file gives fewer bytes, and resize drops the unused padding.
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

// Only these four type codes are accepted from a binary file; any other code stops the load.
bool KnownType(std::uint16_t code) {
    return code == static_cast<std::uint16_t>(FieldType::String) ||
           code == static_cast<std::uint16_t>(FieldType::Integer) ||
           code == static_cast<std::uint16_t>(FieldType::Float) ||
           code == static_cast<std::uint16_t>(FieldType::Memo);
}

// --- Binary layout --------------------------------------------------------------------------

// Records between two calls of the pump.
constexpr std::size_t PumpEvery = 8192;

// With PumpEvery at 8192 the pump runs after records 8191, 16383 and so on, and never when no pump
// was given.
void Pump(const TablePump& pump, std::size_t record) {
    if (pump && record % PumpEvery == PumpEvery - 1) {
        pump();
    }
}

// Layout: version, field count, then per field its name length, name, type, size and precision; a
// zero count of stored field objects; the record count; then per record and field a 32-bit length
// and that many value bytes, length 0 meaning null.
void WriteBinary(const VirtualTable& table, Output& out, const TablePump& pump = {}) {
    const auto& fields = table.Fields();
    // The field count must fit the 16-bit count word, and the record count a non-negative 32-bit
    // signed value, since ReadBinary reads that count back as signed.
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
        // Stored as 32 bits and read back as a signed 32-bit value, so negative precisions survive
        // the round trip.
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
                // The signed value is written as its 32 bits; ReadBinary converts them back to
                // signed.
                out.PutU32(static_cast<std::uint32_t>(table.IntegerAt(f, r)));
                break;
            case FieldType::Float: {
                std::uint64_t bits = 0;
                const double v = table.FloatAt(f, r);
                // memcpy copies the double's bit pattern into an integer, so PutU64 can write it
                // byte by byte in a fixed order.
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
                // The 32-bit length word limits a memo to 0xFFFFFFFF bytes.
                if (text.size() > 0xFFFFFFFFU) {
                    throw FileCreateError("A memo text is too long for a table file");
                }
                out.PutU32(static_cast<std::uint32_t>(text.size()));
                out.Put(text);
                break;
            }
            }
        }
        // Flushing happens only between records, so the buffer can pass WriteBlockSize by at most
        // one record's bytes before it is written.
        out.MaybeFlush();
        Pump(pump, r);
    }
}

// Reads the layout WriteBinary writes and older ones: version 0 has no field object list, versions
// below 2 use 16-bit value lengths, versions below 3 store no precision.
void ReadBinary(VirtualTable& table, Input& in, const TablePump& pump = {}) {
    const std::uint16_t version = in.U16();
    if (version > BinaryLayoutVersion) {
        throw TableFileError("Unsupported table file version " + std::to_string(version));
    }
    const std::uint16_t fieldCount = in.U16();
    for (std::uint16_t i = 0; i < fieldCount; ++i) {
        FieldDef def;
        const std::uint16_t nameLength = in.U16();
        // Take checks nameLength against the bytes still left before anything is copied.
        def.name.assign(in.Take(nameLength), nameLength);
        const std::uint16_t type = in.U16();
        def.size = in.U16();
        if (version >= 3) {
            def.precision = static_cast<std::int32_t>(in.U32());
        }
        // The type is checked only after the whole definition is read; an unknown code rejects the
        // file.
        if (!KnownType(type)) {
            throw TableFileError(DataTypeNotSupported);
        }
        def.type = static_cast<FieldType>(type);
        // A name that was already added rejects the file.
        if (table.FindField(def.name) >= 0) {
            throw TableFileError("Duplicate field name '" + def.name + "' in table file");
        }
        table.AddField(std::move(def));
    }
    if (version >= 1) {
        // Stored field objects are skipped: each is a 16-bit name length, the name, and six more
        // bytes.
        const std::uint16_t objectCount = in.U16();
        for (std::uint16_t i = 0; i < objectCount; ++i) {
            in.Take(in.U16()); // name
            in.Take(6);        // field kind, type code, size
        }
    }
    // Read as signed, so a count with its top bit set becomes negative and is rejected just below.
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
    // Opened once all fields exist and before the first record is appended.
    table.Open();
    table.Reserve(static_cast<std::size_t>(recordCount));
    const auto& fields = table.Fields();
    // A memo's texts are at most the bytes left in the file: room for them once, instead of
    // growing the buffer step by step (room never written costs no memory).
    for (int f = 0; f < fieldCount; ++f) {
        if (fields[static_cast<std::size_t>(f)].type == FieldType::Memo) {
            table.ReserveText(f, static_cast<std::size_t>(in.Remaining()));
        }
    }
    for (std::int32_t r = 0; r < recordCount; ++r) {
        table.Append();
        for (int f = 0; f < fieldCount; ++f) {
            // The width of each length word depends on the version read above.
            const std::uint32_t length = lengthBytes == 4 ? in.U32() : in.U16();
            if (length == 0) {
                continue; // null
            }
            // Take bounds length by the bytes still left, so a damaged length fails instead of
            // reading past the end.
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
                // The 8 bytes are taken as the double's bit pattern, the reverse of WriteBinary's
                // memcpy.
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
        // Commits the record; fields skipped for a zero length are left unset.
        table.Post();
        Pump(pump, static_cast<std::size_t>(r));
    }
}

// --- Rowset XML layout ----------------------------------------------------------------------

// UTF-8 form of every code page 1250 byte, with the characters that must not stand as they
// are inside an apostrophe-quoted attribute value written as character references.
struct XmlByteTable {
    // Each byte's replacement text; eight chars hold the longest entry, a six-character reference.
    std::array<std::array<char, 8>, 256> bytes{};
    // Length of each entry in bytes; zero marks a byte that has no form and makes PutXmlValue
    // throw.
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
                if (b == '\r') {
                    // Line breaks as references, so that a reader's line-break rules give the
                    // same text back.
                    s = "&#xd;";
                } else if (b == '\n') {
                    s = "&#xa;";
                } else if (b < 0x20 && b != '\t') {
                    s.clear(); // no form in XML 1.0: refused by PutXmlValue
                } else {
                    // Every other byte becomes the UTF-8 form of its character in code page 1250.
                    cp::AppendUtf8(s, cp::CodePointFromCp1250(static_cast<unsigned char>(b)));
                }
            }
            lengths[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(s.size());
            std::memcpy(bytes[static_cast<std::size_t>(b)].data(), s.data(), s.size());
        }
    }
};

// Built once, on first use; initialisation of a function-local static runs only once, even when
// several threads reach it.
const XmlByteTable& XmlBytes() {
    static const XmlByteTable table;
    return table;
}

void PutXmlValue(std::string& out, std::string_view text) {
    const XmlByteTable& t = XmlBytes();
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Plain printable ASCII that needs no escaping is copied directly without a table lookup.
        if (b >= 0x20 && b < 0x80 && c != '&' && c != '\'' && c != '"' && c != '<' && c != '>') {
            out.push_back(c);
        } else if (t.lengths[b] != 0) {
            out.append(t.bytes[b].data(), t.lengths[b]);
        } else {
            // A file that could not be read back is worse than no file.
            throw FileCreateError("A text holds the control character " + std::to_string(b) +
                                  ", which an XML file cannot hold");
        }
    }
}

// True when the name cannot stand directly as an attribute name: empty, or holding anything but
// ASCII letters and underscores plus digits after the first character. Example: "Total_2" needs no
// alias, "2nd" and "Net price" do.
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
    // 24 chars hold any 64-bit value in decimal, sign included, so to_chars cannot run out of
    // room.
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

// Writes a rowset XML: a schema with one AttributeType per field, then one z:row per record whose
// attributes hold its non-null values, with CRLF line breaks throughout.
void WriteXml(const VirtualTable& table, Output& out, const TablePump& pump = {}) {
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
            // Aliases are numbered only among the names that need one, so fields "A b", "C", "d e"
            // are written as c1, C and c2; the real name goes into rs:name.
            rowNames.push_back("c" + std::to_string(++aliases));
            s += rowNames.back();
            s += "' rs:name='";
            PutXmlValue(s, def.name);
        } else {
            rowNames.push_back(def.name);
            s += def.name;
        }
        s += "' rs:number='";
        // rs:number counts fields from 1.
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
            // A precision up to 7 is declared as the 4-byte r4 type, a larger one as the 8-byte
            // float; the loader turns both back into Float.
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
            // A memo is declared as an unbounded long string; rs:long='true' is what makes the
            // loader read it back as Memo.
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
        // Flush clears buffer_ in place, so this reference stays valid across MaybeFlush and the
        // next row continues in the emptied buffer.
        std::string& b = out.Buffer();
        b += "\r\n    <z:row";
        for (int f = 0; f < fieldCount; ++f) {
            // Null values are left out of the row; the loader sets only attributes that are
            // present.
            if (table.NullAt(f, r)) {
                continue;
            }
            b.push_back(' ');
            // rowNames holds the alias or the real name per field, in field order.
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
            // Values are quoted with apostrophes, which PutXmlValue always escapes inside them.
            b.push_back('\'');
        }
        b += " />";
        out.MaybeFlush();
        Pump(pump, r);
    }
    // The closing tags stay in the buffer; Finish or Take writes or returns them.
    out.Buffer() += "\r\n  </rs:data>\r\n</xml>";
}

// --- Rowset XML loading ---------------------------------------------------------------------

const char* const InvalidXmlDocument = "Invalid XML document";

// Compares name with a word already in lower case, folding only ASCII A-Z in name; example:
// "S:Schema" matches "s:schema".
bool NameIs(std::string_view name, std::string_view lowerWanted) {
    if (name.size() != lowerWanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
        if (c != lowerWanted[i]) {
            return false;
        }
    }
    return true;
}

// Both sides are folded, ASCII A-Z only, so letters above 0x7F must match exactly.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x + 32) : x;
        y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y + 32) : y;
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Reads the schema and the rows of a rowset XML file from the reader's tokens.
class RowsetLoader {
public:
    RowsetLoader(VirtualTable& table, XmlReader& reader, const TablePump& pump = {})
        : table_(table), reader_(reader), pump_(pump) {}

    // Tokens drive a stack: each open pushes an element kind, attributes fill in the element on
    // top, and each end pops it. The first element must be named xml in any case; the final Open
    // also covers a file with no rs:data.
    void Run() {
        XmlReaderToken token;
        bool rootSeen = false;
        while (reader_.ReadToken(token)) {
            switch (token.kind) {
            case TokenKind::tkElementOpen:
                if (!rootSeen) {
                    if (!NameIs(token.name, "xml")) {
                        throw TableFileError(InvalidXmlDocument);
                    }
                    rootSeen = true;
                }
                OnOpen(token.name);
                break;
            case TokenKind::tkAttribute:
                OnAttribute(token.name, token.value);
                break;
            case TokenKind::tkElementEmptyEnd:
            case TokenKind::tkElementClose:
                OnEnd();
                break;
            default:
                break;
            }
        }
        // No element at all, for example empty input, is rejected as well.
        if (!rootSeen) {
            throw TableFileError(InvalidXmlDocument);
        }
        table_.Open();
    }

private:
    // Other stands for every element the loader ignores; it still takes a stack slot, so each end
    // pops the element its open pushed.
    enum class Element { Other, AttributeType, DataType, Data, Row };

    void OnOpen(std::string_view name) {
        Element e = Element::Other;
        // Each AttributeType starts a fresh pending field; inside rs:data it is not recognised.
        if (NameIs(name, "s:attributetype") && !InRows()) {
            e = Element::AttributeType;
            field_ = PendingField();
            inField_ = true;
        } else if (NameIs(name, "s:datatype") && inField_ && stack_.back() == Element::AttributeType) {
            e = Element::DataType;
            field_.hasDatatype = true;
        } else if (NameIs(name, "rs:data") && !InRows()) {
            e = Element::Data;
            table_.Open();
            rowsOpen_ = true;
        } else if (NameIs(name, "z:row") && !stack_.empty() && stack_.back() == Element::Data) {
            e = Element::Row;
            table_.Append();
        }
        stack_.push_back(e);
    }

    bool InRows() const { return rowsOpen_; }

    // Attributes of ignored elements, and those before any element, are dropped.
    void OnAttribute(std::string_view name, std::string_view value) {
        if (stack_.empty()) {
            return;
        }
        switch (stack_.back()) {
        case Element::AttributeType:
            if (NameIs(name, "name")) {
                field_.name.assign(value);
            } else if (NameIs(name, "rs:name")) {
                field_.ownName.assign(value);
                field_.hasOwnName = true;
            }
            break;
        case Element::DataType:
            if (NameIs(name, "dt:type")) {
                field_.type.assign(value);
                field_.hasType = true;
            } else if (NameIs(name, "rs:dbtype")) {
                field_.dbType.assign(value);
                field_.hasDbType = true;
            } else if (NameIs(name, "dt:maxlength")) {
                field_.maxLength.assign(value);
            } else if (NameIs(name, "rs:precision")) {
                field_.precision.assign(value);
            } else if (NameIs(name, "rs:long")) {
                // Compared case-insensitively, so "TRUE" counts too; any other value clears the
                // flag.
                field_.isLong = NameIs(value, "true");
            } else if (NameIs(name, "rs:maybenull")) {
                // maybenull='false' marks the field as required.
                field_.required = NameIs(value, "false");
            } else if (NameIs(name, "rs:fixedlength")) {
                field_.fixedLength = NameIs(value, "true");
            }
            break;
        case Element::Row:
            SetRowValue(name, value);
            break;
        default:
            break;
        }
    }

    // An end with no open element left is ignored.
    void OnEnd() {
        if (stack_.empty()) {
            return;
        }
        const Element e = stack_.back();
        stack_.pop_back();
        if (e == Element::AttributeType) {
            inField_ = false;
            AddField();
        } else if (e == Element::Row) {
            table_.Post();
            // rowsPosted_ counts the posted rows, so Pump spaces its calls over them as
            // WriteBinary does.
            Pump(pump_, rowsPosted_++);
        } else if (e == Element::Data) {
            rowsOpen_ = false;
        }
    }

    // Turns the pending field into a definition once its AttributeType ends.
    void AddField() {
        // A field needs a datatype element carrying dt:type, rs:dbtype or both.
        if (!field_.hasDatatype || (!field_.hasType && !field_.hasDbType)) {
            throw TableFileError(InvalidXmlDocument);
        }
        FieldDef def;
        // rs:name, when present, becomes the field's name; name stays the key that row attributes
        // use.
        def.name = field_.hasOwnName ? field_.ownName : field_.name;
        def.required = field_.required;
        def.fixedLength = field_.fixedLength;
        // Empty when dt:type is absent, so none of the type names below matches it.
        const std::string_view type = field_.hasType ? std::string_view(field_.type) : std::string_view();
        if (NameIs(type, "int")) {
            def.type = FieldType::Integer;
        } else if (NameIs(type, "r4") || NameIs(type, "float")) {
            def.type = FieldType::Float;
            def.precision = NumberAttribute(field_.precision, 0);
        } else if (NameIs(type, "string") || (!field_.hasType && NameIs(field_.dbType, "str"))) {
            if (field_.isLong) {
                def.type = FieldType::Memo;
            } else {
                const std::int32_t size = NumberAttribute(field_.maxLength, 0);
                // The size must fit the 16-bit size field; a missing maxLength gives size 0.
                if (size < 0 || size > 0xFFFF) {
                    throw TableFileError(DataTypeNotSupported);
                }
                def.type = FieldType::String;
                def.size = static_cast<std::uint16_t>(size);
            }
        } else {
            throw TableFileError(DataTypeNotSupported);
        }
        // Active after rs:data opened the table, so a field defined after the rows is refused, as
        // is a repeated name.
        if (table_.Active() || table_.FindField(def.name) >= 0) {
            throw TableFileError(InvalidXmlDocument); // a field after the rows, or twice
        }
        table_.AddField(def);
        // rowNames_ and the table's fields grow together, so an index into one is an index into
        // the other.
        rowNames_.push_back(field_.name);
    }

    // An empty text gives fallback; text that is not a number rejects the file.
    static std::int32_t NumberAttribute(const std::string& text, std::int32_t fallback) {
        if (text.empty()) {
            return fallback;
        }
        std::int32_t value = 0;
        if (!TextToInteger(text, value)) {
            throw TableFileError(InvalidXmlDocument);
        }
        return value;
    }

    // An exact match wins first, then a case-insensitive one; with fields "a" and "A", the
    // attribute "A" finds the second field.
    int RowField(std::string_view name) const {
        for (std::size_t i = 0; i < rowNames_.size(); ++i) {
            if (rowNames_[i] == name) {
                return static_cast<int>(i);
            }
        }
        for (std::size_t i = 0; i < rowNames_.size(); ++i) {
            if (SameNoCase(rowNames_[i], name)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void SetRowValue(std::string_view name, std::string_view value) {
        const int field = RowField(name);
        // A row attribute naming no known field rejects the file.
        if (field < 0) {
            throw TableFileError(InvalidXmlDocument);
        }
        switch (table_.Field(field).type) {
        case FieldType::Integer: {
            std::int32_t v = 0;
            if (!TextToInteger(value, v)) {
                throw TableFileError("'" + std::string(value) + "' is not a valid integer value");
            }
            table_.SetInteger(field, v);
            break;
        }
        case FieldType::Float: {
            double v = 0;
            if (!TextToFloat(value, v)) {
                throw TableFileError("'" + std::string(value) + "' is not a valid floating point value");
            }
            table_.SetFloat(field, v);
            break;
        }
        case FieldType::String:
        case FieldType::Memo:
            table_.SetText(field, value);
            break;
        }
    }

    // Collects one AttributeType's attributes until it ends; the has flags tell an absent
    // attribute from an empty one.
    struct PendingField {
        std::string name;
        std::string ownName;
        bool hasOwnName = false;
        bool hasDatatype = false;
        std::string type;
        bool hasType = false;
        std::string dbType;
        bool hasDbType = false;
        std::string maxLength;
        std::string precision;
        bool isLong = false;
        bool required = false;
        bool fixedLength = false;
    };

    VirtualTable& table_;
    XmlReader& reader_;
    std::vector<Element> stack_;
    PendingField field_;
    bool inField_ = false;
    bool rowsOpen_ = false;
    std::vector<std::string> rowNames_; // the names z:row attributes use, by field
    TablePump pump_;
    std::size_t rowsPosted_ = 0;
};

} // namespace

// Output throws before anything is written when the file cannot be created; an exception from
// WriteBinary leaves the destructor to delete the partial file.
void SaveToFile(const VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    Output out(cp1250Path);
    WriteBinary(table, out, pump);
    out.Finish();
}

void SaveToXml(const VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    Output out(cp1250Path);
    WriteXml(table, out, pump);
    out.Finish();
}

// An Output without a file keeps every byte in memory, and Take returns them all.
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

// Detects XML by its first bytes: an optional UTF-8 byte order mark, '<', an optional '?', then
// "xml" in any case. "<?xml version" and "<XML>" pass; a binary file starts with its version's low
// byte, 3, not '<'.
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
    // Opened and placed on its first record before it replaces the target.
    loaded.Open();
    loaded.First();
    table = std::move(loaded);
}

} // namespace

void LoadXmlTable(VirtualTable& table, std::string_view bytes) {
    LoadInto(table, [&](VirtualTable& t) {
        XmlReaderOptions options;
        options.blockSize = std::size_t{4} << 10; // inputs in memory are small (tests, fuzzing)
        XmlReader reader(options);
        reader.OpenMemory(bytes);
        RowsetLoader(t, reader).Run();
    });
}

void LoadBinaryTable(VirtualTable& table, std::string_view bytes) {
    LoadInto(table, [&](VirtualTable& t) {
        Input in(bytes);
        ReadBinary(t, in);
    });
}

void LoadFromFile(VirtualTable& table, std::string_view cp1250Path, const TablePump& pump) {
    InputFile file(cp1250Path);
    // Eight bytes cover the longest start LooksLikeXmlTable checks: a three-byte byte order mark,
    // '<', '?' and "xml".
    const std::string head = file.Head(8);
    if (LooksLikeXmlTable(head)) {
        LoadInto(table, [&](VirtualTable& t) {
            XmlReader reader;
            // The XML path opens the file again through the reader; the InputFile's descriptor
            // just stays open until the function returns.
            reader.OpenFile(cp1250Path);
            RowsetLoader(t, reader, pump).Run();
        });
        return;
    }
    LoadInto(table, [&](VirtualTable& t) {
        // The binary path reads through the already open descriptor, with reads bounded by the
        // size fstat reported.
        Input in(cp1250Path, file.Fd(), file.Size());
        ReadBinary(t, in, pump);
    });
}

} // namespace engine
