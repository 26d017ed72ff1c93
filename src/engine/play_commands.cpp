#include "engine/play_commands.h"

#include <algorithm>
#include <optional>

#include "engine/autoplay.h"
#include "engine/card_location.h"
#include "engine/card_removal.h"
#include "engine/game_clock.h"
#include "engine/gap_play.h"
#include "engine/legal_moves.h"
#include "engine/memory_play.h"
#include "engine/move_log.h"
#include "engine/pointer_drop.h"
#include "engine/pointer_events.h"
#include "engine/pointer_lift.h"
#include "engine/pointer_script.h"
#include "engine/scoring.h"
#include "engine/selection_play.h"
#include "engine/selection_rules.h"
#include "engine/stock.h"
#include "engine/table_queries.h"
#include "model/families.h"
#include "model/text.h"
#include "view/geometry/hit_test.h"

namespace vis {

namespace {

constexpr std::string_view kDiscardKey = "Mazzo_Waste";

struct VerbName {
    PlayVerb verb;
    std::string_view name;
    int arguments;
};

constexpr VerbName kVerbs[] = {
    {PlayVerb::kMove, "move", 2},         {PlayVerb::kStock, "stock", 0},
    {PlayVerb::kFlip, "flip", 1},         {PlayVerb::kUndo, "undo", 0},
    {PlayVerb::kRedo, "redo", 0},         {PlayVerb::kAutoplay, "autoplay", 0},
    {PlayVerb::kSnapshot, "snapshot", 0}, {PlayVerb::kPress, "press", 1},
    {PlayVerb::kWait, "wait", 1},         {PlayVerb::kSend, "send", 1},
};

constexpr int kLongestWait = 3600;
constexpr std::string_view kTableauWord = "Fila";
constexpr char kPlaceMark = '/';

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Plain digits, no more than `most` needs, from 1 to `most`.
std::optional<int> ParseCount(std::string_view word, int most) {
    if (word.empty() || word.size() > std::to_string(most).size()) return std::nullopt;
    for (char c : word)
        if (c < '0' || c > '9') return std::nullopt;
    const int value = ParseIntOr(word, 0);
    if (value < 1 || value > most) return std::nullopt;
    return value;
}

std::optional<CardNumber> ParseCard(std::string_view word) {
    return ParseCount(word, kLastCard);
}

// What a command is judged by: whether it changed the piles or recorded a
// step.
struct Mark {
    PileLists piles;
    std::size_t undoLines = 0;
};

Mark MarkOf(const GameContext& ctx) {
    return {ctx.piles, ctx.history.undo.stock.size()};
}

bool Changed(const GameContext& ctx, const Mark& mark) {
    const PileLists& now = ctx.piles;
    return ctx.history.undo.stock.size() != mark.undoLines || now.mazzo != mark.piles.mazzo ||
           now.dest != mark.piles.dest || now.fila != mark.piles.fila ||
           now.appogg != mark.piles.appogg;
}

// A press that lifted a block but is not to be followed by a drop: the
// block goes back, with nothing of the release's follow-ups.
void PutBackLifted(GameContext& ctx) {
    if (ctx.game.pointer.lifted) SendBack(ctx, ctx.game.draggedCard);
    ClearDrag(ctx);
}

// After a press that is meant to act by itself (a turn, a deal, a
// discard): a press that did nothing is taken back without its release,
// so that a refused command sets off no gap filling nor autoplay either.
bool ReleaseIfActed(GameContext& ctx, PlayHooks& hooks, const Mark& mark) {
    if (!Changed(ctx, mark) && !ctx.game.stockPressed) {
        PutBackLifted(ctx);
        return false;
    }
    const Point at = ctx.game.pointer.press;
    PointerUp(ctx, hooks, PointerButton::kLeft, at.x, at.y);
    return Changed(ctx, mark);
}

bool OnTable(const GameContext& ctx, PileRef pile) {
    return IsOnTable(ctx.game.layout, pile);
}

// The card place "Fila" + row + "/" + place (both from 1) of a gap game;
// none for any other word or a place the rows do not have.
std::optional<DropCandidate> CardPlaceNamed(const GameContext& ctx, std::string_view word) {
    const std::size_t mark = word.find(kPlaceMark);
    if (!IsGapGame(ctx) || mark == std::string_view::npos) return std::nullopt;
    const std::optional<PileRef> pile = PileByKey(word.substr(0, mark));
    const std::optional<int> place = ParseInt(word.substr(mark + 1));
    if (!pile || pile->list != PileList::Fila || pile->index >= UsedTableauPiles(ctx) || !place ||
        *place < 1 || *place > CardCount(ctx.piles.Pile(*pile)) || !OnTable(ctx, *pile))
        return std::nullopt;
    return DropCandidate{DropKind::kTableau, pile->index, *place - 1};
}

std::string CardPlaceWord(CardPlace place) {
    return std::string(kTableauWord) + std::to_string(place.row + 1) + kPlaceMark +
           std::to_string(place.slot + 1);
}

// The piles a target word names, in the order they are tried.
std::vector<DropCandidate> TargetsNamed(const GameContext& ctx, std::string_view word,
                                        PileRef own) {
    std::vector<DropCandidate> targets;
    if (const std::optional<DropCandidate> place = CardPlaceNamed(ctx, word)) {
        targets.push_back(*place);
    } else if (word == "Dest") {
        AppendDropTargets(ctx, PileList::Dest, own, targets);
    } else if (word == "Fila") {
        AppendDropTargets(ctx, PileList::Fila, own, targets);
    } else if (word == "Appogg") {
        AppendDropTargets(ctx, PileList::Appogg, own, targets);
    } else if (const std::optional<DropCandidate> named = DropCandidateFor(word)) {
        const std::optional<PileRef> pile = PileByKey(word);
        if (pile && *pile != own && OnTable(ctx, *pile)) targets.push_back(*named);
    }
    return targets;
}

bool Discard(GameContext& ctx, PlayHooks& hooks, CardNumber card) {
    const Mark mark = MarkOf(ctx);
    if (!PressOnCard(ctx, hooks, card)) return false;
    return ReleaseIfActed(ctx, hooks, mark);
}

bool MoveCard(GameContext& ctx, PlayHooks& hooks, CardNumber card, std::string_view word) {
    const CardOrigin origin = FindOrigin(ctx.piles, card);
    // A press on the stock deals instead of lifting its card.
    if (origin.kind == OriginKind::kNone || origin.kind == OriginKind::kStock ||
        !OnTable(ctx, origin.pile) || !ctx.deck.IsFaceUp(card))
        return false;
    if (TraitsOf(ctx.rules[rule::kFamily]).discardsByRank && origin.kind == OriginKind::kTableau)
        return word == kDiscardKey && Discard(ctx, hooks, card);
    const std::vector<DropCandidate> targets = TargetsNamed(ctx, word, origin.pile);
    if (targets.empty()) return false;

    const Mark mark = MarkOf(ctx);
    if (!PressOnCard(ctx, hooks, card)) return false;
    if (PressPlaysByItself(ctx) && Changed(ctx, mark)) return ReleaseIfActed(ctx, hooks, mark);
    if (!ctx.game.pointer.lifted || ctx.game.draggedCard != card) {
        PutBackLifted(ctx);
        return false;
    }
    for (const DropCandidate& target : targets) {
        if (!DropAccepts(ctx, card, target, !ctx.game.singleCardMove)) continue;
        DropLiftedBlockOn(ctx, hooks, target);
        return Changed(ctx, mark);
    }
    PutBackLifted(ctx);
    return false;
}

bool Flip(GameContext& ctx, PlayHooks& hooks, CardNumber card) {
    const CardOrigin origin = FindOrigin(ctx.piles, card);
    // Only a tableau card is turned up by a press on it.
    if (origin.kind != OriginKind::kTableau || !OnTable(ctx, origin.pile) ||
        ctx.deck.IsFaceUp(card))
        return false;
    const Mark mark = MarkOf(ctx);
    if (!PressOnCard(ctx, hooks, card)) return false;
    return ReleaseIfActed(ctx, hooks, mark) && ctx.deck.IsFaceUp(card);
}

// A left press and release on a card, for the games played by presses (the
// pairing and adding games): it selects, unselects, turns up or removes.
// Refused when it changed nothing: a refused selection takes its card back.
bool Press(GameContext& ctx, PlayHooks& hooks, CardNumber card) {
    if (!PressPlaysByItself(ctx)) return false;
    const Mark mark = MarkOf(ctx);
    if (!PressOnCard(ctx, hooks, card)) return false;
    return ReleaseIfActed(ctx, hooks, mark);
}

// A right press and release on `card`: in the gap games it sends the card
// to the first gap that takes it.
bool Send(GameContext& ctx, PlayHooks& hooks, CardNumber card) {
    if (!IsGapGame(ctx)) return false;
    const std::optional<Point> at = PointOnCard(ctx, card);
    if (!at) return false;
    const Mark mark = MarkOf(ctx);
    PointerDown(ctx, hooks, PointerButton::kRight, {}, at->x, at->y);
    PointerUp(ctx, hooks, PointerButton::kRight, at->x, at->y);
    return Changed(ctx, mark);
}

bool Stock(GameContext& ctx, PlayHooks& hooks) {
    const Mark mark = MarkOf(ctx);
    if (!PressOnStock(ctx, hooks)) return false;
    return ReleaseIfActed(ctx, hooks, mark);
}

// One autoplay pass, as the switch would run it, in any game that allows
// autoplay.
bool AutoplayOnce(GameContext& ctx, PlayHooks& hooks) {
    if (!ctx.ui.Commands().IsCommandGroupEnabled(CommandGroup::kAutoplay)) return false;
    const Mark mark = MarkOf(ctx);
    const bool switchWas = ctx.game.autoplaySwitch;
    ctx.game.autoplaySwitch = true;
    AutoplayPass(ctx, hooks);
    ctx.game.autoplaySwitch = switchWas;
    return Changed(ctx, mark);
}

// The game's clock moves on as if `seconds` had passed since it last
// showed the time, and the second's work is done.
bool Wait(GameContext& ctx, int seconds) {
    if (!ctx.flags[Flag::kGameInProgress] || !ctx.flags[Flag::kClockRunning]) return false;
    StartClockAt(ctx, ElapsedSeconds(ctx) + seconds);
    TurnBackWhenLookIsOver(ctx);
    return true;
}

// The score follows the restored position; in the clock game a position
// taken back to can be the lost one.
bool Step(GameContext& ctx, HistoryDirection direction) {
    return StepHistory(ctx, direction, false, [](GameContext& c) { UpdateScore(c); });
}

// Whether a press at the point where the commands press on `card` hits it
// on `pile`: on a crowded table a pile's cards can hide another's.
bool UnderThePointer(const GameContext& ctx, CardNumber card, PileRef pile) {
    const std::optional<Point> at = PointOnCard(ctx, card);
    if (!at) return false;
    const PileHit hit = PileAtPoint(ctx, at->x, at->y);
    return hit.card == card && PileByKey(hit.key) == pile;
}

// The legal card moves whose card a press at its place would hit.
void AddMoves(const GameContext& ctx, std::vector<PlayCommand>& out) {
    std::vector<Move> moves;
    ListLegalMoves(ctx, moves);
    CardNumber judged = 0;
    bool hit = false;
    for (const Move& move : moves) {
        if (move.kind != MoveKind::kCards || !move.from) continue;
        // A discard is a press on the card itself, wherever the cards lie.
        const bool discard = move.to == PileRef{PileList::Mazzo, kSecondWasteIndex};
        if (!discard && move.card != judged) {
            judged = move.card;
            hit = UnderThePointer(ctx, move.card, *move.from);
        }
        if (discard || hit) out.push_back(CommandFor(move));
    }
}

// The presses of a selection game that would act, on every card a press at
// its place hits.
void AddPresses(const GameContext& ctx, std::vector<PlayCommand>& out) {
    if (!IsSelectionGame(ctx.rules)) return;
    for (PileList list : {PileList::Fila, PileList::Dest, PileList::Mazzo, PileList::Appogg})
        for (int i = list == PileList::Dest ? 1 : 0; i < PileCount(list); ++i) {
            const PileRef pile{list, i};
            if (pile == PileRef{PileList::Mazzo, kStockIndex} || !OnTable(ctx, pile)) continue;
            // The rules first: the table's geometry costs more, and most
            // cards would not act.
            for (CardNumber card : CardsOf(ctx.piles.Pile(pile)))
                if (card > 0 && PressWouldAct(ctx, pile, card) && UnderThePointer(ctx, card, pile))
                    out.push_back({PlayVerb::kPress, card, {}});
        }
}

// The moves into the gaps of a gap game, and a right press on each card
// that some gap takes.
void AddGapMoves(const GameContext& ctx, std::vector<PlayCommand>& out) {
    if (!IsGapGame(ctx)) return;
    std::vector<CardNumber> sent;
    // A card may go to several gaps: whether a press hits it is asked once.
    std::vector<CardNumber> hidden;
    for (const GapMove& move : GapMoves(ctx)) {
        if (std::find(hidden.begin(), hidden.end(), move.card) != hidden.end()) continue;
        const bool judged = std::find(sent.begin(), sent.end(), move.card) != sent.end();
        if (!judged && !UnderThePointer(ctx, move.card, FindOrigin(ctx.piles, move.card).pile)) {
            hidden.push_back(move.card);
            continue;
        }
        out.push_back({PlayVerb::kMove, move.card, CardPlaceWord(move.to)});
        if (judged) continue;
        sent.push_back(move.card);
        out.push_back({PlayVerb::kSend, move.card, {}});
    }
}

}  // namespace

ParsedLine ParsePlayLine(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words.front().front() == '#') return {};
    for (const VerbName& verb : kVerbs) {
        if (words.front() != verb.name) continue;
        if (static_cast<int>(words.size()) != verb.arguments + 1) return {LineKind::kMalformed, {}};
        PlayCommand command{verb.verb, 0, {}};
        if (verb.verb == PlayVerb::kWait) {
            const std::optional<int> seconds = ParseCount(words[1], kLongestWait);
            if (!seconds) return {LineKind::kMalformed, {}};
            command.seconds = *seconds;
            return {LineKind::kCommand, command};
        }
        if (verb.arguments >= 1) {
            const std::optional<CardNumber> card = ParseCard(words[1]);
            if (!card) return {LineKind::kMalformed, {}};
            command.card = *card;
        }
        if (verb.arguments == 2) command.target = std::string(words[2]);
        return {LineKind::kCommand, command};
    }
    return {LineKind::kMalformed, {}};
}

