#include "model/piles.h"

#include <algorithm>

#include "model/text.h"

namespace vis {

namespace {
constexpr std::array<std::string_view, kMazzoPileCount> kMazzoKeys = {"Mazzo", "Mazzo_Vis",
                                                                      "Mazzo_Waste"};

struct NumberedList {
    std::string_view word;
    PileList list;
};
constexpr std::array<NumberedList, 3> kNumberedLists = {
    {{"Dest", PileList::Dest}, {"Fila", PileList::Fila}, {"Appogg", PileList::Appogg}}};

}  // namespace

std::string PileKey(PileRef pile) {
    if (!IsStoredPile(pile)) return {};
    if (pile.list == PileList::Mazzo)
        return std::string(kMazzoKeys[static_cast<std::size_t>(pile.index)]);
    for (const auto& numbered : kNumberedLists)
        if (numbered.list == pile.list)
            return std::string(numbered.word) + std::to_string(pile.index + 1);
    return {};
}

std::optional<PileRef> PileByKey(std::string_view key) {
    for (std::size_t i = 0; i < kMazzoKeys.size(); ++i)
        if (key == kMazzoKeys[i]) return PileRef{PileList::Mazzo, static_cast<int>(i)};
    for (const auto& numbered : kNumberedLists) {
        if (!StartsWith(key, numbered.word)) continue;
        const std::string_view number = key.substr(numbered.word.size());
        // One or two plain digits, no leading zero.
        if (number.empty() || number.size() > 2 || number.front() == '0') return std::nullopt;
        for (char c : number)
            if (c < '0' || c > '9') return std::nullopt;
        const PileRef pile{numbered.list, ParseIntOr(number, 0) - 1};
        if (!IsStoredPile(pile)) return std::nullopt;
        return pile;
    }
    return std::nullopt;
}

void PileLists::Clear() {
    for (auto& p : mazzo) p.clear();
    for (auto& p : dest) p.clear();
    for (auto& p : fila) p.clear();
    for (auto& p : appogg) p.clear();
}

void AppendCard(PileLists& piles, DeckTable& deck, PileRef pile, CardNumber card,
                std::optional<char> flag) {
    if (!IsStoredPile(pile)) return;
    piles.Pile(pile) += CardText(card);
    if (card != 0 && flag) deck.SetCardFace(card, *flag);
}

void TurnCards(DeckTable& deck, std::string_view pile, int count, char flag) {
    const int cards = CardCount(pile);
    if (count >= 1) {
        for (int i = std::max(0, cards - count); i < cards; ++i)
            deck.SetCardFace(CardAt(pile, i), flag);
        return;
    }
    if (count < -3) return;
    for (int i = 0; i < cards; ++i) {
        const bool odd = i % 2 == 0;  // 1st, 3rd, 5th ... from the bottom
        char face = kFaceDown;
        if (count == -1) face = odd ? kFaceUp : kFaceDown;
        if (count == -2) face = odd ? kFaceDown : kFaceUp;
        if (count == -3) face = i == 0 ? kFaceUp : kFaceDown;
        if (count != 0) deck.SetCardFace(CardAt(pile, i), face);
    }
}

std::vector<CardNumber> CardsOf(std::string_view pile) {
    std::vector<CardNumber> cards;
    cards.reserve(static_cast<std::size_t>(CardCount(pile)));
    for (int i = 0; i < CardCount(pile); ++i) cards.push_back(CardAt(pile, i));
    return cards;
}

bool HasGaps(std::string_view pile) {
    for (int i = 0; i < CardCount(pile); ++i)
        if (CardAt(pile, i) == 0) return true;
    return false;
}

}  // namespace vis
