// A FreeCell layout in which nothing builds and nothing goes home: every
// column ends in a red card over another red card, no Ace on top. The
// hearts 2 to 9 are left out for each test to lay where it needs them.
#pragma once

#include <vector>

#include "model/cards.h"

namespace vis::test {

inline std::vector<std::vector<CardNumber>> StuckFreeCellColumns() {
    std::vector<std::vector<CardNumber>> columns(8);
    std::vector<CardNumber> rest;
    for (CardNumber card = 1; card <= 52; ++card)
        if (!(card >= 2 && card <= 13) && !(card >= 15 && card <= 18)) rest.push_back(card);
    for (std::size_t i = 0; i < rest.size(); ++i) columns[i % 8].push_back(rest[i]);
    const CardNumber seconds[8] = {10, 11, 12, 13, 15, 16, 17, 18};
    for (std::size_t i = 0; i < 8; ++i) columns[i].push_back(seconds[i]);
    return columns;
}

}  // namespace vis::test
