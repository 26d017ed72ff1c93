#include "model/cards.h"

#include <algorithm>

#include "model/text.h"

namespace vis {

std::string CardText(CardNumber card) {
    return ZeroPad(card, 3);
}

namespace {
std::string RankWord(int rank) {
    return rank >= 2 && rank <= 10 ? ZeroPad(rank, 2) : RankIndex(rank);
}
}  // namespace

DeckTable::DeckTable() {
    for (int card = 1; card <= kDeckTableRows; ++card) {
        std::string name;
        char suitDigit = '4';
        if (card >= kFirstJoker) {
            name = "JOKER";
        } else {
            const int suit = SuitIndex(card);
            name = std::string(kSuitWords[static_cast<std::size_t>(suit)]) + "_" +
                   RankWord(RankOf(card));
            suitDigit = static_cast<char>('1' + suit);
        }
        const std::string row = PadOrCut(name, 15) + suitDigit + CardText(card) + kFaceUp;
        std::copy_n(row.begin(), kDeckRowLength, rows_[static_cast<std::size_t>(card - 1)].begin());
    }
}

std::string RankIndex(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

std::string DeckTable::Row(CardNumber card) const {
    if (card < 1 || card > kDeckTableRows) return {};
    const auto& row = rows_[static_cast<std::size_t>(card - 1)];
    return std::string(row.begin(), row.end());
}

}  // namespace vis
