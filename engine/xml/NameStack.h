// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Element names kept one after another in one string, with where each begins: the open elements
// of a reader (the last one innermost), and the closing tags that a piece of a document met of
// elements opened before it (in the order met). One string and two small vectors however many
// names, so that a stack a million elements deep costs no allocation per name.
namespace engine {

class NameStack {
public:
    std::size_t Size() const { return starts_.size(); }
    bool Empty() const { return starts_.empty(); }
    // Name i, from 0 (the bottom, or the first met).
    std::string_view Name(std::size_t i) const {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : names_.size();
        return std::string_view(names_).substr(starts_[i], end - starts_[i]);
    }
    // The last name pushed, and whether it is known to be all ASCII. Not on an empty stack.
    std::string_view Top() const { return std::string_view(names_).substr(starts_.back()); }
    bool TopIsAscii() const { return ascii_.back() != 0; }

    // ascii: the name is known to be all ASCII (a reader then hands it out as it stands).
    void Push(std::string_view name, bool ascii) {
        starts_.push_back(names_.size());
        names_.append(name);
        ascii_.push_back(ascii ? 1 : 0);
    }
    void Pop() {
        names_.resize(starts_.back());
        starts_.pop_back();
        ascii_.pop_back();
    }
    void Clear() {
        names_.clear();
        starts_.clear();
        ascii_.clear();
    }
    void Swap(NameStack& other) noexcept {
        names_.swap(other.names_);
        starts_.swap(other.starts_);
        ascii_.swap(other.ascii_);
    }

    // Whether closed, in the order met, names these elements from the innermost outwards: the
    // closing tags of a stretch of the document match what stood open before it.
    bool ClosedBy(const NameStack& closed) const {
        if (closed.Size() > Size()) {
            return false;
        }
        for (std::size_t i = 0; i < closed.Size(); ++i) {
            if (closed.Name(i) != Name(Size() - 1 - i)) {
                return false;
            }
        }
        return true;
    }
    // The open elements after a stretch of the document that closed the innermost `closed` of
    // these (at most Size()) and left the elements of opened open, in their order.
    void CloseAndOpen(std::size_t closed, const NameStack& opened) {
        const std::size_t keep = Size() - closed;
        if (keep < Size()) {
            names_.resize(starts_[keep]);
            starts_.resize(keep);
            ascii_.resize(keep);
        }
        for (std::size_t i = 0; i < opened.Size(); ++i) {
            Push(opened.Name(i), opened.ascii_[i] != 0);
        }
    }

private:
    std::string names_;
    std::vector<std::size_t> starts_;
    std::vector<std::uint8_t> ascii_; // 1 for each name known to be all ASCII
};

} // namespace engine
