// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Finds a fixed byte string in large buffers: candidates are picked 16 or 32 bytes at a time
// by the needle's first and last byte (SSE2, or AVX2 where the processor has it) and then
// compared in full. Case-sensitive, byte for byte.
class SubstringFinder {
public:
    explicit SubstringFinder(std::string_view needle);

    std::size_t Size() const { return needle_.size(); }

    // The first occurrence that lies wholly inside [begin, end); nullptr when there is none or
    // when the needle is empty.
    const char* Find(const char* begin, const char* end) const;

private:
    std::string needle_;
    bool avx2_ = false;
};

// Positions (relative to text) of every LF that is not preceded by a CR inside text; an LF at
// position 0 counts as not preceded by one. Appended to out in ascending order.
template <typename Vec> void CollectLoneLineFeeds(std::string_view text, Vec& out);

// Non-template worker of CollectLoneLineFeeds: calls add(context, position) per lone LF.
void ForEachLoneLineFeed(std::string_view text, void (*add)(void*, std::size_t), void* context);

template <typename Vec> void CollectLoneLineFeeds(std::string_view text, Vec& out) {
    ForEachLoneLineFeed(
        text, [](void* ctx, std::size_t pos) { static_cast<Vec*>(ctx)->push_back(pos); }, &out);
}

} // namespace engine
