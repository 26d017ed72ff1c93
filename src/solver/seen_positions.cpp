#include "solver/seen_positions.h"

#include <algorithm>

namespace vis {

namespace {

constexpr std::size_t kFirstSlots = std::size_t{1} << 12;

}  // namespace

SeenPositions::SeenPositions(std::size_t mostBytes)
    : mostSlots_(std::max(kFirstSlots, mostBytes / sizeof(std::uint64_t))) {
    slots_.assign(kFirstSlots, 0);
}

SeenPositions::Insertion SeenPositions::Insert(std::uint64_t key) {
    if (key == 0) {
        if (holdsZero_) return Insertion::kSeen;
        holdsZero_ = true;
        return Insertion::kNew;
    }
    // Half full while the block may still grow; at its largest it takes
    // keys up to three quarters: the probes grow longer, but a search that
    // reached the bound on memory goes on a good deal further.
    if ((size_ + 1) * 2 > slots_.size() && !Grow() && (size_ + 1) * 4 > slots_.size() * 3) {
        // Full: a key already there is still found.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = key & mask;; at = (at + 1) & mask) {
            if (slots_[at] == key) return Insertion::kSeen;
            if (slots_[at] == 0) return Insertion::kFull;
        }
    }
    return Place(key) ? Insertion::kNew : Insertion::kSeen;
}

bool SeenPositions::Place(std::uint64_t key) {
    // The keys are well mixed digests: their low bits serve as the slot.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = key & mask;; at = (at + 1) & mask) {
        if (slots_[at] == key) return false;
        if (slots_[at] == 0) {
            slots_[at] = key;
            ++size_;
            return true;
        }
    }
}

bool SeenPositions::Grow() {
    if (slots_.size() * 2 > mostSlots_) return false;
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    size_ = 0;
    for (const std::uint64_t key : old)
        if (key != 0) Place(key);
    return true;
}

}  // namespace vis
