#include "model/rules_page.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "model/catalog.h"
#include "model/families.h"
#include "model/games_file.h"
#include "model/program_paths.h"
#include "model/rule_index.h"
#include "model/rules_page_gaps.h"
#include "model/rules_page_memory.h"
#include "model/rules_page_phrases.h"
#include "model/rules_page_scoring.h"
#include "model/rules_page_selection.h"
#include "model/rules_page_written.h"

namespace vis {

namespace {

class Rules {
public:
    explicit Rules(const std::vector<int>& values) : values_(values) {}
    int operator[](int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < values_.size()
                   ? values_[static_cast<std::size_t>(index)]
                   : 0;
    }

private:
    const std::vector<int>& values_;
};

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Phrases naming a rank, one per rank from the Ace to the King, so that each
// language can give every rank its own article.
using RankPhrases = std::array<const char*, 13>;

constexpr RankPhrases kStartingFrom{QT_TRANSLATE_NOOP("RulesPage", "starting from the Ace"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 2"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 3"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 4"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 5"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 6"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 7"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 8"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 9"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the 10"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the Jack"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the Queen"),
                                    QT_TRANSLATE_NOOP("RulesPage", "starting from the King")};

constexpr RankPhrases kRankOnly{
    QT_TRANSLATE_NOOP("RulesPage", "an Ace only"), QT_TRANSLATE_NOOP("RulesPage", "a 2 only"),
    QT_TRANSLATE_NOOP("RulesPage", "a 3 only"),    QT_TRANSLATE_NOOP("RulesPage", "a 4 only"),
    QT_TRANSLATE_NOOP("RulesPage", "a 5 only"),    QT_TRANSLATE_NOOP("RulesPage", "a 6 only"),
    QT_TRANSLATE_NOOP("RulesPage", "a 7 only"),    QT_TRANSLATE_NOOP("RulesPage", "an 8 only"),
    QT_TRANSLATE_NOOP("RulesPage", "a 9 only"),    QT_TRANSLATE_NOOP("RulesPage", "a 10 only"),
    QT_TRANSLATE_NOOP("RulesPage", "a Jack only"), QT_TRANSLATE_NOOP("RulesPage", "a Queen only"),
    QT_TRANSLATE_NOOP("RulesPage", "a King only")};

// What a tableau pile refuses where the ranks end without a wrap.
constexpr RankPhrases kButNothingOn{QT_TRANSLATE_NOOP("RulesPage", ", but nothing on an Ace"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 2"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 3"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 4"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 5"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 6"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 7"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on an 8"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 9"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a 10"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a Jack"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a Queen"),
                                    QT_TRANSLATE_NOOP("RulesPage", ", but nothing on a King")};

const char* OfRank(const RankPhrases& phrases, int rank) {
    return phrases[static_cast<std::size_t>(rank - 1)];
}

std::string DirectionText(const RulesPhrases& say, int direction) {
    switch (direction) {
        case 0:
            return say(QT_TRANSLATE_NOOP("RulesPage", "down"));
        case 1:
            return say(QT_TRANSLATE_NOOP("RulesPage", "up"));
        default:
            return say(QT_TRANSLATE_NOOP("RulesPage", "up or down"));
    }
}

// Building codes this page can put in words; the others are checks of
// the game's own.
bool IsDescribedBuilding(int code) {
    switch (code) {
        case building::kSameSuit:
        case building::kSameColour:
        case building::kAnySuit:
        case building::kAlternateColours:
        case building::kNoCard:
        case building::kEmptyPileOnly:
        case building::kAnything:
        case building::kOtherSuit:
        case building::kSuitLedFromTableau:
        case building::kSameSuitDown:
        case building::kSameSuitUp:
        case building::kSingleCardsOnly:
        case building::kRankStepTwo:
        case building::kRankStepThree:
        case building::kRankStepFour:
        case building::kNotFromTableau:
            return true;
        default:
            return false;
    }
}

// Codes whose building follows the common rule of ranks, where a King and
// an Ace may follow each other.
bool IsCommonBuilding(int code) {
    return code == building::kSameSuit || code == building::kSameColour ||
           code == building::kAnySuit || code == building::kAlternateColours ||
           code == building::kOtherSuit;
}

// How a pile of the given building code and direction builds, as an
// imperative ("build down in suit").
std::string BuildingText(const RulesPhrases& say, int code, int direction) {
    const std::string dir = DirectionText(say, direction);
    switch (code) {
        case building::kSameSuit:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build %1 in suit"), {dir});
        case building::kSameColour:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build %1 in the same colour"), {dir});
        case building::kAnySuit:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build %1 regardless of suit"), {dir});
        case building::kAlternateColours:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build %1 in alternate colours"), {dir});
        case building::kNoCard:
            return say(QT_TRANSLATE_NOOP("RulesPage", "no card can be placed"));
        case building::kEmptyPileOnly:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage",
                "no card can be placed on another; an empty pile is filled as said below"));
        case building::kAnything:
            return say(QT_TRANSLATE_NOOP("RulesPage", "any card can be placed"));
        case building::kOtherSuit:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build %1 in any other suit"), {dir});
        case building::kSameSuitDown:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build down in suit"));
        case building::kSameSuitUp:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build up in suit"));
        case building::kSingleCardsOnly:
            return say(QT_TRANSLATE_NOOP("RulesPage", "build down regardless of suit"));
        case building::kRankStepTwo:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "build up by twos regardless of suit, going on from the "
                                         "King to the low cards"));
        case building::kRankStepThree:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "build up by threes regardless of suit, going on from the "
                                         "King to the low cards"));
        case building::kRankStepFour:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "build up by fours regardless of suit, going on from the "
                                         "King to the low cards"));
        case building::kNotFromTableau:
            return say(QT_TRANSLATE_NOOP(
                "RulesPage", "any card can be placed, but never one from another tableau pile"));
        default:
            return say(
                QT_TRANSLATE_NOOP("RulesPage", "cards are placed by the game's special rule"));
    }
}

