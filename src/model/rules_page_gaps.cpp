#include "model/rules_page_gaps.h"

#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

std::string HowToMove(const RulesPhrases& say) {
    return say(QT_TRANSLATE_NOOP("RulesPage",
                                 "Drag a card into a gap, or right-click it to send it to the "
                                 "first gap, row by row from the left, that takes it; the card "
                                 "leaves a gap where it stood."));
}

std::string LeavingText(const RulesPhrases& say, int arrangement) {
    switch (deal_arrangement::RankLeavingTheGame(arrangement)) {
        case 1:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "After the deal the four Aces leave the game, and their "
                                         "places are the first gaps."));
        case 13:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "After the deal the four Kings leave the game, and their "
                                         "places are the first gaps."));
        default:
            return {};
    }
}

}  // namespace

std::string GapPlayText(const RulesPhrases& say, const std::function<int(int)>& rule) {
    const Family family = FamilyOf(rule(rule::kFamily));
    const std::string leaving = LeavingText(say, rule(rule::kDealArrangement));
    if (family == Family::kGaps)
        return JoinedSentences(
            {leaving, HowToMove(say),
             say(QT_TRANSLATE_NOOP("RulesPage",
                                   "A gap in the first place of a row takes any two; any "
                                   "other gap takes only the card one rank above the "
                                   "card on its left, in the same suit, so a gap after a "
                                   "King stays empty. The game is won when every row "
                                   "reads two to King in one suit, with its gap at the "
                                   "end."))});
    if (family == Family::kGapsOffTable)
        return JoinedSentences(
            {leaving, HowToMove(say),
             say(QT_TRANSLATE_NOOP("RulesPage",
                                   "The rows form one ring: the place before the first "
                                   "of a row is the last of the row above, and the last "
                                   "row runs on into the first. A gap takes the card one "
                                   "rank above the card before it, or one rank below the "
                                   "card after it, in that card's suit; after a Queen it "
                                   "also takes any Ace. Build each row from an Ace "
                                   "upwards in one suit."))});
    return {};
}

std::string JokerPlayText(const RulesPhrases& say, const std::function<int(int)>& rule) {
    const int code = rule(rule::kFoundationBuilding);
    if (!building::IsJokerFoundation(code)) return {};
    return JoinedSentences(
        {code == building::kJokerFoundationOpenedByJoker
             ? say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A joker stands for any card on the foundations. It may go "
                                     "onto any foundation that has been started, or start one "
                                     "itself, standing for the card below the one played on it."))
             : say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A joker stands for any card on the foundations. It may go "
                                     "onto any foundation that has been started.")),
         say(QT_TRANSLATE_NOOP("RulesPage",
                               "On a foundation it stands for the next card of the suit, and the "
                               "card after it may follow the joker or the card it stands for. When "
                               "the real card it stands for is played onto that foundation, the "
                               "card takes the joker's place and the joker moves on to the top. "
                               "The label above the foundation tells what the joker stands for.")),
         rule(rule::kFoundationLift) == lift::kFoundationJoker
             ? say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A joker on a foundation may be moved to another foundation."))
             : std::string()});
}

std::string GapRedealText(const RulesPhrases& say, const std::function<int(int)>& rule) {
    if (rule(rule::kGatheringRedeal) != gathering::kKeepLeadingRuns) return {};
    return say(QT_TRANSLATE_NOOP("RulesPage",
                                 "When no card can move, click the empty stock: every row keeps "
                                 "its run in suit from a two in its first place, the other cards "
                                 "are gathered, mixed and dealt again, and a gap opens right "
                                 "after each row's run."));
}

}  // namespace vis
