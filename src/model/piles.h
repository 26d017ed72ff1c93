// The four pile lists of the table, their keys, and helpers over pile texts.
//
// A pile is the concatenation of its cards' three-digit texts, bottom first.
// "000" marks a gap kept inside a pile.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards.h"

namespace vis {

enum class PileList { Mazzo, Dest, Fila, Appogg };

inline constexpr int kMazzoPileCount = 3;   // stock, waste, second waste
inline constexpr int kDestPileCount = 16;   // foundations
inline constexpr int kFilaPileCount = 28;   // tableau piles
inline constexpr int kAppoggPileCount = 8;  // reserves and cells

inline constexpr int kStockIndex = 0;
inline constexpr int kWasteIndex = 1;
inline constexpr int kSecondWasteIndex = 2;

constexpr int PileCount(PileList list) {
    switch (list) {
        case PileList::Mazzo:
            return kMazzoPileCount;
        case PileList::Dest:
            return kDestPileCount;
        case PileList::Fila:
            return kFilaPileCount;
        case PileList::Appogg:
            return kAppoggPileCount;
    }
    return 0;
}

// One pile: its list and 0-based index.
struct PileRef {
    PileList list;
    int index;
    bool operator==(const PileRef&) const = default;
};

// The reference names one of the stored piles.
inline bool IsStoredPile(PileRef pile) {
    return pile.index >= 0 && pile.index < PileCount(pile.list);
}

// "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest1".."Dest16", "Fila1".."Fila28",
// "Appogg1".."Appogg8".
std::string PileKey(PileRef pile);
// The pile a key names; empty for anything that is not a valid key.
std::optional<PileRef> PileByKey(std::string_view key);

// Inline: the move rules look piles up all the time.
class PileLists {
public:
    // A pile that is not stored reads as empty; writing to it changes no
    // pile.
    std::string& Pile(PileRef pile);
    const std::string& Pile(PileRef pile) const;
    std::string& Pile(PileList list, int index) { return Pile(PileRef{list, index}); }
    const std::string& Pile(PileList list, int index) const { return Pile(PileRef{list, index}); }

    std::array<std::string, kMazzoPileCount> mazzo;
    std::array<std::string, kDestPileCount> dest;
    std::array<std::string, kFilaPileCount> fila;
    std::array<std::string, kAppoggPileCount> appogg;

    void Clear();

private:
    // The stored pile, or null; const or not as `lists` is.
    template <typename Lists>
    static auto* StoredIn(Lists& lists, PileRef pile) {
        const auto i = static_cast<std::size_t>(pile.index);
        decltype(&lists.mazzo[0]) none = nullptr;
        if (!IsStoredPile(pile)) return none;
        switch (pile.list) {
            case PileList::Mazzo:
                return &lists.mazzo[i];
            case PileList::Dest:
                return &lists.dest[i];
            case PileList::Fila:
                return &lists.fila[i];
            case PileList::Appogg:
                return &lists.appogg[i];
        }
        return none;
    }

    std::string notStored_;
};

inline std::string& PileLists::Pile(PileRef pile) {
    if (std::string* stored = StoredIn(*this, pile)) return *stored;
    notStored_.clear();
    return notStored_;
}

inline const std::string& PileLists::Pile(PileRef pile) const {
    static const std::string kNoPile;
    const std::string* stored = StoredIn(*this, pile);
    return stored != nullptr ? *stored : kNoPile;
}

// Appends the card's text to the pile; when the card is not 0 and a flag is
// given, also sets its face flag. Card 0 appends "000" and touches no row.
void AppendCard(PileLists& piles, DeckTable& deck, PileRef pile, CardNumber card,
                std::optional<char> flag = std::nullopt);

// Face flags of the cards of one pile. count >= 1: the top `count` cards get
// `flag`; -1: bottom, 3rd, 5th ... up and the others down; -2 the opposite;
// -3: the bottom card up and the rest down; 0 or below -3: nothing.
void TurnCards(DeckTable& deck, std::string_view pile, int count, char flag);

// Helpers over one pile text, inline as the move rules ask them all the time.
inline int CardCount(std::string_view pile) {
    return static_cast<int>(pile.size() / 3);
}

// The card at 0-based position from the bottom; 0 when out of range. A slot
// written with a minus sign ("-01") reads as that negative number.
inline CardNumber CardAt(std::string_view pile, int position) {
    if (position < 0 || position >= CardCount(pile)) return 0;
    const char* slot = pile.data() + static_cast<std::size_t>(position) * 3;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(slot[1]) && digit(slot[2])) {
        const int low = (slot[1] - '0') * 10 + (slot[2] - '0');
        if (digit(slot[0])) return (slot[0] - '0') * 100 + low;
        if (slot[0] == '-') return -low;
    }
    return 0;  // not a card text
}

// 0 for an empty pile
inline CardNumber TopCard(std::string_view pile) {
    return CardAt(pile, CardCount(pile) - 1);
}
// 0 for an empty pile
inline CardNumber BottomCard(std::string_view pile) {
    return CardAt(pile, 0);
}
std::vector<CardNumber> CardsOf(std::string_view pile);
bool HasGaps(std::string_view pile);
// 0-based position of the card in the pile, or -1.
inline int FindCard(std::string_view pile, CardNumber card) {
    if (card > 0 && card < 1000) {
        // A card is written as its three digits: compare the text itself.
        const char digits[3] = {static_cast<char>('0' + card / 100),
                                static_cast<char>('0' + card / 10 % 10),
                                static_cast<char>('0' + card % 10)};
        for (std::size_t at = 0; at + 3 <= pile.size(); at += 3)
            if (pile[at + 2] == digits[2] && pile[at + 1] == digits[1] && pile[at] == digits[0])
                return static_cast<int>(at / 3);
        return -1;
    }
    for (int i = 0; i < CardCount(pile); ++i)
        if (CardAt(pile, i) == card) return i;
    return -1;
}

}  // namespace vis