std::string BaseText(const RulesPhrases& say, int base) {
    if (base >= 1 && base <= 13) return say(OfRank(kStartingFrom, base));
    if (base == empty_pile::kAnyCard)
        return say(QT_TRANSLATE_NOOP("RulesPage", "starting from any card"));
    return say(QT_TRANSLATE_NOOP("RulesPage", "starting from a card decided by the deal"));
}

std::string FillText(const RulesPhrases& say, int fill, bool runsMove) {
    if (fill == empty_pile::kAnyCard)
        return runsMove ? say(QT_TRANSLATE_NOOP("RulesPage", "any card or sequence"))
                        : say(QT_TRANSLATE_NOOP("RulesPage", "any card"));
    if (fill == empty_pile::kBelowFirstBase)
        return say(QT_TRANSLATE_NOOP("RulesPage",
                                     "a card one rank below the foundations' first card (a King "
                                     "when they start from the Ace)"));
    if (fill >= 1 && fill <= 13) return say(OfRank(kRankOnly, fill));
    return say(QT_TRANSLATE_NOOP("RulesPage", "cards as the game's special rule says"));
}

// Piles next to each other that read the same.
struct PileGroup {
    int first;
    int last;
    std::string phrase;
};

std::vector<PileGroup> GroupPiles(int count, const std::function<std::string(int)>& describe) {
    std::vector<PileGroup> groups;
    for (int i = 0; i < count; ++i) {
        std::string phrase = describe(i);
        if (!groups.empty() && groups.back().phrase == phrase)
            groups.back().last = i;
        else
            groups.push_back({i, i, std::move(phrase)});
    }
    return groups;
}

// A sentence about a group of piles in each form its subject takes, so
// that each language words the subject and its verb together. The last
// placeholder is the phrase said of the piles; before it come the count of
// piles ("all"), one pile's number ("one") or the first and last numbers
// ("two", "range").
struct PileSentence {
    const char* only;   // the kind has a single pile
    const char* all;    // every pile of the kind
    const char* one;    // one pile among others
    const char* two;    // two piles side by side
    const char* range;  // three piles or more
};

