// SPDX-License-Identifier: MIT
#include "common/core/PrMisc.h"

#include "common/core/CodePage.h"
#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/Platform.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <locale.h>
#include <vector>
#include <wctype.h>

namespace {

// Only these two characters separate folders; a colon is handled apart by IsDriveColon, since it
// counts only at index 1.
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// A colon separates a drive letter only in the Windows form "C:" at the start of a path; on
// POSIX a colon anywhere else is an ordinary character of a file name.
bool IsDriveColon(std::string_view path, std::size_t i) {
    return i == 1 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

bool IsFolderMark(std::string_view path, std::size_t i) {
    return IsSeparator(path[i]) || IsDriveColon(path, i);
}

// Position of the last separator or drive colon; npos when there is none.
std::size_t LastFolderMark(std::string_view path) {
    // The loop counts down from the last index with i-- > 0, so an empty path runs no step and
    // gives npos; for "a\b/c" it stops at index 3.
    for (std::size_t i = path.size(); i-- > 0;) {
        if (IsFolderMark(path, i)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string_view FolderOf(std::string_view path) {
    const std::size_t mark = LastFolderMark(path);
    if (mark == std::string_view::npos) {
        return {};
    }
    // A separator right after another mark (a drive colon or a second slash) belongs to the root
    // and is kept. So "C:\dir\f.txt" gives "C:\dir", but "C:\f.txt" gives "C:\", "/f" gives "/",
    // "C:f" gives "C:" and "f" gives an empty view; each result points into path.
    if (IsSeparator(path[mark]) && mark > 0 && !IsFolderMark(path, mark - 1)) {
        return path.substr(0, mark);
    }
    return path.substr(0, mark + 1);
}

std::string_view FileNameOf(std::string_view path) {
    const std::size_t mark = LastFolderMark(path);
    // Everything after the last mark, or all of path when it has none; "dir/" gives an empty name.
    return mark == std::string_view::npos ? path : path.substr(mark + 1);
}

std::string_view ExtensionOf(std::string_view path) {
    // Only the file name is searched: the scan stops at the first folder mark it meets from the
    // end. So "v1.2/readme" gives an empty view, "a.tar.gz" gives ".gz" and ".profile" gives
    // ".profile".
    for (std::size_t i = path.size(); i-- > 0;) {
        if (path[i] == '.') {
            return path.substr(i);
        }
        if (IsFolderMark(path, i)) {
            return {};
        }
    }
    return {};
}

// Lower-case map of code page 1250, made from the character classes of the C library.
const std::array<unsigned char, 256>& LowerTable() {
    // The table is built on the first call and kept for the life of the program; each byte maps to
    // itself unless a step below changes it.
    static const std::array<unsigned char, 256> Table = [] {
        std::array<unsigned char, 256> t{};
        // When the UTF-8 C locale cannot be made, loc is null and only A to Z are lowered.
        locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        for (unsigned b = 0; b < 256; ++b) {
            t[b] = static_cast<unsigned char>(b);
            if (b >= 'A' && b <= 'Z') {
                t[b] = static_cast<unsigned char>(b - 'A' + 'a');
                continue;
            }
            // Bytes below 0x80 other than the capitals stay as they are; only the upper half goes
            // through Unicode.
            if (b < 0x80 || loc == static_cast<locale_t>(nullptr)) {
                continue;
            }
            const char32_t upper = cp::CodePointFromCp1250(static_cast<unsigned char>(b));
            const auto lower = static_cast<char32_t>(towlower_l(static_cast<wint_t>(upper), loc));
            if (lower != upper) {
                const auto mapped = static_cast<unsigned char>(cp::Cp1250FromCodePoint(lower));
                // A small letter is used only when it converts back to the same code point, so a
                // capital whose small form lies outside code page 1250 keeps its own byte.
                if (cp::CodePointFromCp1250(mapped) == lower) {
                    t[b] = mapped;
                }
            }
        }
        if (loc != static_cast<locale_t>(nullptr)) {
            freelocale(loc);
        }
        return t;
    }();
    return Table;
}

} // namespace

ShortText ToShort(std::string_view s) {
    return ShortText(s.substr(0, ShortTextMax));
}

bool RunningUnderDebugger() {
    std::string status;
    try {
        status = platform::File::OpenForReading("/proc/self/status").ReadAll();
    } catch (const AppError&) {
        return false;
    }
    const std::size_t at = status.find("\nTracerPid:");
    // 11 is the length of "\nTracerPid:". atoi skips the spaces after it and reads the tracer's
    // process id, which is 0 when nothing traces this process. A missing field or an unreadable
    // file counts as no debugger.
    return at != std::string::npos && std::atoi(status.c_str() + at + 11) != 0;
}

ShortText LowerCaseShort(std::string_view s) {
    ShortText out = ToShort(s);
    const auto& table = LowerTable();
    // The cut comes first, so at most 255 bytes are mapped, each looked up by its unsigned value.
    for (char& c : out) {
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    }
    return out;
}

ShortText RepeatChar(char ch, std::int32_t count) {
    if (count <= 0) {
        return {};
    }
    // A count of 1000 gives 255 copies.
    return ShortText(std::min<std::size_t>(static_cast<std::size_t>(count), ShortTextMax), ch);
}

ShortText ReplaceCharShort(std::string_view s, char oldCh, char newCh) {
    return ReplaceChar(ToShort(s), oldCh, newCh);
}

std::string ReplaceChar(std::string_view s, char oldCh, char newCh) {
    std::string out(s);
    std::replace(out.begin(), out.end(), oldCh, newCh);
    return out;
}

// Example: s = "  key = value ", sep "=". The trimmed s is "key = value", the separator is at 4,
// token becomes "key " (its end is not trimmed) and s becomes "value". An empty sep never matches,
// so all of s goes to token.
void CutToken(std::string& s, std::string_view sep, ShortText& token) {
    s = TrimText(s);
    const std::size_t pos = sep.empty() ? std::string::npos : s.find(sep);
    // The position is held in 16 bits: a separator starting beyond that is treated as absent.
    if (pos == std::string::npos || pos > 0xFFFF) {
        token = ToShort(s);
        s.clear();
        return;
    }
    token = ToShort(std::string_view(s).substr(0, pos));
    s = TrimText(std::string_view(s).substr(pos + sep.size()));
}

std::string ReplaceText(std::string_view s, std::string_view oldPat, std::string_view newPat) {
    // An empty pattern would match at every position and never advance, so the text comes back
    // unchanged instead.
    if (oldPat.empty()) {
        return std::string(s);
    }
    std::string out;
    out.reserve(s.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t pos = s.find(oldPat, from);
        if (pos == std::string_view::npos) {
            out.append(s.substr(from));
            return out;
        }
        out.append(s.substr(from, pos - from));
        out.append(newPat);
        // The search resumes after the replaced match, so "aaa" with "aa" -> "b" gives "ba", and
        // newPat is never searched again.
        from = pos + oldPat.size();
    }
}

ShortText FileNamePart(std::uint8_t partNo, std::string_view fileName) {
    // Every part is taken from the first 255 bytes only, so a name cut there loses its tail.
    const std::string_view path =
        std::string_view(fileName).substr(0, std::min(fileName.size(), ShortTextMax));
    switch (partNo) {
    case 1: {
        const std::string_view folder = FolderOf(path);
        if (folder.empty()) {
            return {};
        }
        if (IsSeparator(folder.back())) {
            return ShortText(folder);
        }
        // The separator that stood in the path is added back ("\" after a drive letter alone).
        const std::size_t mark = LastFolderMark(path);
        const char sep = IsSeparator(path[mark]) ? path[mark] : '\\';
        return ToShort(std::string(folder) + sep);
    }
    case 2: {
        const std::string_view name = FileNameOf(path);
        // The name runs up to its first dot, so "a.tar.gz" gives "a" and ".profile" gives an empty
        // name.
        return ShortText(name.substr(0, name.find('.')));
    }
    case 3:
        return ShortText(ExtensionOf(path));
    default:
        return {};
    }
}

ShortText FileDir(std::string_view fileName) {
    return ShortText(FolderOf(fileName.substr(0, std::min(fileName.size(), ShortTextMax))));
}

ShortText FileExtNoDot(std::string_view fileName) {
    ShortText ext = FileNamePart(3, fileName);
    // An empty extension or a lone dot comes back as it is; ".gz" gives "gz".
    if (ext.size() <= 1) {
        return ext;
    }
    return ext.substr(1);
}

ShortText FileWithoutExt(std::string_view fileName) {
    // For "C:\dir\a.tar.gz" this joins "C:\dir\" and "a" into "C:\dir\a"; everything from the
    // name's first dot on is dropped.
    return ToShort(FileNamePart(1, fileName) + FileNamePart(2, fileName));
}

std::int64_t FileSizeOf(std::string_view fileName) {
    const std::string path = platform::NativePath(ToShort(fileName));
    const std::string_view name = FileNameOf(path);
    struct stat st {};
    // Without * or ? in the file name the path is looked up directly: a folder counts as size 0
    // and a missing file as -1.
    if (name.find_first_of("*?") == std::string_view::npos) {
        if (::stat(path.c_str(), &st) != 0) {
            return -1;
        }
        return S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size);
    }
    std::string folder(FolderOf(path));
    if (folder.empty()) {
        // A bare pattern such as "*.txt" is matched in the working directory.
        folder = ".";
    }
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return -1;
    }
    // The first match in name order, so that the answer does not depend on the directory's layout.
    std::vector<std::string> matches;
    const std::string pattern(name);
    while (const dirent* entry = ::readdir(dir)) {
        // With flags 0 a leading dot is matched like any other character, so "*" can match hidden
        // files; "." and ".." are left out by name.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
            ::fnmatch(pattern.c_str(), entry->d_name, 0) == 0) {
            matches.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    if (matches.empty()) {
        return -1;
    }
    // min_element compares bytes, so of "b.txt" and "a.txt" the size of "a.txt" is returned.
    const std::string first = folder + "/" + *std::min_element(matches.begin(), matches.end());
    if (::stat(first.c_str(), &st) != 0) {
        return -1;
    }
    return S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size);
}

bool CopyFileStream(std::string_view source, std::string_view target) {
    // Opening and creating happen outside the try, so their errors reach the caller; only read,
    // write and close errors turn into a true result.
    platform::File in = platform::File::OpenForReading(ToShort(source));
    platform::File out = platform::File::Create(ToShort(target), 0644);
    // Copies as many bytes as the source held when the copy started.
    std::uint64_t left = in.Size();
    // The buffer holds 1 MiB; each read asks for no more than what is still owed.
    std::vector<char> buffer(1 << 20);
    try {
        while (left > 0) {
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
            const std::size_t got = in.Read(buffer.data(), want);
            if (got == 0) {
                return true; // the source shrank
            }
            out.Write(buffer.data(), got);
            left -= got;
        }
        // Close sits inside the try, so a failure while flushing counts as a failed copy.
        out.Close();
    } catch (const AppError&) {
        return true;
    }
    return false;
}

ShortText IntToStrShort(std::int32_t n) {
    return std::to_string(n);
}

std::int32_t StrToIntShort(std::string_view text) {
    // Only the first 255 characters are read, and they are trimmed before parsing.
    const std::string s = TrimText(text.substr(0, std::min(text.size(), ShortTextMax)));
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    // Hexadecimal is marked by $, a lone x or X, or 0x, after the optional sign.
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const std::size_t digitsStart = i;
    std::uint32_t value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            break;
        }
        // A digit that would overflow is treated like a character that does not fit the number.
        const std::uint64_t next = static_cast<std::uint64_t>(value) * (hex ? 16u : 10u) + digit;
        // Decimal allows one more for a negative number, so "-2147483648" reads whole; hexadecimal
        // allows all 32 bits, so "$FFFFFFFF" reads whole.
        if (hex ? next > 0xFFFFFFFFull : next > 0x7FFFFFFFull + (negative ? 1u : 0u)) {
            break;
        }
        value = static_cast<std::uint32_t>(next);
    }
    // "12ab" stops at a and gives 12. "", "+" and "0x" have no digits and give 0. "99999999999"
    // stops before the tenth digit and gives 999999999.
    if (i < s.size() || i == digitsStart) {
        // Malformed: the digits read so far, without the sign.
        return static_cast<std::int32_t>(value & 0x7FFFFFFFu);
    }
    const auto signedValue = static_cast<std::int64_t>(static_cast<std::int32_t>(value));
    // Hexadecimal keeps the 32-bit pattern, so "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1. Decimal
    // negates the unsigned value in 64 bits, so "-2147483648" gives the lowest int32.
    const std::int64_t result = negative ? -(hex ? signedValue : static_cast<std::int64_t>(value))
                                         : (hex ? signedValue : static_cast<std::int64_t>(value));
    return static_cast<std::int32_t>(result);
}

ShortText GetSpecialFolder(std::int32_t csidl) {
    // The variable is used only when it holds an absolute path; otherwise the result is HOME plus
    // the suffix, or empty without HOME.
    auto fromEnv = [](const char* var, const char* homeSuffix) -> std::string {
        const char* value = std::getenv(var);
        if (value != nullptr && value[0] == '/') {
            return value;
        }
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            return {};
        }
        return std::string(home) + homeSuffix;
    };
    std::string path;
    switch (csidl) {
    case 28: // the user's local application data
        path = fromEnv("XDG_DATA_HOME", "/.local/share");
        break;
    case 26: // the user's roaming application data
        path = fromEnv("XDG_CONFIG_HOME", "/.config");
        break;
    default:
        break;
    }
    // Any other number gives an empty path; the UTF-8 path is converted to code page 1250 before
    // the cut.
    return ToShort(cp::Cp1250FromUtf8(path));
}
