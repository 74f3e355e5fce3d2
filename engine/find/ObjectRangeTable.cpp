// SPDX-License-Identifier: MIT
#include "engine/find/ObjectRangeTable.h"

#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/PrMisc.h"
#include "engine/Workspace.h"
#include "engine/listing/ListingLine.h"
#include "engine/report/ReportFiles.h"

#include <cstring>
#include <limits>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr unsigned TagStart = 1;   // "[I2-T05]": a member's start tag
constexpr unsigned TagClose = 2;   // "[I2-T09]": a member's closing tag
constexpr unsigned TagLocalId = 4; // "[I4-T06] gml:id": the id of the object inside a member

constexpr LineTagText MemberStartTag(2, TokenKind::tkElementOpen);
constexpr LineTagText MemberCloseTag(2, TokenKind::tkElementClose);
constexpr LineTagText ObjectAttributeTag(4, TokenKind::tkAttribute);
// The three tags are eight bytes long and tell each other apart by their depth digit (at
// DepthAt) and their code's last digit (at CodeAt), which the vector search looks at.
constexpr std::size_t DepthAt = TagDepthMark.size();
constexpr std::size_t CodeAt = DepthAt + 1 + TagCodeMark.size() + 1;
static_assert(MemberStartTag.Text().size() == 8 && MemberCloseTag.Text().size() == 8 &&
              ObjectAttributeTag.Text().size() == 8 && MemberStartTag.Text()[CodeAt + 1] == TagEnd[0]);

constexpr std::size_t ReadBlockSize = std::size_t{1} << 20;

std::uint64_t Load8(const char* p) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, 8);
    return v;
}

std::uint64_t Word(std::string_view s) {
    std::uint64_t v = 0;
    std::memcpy(&v, s.data(), 8);
    return v;
}

// The tag whose text begins at p (a '['), if any; only bytes before end are looked at.
inline unsigned TagAt(const char* p, const char* end) {
    static const std::uint64_t Start = Word(MemberStartTag.Text());
    static const std::uint64_t Close = Word(MemberCloseTag.Text());
    static const std::uint64_t Attr = Word(ObjectAttributeTag.Text());
    if (end - p < 8) {
        return 0;
    }
    const std::uint64_t w = Load8(p);
    if (w == Start) {
        return TagStart;
    }
    if (w == Close) {
        return TagClose;
    }
    if (w == Attr && end - p >= 15 && std::memcmp(p + 8, " gml:id", 7) == 0) {
        return TagLocalId;
    }
    return 0;
}

// The GML line number of a listing line.
GmlLine LineNumberOf(std::string_view line) {
    const std::string_view rest = ListingLineNumber(line);
    // The listing writes plain decimal numbers; those are read here at once, anything else by
    // the general rule.
    if (!rest.empty() && rest.size() <= 9) {
        std::int32_t value = 0;
        bool digits = true;
        for (const char c : rest) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (digits) {
            return value;
        }
    }
    return GmlLineOfText(rest);
}

} // namespace

