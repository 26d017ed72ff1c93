// Card numbers and the per-card face table.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vis {

// 1-52 first deck ((suit - 1) * 13 + rank), 53-104 second deck, 105-108 jokers.
using CardNumber = int;

inline constexpr CardNumber kFirstJoker = 105;
inline constexpr CardNumber kLastCard = 108;
inline constexpr int kDeckTableRows = 108;
inline constexpr int kDeckRowLength = 20;
inline constexpr int kJokerRank = 100;

// Suit indices 0-3 in suit order: hearts, diamonds, clubs, spades.
inline constexpr std::array<std::string_view, 4> kSuitWords = {"CUORI", "QUADR", "FIORI", "PICCH"};

// Three digits with leading zeros; "000" marks an empty slot.
std::string CardText(CardNumber card);

// The small card questions are asked millions of times by a search, so
// they are inline.

// 0-3, -1 for a joker
constexpr int SuitIndex(CardNumber card) {
    if (card > 52) card -= 52;
    if (card <= 13) return 0;
    if (card <= 26) return 1;
    if (card <= 39) return 2;
    if (card <= 52) return 3;
    return -1;
}

// 1-13, 100 for a joker
constexpr int RankOf(CardNumber card) {
    if (card > 52) card -= 52;
    if (card <= 13) return card;
    if (card <= 52) return (card - 1) % 13 + 1;
    if (card <= 56) return kJokerRank;  // 105-108 before the subtraction
    return -1;
}

// The index a card shows: "A", "2" ... "10", "J", "Q", "K".
std::string RankIndex(int rank);

// 1 -> 13
constexpr int RankBelow(int rank) {
    return rank == 1 ? 13 : rank - 1;
}
// 13 -> 1
constexpr int RankAbove(int rank) {
    return rank == 13 ? 1 : rank + 1;
}

// hearts and diamonds
constexpr bool IsRed(CardNumber card) {
    const int suit = SuitIndex(card);
    return suit == 0 || suit == 1;
}

// One 20-character row per card: name, suit digit, number, face flag.
// Only the face flag (character 20) changes after it is filled.
class DeckTable {
public:
    DeckTable();  // filled, every card face up

    // Empty for numbers outside 1-108.
    std::string Row(CardNumber card) const;
    // Face down exactly when character 20 is "0"; numbers outside 1-108 are
    // not cards and read as face down.
    bool IsFaceUp(CardNumber card) const {
        if (card < 1 || card > kDeckTableRows) return false;
        return rows_[static_cast<std::size_t>(card - 1)][kDeckRowLength - 1] != kFaceDownFlag;
    }
    // Character 20 as stored; ' ' for numbers outside 1-108.
    char FaceFlag(CardNumber card) const {
        if (card < 1 || card > kDeckTableRows) return ' ';
        return rows_[static_cast<std::size_t>(card - 1)][kDeckRowLength - 1];
    }
    // `flag` is '1' or '0'; numbers outside 1-108 are ignored.
    void SetCardFace(CardNumber card, char flag) {
        if (card < 1 || card > kDeckTableRows) return;
        rows_[static_cast<std::size_t>(card - 1)][kDeckRowLength - 1] = flag;
    }

private:
    static constexpr char kFaceDownFlag = '0';
    // In one block: the move rules read face flags all the time.
    std::array<std::array<char, kDeckRowLength>, kDeckTableRows> rows_{};
};

inline constexpr char kFaceUp = '1';
inline constexpr char kFaceDown = '0';

}  // namespace vis
