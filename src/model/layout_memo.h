// What the table layout was last computed from and the origins it produced,
// so that a repaint or a deal asking again for the same layout gets it back
// without the work.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/rule_index.h"
#include "model/table_layout.h"

namespace vis {

// Everything the layout reads. The whole rules column is kept rather than
// the layout codes alone, so that a rule the layout comes to read later
// cannot be left out of the comparison.
struct LayoutInputs {
    std::array<std::int16_t, rule::kRuleCount> rules{};
    int cardWidth = 0;
    int cardHeight = 0;
    int shadowMargin = 0;
    // Its scroll position is left at 0: the layout only hands it on to the
    // scroll offset, which follows the scroll bar between layouts anyway.
    TableWindow window;
    ScreenSize screen;
    bool operator==(const LayoutInputs&) const = default;
};

struct LayoutMemo {
    // None until the first layout.
    std::optional<LayoutInputs> inputs;
    decltype(TableLayout::stockGroup) stockGroup{};
    decltype(TableLayout::foundations) foundations{};
    decltype(TableLayout::tableau) tableau{};
    decltype(TableLayout::reserves) reserves{};
};

}  // namespace vis