constexpr PileSentence kTableauReceives{
    QT_TRANSLATE_NOOP("RulesPage", "The tableau pile receives %1"),
    QT_TRANSLATE_NOOP("RulesPage", "Each of the %1 tableau piles receives %2"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau pile %1 receives %2"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau piles %1 and %2 each receive %3"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau piles %1 to %2 each receive %3")};

constexpr PileSentence kReserveReceives{
    QT_TRANSLATE_NOOP("RulesPage", "The reserve receives %1"),
    QT_TRANSLATE_NOOP("RulesPage", "Each of the %1 reserves receives %2"),
    QT_TRANSLATE_NOOP("RulesPage", "Reserve %1 receives %2"),
    QT_TRANSLATE_NOOP("RulesPage", "Reserves %1 and %2 each receive %3"),
    QT_TRANSLATE_NOOP("RulesPage", "Reserves %1 to %2 each receive %3")};

constexpr PileSentence kTableauBuilds{
    QT_TRANSLATE_NOOP("RulesPage", "On the tableau pile, %1"),
    QT_TRANSLATE_NOOP("RulesPage", "On all %1 tableau piles, %2"),
    QT_TRANSLATE_NOOP("RulesPage", "On tableau pile %1, %2"),
    QT_TRANSLATE_NOOP("RulesPage", "On tableau piles %1 and %2, %3"),
    QT_TRANSLATE_NOOP("RulesPage", "On tableau piles %1 to %2, %3")};

constexpr PileSentence kFoundationBuilds{
    QT_TRANSLATE_NOOP("RulesPage", "On the foundation, %1"),
    QT_TRANSLATE_NOOP("RulesPage", "On all %1 foundations, %2"),
    QT_TRANSLATE_NOOP("RulesPage", "On foundation %1, %2"),
    QT_TRANSLATE_NOOP("RulesPage", "On foundations %1 and %2, %3"),
    QT_TRANSLATE_NOOP("RulesPage", "On foundations %1 to %2, %3")};

constexpr PileSentence kTableauFilled{
    QT_TRANSLATE_NOOP("RulesPage", "The tableau pile, when empty, can be filled with %1"),
    QT_TRANSLATE_NOOP("RulesPage", "An empty tableau pile can be filled with %2"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau pile %1, when empty, can be filled with %2"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau piles %1 and %2, when empty, can be filled with %3"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau piles %1 to %2, when empty, can be filled with %3")};

constexpr PileSentence kTableauStaysEmpty{
    QT_TRANSLATE_NOOP("RulesPage", "The tableau pile, once empty, stays empty"),
    QT_TRANSLATE_NOOP("RulesPage", "An empty tableau pile stays empty"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau pile %1 stays empty once emptied"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau piles %1 and %2 stay empty once emptied"),
    QT_TRANSLATE_NOOP("RulesPage", "Tableau piles %1 to %2 stay empty once emptied")};

std::string SentenceOf(const RulesPhrases& say, const PileSentence& sentence,
                       const PileGroup& group, int count) {
    const std::string& phrase = group.phrase;
    const std::string first = std::to_string(group.first + 1);
    const std::string last = std::to_string(group.last + 1);
    if (group.first == 0 && group.last == count - 1) {
        if (count == 1) return say(sentence.only, {phrase});
        return say(sentence.all, {say.Count(count), phrase});
    }
    if (group.first == group.last) return say(sentence.one, {first, phrase});
    return say(group.last == group.first + 1 ? sentence.two : sentence.range,
               {first, last, phrase});
}

// One list item per group of piles that read the same; `pick` chooses the
// sentence for a group's phrase.
void DescribePiles(std::string& html, const RulesPhrases& say, int count,
                   const std::function<std::string(int)>& describe,
                   const std::function<const PileSentence&(const std::string&)>& pick) {
    for (const PileGroup& group : GroupPiles(count, describe))
        html += "<li>" + SentenceOf(say, pick(group.phrase), group, count) + ".</li>\n";
}

void DescribePiles(std::string& html, const RulesPhrases& say, int count,
                   const std::function<std::string(int)>& describe, const PileSentence& sentence) {
    DescribePiles(html, say, count, describe,
                  [&sentence](const std::string&) -> const PileSentence& { return sentence; });
}

std::string DeckText(const RulesPhrases& say, const Rules& r) {
    const int size = r[rule::kDeckSize];
    std::string text =
        size == 52    ? say(QT_TRANSLATE_NOOP("RulesPage", "one deck of 52 cards"))
        : size == 104 ? say(QT_TRANSLATE_NOOP("RulesPage", "two decks of 52 cards (104 cards)"))
                      : say(QT_TRANSLATE_NOOP("RulesPage", "%1 cards"), {std::to_string(size)});
    if (const int jokers = r[rule::kJokerCount]; r[rule::kJokersInDeck] == 1 && jokers > 0)
        text = jokers == 1 ? say(QT_TRANSLATE_NOOP("RulesPage", "%1 and one joker"), {text})
                           : say(QT_TRANSLATE_NOOP("RulesPage", "%1 and %2 jokers"),
                                 {text, say.Count(jokers)});
    return text;
}

std::string DealtText(const RulesPhrases& say, int cards, int faceUp) {
    if (cards > 1000) return say(QT_TRANSLATE_NOOP("RulesPage", "one chosen card, face up"));
    const std::string text = say.Cards(cards);
    if (cards <= 0) return text;
    if (faceUp < 0)
        return say(QT_TRANSLATE_NOOP("RulesPage", "%1, some face up and some face down"), {text});
    if (faceUp >= cards)
        return cards == 1 ? say(QT_TRANSLATE_NOOP("RulesPage", "%1, face up"), {text})
                          : say(QT_TRANSLATE_NOOP("RulesPage", "%1, all face up"), {text});
    if (faceUp == 0)
        return cards == 1 ? say(QT_TRANSLATE_NOOP("RulesPage", "%1, face down"), {text})
                          : say(QT_TRANSLATE_NOOP("RulesPage", "%1, all face down"), {text});
    if (faceUp == 1) return say(QT_TRANSLATE_NOOP("RulesPage", "%1, the top one face up"), {text});
    return say(QT_TRANSLATE_NOOP("RulesPage", "%1, the top %2 face up"), {text, say.Count(faceUp)});
}

// What the deal puts on the foundations, as a list item; empty when nothing.
std::string FoundationStartText(const RulesPhrases& say, const Rules& r) {
    const int count = r[rule::kFoundationCount];
    if (count <= 0) return {};
    const int first = r[rule::kFoundationStart];
    bool same = true;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (r[rule::kFoundationStart + i] != first) same = false;
        if (r[rule::kFoundationStart + i] != foundation_start::kNone) any = true;
    }
    if (!any) return {};
    std::string text;
    if (same && first == foundation_start::kAce)
        text = say(
            QT_TRANSLATE_NOOP("RulesPage", "The Aces are taken out and put on the foundations."));
    else if (same && (first == foundation_start::kAcesHomeAll ||
                      first == foundation_start::kAcesHomeOwnPile))
        text = say(QT_TRANSLATE_NOOP("RulesPage",
                                     "The Aces are taken out and put on the foundations; after the "
                                     "deal every card that can follow them there is played."));
    else
        text = say(QT_TRANSLATE_NOOP("RulesPage",
                                     "Some foundations receive their first card at the deal."));
    return "<li>" + text + "</li>\n";
}

// The deals that lay the cards out in one line, a new pile opening at each
// card of the rank that starts a pile.
std::string LineDealText(const RulesPhrases& say, int arrangement) {
    const std::string text =
        arrangement == deal_arrangement::kRowsFromKings
            ? say(QT_TRANSLATE_NOOP("RulesPage",
                                    "The cards are dealt face up in one line: the first King "
                                    "starts tableau pile 1 and every further King starts the next "
                                    "pile. Cards that can go to the foundations at once are played "
                                    "there."))
            : say(QT_TRANSLATE_NOOP("RulesPage",
                                    "The cards are dealt face up in one line: the first Queen "
                                    "starts tableau pile 1 and every further Queen starts the next "
                                    "pile. Cards that can go to the foundations at once are played "
                                    "there."));
    return "<li>" + text + "</li>\n";
}

std::string FreeCellsText(const RulesPhrases& say, int cells, int dealtCells) {
    std::string text =
        cells == 1
            ? say(QT_TRANSLATE_NOOP("RulesPage",
                                    "There is one free cell, each holding one card at a time"))
            : say(QT_TRANSLATE_NOOP("RulesPage",
                                    "There are %1 free cells, each holding one card at a time"),
                  {say.Count(cells)});
    if (dealtCells == 1)
        text += say(QT_TRANSLATE_NOOP("RulesPage", "; one of them start with a card"));
    else if (dealtCells > 1)
        text += say(QT_TRANSLATE_NOOP("RulesPage", "; %1 of them start with a card"),
                    {say.Count(dealtCells)});
    return "<li>" + text + ".</li>\n";
}

void DescribeDeal(std::string& html, const RulesPhrases& say, const Rules& r) {
    html += "<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "The deal")) + "</h2>\n<ul>\n";
    html += "<li>" +
            say(QT_TRANSLATE_NOOP("RulesPage", "The game is played with %1."), {DeckText(say, r)}) +
            "</li>\n";
    const int arrangement = r[rule::kDealArrangement];
    const bool lineDeal = arrangement == deal_arrangement::kRowsFromKings ||
                          arrangement == deal_arrangement::kRowsFromQueens;
    if (!lineDeal)
        DescribePiles(
            html, say, r[rule::kTableauCount],
            [&](int i) {
                return DealtText(say, r[rule::kTableauCards + i], r[rule::kTableauFaceUp + i]);
            },
            kTableauReceives);
    const int reserves = r[rule::kReserveCount];
    bool cells = reserves > 0;
    int dealtCells = 0;
    for (int i = 0; i < reserves; ++i) {
        const int cards = r[rule::kReserveCards + i];
        if (cards > 1 || r[rule::kReserveRule + i] != 0) cells = false;
        dealtCells += cards;
    }
    if (cells) {
        html += FreeCellsText(say, reserves, dealtCells);
    } else {
        DescribePiles(
            html, say, reserves,
            [&](int i) {
                return DealtText(say, r[rule::kReserveCards + i], r[rule::kReserveFaceUp + i]);
            },
            kReserveReceives);
    }
    html += FoundationStartText(say, r);
    if (lineDeal) html += LineDealText(say, arrangement);
    if (r[rule::kHasStock] != 0 && r[rule::kStockCards] > 0)
        html += "<li>" +
                say(QT_TRANSLATE_NOOP("RulesPage", "The remaining %1 cards form the stock."),
                    {std::to_string(r[rule::kStockCards])}) +
                "</li>\n";
    html += "</ul>\n";
}

void DescribeFoundations(std::string& html, const RulesPhrases& say, const Rules& r) {
    const int count = r[rule::kFoundationCount];
    if (count <= 0) return;
    html += "<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "Foundations")) + "</h2>\n<ul>\n";
    DescribePiles(
        html, say, count,
        [&](int i) {
            // Jokers aside, the joker foundations build up in suit.
            const int code = building::IsJokerFoundation(r[rule::kFoundationBuilding + i])
                                 ? building::kSameSuit
                                 : r[rule::kFoundationBuilding + i];
            if (code == building::kNoCard)
                return say(QT_TRANSLATE_NOOP(
                    "RulesPage", "only a complete sequence from King down to Ace is put"));
            if (code == building::kSuitLedFromTableau)
                return say(QT_TRANSLATE_NOOP("RulesPage",
                                             "a top card other than an Ace is discarded when a "
                                             "higher card of its suit, or the Ace of its suit, "
                                             "tops another tableau pile"));
            if (!IsDescribedBuilding(code)) return BuildingText(say, code, 0);
            const int direction = r[rule::kFoundationDirection + i];
            const int base = r[rule::kFoundationBase + i];
            std::string text = BuildingText(say, code, direction) + ", " + BaseText(say, base);
            // A foundation ends at the King (going up) only when it starts
            // from the Ace; otherwise it turns the corner.
            if (IsCommonBuilding(code) && direction == 1 && base != 1)
                text += say(QT_TRANSLATE_NOOP("RulesPage", ", an Ace following a King"));
            else if (IsCommonBuilding(code) && direction == 0 && base != 13)
                text += say(QT_TRANSLATE_NOOP("RulesPage", ", a King following an Ace"));
            return text;
        },
        kFoundationBuilds);
    // A winning score ends the game before the last cards are home.
    if (const int target = r[rule::kWinningScore]; target != 0)
        html += "<li>" +
                say(QT_TRANSLATE_NOOP("RulesPage", "The game is won when the score reaches %1."),
                    {std::to_string(target)}) +
                "</li>\n</ul>\n";
    else
        html += "<li>" +
                say(QT_TRANSLATE_NOOP("RulesPage",
                                      "The game is won when every card has reached the "
                                      "foundations.")) +
                "</li>\n</ul>\n";
}

std::string MoveUnitText(const RulesPhrases& say, const Rules& r) {
    const int unit = r[rule::kMoveUnitLimit];
    if (unit == 1) return say(QT_TRANSLATE_NOOP("RulesPage", "Only one card is moved at a time."));
    if (unit > 1)
        return say(QT_TRANSLATE_NOOP("RulesPage", "At most %1 cards are moved at a time."),
                   {say.Count(unit)});
    if (unit == 0) return {};
    const int check = r[rule::kRunCheck];
    const std::string group =
        check == 1    ? say(QT_TRANSLATE_NOOP("RulesPage", "a sequence built by the pile's rule"))
        : check == 10 ? say(QT_TRANSLATE_NOOP("RulesPage", "a sequence in one suit"))
                      : say(QT_TRANSLATE_NOOP("RulesPage", "any group of face-up cards"));
    switch (unit) {
        case -1:
            return Capitalized(
                say(QT_TRANSLATE_NOOP("RulesPage", "%1 can be moved as a unit."), {group}));
        // Free cells and empty piles add up; they do not multiply.
        case -5:
            return Capitalized(say(QT_TRANSLATE_NOOP("RulesPage",
                                                     "%1 can be moved as a unit when it has at "
                                                     "most one card more than there are free cells "
                                                     "and empty tableau piles together; into an "
                                                     "empty pile, no more cards than there are "
                                                     "free cells and empty tableau piles."),
                                   {group}));
        case -6:
            return Capitalized(say(QT_TRANSLATE_NOOP("RulesPage",
                                                     "%1 can be moved as a unit when it has at "
                                                     "most one card more than there are free "
                                                     "cells; while a tableau pile is empty, no "
                                                     "more cards than there are free cells and "
                                                     "empty tableau piles together."),
                                   {group}));
        case -12:
            return say(QT_TRANSLATE_NOOP("RulesPage",
                                         "One card can be moved, or %1 with a King at its base."),
                       {group});
        case -13:
            return say(QT_TRANSLATE_NOOP("RulesPage", "One card can be moved, or a whole pile."));
        default:
            return Capitalized(say(QT_TRANSLATE_NOOP("RulesPage",
                                                     "%1 can be moved as a unit, as long as it has "
                                                     "no more cards than there are empty tableau "
                                                     "piles (at least one)."),
                                   {group}));
    }
}

// What a tableau pile building down (or up) says about the ends of the
// ranks: a King may go on an Ace (an Ace on a King) unless the foundations
// start from the Ace or take nothing, and without a wrap nothing goes on a
// card of the first foundation's base rank.
std::string TableauEndsText(const RulesPhrases& say, const Rules& r, int i) {
    const int code = r[rule::kTableauBuilding + i];
    const int direction = r[rule::kTableauDirection + i];
    if (!IsCommonBuilding(code) || (direction != 0 && direction != 1)) return {};
    const bool wraps = r[rule::kTableauWrap + i] > 0;
    const int base = r[rule::kFoundationBase];
    const bool down = direction == 0;
    const std::string turn = down ? say(QT_TRANSLATE_NOOP("RulesPage", ", a King on an Ace"))
                                  : say(QT_TRANSLATE_NOOP("RulesPage", ", an Ace on a King"));
    if (wraps) return turn;
    if (base == empty_pile::kAnyCard) return turn;
    if (empty_pile::IsAceBaseCode(base)) return {};
    if (base == 1 || base == 13) {
        // The end rank of the foundations: only the turn at the other end.
        const bool turnBlocked = down ? base == 1 : base == 13;
        if (turnBlocked) return {};
        return turn + (base == 1 ? say(QT_TRANSLATE_NOOP("RulesPage", ", nothing on an Ace"))
                                 : say(QT_TRANSLATE_NOOP("RulesPage", ", nothing on a King")));
    }
    if (base >= 2 && base <= 12) return turn + say(OfRank(kButNothingOn, base));
    return turn + say(QT_TRANSLATE_NOOP("RulesPage",
                                        ", but nothing on a card of the foundations' base rank"));
}

// Whether tableau cards can move in groups at all.
bool RunsMove(const Rules& r) {
    const int unit = r[rule::kMoveUnitLimit];
    return unit < 0 || unit > 1;
}

void DescribeTableau(std::string& html, const RulesPhrases& say, const Rules& r) {
    const int count = r[rule::kTableauCount];
    if (count <= 0) return;
    html +=
        "<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "Building on the tableau")) + "</h2>\n<ul>\n";
    DescribePiles(
        html, say, count,
        [&](int i) {
            return BuildingText(say, r[rule::kTableauBuilding + i],
                                r[rule::kTableauDirection + i]) +
                   TableauEndsText(say, r, i);
        },
        kTableauBuilds);
    if (const std::string moves = MoveUnitText(say, r); !moves.empty())
        html += "<li>" + moves + "</li>\n";
    html += "</ul>\n<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "Empty piles")) + "</h2>\n<ul>\n";
    const bool runsMove = RunsMove(r);
    DescribePiles(
        html, say, count,
        [&](int i) {
            const int fill = r[rule::kTableauEmpty + i];
            return fill == empty_pile::kNone ? std::string() : FillText(say, fill, runsMove);
        },
        [](const std::string& phrase) -> const PileSentence& {
            return phrase.empty() ? kTableauStaysEmpty : kTableauFilled;
        });
    if (r[rule::kAutoFillTableau] == gap_fill::kFromFirstReserve)
        html += "<li>" +
                say(QT_TRANSLATE_NOOP("RulesPage",
                                      "While the reserve holds cards, its top card fills an empty "
                                      "tableau pile at once.")) +
                "</li>\n";
    else if (r[rule::kAutoFillTableau] != 0)
        html += "<li>" +
                say(QT_TRANSLATE_NOOP("RulesPage",
                                      "Empty tableau piles are filled at once by the game's own "
                                      "rule.")) +
                "</li>\n";
    html += "</ul>\n";
}

// What a press on the empty stock gathers and deals again.
std::string GatheringText(const RulesPhrases& say, const Rules& r) {
    const int type = r[rule::kGatheringRedeal];
    if (std::string gaps = GapRedealText(say, [&r](int index) { return r[index]; }); !gaps.empty())
        return gaps;
    if (!gathering::DealsBackToTableau(type))
        return say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A press on the empty stock gathers the cards by the game's "
                                     "own rule for a new pass."));
    const int perPile = r[rule::kTableauCards];
    if (gathering::FillsEachPile(type) && perPile > 1)
        return say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A press on the empty stock gathers the cards of the tableau "
                                     "piles, mixes them and deals them out again, %1 to a pile."),
                   {say.Count(perPile)});
    return say(QT_TRANSLATE_NOOP("RulesPage",
                                 "A press on the empty stock gathers the cards of the tableau "
                                 "piles, mixes them and deals them out again."));
}

