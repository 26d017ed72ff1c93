#include "model/rules_page_memory.h"

#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

std::string TurnBack(const RulesPhrases& say) {
    return say(QT_TRANSLATE_NOOP("RulesPage",
                                 "Otherwise the cards stay up until your next click, which turns "
                                 "them face down again; that counts as a miss."));
}

std::string PairsText(const RulesPhrases& say, Family family) {
    return JoinedSentences(
        {family == Family::kMemoryPairs
             ? say(QT_TRANSLATE_NOOP("RulesPage",
                                     "Click a face-down card to turn it up, then a second one. "
                                     "When they are the same card of the two decks (the same rank "
                                     "and the same suit), they leave for the discard pile."))
             : say(QT_TRANSLATE_NOOP("RulesPage",
                                     "Click a face-down card to turn it up, then a second one. "
                                     "When they are two cards of the same rank, they leave for "
                                     "the discard pile.")),
         TurnBack(say)});
}

std::string AceToKingText(const RulesPhrases& say) {
    return say(QT_TRANSLATE_NOOP("RulesPage",
                                 "Click a face-down card to turn it up. When it is the rank "
                                 "wanted next (an Ace first, then a two, and so on up to the "
                                 "King), it goes onto the reserve. Otherwise it stays up until "
                                 "your next click, which turns it face down again; that counts as "
                                 "a miss."));
}

std::string ForgetMeNotText(const RulesPhrases& say, int target) {
    return say(QT_TRANSLATE_NOOP("RulesPage",
                                 "The cards on the foundations show for ten seconds of play; then "
                                 "they turn face down one by one, and their twins from the second "
                                 "deck appear face up in the rows below the ten empty piles. Drag "
                                 "each twin onto the empty pile under the foundation it belongs "
                                 "to; a card laid there may still be moved to another empty pile. "
                                 "As soon as all ten piles hold a card, the foundation cards turn "
                                 "up again and every twin lying under its own card is a match. The "
                                 "game is won when the score then reaches %1."),
               {std::to_string(target)});
}

}  // namespace

bool IsMemoryGameRules(const std::function<int(int)>& rule) {
    return TraitsOf(rule(rule::kFamily)).memoryGame;
}

std::string MemoryPlayText(const RulesPhrases& say, const std::function<int(int)>& rule) {
    if (!IsMemoryGameRules(rule)) return {};
    const Family family = FamilyOf(rule(rule::kFamily));
    std::string text;
    switch (family) {
        case Family::kMemoryAceToKing:
            text = AceToKingText(say);
            break;
        case Family::kMemoryForgetMeNot:
            return ForgetMeNotText(say, rule(rule::kWinningScore));
        default:
            text = PairsText(say, family);
            break;
    }
    return JoinedSentences(
        {text, say(QT_TRANSLATE_NOOP("RulesPage",
                                     "The game ends as soon as the score reaches the winning "
                                     "score, and is lost when no card is left to turn short of it. "
                                     "Turned cards cannot be taken back."))});
}

}  // namespace vis
