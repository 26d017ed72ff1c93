#include "engine/poker_grid.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/game_completion.h"
#include "engine/poker_hands.h"
#include "model/sound_events.h"

namespace vis {

namespace {

constexpr int kSide = 5;
constexpr int kHighlightMs = 500;

using Line = std::array<int, kSide>;  // tableau piles, in order

// The rows, then the columns.
std::vector<Line> GridLines() {
    std::vector<Line> lines;
    for (int row = 0; row < kSide; ++row) {
        Line line{};
        for (int k = 0; k < kSide; ++k) line[static_cast<std::size_t>(k)] = row * kSide + k;
        lines.push_back(line);
    }
    for (int column = 0; column < kSide; ++column) {
        Line line{};
        for (int k = 0; k < kSide; ++k) line[static_cast<std::size_t>(k)] = column + k * kSide;
        lines.push_back(line);
    }
    return lines;
}

struct FullLine {
    Line piles;
    std::array<CardNumber, kSide> cards;
};

std::vector<FullLine> FullLines(const GameContext& ctx) {
    std::vector<FullLine> full;
    for (const Line& line : GridLines()) {
        FullLine entry{line, {}};
        bool complete = true;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const CardNumber card = TopCard(ctx.piles.fila[static_cast<std::size_t>(line[k])]);
            complete = complete && card > 0;
            entry.cards[k] = card;
        }
        if (complete) full.push_back(entry);
    }
    return full;
}

void ShowTotal(GameContext& ctx, int total) {
    ctx.state.SetDecimal(field::kScore, total);
    ctx.ui.Panels().ShowScore(std::to_string(total));
}

void Highlight(GameContext& ctx, const FullLine& line, bool shown) {
    for (int pile : line.piles) ctx.ui.Table().ShowSelectionMark({PileList::Fila, pile}, 0, shown);
}

}  // namespace

int PokerGridTotal(const GameContext& ctx) {
    int total = 0;
    for (const FullLine& line : FullLines(ctx)) total += ScoreHand(line.cards).points;
    return total;
}

void ScorePokerGrid(GameContext& ctx, CardNumber placed) {
    const std::vector<FullLine> lines = FullLines(ctx);
    int total = 0;
    std::vector<const FullLine*> presented;
    for (const FullLine& line : lines) {
        const PokerHand hand = ScoreHand(line.cards);
        total += hand.points;
        const bool holdsPlaced =
            std::find(line.cards.begin(), line.cards.end(), placed) != line.cards.end();
        if (holdsPlaced && hand.points > 0) presented.push_back(&line);
    }
    int running = total;
    for (const FullLine* line : presented) running -= ScoreHand(line->cards).points;
    PokerPanelLines& panel = ctx.game.pokerPanel;
    for (const FullLine* line : presented) {
        const PokerHand hand = ScoreHand(line->cards);
        running += hand.points;
        panel = {std::string(hand.name), hand.points, running};
        ctx.ui.Panels().ShowPokerPanel(panel);
        ShowTotal(ctx, running);
        Highlight(ctx, *line, true);
        PlaySoundEvent(ctx.ui.Sounds(), ctx.state, "Pairing", field::kSoundsPairing);
        WaitHandlingEvents(ctx.ui.Clock(), kHighlightMs);
        Highlight(ctx, *line, false);
    }
    if (total == 0) panel = {};
    panel.total = total;
    ctx.ui.Panels().ShowPokerPanel(panel);
    ShowTotal(ctx, total);
    ctx.flags[Flag::kGameWon] = IsGameComplete(ctx);
}

void RefreshPokerTotal(GameContext& ctx) {
    const int total = PokerGridTotal(ctx);
    PokerPanelLines& panel = ctx.game.pokerPanel;
    if (total == 0) panel = {};
    panel.total = total;
    ctx.ui.Panels().ShowPokerPanel(panel);
    ShowTotal(ctx, total);
}

}  // namespace vis
