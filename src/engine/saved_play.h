// Trying a command on a game and taking it back, for the searches that play
// the player's own commands on a private copy: what a command changes that
// the rules read is kept and put back, where the game itself keeps no undo.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/game_context.h"
#include "model/game_recorder.h"

namespace vis {

// The piles, faces, rules, flags, counters, clock and score of a game in
// play (a wait moves the clock, and the memory games read it).
// The undo side only grows while a line is played forward, so its lengths
// are enough to cut it back.
class SavedPlay {
public:
    SavedPlay() = default;
    explicit SavedPlay(const GameContext& ctx) { Keep(ctx); }
    // Keeps `ctx` as it is now, reusing the storage of what was kept before.
    void Keep(const GameContext& ctx);
    void PutBack(GameContext& ctx) const;

private:
    DeckTable deck_;
    PileLists piles_;
    GameRules rules_;
    StateFlags flags_;
    std::int16_t passNumber_ = 0;
    std::int16_t fillCounter_ = 0;
    std::int16_t attemptCounter_ = 0;
    int dealCounter_ = 0;
    bool stockPressed_ = false;
    int clockSeconds_ = 0;
    int pauseStartSeconds_ = 0;
    std::string score_;
    std::array<std::size_t, 5> undoLengths_{};
    HistorySide redo_;
};

// Notes how a game played on a copy ended, and records nothing.
class GameEndNoted : public GameRecorder {
public:
    void RecordFinishedGame(GameContext&, bool won, int, const ClockReading&) override {
        won_ = won;
    }
    bool Won() const { return won_; }
    void Forget() { won_ = false; }

private:
    bool won_ = false;
};

}  // namespace vis
