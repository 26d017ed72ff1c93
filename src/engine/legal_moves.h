// Every move a position allows, as values: judged from the table and the
// game's rules alone, pressing nothing and changing nothing. The headless
// player, random play, autoplay's callers and search all list moves here,
// so the rules that decide them exist once.
#pragma once

#include <vector>

#include "engine/move.h"
#include "engine/pointer_drop.h"
#include "model/game_context.h"

namespace vis {

// The piles of one list on the table that a block lifted from `own` may be
// dropped on, in the order the automatic moves try them (tableau piles with
// cards before empty ones); PileList::Mazzo names the waste.
void AppendDropTargets(const GameContext& ctx, PileList list, PileRef own,
                       std::vector<DropCandidate>& out);

// The card moves (lifts from every pile on the table, each onto every pile
// that accepts it, discards in the discard games) followed by the stock
// press, when it acts, as the move it makes. Each move names the pile it
// comes from. The games whose presses select or move cards by themselves
// list no card moves. `out` is cleared first, so one buffer serves a search.
void ListLegalMoves(const GameContext& ctx, std::vector<Move>& out);
std::vector<Move> LegalMoves(const GameContext& ctx);

// The card moves of `ListLegalMoves` that lift from `pile`, appended to
// `out`: a search that changed one pile asks for its moves alone.
void AppendLegalMovesFrom(const GameContext& ctx, PileRef pile, std::vector<Move>& out);

// Every pile a card may be dropped on, each viewed once for many cards.
void ViewDropTargets(const GameContext& ctx, std::vector<DropTarget>& out);
// `AppendLegalMovesFrom` with the targets viewed before: they serve while
// no pile but `pile` has changed (the presses that turn the stock over to
// the waste change the stock and the waste alone).
void AppendLegalMovesFrom(const GameContext& ctx, PileRef pile,
                          const std::vector<DropTarget>& targets, std::vector<Move>& out);

}  // namespace vis
