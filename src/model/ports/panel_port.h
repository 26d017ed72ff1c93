// The panels around the table: score and time, the demo panel, and the
// card counter window.
#pragma once

#include <string>

namespace vis {

// What the poker-squares panel shows: the hand presented last (none before
// the first), its points and the running total.
struct PokerPanelLines {
    std::string hand;
    int points = 0;
    int total = 0;
    bool operator==(const PokerPanelLines&) const = default;
};

class PanelPort {
public:
    virtual ~PanelPort() = default;
    // The score and time panels.
    virtual void ShowScore(const std::string& text) = 0;
    virtual void ShowClock(const std::string& text) = 0;
    // Shows or hides the demo panel below the table, with the "&Demo" check mark.
    virtual void ShowDemoPanel(bool shown) = 0;
    // The demo panel's counter ("3/12") and its scroll bar.
    virtual void ShowDemoPosition(int position, int maximum) = 0;
    // Refreshes the card counter window when it is shown.
    virtual void RefreshCardCounter() = 0;
    // Writes the poker-squares panel on the table.
    virtual void ShowPokerPanel(const PokerPanelLines& lines) = 0;
    // Writes afresh the labels some games keep on the table: the rank each
    // step foundation wants next, the counter of drops.
    virtual void ShowTableLabels() = 0;
};

}  // namespace vis