std::string RedealsText(const RulesPhrases& say, int passes, bool dealsCards) {
    if (passes == 2)
        return dealsCards
                   ? say(QT_TRANSLATE_NOOP("RulesPage",
                                           "One redeal is allowed (two passes through the "
                                           "stock)."))
                   : say(QT_TRANSLATE_NOOP("RulesPage", "One redeal is allowed (two passes)."));
    const std::string redeals = say.Count(passes - 1);
    const std::string all = say.Count(passes);
    return Capitalized(
        dealsCards ? say(QT_TRANSLATE_NOOP("RulesPage",
                                           "%1 redeals are allowed (%2 passes "
                                           "through the stock)."),
                         {redeals, all})
                   : say(QT_TRANSLATE_NOOP("RulesPage", "%1 redeals are allowed (%2 passes)."),
                         {redeals, all}));
}

void DescribeStock(std::string& html, const RulesPhrases& say, const Rules& r) {
    if (r[rule::kHasStock] == 0) return;
    html += "<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "Stock and redeals")) + "</h2>\n<ul>\n";
    const int count = r[rule::kTableauCount];
    int receiving = 0;
    for (int i = 0; i < count; ++i) {
        const int code = r[rule::kTableauStockDeal + i];
        if (code >= stock_deal::kFirstTaking && code <= stock_deal::kLastTaking) ++receiving;
    }
    const bool dealsCards = r[rule::kStockCards] > 0;
    if (dealsCards && receiving > 0) {
        const int action = r[rule::kTableauStockDeal] != 0
                               ? r[rule::kTableauStockDeal]
                               : r[rule::kTableauStockDeal + std::max(0, count - 1)];
        const std::string piles = say.Count(receiving);
        const bool whenFull = action == stock_deal::kToFullTableau;
        html += "<li>" +
                (receiving == 1
                     ? (whenFull ? say(QT_TRANSLATE_NOOP("RulesPage",
                                                         "Each press on the stock deals one card "
                                                         "to the tableau, and only when no tableau "
                                                         "pile is empty."))
                                 : say(QT_TRANSLATE_NOOP("RulesPage",
                                                         "Each press on the stock deals one card "
                                                         "to the tableau.")))
                 : whenFull
                     ? say(QT_TRANSLATE_NOOP("RulesPage",
                                             "Each press on the stock deals one card onto each of "
                                             "%1 tableau piles: %1 cards per stock press, and only "
                                             "when no tableau pile is empty."),
                           {piles})
                     : say(QT_TRANSLATE_NOOP("RulesPage",
                                             "Each press on the stock deals one card onto each of "
                                             "%1 tableau piles: %1 cards per stock press."),
                           {piles})) +
                "</li>\n";
    } else if (dealsCards && r[rule::kHasWaste] != 0) {
        html += "<li>" +
                say(QT_TRANSLATE_NOOP("RulesPage",
                                      "Each press on the stock turns %1 onto the waste; the top "
                                      "card of the waste can be played."),
                    {say.Cards(r[rule::kCardsPerPress])}) +
                "</li>\n";
    }
    const bool gathers = r[rule::kGatheringRedeal] > 0;
    // Without a waste to turn over or a gathering, the stock is dealt once.
    const bool redeals = gathers || r[rule::kHasWaste] != 0;
    const int passes = r[rule::kPasses];
    if (!redeals || (passes >= 0 && passes <= 1)) {
        html += "<li>" +
                (dealsCards ? say(QT_TRANSLATE_NOOP("RulesPage",
                                                    "There is no redeal: the stock is gone through "
                                                    "only once."))
                            : say(QT_TRANSLATE_NOOP("RulesPage", "There is no redeal."))) +
                "</li>\n";
    } else {
        if (gathers) html += "<li>" + GatheringText(say, r) + "</li>\n";
        if (passes == -1)
            html += "<li>" +
                    say(QT_TRANSLATE_NOOP("RulesPage", "You may redeal as often as you like.")) +
                    "</li>\n";
        else
            html += "<li>" + RedealsText(say, passes, dealsCards) + "</li>\n";
    }
    html += "</ul>\n";
}