namespace {

// A control character that the range table's XML file cannot hold (every code below 32 but tab,
// CR and LF). Such a character reaches an id only from a comment or processing instruction whose
// text quotes a "gml:id" line; it is stored as "?" so that the table can still be saved.
bool UnstorableInId(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

// The local id of a trimmed gml:id value, made in `out` (whose storage is reused from line to line).
void LocalIdOfValue(std::string_view v, ShortText& out) {
    static const std::string_view PzgikPrefix = "PL.PZGiK.";
    static const std::string_view UrnPrefix = "urn:pzgik:id:";
    if (v.substr(0, PzgikPrefix.size()) != PzgikPrefix) {
        out.assign(v.substr(0, ShortTextMax));
        for (char& c : out) {
            if (UnstorableInId(c)) {
                c = '?';
            }
        }
        return;
    }
    // The last 20 characters are a time stamp of the record's version: a fixed count is cut.
    // Trimming before the "_" to ":" replacement gives what trimming after it gives.
    const std::string_view kept =
        Trimmed(v.substr(0, v.size() > 20 ? v.size() - 20 : 0).substr(0, ShortTextMax));
    out.assign(UrnPrefix);
    for (const char c : kept.substr(0, ShortTextMax - UrnPrefix.size())) {
        out.push_back(c == '_' ? ':' : UnstorableInId(c) ? '?' : c);
    }
}

// The local id of a "gml:id" line: that of the trimmed text after the line's first "=".
void LocalIdInto(std::string_view line, ShortText& out) {
    const std::size_t eq = line.find('=');
    LocalIdOfValue(eq == std::string_view::npos ? std::string_view() : Trimmed(line.substr(eq + 1)), out);
}

RangeFields FindRangeFields(const VirtualTable& table) {
    return {table.FindField("Linia_Nr_Od"), table.FindField("Linia_Poz_Od"), table.FindField("Linia_Nr_Do"),
            table.FindField("Linia_Poz_Do"), table.FindField("ID_Obj")};
}

bool AddRangeRecord(VirtualTable& table, const RangeFields& fields, const PendingRange& range) {
    try {
        table.Append();
        if (fields.firstLine < 0 || fields.firstOffset < 0 || fields.lastLine < 0 || fields.endOffset < 0 ||
            fields.localId < 0) {
            throw TableError("Field not found");
        }
        table.SetInteger(fields.firstLine, LineField(range.firstLine));
        table.SetFloat(fields.firstOffset, static_cast<double>(range.firstOffset));
        table.SetInteger(fields.lastLine, LineField(range.lastLine));
        table.SetFloat(fields.endOffset, static_cast<double>(range.endOffset));
        table.SetText(fields.localId, range.localId);
        table.Post();
        return true;
    } catch (const std::exception&) {
        if (table.Appending()) {
            table.Cancel();
        }
        return false;
    }
}

} // namespace

ShortText LocalIdFromListingLine(std::string_view line) {
    ShortText id;
    LocalIdInto(line, id);
    return id;
}

ShortText LocalIdFromGmlId(std::string_view value) {
    ShortText id;
    LocalIdOfValue(Trimmed(value), id);
    return id;
}

bool AddLinePositionRecord(VirtualTable& table, const PendingRange& range) {
    return AddRangeRecord(table, FindRangeFields(table), range);
}

ObjectRangeScanner::ObjectRangeScanner(VirtualTable& table, Host& host, std::int32_t progressMax,
                                       std::int64_t startOffset)
    : table_(table), host_(host), progressMax_(progressMax), running_(startOffset) {
    UpdateHotFrom();
}

bool ObjectRangeScanner::IsProgressKilobyte(std::int64_t k) const {
    return k % 100 == 0 || k == progressMax_;
}

void ObjectRangeScanner::UpdateHotFrom() {
    // The first offset from which a line end falls into a kilobyte that moves the progress bar.
    const std::int64_t k = running_ / 1024;
    if (running_ < 0 || IsProgressKilobyte(k)) {
        hotFrom_ = std::numeric_limits<std::int64_t>::min();
        return;
    }
    std::int64_t next = (k / 100 + 1) * 100;
    if (progressMax_ > k && progressMax_ < next) {
        next = progressMax_;
    }
    hotFrom_ = next * 1024;
}

void ObjectRangeScanner::EndLine(const char* line, std::size_t length, std::size_t bytes, unsigned tags) {
    anyLine_ = true;
    std::string_view text(line, length);
    if (!text.empty() && text.back() == '\r' && bytes == length + 1) {
        text.remove_suffix(1); // CR LF ends the line
    }
    // The tests of one line come in this order: the start offset is taken before the line is
    // counted, the end offset after.
    if ((tags & TagStart) != 0) {
        pending_.firstLine = LineNumberOf(text);
        pending_.firstOffset = running_;
        pending_.lastLine = 0;
        pending_.endOffset = 0;
        pending_.localId.clear();
    }
    running_ += static_cast<std::int64_t>(bytes);
    const std::int64_t k = running_ / 1024;
    if (IsProgressKilobyte(k)) {
        host_.SetProgressPosition(static_cast<std::int32_t>(k));
        host_.ProcessMessages();
    }
    UpdateHotFrom();
    if ((tags & TagLocalId) != 0) {
        LocalIdInto(text, pending_.localId);
    }
    if ((tags & TagClose) != 0) {
        pending_.lastLine = LineNumberOf(text);
        pending_.endOffset = running_;
        // The fields are found by name once per build: the definitions do not change meanwhile.
        if (!fieldsFound_) {
            fields_ = FindRangeFields(table_);
            fieldsFound_ = true;
        }
        AddRangeRecord(table_, fields_, pending_);
    }
}

namespace {

// The first place in [from, limit) where one of the three tags begins, or limit. Bytes up to
// end may be read.
const char* FindTag(const char* from, const char* limit, const char* end) {
    const char* p = from;
#if defined(__SSE2__)
    // 16 bytes at a time: a '[' with '2' at the depth and '5' or '9' at the code's last digit (a
    // member's start or end), or with '4' and '6' (an attribute of the object inside a member).
    const __m128i br = _mm_set1_epi8(TagDepthMark[0]);
    const __m128i c2 = _mm_set1_epi8(MemberStartTag.Text()[DepthAt]);
    const __m128i c4 = _mm_set1_epi8(ObjectAttributeTag.Text()[DepthAt]);
    const __m128i c5 = _mm_set1_epi8(MemberStartTag.Text()[CodeAt]);
    const __m128i c6 = _mm_set1_epi8(ObjectAttributeTag.Text()[CodeAt]);
    const __m128i c9 = _mm_set1_epi8(MemberCloseTag.Text()[CodeAt]);
    while (p < limit && end - p >= static_cast<std::ptrdiff_t>(16 + CodeAt)) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + DepthAt));
        const __m128i v6 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + CodeAt));
        const __m128i member = _mm_and_si128(_mm_cmpeq_epi8(v2, c2),
                                             _mm_or_si128(_mm_cmpeq_epi8(v6, c5), _mm_cmpeq_epi8(v6, c9)));
        const __m128i object = _mm_and_si128(_mm_cmpeq_epi8(v2, c4), _mm_cmpeq_epi8(v6, c6));
        auto mask = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(v0, br), _mm_or_si128(member, object))));
        while (mask != 0) {
            const char* q = p + __builtin_ctz(mask);
            if (q >= limit) {
                return limit;
            }
            if (TagAt(q, end) != 0) {
                return q;
            }
            mask &= mask - 1;
        }
        p += 16;
    }
