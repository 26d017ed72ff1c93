#include "engine/saved_play.h"

#include "model/state_block.h"

namespace vis {

void SavedPlay::Keep(const GameContext& ctx) {
    deck_ = ctx.deck;
    piles_ = ctx.piles;
    rules_ = ctx.rules;
    flags_ = ctx.flags;
    passNumber_ = ctx.game.passNumber;
    fillCounter_ = ctx.game.fillCounter;
    attemptCounter_ = ctx.game.attemptCounter;
    dealCounter_ = ctx.game.dealCounter;
    stockPressed_ = ctx.game.stockPressed;
    clockSeconds_ = ctx.game.clockSeconds;
    pauseStartSeconds_ = ctx.game.pauseStartSeconds;
    score_ = ctx.state.Get(field::kScore);
    const HistorySide& undo = ctx.history.undo;
    undoLengths_ = {undo.stock.size(), undo.foundation.size(), undo.tableau.size(),
                    undo.reserve.size(), undo.log.size()};
    redo_ = ctx.history.redo;
}

void SavedPlay::PutBack(GameContext& ctx) const {
    ctx.deck = deck_;
    ctx.piles = piles_;
    ctx.rules = rules_;
    ctx.flags = flags_;
    ctx.game.passNumber = passNumber_;
    ctx.game.fillCounter = fillCounter_;
    ctx.game.attemptCounter = attemptCounter_;
    ctx.game.dealCounter = dealCounter_;
    ctx.game.stockPressed = stockPressed_;
    ctx.game.clockSeconds = clockSeconds_;
    ctx.game.pauseStartSeconds = pauseStartSeconds_;
    ctx.state.Set(field::kScore, score_);
    HistorySide& undo = ctx.history.undo;
    undo.stock.resize(undoLengths_[0]);
    undo.foundation.resize(undoLengths_[1]);
    undo.tableau.resize(undoLengths_[2]);
    undo.reserve.resize(undoLengths_[3]);
    undo.log.resize(undoLengths_[4]);
    ctx.history.redo = redo_;
}

}  // namespace vis
