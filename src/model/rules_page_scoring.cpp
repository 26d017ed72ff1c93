#include "model/rules_page_scoring.h"

#include <cstddef>
#include <functional>

#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

// The common score: five points a card home or discarded, from a start
// that the bonus raises and the deck and its jokers lower.
std::string StandardScoring(const RulesPhrases& say, int family, const std::function<int(int)>& r) {
    const std::string start =
        std::to_string(5 * r(rule::kScoreValueA) - r(rule::kDeckSize) - 5 * r(rule::kJokerCount));
    const bool home = r(rule::kFoundationCount) > 0;
    const bool discards = TraitsOf(family).discardsByRank || r(rule::kSelectionGame) != 0 ||
                          r(rule::kExtraStockPiles) > 0;
    if (home && discards)
        return say(QT_TRANSLATE_NOOP("RulesPage",
                                     "The score starts from %1 and gains 5 points for every card "
                                     "on the foundations and every card on the discard pile, the "
                                     "cards the deal puts there included."),
                   {start});
    if (home)
        return say(QT_TRANSLATE_NOOP("RulesPage",
                                     "The score starts from %1 and gains 5 points for every card "
                                     "on the foundations, the cards the deal puts there included."),
                   {start});
    if (discards)
        return say(QT_TRANSLATE_NOOP("RulesPage",
                                     "The score starts from %1 and gains 5 points for every card "
                                     "on the discard pile, the cards the deal puts there "
                                     "included."),
                   {start});
    return say(QT_TRANSLATE_NOOP("RulesPage", "The score stays at %1."), {start});
}

std::string FamilyScoring(const RulesPhrases& say, int family, const std::function<int(int)>& r) {
    const std::string minusDeck = std::to_string(-r(rule::kDeckSize));
    const std::string memoryStart = std::to_string(-kMemoryScoreDeck);
    switch (FamilyOf(family)) {
        case Family::kPokerGrid:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "The score starts from 0. Each row and each column of the grid that holds five "
                "cards scores as a poker hand: Royal Flush 100 points, Straight Flush 75, Four of "
                "a Kind 50, Full House 25, Flush 20, Straight 15, Three of a Kind 10, Two Pair 5, "
                "One Pair 2. The score is the sum of these hands."));
        case Family::kGaps:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1. Every tableau pile with a two at its bottom "
                           "adds 5 points for the two and 5 for each card above it that continues "
                           "its suit upwards by one."),
                       {std::to_string(5 * r(rule::kScoreValueA) - r(rule::kDeckSize))});
        case Family::kOrderedBottoms:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1. Counting from tableau pile 1, each pile "
                           "whose bottom card is the heart or the diamond of the pile's own number "
                           "(an Ace on pile 1, a two on pile 2 ...) adds 10 points, up to the "
                           "first pile that has another card there."),
                       {minusDeck});
        case Family::kDiscardCount:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The score starts from %1 and gains 10 points for every "
                                         "card on the discard pile."),
                       {minusDeck});
        case Family::kMemoryAceToKing:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1. Every card of the rising sequence at the "
                           "bottom of the reserve is worth 15 points, and each time the cards are "
                           "turned back face down costs 1 point."),
                       {memoryStart});
        case Family::kMemoryPairs:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1. Every pair on the discard pile is worth 10 "
                           "points, and each time the cards are turned back face down costs 2 "
                           "points."),
                       {memoryStart});
        case Family::kMemoryConcentration:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1. Every pair on the discard pile is worth 7 "
                           "points, and each time the cards are turned back face down costs 1 "
                           "point."),
                       {memoryStart});
        case Family::kMemoryForgetMeNot:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1. Once all ten tableau piles hold a card, each "
                           "pile whose bottom card is the twin from the other deck of the bottom "
                           "card of the foundation with its number adds 10 points."),
                       {minusDeck});
        case Family::kClock:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1 and gains 5 points for every face-up card "
                           "that lies on the pile of its rank (the Aces on pile 1, the twos on "
                           "pile 2, and so on up to the Kings)."),
                       {minusDeck});
        case Family::kEmptyFoundations:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The score starts from %1 and gains 20 points for every "
                                         "empty foundation, the first foundation excepted."),
                       {minusDeck});
        case Family::kLabelledPiles:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1 and gains 5 points for every card whose rank "
                           "is its pile's bottom rank plus its place in the pile (the bottom card "
                           "counts; a King is followed by an Ace)."),
                       {minusDeck});
        case Family::kNineDown:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The score starts from %1 and gains 225 points for every "
                                         "tableau pile of exactly nine cards that reads 9 down to "
                                         "Ace from its bottom."),
                       {minusDeck});
        case Family::kTopCardsSum:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "The score is 150 when the top cards of the tableau "
                                         "piles, up to the first empty pile, add up to 91; "
                                         "otherwise it is %1."),
                       {minusDeck});
        case Family::kGapsOffTable:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "The score starts from -32. In each row a run of one suit rising from an Ace "
                "scores 10 points for the two on the Ace and 5 for every further card; a gap "
                "ends the run."));
        case Family::kDiscardAll:
            return say(QT_TRANSLATE_NOOP(
                           "RulesPage",
                           "The score starts from %1 and gains 5 points for every card on the "
                           "discard pile; once every tableau pile is empty it is %2."),
                       {minusDeck, std::to_string(4 * r(rule::kDeckSize))});
        default:
            return {};
    }
}

}  // namespace

std::string ScoringSectionHtml(const std::vector<int>& rules, const RulesPhrases& say) {
    const auto r = [&rules](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < rules.size()
                   ? rules[static_cast<std::size_t>(index)]
                   : 0;
    };
    const int family = r(rule::kFamily);
    std::string text = FamilyScoring(say, family, r);
    if (text.empty()) text = StandardScoring(say, family, r);
    // With foundations, their section already says so.
    if (const int target = r(rule::kWinningScore); target != 0 && r(rule::kFoundationCount) <= 0) {
        const std::string points = std::to_string(target);
        text = JoinedSentences(
            {text, target == 1 || target == -1
                       ? say(QT_TRANSLATE_NOOP("RulesPage",
                                               "The game is won when the score reaches %1 point."),
                             {points})
                       : say(QT_TRANSLATE_NOOP("RulesPage",
                                               "The game is won when the score reaches %1 points."),
                             {points})});
    }
    return "<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "Scoring")) + "</h2>\n<p>" + text + "</p>\n";
}

}  // namespace vis
