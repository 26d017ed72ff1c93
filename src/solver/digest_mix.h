// The mixing step of the search's position digests.
#pragma once

#include <cstdint>

namespace vis {

// Odd: multiplying by it loses nothing.
inline constexpr std::uint64_t kDigestSpread = 0x9e3779b97f4a7c15ULL;

// Spreads every bit of `value` over the whole word.
inline std::uint64_t MixDigest(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

}  // namespace vis
