#include "model/cards.h"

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
        rows_[static_cast<std::size_t>(card - 1)] =
            PadOrCut(name, 15) + suitDigit + CardText(card) + kFaceUp;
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

const std::string& DeckTable::Row(CardNumber card) const {
    static const std::string kNoRow;
    if (card < 1 || card > kDeckTableRows) return kNoRow;
    return rows_[static_cast<std::size_t>(card - 1)];
}

}  // namespace vis