std::string PlayCommandText(const PlayCommand& command) {
    std::string text;
    for (const VerbName& verb : kVerbs)
        if (verb.verb == command.verb) text = std::string(verb.name);
    if (command.verb == PlayVerb::kMove || command.verb == PlayVerb::kFlip ||
        command.verb == PlayVerb::kPress || command.verb == PlayVerb::kSend)
        text += " " + std::to_string(command.card);
    if (command.verb == PlayVerb::kMove) text += " " + command.target;
    if (command.verb == PlayVerb::kWait) text += " " + std::to_string(command.seconds);
    return text;
}

bool CarryOutCommand(GameContext& ctx, PlayHooks& hooks, const PlayCommand& command) {
    switch (command.verb) {
        case PlayVerb::kMove:
            return MoveCard(ctx, hooks, command.card, command.target);
        case PlayVerb::kStock:
            return Stock(ctx, hooks);
        case PlayVerb::kFlip:
            return Flip(ctx, hooks, command.card);
        case PlayVerb::kPress:
            return Press(ctx, hooks, command.card);
        case PlayVerb::kSend:
            return Send(ctx, hooks, command.card);
        case PlayVerb::kUndo:
            return Step(ctx, HistoryDirection::kUndo);
        case PlayVerb::kRedo:
            return Step(ctx, HistoryDirection::kRedo);
        case PlayVerb::kAutoplay:
            return AutoplayOnce(ctx, hooks);
        case PlayVerb::kWait:
            return Wait(ctx, command.seconds);
        case PlayVerb::kSnapshot:
            return true;
    }
    return false;
}

std::vector<PlayCommand> LegalCommands(const GameContext& ctx) {
    std::vector<PlayCommand> out;
    if (!ctx.flags[Flag::kGameInProgress]) return out;
    AddMoves(ctx, out);
    AddPresses(ctx, out);
    AddGapMoves(ctx, out);
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        if (OnTable(ctx, {PileList::Fila, i}) && PressTurnsTopUp(ctx, i))
            out.push_back(
                {PlayVerb::kFlip, TopCard(ctx.piles.fila[static_cast<std::size_t>(i)]), {}});
    if (OnTable(ctx, {PileList::Mazzo, kStockIndex}) && StockPressActs(ctx))
        out.push_back({PlayVerb::kStock, 0, {}});
    if (StepAllowed(ctx, HistoryDirection::kUndo)) out.push_back({PlayVerb::kUndo, 0, {}});
    if (StepAllowed(ctx, HistoryDirection::kRedo)) out.push_back({PlayVerb::kRedo, 0, {}});
    return out;
}

PlayCommand CommandFor(const Move& move) {
    if (move.kind == MoveKind::kCards) return {PlayVerb::kMove, move.card, PileKey(move.to)};
    return {PlayVerb::kStock, 0, {}};
}

}  // namespace vis
