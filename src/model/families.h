// The game families (rule kFamily) by name, with what each family changes,
// and the named empty-pile, stock-deal, reserve, building, deal, gap-fill and
// gathering codes: one table read by the engine, the painter, the rules
// pages and the games compiler. A family not named here plays as a standard game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/rule_index.h"

namespace vis {

enum class Family : int {
    kStandard = 0,
    kSumFifteen = 1,            // tens to Kings by fours; lower cards adding up to 15 or 10
    kDiscardNeighbours = 2,     // a card one rank away from the discard's top card is discarded
    kSumFourteen = 3,           // two tableau cards adding up to 14
    kPyramid = 4,               // two exposed cards adding up to 13
    kSumTarget = 7,             // cards adding up to the game's sum
    kNeighbourPairs = 8,        // two cards of a rank touching in the grid; the stock closes up
    kPokerGrid = 9,             // cards placed in a 5 x 5 grid score as poker hands
    kNextRankLabels = 10,       // each foundation shows the rank it wants next
    kAcesHome = 11,             // the deal sends the aces of reserve and waste home
    kEddy = 12,                 // discard by neighbouring rank, King and Ace pair too
    kTopPairs = 14,             // two top cards of a rank
    kDiscardWrapping = 15,      // discard by neighbouring rank, King and Ace pair too
    kTopPairsWithWaste = 16,    // two top cards of a rank; the stock deals to the waste
    kElevens = 17,              // two cards adding up to 11, or Jack, Queen and King
    kEighteens = 18,            // an Ace alone, or a court card and three adding up to 18
    kCardRow = 19,              // the cards lie in one row
    kRowTens = 20,              // neighbours in the row adding up to 10, 20 or 30
    kBetweenSameSuits = 21,     // a card between two cards of one suit in the row
    kQueenAndKing = 22,         // the deal sets out the Queen and King of hearts
    kCountedDrops = 23,         // tableau cards go home only while drops are counted
    kNines = 24,                // cards adding up to 9, or ten, Jack, Queen and King
    kFaceUpPairs = 25,          // two face-up cards of a rank
    kElevensFaceUp = 26,        // as kElevens, among face-up cards
    kOneCardPerPile = 27,       // complete when every tableau pile holds one card
    kCountedDeals = 28,         // the stock deals a counted number of times
    kFourOfAKind = 29,          // four cards of a rank are discarded together
    kCompanions = 30,           // Jacks and Kings open the foundations of Aces and Queens
    kAcesAlone = 31,            // complete when every tableau pile holds one Ace
    kGaps = 32,                 // rows with gaps, each to be built up from a two
    kPathThroughGrid = 33,      // a selection is a path through the grid
    kOrderedBottoms = 34,       // score by the bottom cards in pile order
    kDiscardCount = 35,         // score by the discarded cards
    kMemoryAceToKing = 36,      // memory: turn up the cards in rank order
    kMemoryPairs = 37,          // memory: pairs of the same card of two decks
    kMemoryForgetMeNot = 38,    // memory: matched pairs of the first ten piles
    kMemoryConcentration = 39,  // memory: pairs of a rank
    kClock = 40,                // face-down builds round the clock; four Kings on pile 13 lose
    kEmptyFoundations = 41,     // score by the foundations left empty
    kLabelledPiles = 42,        // the tableau piles are labelled and scored rising from the bottom
    kNineDown = 43,             // one tableau pile reading 9 down to 1
    kTopCardsSum = 44,          // the tableau's top cards add up to 91
    kSuitInLine = 45,           // two cards of a suit in one row or column of the grid
    kGapsOffTable = 46,         // gap rows dealt from off the table
    kDiscardAll = 47,           // the selection is discarded and the stock deals again
};

// How a family's score is kept.
enum class ScoringKind {
    kStandard,     // cards home, turned and moved (the standard formula)
    kPokerHands,   // the grid's hands keep their own count
    kFamilyScore,  // the family's own formula
};

struct FamilyTraits {
    Family family = Family::kStandard;
    std::string_view name;  // the name in the game definitions
    ScoringKind scoring = ScoringKind::kStandard;
    bool discardsByRank = false;          // a card one rank from the discard's top goes there
    bool discardWrapsKingAce = false;     // ... and a King and an Ace pair too
    bool turnsCardsInPairs = false;       // a memory game: face-down cards turn up two at a time
    bool memoryGame = false;              // the memory game end dialog sums the game up
    bool selectsOnTableau = false;        // a selection game by its own press handling
    bool gapGame = false;                 // rows of positions with "000" gaps
    bool ownRightPress = false;           // a right press is the family's, not a right-click move
    bool judgesCompletionLate = false;    // completion is judged after the family follow-ups
    bool scoresEveryMove = false;         // the score and the done flag follow every move
    bool stockShowsOwnMark = false;       // the stock shows the pairing mark
    bool snapshotKeepsSelection = false;  // undo snapshots keep foundation 1 empty
    bool buildsOnFaceDown = false;   // cards go onto face-down tops, which a press never turns;
                                     // a press lifts only a face-up top card, alone
    bool dealsFromOffTable = false;  // the deal flies in from off the table
    bool labelsOnTable = false;      // table labels follow the score (next ranks, drop counter)
};

namespace family_detail {

constexpr FamilyTraits Row(Family family, std::string_view name) {
    FamilyTraits t;
    t.family = family;
    t.name = name;
    return t;
}

constexpr FamilyTraits Discarding(Family family, std::string_view name, bool wraps) {
    FamilyTraits t = Row(family, name);
    t.discardsByRank = true;
    t.discardWrapsKingAce = wraps;
    return t;
}

constexpr FamilyTraits Scored(FamilyTraits t) {
    t.scoring = ScoringKind::kFamilyScore;
    return t;
}

constexpr FamilyTraits Memory(Family family, std::string_view name, bool inPairs) {
    FamilyTraits t = Scored(Row(family, name));
    t.memoryGame = true;
    t.turnsCardsInPairs = inPairs;
    return t;
}

constexpr FamilyTraits SelectingOnTableau(Family family, std::string_view name) {
    FamilyTraits t = Row(family, name);
    t.selectsOnTableau = true;
    t.snapshotKeepsSelection = family != Family::kPathThroughGrid;
    t.ownRightPress = family == Family::kPathThroughGrid;
    return t;
}

constexpr FamilyTraits Gaps(Family family, std::string_view name) {
    FamilyTraits t = Scored(Row(family, name));
    t.gapGame = true;
    t.ownRightPress = true;
    t.dealsFromOffTable = family == Family::kGapsOffTable;
    return t;
}

constexpr FamilyTraits LateCompletion(FamilyTraits t) {
    t.judgesCompletionLate = true;
    return t;
}

constexpr FamilyTraits EveryMoveScored(FamilyTraits t) {
    t.scoresEveryMove = true;
    return Scored(t);
}

constexpr FamilyTraits OwnStockMark(FamilyTraits t) {
    t.stockShowsOwnMark = true;
    return t;
}

constexpr FamilyTraits Labelled(FamilyTraits t) {
    t.labelsOnTable = true;
    return t;
}

constexpr FamilyTraits ClockTraits() {
    FamilyTraits t = Scored(Row(Family::kClock, "Clock"));
    t.buildsOnFaceDown = true;
    return t;
}

constexpr FamilyTraits PokerTraits() {
    FamilyTraits t = Row(Family::kPokerGrid, "PokerGrid");
    t.scoring = ScoringKind::kPokerHands;
    return t;
}

inline constexpr std::array kFamilyTable{
    Row(Family::kStandard, "Standard"),
    Row(Family::kSumFifteen, "SumFifteen"),
    Discarding(Family::kDiscardNeighbours, "DiscardNeighbours", false),
    SelectingOnTableau(Family::kSumFourteen, "SumFourteen"),
    SelectingOnTableau(Family::kPyramid, "Pyramid"),
    Row(Family::kSumTarget, "SumTarget"),
    OwnStockMark(Row(Family::kNeighbourPairs, "NeighbourPairs")),
    PokerTraits(),
    Labelled(Row(Family::kNextRankLabels, "NextRankLabels")),
    Row(Family::kAcesHome, "AcesHome"),
    Discarding(Family::kEddy, "Eddy", true),
    Row(Family::kTopPairs, "TopPairs"),
    Row(Family::kTopPairsWithWaste, "TopPairsWithWaste"),
    Row(Family::kElevens, "Elevens"),
    Row(Family::kEighteens, "Eighteens"),
    Discarding(Family::kDiscardWrapping, "DiscardWrapping", true),
    Row(Family::kCardRow, "CardRow"),
    Row(Family::kRowTens, "RowTens"),
    Row(Family::kBetweenSameSuits, "BetweenSameSuits"),
    Row(Family::kQueenAndKing, "QueenAndKing"),
    Labelled(Row(Family::kCountedDrops, "CountedDrops")),
    Row(Family::kNines, "Nines"),
    Row(Family::kFaceUpPairs, "FaceUpPairs"),
    Row(Family::kElevensFaceUp, "ElevensFaceUp"),
    Row(Family::kOneCardPerPile, "OneCardPerPile"),
    Row(Family::kCountedDeals, "CountedDeals"),
    Row(Family::kFourOfAKind, "FourOfAKind"),
    Row(Family::kCompanions, "Companions"),
    LateCompletion(Row(Family::kAcesAlone, "AcesAlone")),
    Gaps(Family::kGaps, "Gaps"),
    SelectingOnTableau(Family::kPathThroughGrid, "PathThroughGrid"),
    LateCompletion(Scored(Row(Family::kOrderedBottoms, "OrderedBottoms"))),
    LateCompletion(Scored(Row(Family::kDiscardCount, "DiscardCount"))),
    Memory(Family::kMemoryAceToKing, "MemoryAceToKing", true),
    Memory(Family::kMemoryPairs, "MemoryPairs", true),
    Memory(Family::kMemoryForgetMeNot, "MemoryForgetMeNot", false),
    Memory(Family::kMemoryConcentration, "MemoryConcentration", true),
    ClockTraits(),
    Scored(Row(Family::kEmptyFoundations, "EmptyFoundations")),
    Scored(Row(Family::kLabelledPiles, "LabelledPiles")),
    EveryMoveScored(Row(Family::kNineDown, "NineDown")),
    EveryMoveScored(Row(Family::kTopCardsSum, "TopCardsSum")),
    OwnStockMark(Row(Family::kSuitInLine, "SuitInLine")),
    Gaps(Family::kGapsOffTable, "GapsOffTable"),
    Scored(Row(Family::kDiscardAll, "DiscardAll")),
};

}  // namespace family_detail

// Empty-pile rules: the base of foundation i (rule kFoundationBase + i) and
// the fill of tableau pile i (rule kTableauEmpty + i). 1..13 take a card of
// that rank.
namespace empty_pile {
inline constexpr int kAnyCard = -1;
inline constexpr int kNone = 0;
inline constexpr int kAce = 1;
inline constexpr int kTwo = 2;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
// Bases of the four foundations built up from an Ace and down from a King
// (building codes 58 and 64).
inline constexpr int kFourFoundationsAce = 58;
inline constexpr int kFourFoundationsKing = 64;
inline constexpr int kBalancedAce = 81;  // an Ace, the colours of the bases kept even
inline constexpr int kClosed = 82;
inline constexpr int kClosedToo = 83;
inline constexpr int kBalancedKing = 84;
inline constexpr int kBalancedAceToo = 85;
inline constexpr int kSingleCardOnly = 86;
inline constexpr int kFromStockOrWaste = 87;
inline constexpr int kNotFromTableau = 88;
inline constexpr int kBalancedTwo = 90;
inline constexpr int kBelowFirstBase = 91;  // a tableau fill resolved at the deal
inline constexpr int kMatchesStartedBases = 92;
inline constexpr int kMatchesStartedBasesOrReserve = 93;
inline constexpr int kUnmarked = 94;  // the empty pile shows no mark at all
inline constexpr int kReserveThenWaste = 96;

// The codes whose pile is built on an Ace although they name no rank.
constexpr bool IsAceBaseCode(int code) {
    return code == kBalancedAce || code == kClosed || code == kClosedToo;
}
}  // namespace empty_pile

// Passes through the stock (rule kPasses): how many, or no limit.
namespace passes {
inline constexpr int kUnlimited = -1;
}  // namespace passes

// Deal codes of a tableau pile (rule kTableauStockDeal + i) or a reserve
// (rule kReserveStockDeal + i) for deals from the stock.
namespace stock_deal {
inline constexpr int kFirstTaking = 1;  // 1 to 8 take a card
inline constexpr int kLastTaking = 8;
inline constexpr int kToTableau = 1;          // pile 0: a press deals one card to each pile
inline constexpr int kToFullTableau = 2;      // pile 0: ... only while no tableau pile is empty
inline constexpr int kToReserves = 1;         // reserve 0: a press deals one card to each reserve
inline constexpr int kReservesOrLastRow = 3;  // reserve 0
inline constexpr int kReservesInTurn = 4;     // reserve 0
inline constexpr int kReserveFaceDown = 5;    // a reserve takes its card face down
inline constexpr int kTableauFaceDown = 6;    // a tableau pile takes its card face down
inline constexpr int kSkipWhileEmpty = 7;
inline constexpr int kFourRounds = 8;  // pile 0
}  // namespace stock_deal

// Reserve rules (rule kReserveRule + i); any other value makes a free cell.
// The rule of reserve 0 at 8 or 9 marks every reserve alike.
namespace reserve {
inline constexpr int kClosed = 4;
inline constexpr int kKingWhileFirstShort = 8;  // a King while reserve 0 holds fewer than 3
inline constexpr int kCourtCard = 9;
inline constexpr int kAnyCard = 12;
inline constexpr int kWhileFirstShort = 13;  // any single card while reserve 0 holds fewer than 5
inline constexpr int kAsPartnerPile = 81;    // a single card, by building code kPartnerPile
inline constexpr int kWasteCardOnly = 85;
inline constexpr int kJack = 88;
inline constexpr int kQueen = 89;
inline constexpr int kKing = 90;
}  // namespace reserve

// Building codes of a foundation (rule kFoundationBuilding + i) or a tableau
// pile (rule kTableauBuilding + i): how a card goes onto the pile. "Generic"
// builds by the pile's direction, an empty pile by its empty-pile rule.
// What a press may lift from a foundation (rule kFoundationLift), from a
// reserve (rule kReserveLift) and from the waste (rule kWasteLocked).
namespace lift {
inline constexpr int kFoundationCard = 1;
inline constexpr int kFoundationCardAboveBase = 2;  // while the base stays
inline constexpr int kFoundationJoker = 3;
inline constexpr int kAnyReserveCard = -11;  // any card of a reserve, not only its top
inline constexpr int kWasteLocked = 2;
}  // namespace lift

namespace building {
inline constexpr int kSameSuit = 0;          // generic, in suit
inline constexpr int kSameColour = 1;        // generic, in colour
inline constexpr int kAnySuit = 2;           // generic, any suit (as is every code not named)
inline constexpr int kAlternateColours = 3;  // generic, red on black and black on red
inline constexpr int kNoCard = 4;  // nothing, not even on an empty pile; a foundation takes
                                   // complete sequences only
inline constexpr int kBottomSuitAfterPreviousFoundation = 5;
inline constexpr int kEmptyPileOnly = 6;  // an empty pile by its empty-pile rule, else nothing
inline constexpr int kEmptyWhileStockEmpty = 7;
inline constexpr int kAnySuitToo = 8;
inline constexpr int kQueenOpens = 10;  // a foundation opened by a Queen, which it keeps alone
inline constexpr int kSameSuitNoQueenOnKingOrJack = 11;
inline constexpr int kAnything = 12;
inline constexpr int kAnySuitAlso = 13;
inline constexpr int kRankStepTwo = 14;  // two ranks up, round the suit, any suit
inline constexpr int kRankStepThree = 15;
inline constexpr int kRankStepFour = 16;
inline constexpr int kNotFromTableau = 17;
inline constexpr int kTableauCardsOnlyToEmpty = 18;
inline constexpr int kNeitherFromTableauNorReserve = 19;
inline constexpr int kUnlimitedLength = 20;     // up round the suit from an Ace, past 13 cards
inline constexpr int kMostCardsUnlimited = 52;  // ... up to a whole deck
inline constexpr int kOtherSuit = 21;           // generic, any other suit
// The discards, beaten by a higher card of their suit.
inline constexpr int kSuitLedFromTableau = 22;
inline constexpr int kSameSuitUpWhileWasteEmpty = 23;
inline constexpr int kSameSuitNoQueenKingPair = 24;
inline constexpr int kSameSuitByTwos = 25;
inline constexpr int kOneApartWhileShort = 26;  // while the pile holds fewer than 3 cards
inline constexpr int kAlternateColoursNotFromReserve = 27;
inline constexpr int kOneApartTurningAtEnds = 28;
inline constexpr int kTurningAtThirteen = 29;  // in suit up to 13 cards, a King, then down
inline constexpr int kSameSuitContinuingDirection = 30;
inline constexpr int kSameSuitDown = 31;
inline constexpr int kSameSuitUp = 32;
inline constexpr int kNotFromTableauOntoShortPile = 33;
inline constexpr int kSingleCardsOnly = 34;  // down, any suit; a started pile takes single cards
inline constexpr int kOneApartWrapping = 35;
inline constexpr int kDownWrappingAfterPreviousFoundation = 36;
inline constexpr int kDoublingRanks = 37;
inline constexpr int kKingOpensRow = 38;
inline constexpr int kUpFromAceBelowQueen = 39;
inline constexpr int kDealCounterRank = 40;
inline constexpr int kSameSuitByTwosRoundTheSuit = 41;
inline constexpr int kSameSuitUpKingAfterPartner = 42;
inline constexpr int kSameSuitUpByTwo = 43;
inline constexpr int kUpFromAceBelowKing = 44;
inline constexpr int kKingOpensRowDown = 45;
inline constexpr int kUpToJack = 46;
inline constexpr int kDownNoQueen = 47;
inline constexpr int kQueenOpensRow = 48;
inline constexpr int kUpToJackWhileTableauHolds = 49;
inline constexpr int kDownNoQueenWhilePartnerHolds = 50;
inline constexpr int kUpToJackInBottomSuit = 51;
inline constexpr int kDownNoQueenInPartnerSuit = 52;
inline constexpr int kUpAfterFirstFoundationComplete = 53;
inline constexpr int kDownOrKingOnAce = 54;
inline constexpr int kSameColourUpWithWasteCard = 55;
inline constexpr int kSameRank = 56;
inline constexpr int kOneApartWrappingWhileStockEmpty = 57;
inline constexpr int kFourFoundationsAce = 58;  // Aces open two foundations, Kings the others
inline constexpr int kSameSuitOneApartTurningAtEnds = 60;
inline constexpr int kSameSuitByTwosTurning = 61;
inline constexpr int kCourtCardsOpenFoundations = 62;
inline constexpr int kSameSuitSplitInFirstPass = 63;
inline constexpr int kFourFoundationsKing = 64;  // as kFourFoundationsAce
inline constexpr int kEmptyNotFromTableau = 67;
inline constexpr int kOneApartWrappingNotEmpty = 68;
inline constexpr int kRowOfTen = 69;  // an empty pile only; ten in a row go to the waste
inline constexpr int kGridNeighbourIntoEmpty = 70;
inline constexpr int kGridJumpIntoEmpty = 71;  // the card jumped over is removed
inline constexpr int kJokerFoundation = 72;
inline constexpr int kRankOfPileNumber = 73;
inline constexpr int kJokerFoundationOpenedByJoker = 75;
inline constexpr int kAnyLowerRank = 76;
inline constexpr int kFourOfEachRank = 77;
inline constexpr int kSameSuitUpAnyAceOnKing = 78;
inline constexpr int kThirteenthFromReserve = 79;
inline constexpr int kPartnerTableauPile = 80;  // as kPartnerPile, beside tableau pile i
inline constexpr int kPartnerPile = 81;         // empty takes anything, started builds by suit
inline constexpr int kAfterStockAndWaste = 82;
inline constexpr int kDownClosedAtOwnRank = 83;
inline constexpr int kUpInSuitCycle = 86;
inline constexpr int kDownInSuitCycle = 87;
inline constexpr int kFoundationStep = 91;  // up by the step the first foundation sets
inline constexpr int kHighest = kFoundationStep;

// The joker-aware foundations.
constexpr bool IsJokerFoundation(int code) {
    return code == kJokerFoundation || code == kJokerFoundationOpenedByJoker;
}
}  // namespace building

// What the deal puts on foundation i (rule kFoundationStart + i).
namespace foundation_start {
inline constexpr int kNone = 0;
inline constexpr int kAce = 1;  // 1-13: the card of that rank
inline constexpr int kFirstCard = 20;
inline constexpr int kFirstOfNewSuit = 21;
inline constexpr int kFirstOfRankLow = 51;  // 51-63: the first card of rank code - 50
inline constexpr int kFirstOfRankHigh = 63;
inline constexpr int kFirstCardSuitsOn = 91;  // the first card, one suit further per foundation
inline constexpr int kBaseOfFirstFoundation = 92;
inline constexpr int kAcesHomeAll = 93;       // aces home; the tableau plays to every foundation
inline constexpr int kAcesHomeOwnPile = 94;   // tableau pile i plays to foundation i only
inline constexpr int kKingsAndAcesHome = 95;  // kings then aces; the tableau plays by halves
inline constexpr int kAcesFromTableau = 96;   // tableau aces go home and are replaced
inline constexpr int kCardNumberBase = 100;   // 100 and above: card code - 100
}  // namespace foundation_start

// Foundation bases the deal decides (rule kBasesFromDeal).
namespace bases_from_deal {
inline constexpr int kNone = 0;
inline constexpr int kFromOneCard = 1;
inline constexpr int kOneCardEach = 2;
inline constexpr int kAboveReserves = 3;
}  // namespace bases_from_deal

// The special arrangements of a deal (rule kDealArrangement).
namespace deal_arrangement {
inline constexpr int kNone = 0;
inline constexpr int kKingsToStock = 1;
inline constexpr int kRowsFromKings = 2;
inline constexpr int kDistinctRanksPerPile = 3;
inline constexpr int kRowsFromQueens = 4;
inline constexpr int kPileByRankLessTwo = 5;
inline constexpr int kPileByRankLessOne = 6;
inline constexpr int kBottomCardsHome = 7;
inline constexpr int kAcesLeave = 8;
inline constexpr int kLowCardsOnly = 9;
inline constexpr int kOnePileEmptied = 10;
inline constexpr int kOneOfEachRank = 11;
inline constexpr int kChosenCardsOnly = 12;
inline constexpr int kFoundationsFromList = 13;
inline constexpr int kOneOfEachRankOneSuit = 14;
inline constexpr int kKingsLeaveRowsPadded = 15;

// The rank whose cards the arrangement takes out of the game, leaving gaps
// in the rows; 0 when none leaves.
constexpr int RankLeavingTheGame(int arrangement) {
    if (arrangement == kAcesLeave) return 1;
    if (arrangement == kKingsLeaveRowsPadded) return 13;
    return 0;
}
}  // namespace deal_arrangement

// How empty tableau piles are filled at once (rule kAutoFillTableau).
namespace gap_fill {
inline constexpr int kNone = 0;
inline constexpr int kFromFirstReserve = 1;
inline constexpr int kWasteThenStock = 2;
inline constexpr int kStockThenWaste = 3;
inline constexpr int kWasteThenStockUntilCounted = 4;
inline constexpr int kThreeFromWaste = 5;
inline constexpr int kWasteToCorners = 6;
inline constexpr int kStockFromPileTen = 7;
inline constexpr int kWasteThenStockWithReserves = 8;
inline constexpr int kFourFromStock = 9;

// The rules that fill from the stock or the waste.
constexpr bool FillsFromStockOrWaste(int code) {
    return code >= kWasteThenStock;
}
// The rules that fill some piles only, chosen by their place.
constexpr bool FillsByPlace(int code) {
    return code == kWasteToCorners || code == kStockFromPileTen;
}
}  // namespace gap_fill

// What a press on the empty stock gathers and deals again (rule
// kGatheringRedeal); 0 gathers nothing.
namespace gathering {
inline constexpr int kNone = 0;
inline constexpr int kFillEachPile = 1;  // into the stock; each pile filled to its dealt size
inline constexpr int kDealRound = 2;     // into the stock; one card to each pile in turn
inline constexpr int kDealRoundToo = 3;
inline constexpr int kGatherOnly = 4;
inline constexpr int kGatherOnlyToo = 5;
// Into the waste, each pile filled to its dealt size, and on every press
// of the stock, empty or not.
inline constexpr int kFillEachPileEveryPress = 6;
inline constexpr int kBottomToTop = 7;
inline constexpr int kKeepLeadingRuns = 8;
inline constexpr int kBottomCardsToWaste = 9;
inline constexpr int kTableauAndReservesToPile = 10;
inline constexpr int kTopCardsInTurn = 11;

// The redeals that put the gathered cards back on the tableau piles.
constexpr bool DealsBackToTableau(int code) {
    return code == kFillEachPile || code == kDealRound || code == kDealRoundToo ||
           code == kFillEachPileEveryPress;
}
// ... and of those, the ones that fill each pile before the next.
constexpr bool FillsEachPile(int code) {
    return code == kFillEachPile || code == kFillEachPileEveryPress;
}
// Whether where a card lands depends on the order of the tableau piles:
// every redeal but the one that turns each pile over on itself.
constexpr bool RedealReadsPilesInOrder(int code) {
    return code != kNone && code != kBottomToTop;
}
}  // namespace gathering

// The codes by the names the game definitions may write for them.
struct CodeName {
    std::string_view name;
    int code;
};

inline constexpr CodeName kEmptyPileNames[] = {
    {"AnyCard", empty_pile::kAnyCard},
    {"None", empty_pile::kNone},
    {"King", empty_pile::kKing},
    {"BalancedAce", empty_pile::kBalancedAce},
    {"Closed", empty_pile::kClosed},
    {"ClosedToo", empty_pile::kClosedToo},
    {"BalancedKing", empty_pile::kBalancedKing},
    {"BalancedAceToo", empty_pile::kBalancedAceToo},
    {"SingleCardOnly", empty_pile::kSingleCardOnly},
    {"FromStockOrWaste", empty_pile::kFromStockOrWaste},
    {"NotFromTableau", empty_pile::kNotFromTableau},
    {"BalancedTwo", empty_pile::kBalancedTwo},
    {"BelowFirstBase", empty_pile::kBelowFirstBase},
    {"MatchesStartedBases", empty_pile::kMatchesStartedBases},
    {"MatchesStartedBasesOrReserve", empty_pile::kMatchesStartedBasesOrReserve},
    {"ReserveThenWaste", empty_pile::kReserveThenWaste},
};

inline constexpr CodeName kStockDealNames[] = {
    {"ToTableau", stock_deal::kToTableau},
    {"ToFullTableau", stock_deal::kToFullTableau},
    {"ToReserves", stock_deal::kToReserves},
    {"ReservesOrLastRow", stock_deal::kReservesOrLastRow},
    {"ReservesInTurn", stock_deal::kReservesInTurn},
    {"ReserveFaceDown", stock_deal::kReserveFaceDown},
    {"TableauFaceDown", stock_deal::kTableauFaceDown},
    {"SkipWhileEmpty", stock_deal::kSkipWhileEmpty},
    {"FourRounds", stock_deal::kFourRounds},
};

inline constexpr CodeName kReserveNames[] = {
    {"Closed", reserve::kClosed},
    {"KingWhileFirstShort", reserve::kKingWhileFirstShort},
    {"CourtCard", reserve::kCourtCard},
    {"AnyCard", reserve::kAnyCard},
    {"WhileFirstShort", reserve::kWhileFirstShort},
    {"AsPartnerPile", reserve::kAsPartnerPile},
    {"WasteCardOnly", reserve::kWasteCardOnly},
    {"Jack", reserve::kJack},
    {"Queen", reserve::kQueen},
    {"King", reserve::kKing},
};

inline constexpr CodeName kBuildingNames[] = {
    {"SameSuit", building::kSameSuit},
    {"SameColour", building::kSameColour},
    {"AnySuit", building::kAnySuit},
    {"AlternateColours", building::kAlternateColours},
    {"NoCard", building::kNoCard},
    {"BottomSuitAfterPreviousFoundation", building::kBottomSuitAfterPreviousFoundation},
    {"EmptyPileOnly", building::kEmptyPileOnly},
    {"EmptyWhileStockEmpty", building::kEmptyWhileStockEmpty},
    {"AnySuitToo", building::kAnySuitToo},
    {"QueenOpens", building::kQueenOpens},
    {"SameSuitNoQueenOnKingOrJack", building::kSameSuitNoQueenOnKingOrJack},
    {"Anything", building::kAnything},
    {"AnySuitAlso", building::kAnySuitAlso},
    {"RankStepTwo", building::kRankStepTwo},
    {"RankStepThree", building::kRankStepThree},
    {"RankStepFour", building::kRankStepFour},
    {"NotFromTableau", building::kNotFromTableau},
    {"TableauCardsOnlyToEmpty", building::kTableauCardsOnlyToEmpty},
    {"NeitherFromTableauNorReserve", building::kNeitherFromTableauNorReserve},
    {"UnlimitedLength", building::kUnlimitedLength},
    {"OtherSuit", building::kOtherSuit},
    {"SuitLedFromTableau", building::kSuitLedFromTableau},
    {"SameSuitUpWhileWasteEmpty", building::kSameSuitUpWhileWasteEmpty},
    {"SameSuitNoQueenKingPair", building::kSameSuitNoQueenKingPair},
    {"SameSuitByTwos", building::kSameSuitByTwos},
    {"OneApartWhileShort", building::kOneApartWhileShort},
    {"AlternateColoursNotFromReserve", building::kAlternateColoursNotFromReserve},
    {"OneApartTurningAtEnds", building::kOneApartTurningAtEnds},
    {"TurningAtThirteen", building::kTurningAtThirteen},
    {"SameSuitContinuingDirection", building::kSameSuitContinuingDirection},
    {"SameSuitDown", building::kSameSuitDown},
    {"SameSuitUp", building::kSameSuitUp},
    {"NotFromTableauOntoShortPile", building::kNotFromTableauOntoShortPile},
    {"SingleCardsOnly", building::kSingleCardsOnly},
    {"OneApartWrapping", building::kOneApartWrapping},
    {"DownWrappingAfterPreviousFoundation", building::kDownWrappingAfterPreviousFoundation},
    {"DoublingRanks", building::kDoublingRanks},
    {"KingOpensRow", building::kKingOpensRow},
    {"UpFromAceBelowQueen", building::kUpFromAceBelowQueen},
    {"DealCounterRank", building::kDealCounterRank},
    {"SameSuitByTwosRoundTheSuit", building::kSameSuitByTwosRoundTheSuit},
    {"SameSuitUpKingAfterPartner", building::kSameSuitUpKingAfterPartner},
    {"SameSuitUpByTwo", building::kSameSuitUpByTwo},
    {"UpFromAceBelowKing", building::kUpFromAceBelowKing},
    {"KingOpensRowDown", building::kKingOpensRowDown},
    {"UpToJack", building::kUpToJack},
    {"DownNoQueen", building::kDownNoQueen},
    {"QueenOpensRow", building::kQueenOpensRow},
    {"UpToJackWhileTableauHolds", building::kUpToJackWhileTableauHolds},
    {"DownNoQueenWhilePartnerHolds", building::kDownNoQueenWhilePartnerHolds},
    {"UpToJackInBottomSuit", building::kUpToJackInBottomSuit},
    {"DownNoQueenInPartnerSuit", building::kDownNoQueenInPartnerSuit},
    {"UpAfterFirstFoundationComplete", building::kUpAfterFirstFoundationComplete},
    {"DownOrKingOnAce", building::kDownOrKingOnAce},
    {"SameColourUpWithWasteCard", building::kSameColourUpWithWasteCard},
    {"SameRank", building::kSameRank},
    {"OneApartWrappingWhileStockEmpty", building::kOneApartWrappingWhileStockEmpty},
    {"FourFoundationsAce", building::kFourFoundationsAce},
    {"SameSuitOneApartTurningAtEnds", building::kSameSuitOneApartTurningAtEnds},
    {"SameSuitByTwosTurning", building::kSameSuitByTwosTurning},
    {"CourtCardsOpenFoundations", building::kCourtCardsOpenFoundations},
    {"SameSuitSplitInFirstPass", building::kSameSuitSplitInFirstPass},
    {"FourFoundationsKing", building::kFourFoundationsKing},
    {"EmptyNotFromTableau", building::kEmptyNotFromTableau},
    {"OneApartWrappingNotEmpty", building::kOneApartWrappingNotEmpty},
    {"RowOfTen", building::kRowOfTen},
    {"GridNeighbourIntoEmpty", building::kGridNeighbourIntoEmpty},
    {"GridJumpIntoEmpty", building::kGridJumpIntoEmpty},
    {"JokerFoundation", building::kJokerFoundation},
    {"RankOfPileNumber", building::kRankOfPileNumber},
    {"JokerFoundationOpenedByJoker", building::kJokerFoundationOpenedByJoker},
    {"AnyLowerRank", building::kAnyLowerRank},
    {"FourOfEachRank", building::kFourOfEachRank},
    {"SameSuitUpAnyAceOnKing", building::kSameSuitUpAnyAceOnKing},
    {"ThirteenthFromReserve", building::kThirteenthFromReserve},
    {"PartnerTableauPile", building::kPartnerTableauPile},
    {"PartnerPile", building::kPartnerPile},
    {"AfterStockAndWaste", building::kAfterStockAndWaste},
    {"DownClosedAtOwnRank", building::kDownClosedAtOwnRank},
    {"UpInSuitCycle", building::kUpInSuitCycle},
    {"DownInSuitCycle", building::kDownInSuitCycle},
    {"FoundationStep", building::kFoundationStep},
};

inline constexpr CodeName kFoundationStartNames[] = {
    {"None", foundation_start::kNone},
    {"Ace", foundation_start::kAce},
    {"FirstCard", foundation_start::kFirstCard},
    {"FirstOfNewSuit", foundation_start::kFirstOfNewSuit},
    {"FirstCardSuitsOn", foundation_start::kFirstCardSuitsOn},
    {"BaseOfFirstFoundation", foundation_start::kBaseOfFirstFoundation},
    {"AcesHomeAll", foundation_start::kAcesHomeAll},
    {"AcesHomeOwnPile", foundation_start::kAcesHomeOwnPile},
    {"KingsAndAcesHome", foundation_start::kKingsAndAcesHome},
    {"AcesFromTableau", foundation_start::kAcesFromTableau},
};

inline constexpr CodeName kBasesFromDealNames[] = {
    {"None", bases_from_deal::kNone},
    {"FromOneCard", bases_from_deal::kFromOneCard},
    {"OneCardEach", bases_from_deal::kOneCardEach},
    {"AboveReserves", bases_from_deal::kAboveReserves},
};

inline constexpr CodeName kDealArrangementNames[] = {
    {"None", deal_arrangement::kNone},
    {"KingsToStock", deal_arrangement::kKingsToStock},
    {"RowsFromKings", deal_arrangement::kRowsFromKings},
    {"DistinctRanksPerPile", deal_arrangement::kDistinctRanksPerPile},
    {"RowsFromQueens", deal_arrangement::kRowsFromQueens},
    {"PileByRankLessTwo", deal_arrangement::kPileByRankLessTwo},
    {"PileByRankLessOne", deal_arrangement::kPileByRankLessOne},
    {"BottomCardsHome", deal_arrangement::kBottomCardsHome},
    {"AcesLeave", deal_arrangement::kAcesLeave},
    {"LowCardsOnly", deal_arrangement::kLowCardsOnly},
    {"OnePileEmptied", deal_arrangement::kOnePileEmptied},
    {"OneOfEachRank", deal_arrangement::kOneOfEachRank},
    {"ChosenCardsOnly", deal_arrangement::kChosenCardsOnly},
    {"FoundationsFromList", deal_arrangement::kFoundationsFromList},
    {"OneOfEachRankOneSuit", deal_arrangement::kOneOfEachRankOneSuit},
    {"KingsLeaveRowsPadded", deal_arrangement::kKingsLeaveRowsPadded},
};

// The memory games score from minus one deck of 52, whatever they deal.
inline constexpr int kMemoryScoreDeck = 52;

// The family of a rule value; any value, named or not, is a family.
constexpr Family FamilyOf(int code) {
    return static_cast<Family>(code);
}

constexpr int FamilyCode(Family family) {
    return static_cast<int>(family);
}

namespace family_detail {

inline constexpr int kFamilyCodes = 64;

// Row of each family code in the table, so that a look-up costs one index:
// the rules ask for a family's traits on every judgement.
constexpr std::array<std::uint8_t, kFamilyCodes> RowIndexByCode() {
    std::array<std::uint8_t, kFamilyCodes> rows{};
    for (std::size_t r = 0; r < kFamilyTable.size(); ++r) {
        const int code = static_cast<int>(kFamilyTable[r].family);
        if (code >= 0 && code < kFamilyCodes)
            rows[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(r);
    }
    return rows;
}
inline constexpr std::array<std::uint8_t, kFamilyCodes> kRowByCode = RowIndexByCode();

}  // namespace family_detail

// A family not in the table has no special traits.
constexpr const FamilyTraits& TraitsOf(Family family) {
    const int code = static_cast<int>(family);
    if (code < 0 || code >= family_detail::kFamilyCodes) return family_detail::kFamilyTable[0];
    return family_detail::kFamilyTable[family_detail::kRowByCode[static_cast<std::size_t>(code)]];
}

constexpr const FamilyTraits& TraitsOf(int code) {
    return TraitsOf(FamilyOf(code));
}

// Every named family, for the games compiler and the rules pages.
constexpr const auto& FamilyTable() {
    return family_detail::kFamilyTable;
}

// The stock is painted again when a tableau pile empties in Klondike (3
// cards) alone. No rule value explains it (Klondike, one card a press, lays
// out the same table), so the trait is what sets that game apart from every
// other shipped game: a standard game dealing three cards a press, with no
// reserve. A customized game with those rules repaints its stock too, which
// draws the stock as it already shows.
template <typename Rules>
constexpr bool StockPaintedWithEmptyTableau(const Rules& rules) {
    constexpr int kThreeCardsPerPress = 3;
    return FamilyOf(rules[rule::kFamily]) == Family::kStandard &&
           rules[rule::kCardsPerPress] == kThreeCardsPerPress && rules[rule::kReserveCount] == 0;
}

}  // namespace vis
