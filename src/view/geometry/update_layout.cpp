#include "view/geometry/update_layout.h"

#include "view/geometry/compute_layout.h"

namespace vis {

namespace {

LayoutInputs InputsOf(const GameContext& ctx, TableWindow window, ScreenSize screen) {
    window.scrollPosition = 0;
    const TableLayout& layout = ctx.game.layout;
    return LayoutInputs{.rules = ctx.rules.Values(),
                        .cardWidth = layout.cardWidth,
                        .cardHeight = layout.cardHeight,
                        .shadowMargin = layout.shadowMargin,
                        .window = window,
                        .screen = screen};
}

}  // namespace

bool UpdateLayout(GameContext& ctx, const TableWindow& window, ScreenSize screen) {
    LayoutMemo& memo = ctx.game.layoutMemo;
    TableLayout& layout = ctx.game.layout;
    const LayoutInputs inputs = InputsOf(ctx, window, screen);
    if (memo.inputs == inputs) {
        // The origins themselves may have been reset since (a new game
        // starts from unset origins), so they are restored, not trusted.
        layout.stockGroup = memo.stockGroup;
        layout.foundations = memo.foundations;
        layout.tableau = memo.tableau;
        layout.reserves = memo.reserves;
        layout.screen = screen;
        layout.scrollOffset = window.scrollPosition;
        return false;
    }
    ComputeLayout(ctx, window, screen);
    memo.inputs = inputs;
    memo.stockGroup = layout.stockGroup;
    memo.foundations = layout.foundations;
    memo.tableau = layout.tableau;
    memo.reserves = layout.reserves;
    return true;
}

}  // namespace vis