bool HasSpecialBuilding(const Rules& r) {
    for (int i = 0; i < r[rule::kFoundationCount]; ++i)
        if (!IsDescribedBuilding(r[rule::kFoundationBuilding + i])) return true;
    for (int i = 0; i < r[rule::kTableauCount]; ++i)
        if (!IsDescribedBuilding(r[rule::kTableauBuilding + i])) return true;
    return false;
}

// Families whose play the numbers above do not tell.
void DescribeSpecialPlay(std::string& html, const RulesPhrases& say, const Rules& r) {
    const FamilyTraits& family = TraitsOf(r[rule::kFamily]);
    const auto rule = [&r](int index) { return r[index]; };
    std::string text = SelectionPlayText(say, rule);
    if (text.empty()) text = MemoryPlayText(say, rule);
    if (text.empty()) text = GapPlayText(say, rule);
    if (text.empty()) text = JokerPlayText(say, rule);
    if (!text.empty()) {
        // The pairing, adding, poker, memory, gap and joker games say it in
        // their own text.
    } else if (family.discardsByRank) {
        text = family.discardWrapsKingAce
                   ? say(QT_TRANSLATE_NOOP("RulesPage",
                                           "A face-up tableau card one rank above or below the top "
                                           "card of the discard pile can be played onto it; a King "
                                           "and an Ace also follow each other."))
                   : say(QT_TRANSLATE_NOOP("RulesPage",
                                           "A face-up tableau card one rank above or below the top "
                                           "card of the discard pile can be played onto it."));
        text += " " + say(QT_TRANSLATE_NOOP("RulesPage",
                                            "Each press on the stock turns one card onto the "
                                            "discard pile. The game is won when every card is on "
                                            "the discard pile."));
    } else if (family.family == Family::kNextRankLabels) {
        text = say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A label above each foundation names the rank it takes next, "
                                     "counting on by its own step."));
    } else if (family.family == Family::kCountedDrops) {
        text = say(QT_TRANSLATE_NOOP("RulesPage",
                                     "A tableau card may go to a foundation only while the waste "
                                     "is empty, or just after every twentieth card built on the "
                                     "tableau; the counter under the waste shows how near the next "
                                     "opening is. Cards from the waste go home at any time."));
    } else if (family.family == Family::kClock) {
        text =
            say(QT_TRANSLATE_NOOP("RulesPage",
                                  "The thirteen piles stand for the ranks, the Kings' pile last. "
                                  "The turned card goes under the pile of its rank, whose top "
                                  "card is turned next. The game is lost when the fourth King "
                                  "turns up while other cards are still out of place."));
    } else if (family.family != Family::kStandard || r[rule::kSelectionGame] != 0 ||
               HasSpecialBuilding(r)) {
        text = say(QT_TRANSLATE_NOOP("RulesPage",
                                     "This game also has rules of play of its own that go beyond "
                                     "what is said here."));
    }
    if (text.empty()) return;
    html += "<h2>" + say(QT_TRANSLATE_NOOP("RulesPage", "Play")) + "</h2>\n<ul>\n<li>" + text +
            "</li>\n</ul>\n";
}

}  // namespace