#endif
    for (; p < limit; ++p) {
        if (*p == TagDepthMark[0] && TagAt(p, end) != 0) {
            return p;
        }
    }
    return limit;
}

#if defined(__x86_64__)
// The same search 32 bytes at a time, for processors with AVX2.
__attribute__((target("avx2"))) const char* FindTagAvx2(const char* from, const char* limit,
                                                        const char* end) {
    const char* p = from;
    const __m256i br = _mm256_set1_epi8(TagDepthMark[0]);
    const __m256i c2 = _mm256_set1_epi8(MemberStartTag.Text()[DepthAt]);
    const __m256i c4 = _mm256_set1_epi8(ObjectAttributeTag.Text()[DepthAt]);
    const __m256i c5 = _mm256_set1_epi8(MemberStartTag.Text()[CodeAt]);
    const __m256i c6 = _mm256_set1_epi8(ObjectAttributeTag.Text()[CodeAt]);
    const __m256i c9 = _mm256_set1_epi8(MemberCloseTag.Text()[CodeAt]);
    while (p < limit && end - p >= static_cast<std::ptrdiff_t>(32 + CodeAt)) {
        const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i v2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + DepthAt));
        const __m256i v6 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + CodeAt));
        const __m256i member = _mm256_and_si256(
            _mm256_cmpeq_epi8(v2, c2), _mm256_or_si256(_mm256_cmpeq_epi8(v6, c5), _mm256_cmpeq_epi8(v6, c9)));
        const __m256i object = _mm256_and_si256(_mm256_cmpeq_epi8(v2, c4), _mm256_cmpeq_epi8(v6, c6));
        auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(v0, br), _mm256_or_si256(member, object))));
        while (mask != 0) {
            const char* q = p + __builtin_ctz(mask);
            if (q >= limit) {
                return limit;
            }
            if (TagAt(q, end) != 0) {
                return q;
            }
            mask &= mask - 1;
        }
        p += 32;
    }
    return FindTag(p, limit, end);
}

bool HasAvx2() {
    static const bool Has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return Has;
}
#endif

const char* FindTagFast(const char* from, const char* limit, const char* end) {
#if defined(__x86_64__)
    if (HasAvx2()) {
        return FindTagAvx2(from, limit, end);
    }
#endif
    return FindTag(from, limit, end);
}

// The tags that a line holds.
unsigned TagsOfLine(const char* begin, const char* end) {
    unsigned tags = 0;
    const char* p = begin;
    while ((p = static_cast<const char*>(
                std::memchr(p, TagDepthMark[0], static_cast<std::size_t>(end - p)))) != nullptr) {
        tags |= TagAt(p, end);
        ++p;
    }
    return tags;
}

} // namespace

