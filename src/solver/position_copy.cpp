#include "solver/position_copy.h"

#include <functional>
#include <string>

#include "model/position_snapshot.h"
#include "solver/position_key.h"

namespace vis {

PositionCopy::PositionCopy(const GameContext& source) : ctx_(quiet_) {
    ctx_.state = source.state;
    ctx_.deck = source.deck;
    ctx_.piles = source.piles;
    ctx_.rules = source.rules;
    ctx_.game = source.game;
    ctx_.flags = source.flags;
    ctx_.host = source.host;
    // A search may end the copy's game: that end must not reach the
    // player's held game or bookmark, or close the window.
    ctx_.game.resumedHeldFile.clear();
    ctx_.state.Set(field::kBookmarkPath, "");
    ctx_.game.closeAfterAnimation = false;
}

std::unique_ptr<PositionCopy> CopyStartOfDeal(const GameContext& source) {
    const HistorySide& undo = source.history.undo;
    if (undo.IsEmpty()) return nullptr;
    // The oldest step is the first lines of each stack.
    PositionSnapshot snapshot;
    snapshot.reserve(kSnapshotLines);
    auto take = [&snapshot](const std::vector<std::string>& stack, std::size_t lines) {
        for (std::size_t i = 0; i < lines && i < stack.size(); ++i) snapshot.push_back(stack[i]);
    };
    take(undo.stock, kSnapshotFoundationLine - kSnapshotStockLine);
    take(undo.foundation, kSnapshotTableauLine - kSnapshotFoundationLine);
    take(undo.tableau, kSnapshotReserveLine - kSnapshotTableauLine);
    take(undo.reserve, kSnapshotLines - kSnapshotReserveLine);
    auto copy = std::make_unique<PositionCopy>(source);
    if (!RestoreSnapshot(copy->Ctx(), snapshot)) return nullptr;
    // As at a new deal.
    copy->Ctx().game.passNumber = 1;
    copy->Ctx().game.fillCounter = 0;
    copy->Ctx().game.dealCounter = 0;
    return copy;
}

std::uint64_t DealIdentity(const GameContext& ctx) {
    // Not the rules: a deal changes some of them as it goes.
    return std::hash<std::string>{}(ctx.state.Get(field::kGameNumber) + '/' +
                                    ctx.state.Get(field::kGameName) + '/' +
                                    ctx.state.Get(field::kDealNumber));
}

std::uint64_t PositionIdentity(const GameContext& ctx) {
    // Without folding: the hint marks piles by their place.
    return DealIdentity(ctx) * 31 + PositionKey(ctx, PileSymmetry{});
}

}  // namespace vis
