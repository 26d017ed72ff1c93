// The set of positions met: new and repeated keys told apart through its
// growth, the key 0 that marks an empty slot, and a set that has no room
// left refusing new keys while still finding the old ones.
#include "solver/seen_positions.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vis {
namespace {

using Insertion = SeenPositions::Insertion;

TEST(SeenPositionsTest, TellsNewKeysFromRepeatsThroughGrowth) {
    SeenPositions seen(std::size_t{64} << 20);
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> keys(100'000);
    for (std::uint64_t& key : keys) key = random();
    // Keys alike in their low bits crowd one place.
    for (std::uint64_t i = 1; i <= 1000; ++i) keys.push_back(i << 40);
    keys.push_back(0);
    for (const std::uint64_t key : keys) ASSERT_EQ(seen.Insert(key), Insertion::kNew) << key;
    EXPECT_EQ(seen.Size(), keys.size());
    for (const std::uint64_t key : keys) ASSERT_EQ(seen.Insert(key), Insertion::kSeen) << key;
    EXPECT_EQ(seen.Size(), keys.size());
    EXPECT_LE(seen.Size() * 2, seen.Bytes() / sizeof(std::uint64_t));
}

TEST(SeenPositionsTest, AFullSetRefusesNewKeysAndStillFindsOldOnes) {
    const std::size_t mostBytes = std::size_t{1} << 16;  // 8192 slots
    SeenPositions seen(mostBytes);
    std::uint64_t key = 1;
    while (seen.Insert(key) == Insertion::kNew) ++key;
    EXPECT_EQ(seen.Insert(key), Insertion::kFull);
    EXPECT_LE(seen.Bytes(), mostBytes);
    EXPECT_EQ(seen.Size(), key - 1);
    EXPECT_EQ(seen.Size(), 8192u * 3 / 4);  // the block at its largest, three quarters full
    for (std::uint64_t old = 1; old < key; ++old)
        ASSERT_EQ(seen.Insert(old), Insertion::kSeen) << old;
}

}  // namespace
}  // namespace vis