const char* ObjectRangeScanner::ScanLines(const char* begin, const char* end) {
    // Only complete lines are read: up to the last line end.
    const auto* lastLf =
        static_cast<const char*>(memrchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    if (lastLf == nullptr) {
        return begin;
    }
    const char* stop = lastLf + 1;
    // A line without a tag whose end stays below the next progress point only moves the running
    // offset, so such lines are not even looked at: the scan goes from tag to tag, and line by
    // line only through the kilobytes that move the progress bar.
    const char* cursor = begin; // the start of the next line not yet read
    while (cursor < stop) {
        const std::int64_t cursorOffset = running_;
        // The first byte whose line ends at or after hotFrom_.
        const char* hot = stop;
        if (hotFrom_ <= cursorOffset + 1) {
            hot = cursor;
        } else if (hotFrom_ - 1 - cursorOffset < stop - cursor) {
            hot = cursor + (hotFrom_ - 1 - cursorOffset);
        }
        const char* tag = FindTagFast(cursor, hot, end);
        const char* at = tag < hot ? tag : hot;
        if (at >= stop) {
            running_ += stop - cursor;
            cursor = stop;
            break;
        }
        const auto* before =
            static_cast<const char*>(memrchr(cursor, '\n', static_cast<std::size_t>(at - cursor)));
        const char* lineStart = before == nullptr ? cursor : before + 1;
        const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(stop - at)));
        running_ += lineStart - cursor;
        const auto length = static_cast<std::size_t>(lf - lineStart);
        EndLine(lineStart, length, length + 1, TagsOfLine(lineStart, lf));
        cursor = lf + 1;
    }
    return stop;
}

void ObjectRangeScanner::Feed(const char* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    anyBytes_ = true;
    const char* end = data + size;
    if (!carry_.empty()) {
        // Complete the line that the previous block cut, and read it from its start.
        const auto* lf = static_cast<const char*>(std::memchr(data, '\n', size));
        if (lf == nullptr) {
            carry_.append(data, size);
            return;
        }
        carry_.append(data, static_cast<std::size_t>(lf + 1 - data));
        ScanLines(carry_.data(), carry_.data() + carry_.size());
        carry_.clear();
        data = lf + 1;
    }
    const char* rest = ScanLines(data, end);
    carry_.assign(rest, static_cast<std::size_t>(end - rest));
}

void ObjectRangeScanner::Finish() {
    if (!carry_.empty()) {
        // The last line has no line end: it is read with the tags found in it.
        unsigned tags = 0;
        const char* begin = carry_.data();
        const char* end = begin + carry_.size();
        for (const char* p = begin; p < end; ++p) {
            if (*p == TagDepthMark[0]) {
                tags |= TagAt(p, end);
            }
        }
        EndLine(begin, carry_.size(), carry_.size(), tags);
        carry_.clear();
    } else if (!anyBytes_ && !anyLine_) {
        // An empty listing still goes once through the steps, with an empty line.
        EndLine("", 0, 0, 0);
    }
}

void BuildObjectRangeTable(Workspace& ws, std::string_view basePath) {
    Host& host = ws.host;
    const std::string listingPath = ReportFiles::FromBase(basePath).Listing();

    host.InfoAddLine("Tworzenie tabeli linia-pozycja ... czekaj");
    host.SetProgressPosition(0);
    const auto progressMax = static_cast<std::int32_t>(FileSizeOf(listingPath) / 1024);
    host.SetProgressMax(progressMax);
    host.ProcessMessages();

    platform::File listing = platform::File::OpenForReading(listingPath);
    listing.ReadSequentially();
    ws.VT_Linia_Poz.Clear();
    ws.VT_Linia_Poz.Open();

    ObjectRangeScanner scanner(ws.VT_Linia_Poz, host, progressMax);
    const std::unique_ptr<char[]> buffer(new char[ReadBlockSize]);
    for (;;) {
        const std::size_t n = listing.Read(buffer.get(), ReadBlockSize);
        if (n == 0) {
            break;
        }
        scanner.Feed(buffer.get(), n);
    }
    scanner.Finish();
    // The table is complete: the room its columns kept for growing goes back.
    ws.VT_Linia_Poz.ShrinkToFit();

    host.SetProgressPosition(0);
    host.ProcessMessages();
}

} // namespace engine
