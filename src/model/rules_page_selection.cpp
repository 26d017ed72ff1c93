#include "model/rules_page_selection.h"

#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

std::string HowToSelect(const RulesPhrases& say) {
    return say(QT_TRANSLATE_NOOP(
        "RulesPage",
        "Click a card to select it, and click it again to let it go; a selected card is shown "
        "inverted. As soon as the selected cards make a group that may leave, they go to the "
        "discard pile. A card that could never complete a group is refused with a beep."));
}

std::string WhatLeaves(const RulesPhrases& say, Family family, int target) {
    const std::string sum = std::to_string(target);
    switch (family) {
        case Family::kSumFifteen:
            if (target == 10)
                return say(QT_TRANSLATE_NOOP(
                    "RulesPage",
                    "Two cards from Ace to nine adding up to 10 leave together (an Ace counts "
                    "one); tens, Jacks, Queens and Kings leave only as four of the same rank."));
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "Any number of cards from Ace to nine adding up to %1 leave together "
                           "(an Ace counts one); tens, Jacks, Queens and Kings leave only as four "
                           "of the same rank."),
                       {sum});
        case Family::kSumFourteen:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two top cards adding up to 14 leave together (Jack 11, Queen 12, King 13)."));
        case Family::kPyramid:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two free cards adding up to 13 leave together (Jack 11, Queen 12), and a King "
                "leaves alone. A card of the pyramid is free once both cards of the row below "
                "that overlap it have gone; the top cards of the stock and of the waste are free "
                "too."));
        case Family::kRowTens:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two or more cards lying next to each other in the row leave together when they "
                "add up to 10, 20 or 30 (Jacks, Queens and Kings count ten)."));
        case Family::kBetweenSameSuits:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "One card, or two next to each other, lying between two cards of the same suit "
                "or the same rank leave the row."));
        case Family::kQueenAndKing:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "One card, or two next to each other, lying between two cards of the same suit "
                "or the same rank leave the row; the Queen and the King of hearts never leave."));
        case Family::kCountedDrops:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Cards lying next to each other in the row leave together when their ranks add "
                "up to a multiple of 7 (Jack 11, Queen 12, King 13)."));
        case Family::kEmptyFoundations:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Cards lying next to each other in the row leave together with one Jack, Queen "
                "or King whose rank is their sum (Jack 11, Queen 12, King 13); click the row's "
                "cards first and the court card last."));
        case Family::kPathThroughGrid:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "A path of cards leaves the grid: it starts in the first column, each card "
                "touches the one before it (corners count) and is of the same rank or one rank "
                "away from it (a King and an Ace are one apart), and it leaves as soon as it "
                "reaches the last column."));
        case Family::kSumTarget:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "One or two cards adding up to %1 leave together (Ace 1, "
                                         "Jack 11, Queen 12, King 13): a King leaves alone."),
                       {sum});
        case Family::kNeighbourPairs:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two cards of the same rank that touch each other in the grid, side by side, one "
                "above the other or corner to corner, leave together."));
        case Family::kTopPairs:
        case Family::kTopPairsWithWaste:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "Two uncovered cards of the same rank leave together."));
        case Family::kElevens:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two cards from Ace to ten adding up to 11 leave together, and so do a Jack, a "
                "Queen and a King."));
        case Family::kElevensFaceUp:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two face-up cards from Ace to ten adding up to 11 leave together, and so do a "
                "face-up Jack, Queen and King. Click a face-down top card to turn it up."));
        case Family::kEighteens:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "An Ace leaves by itself. One Jack, Queen or King leaves together with three "
                "cards of different ranks from two to ten that add up to 18."));
        case Family::kNines:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "A nine leaves by itself, and two cards from Ace to eight adding up to 9 leave "
                "together; a ten, a Jack, a Queen and a King leave as a set of four."));
        case Family::kFaceUpPairs:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two face-up cards of the same rank leave together. Click a face-down top card "
                "to turn it up."));
        case Family::kSuitInLine:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two cards of the same suit in one row or one column of the grid leave together; "
                "Aces never leave."));
        case Family::kDiscardAll:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Two face-up cards of the same rank whose piles stand two places apart (counting "
                "on from the end of one row to the start of the next) leave together, and every "
                "row then closes up to the left."));
        default:
            return say(
                QT_TRANSLATE_NOOP("RulesPage", "Cards whose ranks add up to %1 leave together."),
                {sum});
    }
}

std::string WhatTheStockDoes(const RulesPhrases& say, Family family, bool hasStock) {
    if (!hasStock) return {};
    switch (family) {
        case Family::kNeighbourPairs:
        case Family::kSuitInLine:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Click the stock to close the grid up: the cards move forward in reading order so "
                "that the spaces come last, and the stock fills them."));
        case Family::kTopPairsWithWaste:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Click the stock to turn its next card onto an empty waste, where it can pair."));
        case Family::kDiscardAll:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Click the stock to deal one card onto every pile; a selection is let go."));
        case Family::kRowTens:
        case Family::kBetweenSameSuits:
        case Family::kQueenAndKing:
        case Family::kCountedDrops:
        case Family::kEmptyFoundations:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "Click the stock to deal its next card to the end of the "
                                         "row."));
        case Family::kPyramid:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Click the stock to turn its next card onto the waste; once it is empty the "
                "waste becomes the stock again as often as the game allows."));
        default:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "Every space left by the cards that go is filled at once from the stock."));
    }
}

std::string WhenWon(const RulesPhrases& say, Family family) {
    switch (family) {
        case Family::kSuitInLine:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The game is won when only the four Aces are left."));
        case Family::kDiscardAll:
            return say(
                QT_TRANSLATE_NOOP("RulesPage", "The game is won when the tableau is empty."));
        case Family::kEmptyFoundations:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The game is won when every court card has left its "
                                         "pile."));
        case Family::kBetweenSameSuits:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The game is won when the stock is used up and only two "
                                         "cards are left in the row."));
        case Family::kQueenAndKing:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The game is won when the stock is used up and the Queen "
                                         "and the King of hearts lie side by side."));
        default:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The game is won when every card is on the discard "
                                         "pile."));
    }
}

}  // namespace

bool PlayedBySelecting(const std::function<int(int)>& rule) {
    return rule(rule::kSelectionGame) != 0 || TraitsOf(rule(rule::kFamily)).selectsOnTableau;
}

std::string SelectionPlayText(const RulesPhrases& say, const std::function<int(int)>& rule) {
    const Family family = FamilyOf(rule(rule::kFamily));
    if (family == Family::kPokerGrid)
        return say(QT_TRANSLATE_NOOP(
            "RulesPage",
            "Click the stock to turn its next card onto the waste and drag it to any empty place "
            "of the five by five grid; a card placed stays where it is. Every row and every "
            "column scores as a poker hand as soon as it holds five cards. Straights run from "
            "Ace-two-three-four-five to ten-Jack-Queen-King-Ace; in a single suit they may also "
            "turn the corner (Jack-Queen-King-Ace-two). The game ends when the grid is full."));
    if (!PlayedBySelecting(rule)) return {};
    return JoinedSentences(
        {HowToSelect(say), WhatLeaves(say, family, rule(rule::kSelectionGame)),
         WhatTheStockDoes(say, family, rule(rule::kHasStock) == 1 && rule(rule::kStockCards) > 0),
         WhenWon(say, family)});
}

}  // namespace vis
