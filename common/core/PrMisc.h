// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Short-text, file-name and number routines. Texts are code page 1250 bytes. Paths accept both
// "\" and "/" as folder separators, so Windows paths and POSIX paths follow the same rules.

// A text of at most 255 single-byte characters; longer texts are cut when they become one.
using ShortText = std::string;

// Largest length of a ShortText.
inline constexpr std::size_t ShortTextMax = 255;

// The first 255 characters of s (the cut every ShortText result goes through).
ShortText ToShort(std::string_view s);

// s without the characters of code 32 or lower at both ends (a view into s). Inline: the
// listing pass trims two texts for each of its tens of millions of lines.
inline std::string_view Trimmed(std::string_view s) {
    const char* first = s.data();
    const char* last = first + s.size();
    while (first < last && static_cast<unsigned char>(*first) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(last[-1]) <= 32) {
        --last;
    }
    return {first, static_cast<std::size_t>(last - first)};
}

// Trimmed copy: every character of code 32 or lower removed from both ends.
inline std::string TrimText(std::string_view s) {
    return std::string(Trimmed(s));
}

// True when a debugger (a tracer) is attached to this process.
bool RunningUnderDebugger();

// s with the capitals of code page 1250 (Polish letters included) mapped to small letters.
ShortText LowerCaseShort(std::string_view s);

// count copies of ch; empty for count <= 0, 255 copies at most.
ShortText RepeatChar(char ch, std::int32_t count);

// s (cut to 255) with every oldCh replaced by newCh.
ShortText ReplaceCharShort(std::string_view s, char oldCh, char newCh);

// s with every oldCh replaced by newCh; no cut.
std::string ReplaceChar(std::string_view s, char oldCh, char newCh);

// Cuts the token before the first sep off the trimmed s: token gets the part before it (cut to
// 255), s the trimmed rest; without sep in s, token gets all of s and s becomes empty.
void CutToken(std::string& s, std::string_view sep, ShortText& token);

// s with every occurrence of oldPat replaced by newPat, left to right, without overlap.
std::string ReplaceText(std::string_view s, std::string_view oldPat, std::string_view newPat);

// Part 1 the folder with its separator, 2 the name up to its first dot, 3 the extension with
// its dot; any other number gives an empty text.
ShortText FileNamePart(std::uint8_t partNo, std::string_view fileName);

// The folder of a path (a root keeps its separator); empty when there is none.
ShortText FileDir(std::string_view fileName);

// The extension after the last dot, without the dot.
ShortText FileExtNoDot(std::string_view fileName);

// Folder part followed by the name part: the report base path when given the report's path.
ShortText FileWithoutExt(std::string_view fileName);

// Size of the first directory entry that matches the pattern (wildcards * and ? in the file
// name), -1 when none does.
std::int64_t FileSizeOf(std::string_view fileName);

// Copies source over target. Throws FileOpenError / FileCreateError when a file cannot be
// opened or created; returns true when the copying itself failed, false after a full copy.
bool CopyFileStream(std::string_view source, std::string_view target);

// Decimal text of n.
ShortText IntToStrShort(std::int32_t n);

// The number at the front of the trimmed s (sign, decimal or $/x/0x hexadecimal); 0 or the
// digits read so far when it is malformed.
std::int32_t StrToIntShort(std::string_view s);

// Path of a special folder by its Windows shell number (28: the user's local application data,
// here the XDG data home); empty when the platform has none.
ShortText GetSpecialFolder(std::int32_t csidl);
