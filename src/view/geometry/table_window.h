// The part of a window the table is laid out in, gathered by the UI from
// the main window or a preview image and handed to the layout.
#pragma once

#include <optional>

#include "model/table_layout.h"

namespace vis {

// Room left after the rightmost card before the table scrolls sideways.
inline constexpr int kTableRightMargin = 10;

// What the main window knows about itself. A panel that is hidden has no
// bottom edge.
struct MainWindowFacts {
    std::optional<int> demoPanelBottom;
    std::optional<int> largeToolbarBottom;
    std::optional<int> smallToolbarBottom;
    int windowWidth = 0;
    int scrollBarWidth = 0;
    int clientHeight = 0;
    int windowHeight = 0;
    int scrollPosition = 0;
};

// The table of the main window: it starts below the first visible of the
// demo panel and the two toolbar panels, 5 pixels down when none shows.
TableWindow MainWindowTable(const MainWindowFacts& facts);

// The table of a game preview drawn into an image of the given size.
TableWindow PreviewTable(int imageWidth, int imageHeight);

}  // namespace vis