std::string RulesPageHtml(const std::string& name, const std::vector<int>& rules,
                          const RulesTranslator& translate, const std::string& writtenPart) {
    const RulesPhrases say(translate);
    const Rules r(rules);
    const std::string title = Escape(name);
    std::string html = "<html><head><title>" +
                       say(QT_TRANSLATE_NOOP("RulesPage", "%1 rules"), {title}) +
                       "</title></head><body>\n";
    html += "<h1>" + title + "</h1>\n";
    html += writtenPart;
    DescribeDeal(html, say, r);
    const bool memory = IsMemoryGameRules([&r](int index) { return r[index]; });
    if (!memory) DescribeFoundations(html, say, r);
    // The rows of a gap game are not built on: the play text tells them.
    if (!memory && !PlayedBySelecting([&r](int index) { return r[index]; }) &&
        !TraitsOf(r[rule::kFamily]).gapGame)
        DescribeTableau(html, say, r);
    DescribeStock(html, say, r);
    DescribeSpecialPlay(html, say, r);
    html += ScoringSectionHtml(rules, say);
    html += "</body></html>\n";
    return html;
}

std::string RulesPageHtml(const GameContext& ctx, int game) {
    return RulesPageHtml(ctx, game, RulesPageLanguage{});
}

std::string RulesPageHtml(const GameContext& ctx, int game, const RulesPageLanguage& language) {
    const std::string name = GameName(ctx, game);
    if (name.empty() || GameColumn(ctx, game) < 0) return {};
    std::vector<int> indices(rule::kRuleCount - 1);
    std::iota(indices.begin(), indices.end(), 1);
    std::vector<int> values = ReadGameRuleValues(ctx, game, indices);
    values.insert(values.begin(), 0);  // rule 0 is not used
    const std::string written =
        language.folder.empty() ? std::string()
                                : ReadWrittenRules(ProgramDir(ctx.state), language.folder, game);
    return RulesPageHtml(name, values, language.translate, written);
}

}  // namespace vis
