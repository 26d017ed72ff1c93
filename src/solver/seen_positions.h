// The positions a search has met, by their 64-bit digests: one block of
// slots probed in turn, eight bytes a slot, half full while it grows and
// three quarters at most. A node-based set takes four to five times the
// memory and most of its time in the allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vis {

class SeenPositions {
public:
    // The block never grows beyond `mostBytes`.
    explicit SeenPositions(std::size_t mostBytes);

    enum class Insertion { kNew, kSeen, kFull };
    // kFull: the key is new but there is no room left for it.
    Insertion Insert(std::uint64_t key);

    std::size_t Size() const { return size_ + (holdsZero_ ? 1 : 0); }
    std::size_t Bytes() const { return slots_.size() * sizeof(std::uint64_t); }

private:
    // Places `key` (never 0, the empty slot) without checking the load.
    bool Place(std::uint64_t key);
    bool Grow();

    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
    bool holdsZero_ = false;
    std::size_t mostSlots_;
};

}  // namespace vis
