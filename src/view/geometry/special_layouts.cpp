// Whole-table layouts: one fixed picture per family of games, placing every
// pile itself instead of going through the group arrangements.
#include <algorithm>

#include "model/families.h"
#include "model/rule_index.h"
#include "view/geometry/compute_layout.h"
#include "view/geometry/fan_types.h"
#include "view/geometry/grid_spread.h"
#include "view/geometry/layout_builder.h"

namespace vis::layout_detail {

bool LayoutBuilder::PlaceSpecialLayout() {
    switch (tableau_.arrangement) {
        case 51:
            PlaceFourByFourGrid();
            return true;
        case 52:
            PlaceCross();
            return true;
        case 53:
            PlaceRowsOnFourRowGrid();
            return true;
        case 54:
            PlaceFiveByFiveGrid();
            return true;
        case 55:
            PlaceRowsOfSingles();
            return true;
        case 56:
            PlaceRowsOfPlaces();
            return true;
        case 60:
            PlacePyramid();
            return true;
        case 61:
            PlaceRowOfCells();
            return true;
        case kMemoryTableArrangement:
            PlaceMemoryTable();
            return true;
        default:
            return false;  // not built: every pile stays off the table
    }
}

// Sixteen tableau piles in four rows of four, the stock left of the grid
// and the extra pile right of it, both halfway down.
void LayoutBuilder::PlaceFourByFourGrid() {
    int x1 = TruncDiv(width_ - 4 * (cw_ + 10), 2);
    int side = 15;
    if (x1 - cw_ - 80 >= 0) {
        side = 70;
    } else if (x1 - cw_ - 45 >= 0) {
        side = 35;
    } else if (x1 - cw_ - 25 < 0) {
        x1 = cw_ + margin_ + 15;
    }
    const int top = window_.top;
    const int y1 = std::max(top + TruncDiv(window_.bottom - top - 4 * ch_ - 30, 2), rows_[1]);
    for (int pile = 1; pile <= 16; ++pile) {
        const int column = (pile - 1) % 4;
        const int row = (pile - 1) / 4;
        SetTableau(pile, x1 + column * (cw_ + 10), y1 + row * (ch_ + 10));
    }
    const int x4 = x1 + 3 * (cw_ + 10);
    const int sideY = y1 + (ch_ + 10) + TruncDiv(ch_ + 10, 2);
    SetStockGroup(kStockIndex, x1 - cw_ - side, sideY);
    SetStockGroup(kSecondWasteIndex, x4 + cw_ + side, sideY);
    SetX(layout_.stockGroup[kWasteIndex], kStockGroupUnset);
    for (int f = 0; f < 4; ++f)
        SetX(layout_.foundations[static_cast<std::size_t>(f)], kStockGroupUnset);
}

// Twenty-five tableau piles in five rows of five, the stock left of the
// top row and the waste (or, without one, the extra pile) right of it: the
// rows below the waste stay free for the poker panel.
void LayoutBuilder::PlaceFiveByFiveGrid() {
    constexpr int kSide = 5;
    constexpr int kGap = 8;
    constexpr int kBeside = 40;
    const int top = window_.top + 2;
    // Low windows pack the rows closer, down to two pixels apart.
    const int rowGap =
        std::clamp(TruncDiv(window_.bottom - top - kSide * ch_ - 2, kSide - 1), 2, kGap);
    const int gridWidth = kSide * cw_ + (kSide - 1) * kGap;
    const int gridHeight = kSide * ch_ + (kSide - 1) * rowGap;
    const int x1 = std::max(TruncDiv(width_ - gridWidth, 2), margin_ + cw_ + kBeside);
    const int y1 = std::max(top + TruncDiv(window_.bottom - top - gridHeight, 2), top);
    for (int pile = 1; pile <= kSide * kSide; ++pile) {
        const int column = (pile - 1) % kSide;
        const int row = (pile - 1) / kSide;
        SetTableau(pile, x1 + column * (cw_ + kGap), y1 + row * (ch_ + rowGap));
    }
    SetStockGroup(kStockIndex, x1 - cw_ - kBeside, y1);
    const bool hasWaste = rules_[rule::kHasWaste] == 1;
    // The poker panel, centred under the waste, must clear the grid.
    constexpr int kBesideWaste = 70;
    const int right = x1 + gridWidth + (hasWaste ? kBesideWaste : kBeside);
    SetStockGroup(hasWaste ? kWasteIndex : kSecondWasteIndex, right, y1);
    SetX(layout_.stockGroup[hasWaste ? kSecondWasteIndex : kWasteIndex], kStockGroupUnset);
    for (int f = 0; f < kDestPileCount; ++f)
        SetX(layout_.foundations[static_cast<std::size_t>(f)], kStockGroupUnset);
}

// The tableau in centred rows (rule 293 of them, the first rows full), each
// row as tall as the tallest pile is dealt; the stock, the waste (when the
// game has one) and the extra pile side by side under the last row.
void LayoutBuilder::PlaceRowsOfSingles() {
    constexpr int kRowGap = 10;
    const int n = tableau_.count;
    const int rows = std::clamp<int>(rules_[rule::kTableauWrapRows], 1, std::max(n, 1));
    const int perRow = (n + rows - 1) / rows;
    int tallest = 1;
    for (int i = 0; i < n; ++i) tallest = std::max<int>(tallest, rules_[rule::kTableauCards + i]);
    const bool fanned = rules_[rule::kTableauFan] == 1;
    const int rowStep = ch_ + (fanned ? (tallest - 1) * layout_.fan.faceUpDown : 0) + kRowGap;
    const int gap = std::clamp(TruncDiv(width_ - perRow * cw_, perRow + 1), 4, 20);
    const int x0 = TruncDiv(width_ - perRow * cw_ - (perRow - 1) * gap, 2);
    const int y0 = window_.top + 2;
    tableauGap_ = gap;
    for (int pile = 1; pile <= n; ++pile) {
        const int column = (pile - 1) % perRow;
        const int row = (pile - 1) / perRow;
        SetTableau(pile, x0 + column * (cw_ + gap), y0 + row * rowStep);
    }
    // The stock is drawn with its thickness: it keeps off the last row where
    // the window has the room.
    constexpr int kStockClearance = 12;
    const int rowsEnd = y0 + ((n + perRow - 1) / perRow) * rowStep;
    const int stockY = std::min(rowsEnd + kStockClearance, std::max(rowsEnd, window_.bottom - ch_));
    SetStockGroup(kStockIndex, x0, stockY);
    const bool hasWaste = rules_[rule::kHasWaste] == 1;
    if (hasWaste)
        SetStockGroup(kWasteIndex, x0 + cw_ + gap, stockY);
    else
        SetX(layout_.stockGroup[kWasteIndex], kStockGroupUnset);
    SetStockGroup(kSecondWasteIndex, x0 + (hasWaste ? 2 : 1) * (cw_ + gap), stockY);
    for (int f = 0; f < kDestPileCount; ++f)
        SetX(layout_.foundations[static_cast<std::size_t>(f)], kStockGroupUnset);
}

// The tableau piles as the rows of a pyramid, each row laid side by side and
// half a card lower and half a card further left than the one above, so that
// every card is covered by the two below it. The stock and the waste stand
// left of the pyramid, the discard pile right of it.
void LayoutBuilder::PlacePyramid() {
    const int n = std::max(tableau_.count, 1);
    const int step = cw_ + layout_.fan.sideGap;
    const int widest = n * cw_ + (n - 1) * layout_.fan.sideGap;
    constexpr int kBeside = 25;
    const int x0 = std::max(TruncDiv(width_ - widest, 2), margin_ + cw_ + kBeside);
    const int rowStep = TruncDiv(ch_, 2);
    const int y0 = rows_[1];
    for (int pile = 1; pile <= n; ++pile) {
        const int row = pile - 1;
        SetTableau(pile, x0 + TruncDiv((n - 1 - row) * step, 2), y0 + row * rowStep);
    }
    const int left = x0 - cw_ - kBeside;
    SetStockGroup(kStockIndex, left, y0);
    SetStockGroup(kWasteIndex, left, y0 + ch_ + 15);
    SetStockGroup(kSecondWasteIndex, x0 + widest + kBeside, y0);
    for (int f = 0; f < kDestPileCount; ++f)
        SetX(layout_.foundations[static_cast<std::size_t>(f)], kStockGroupUnset);
}

// The row of cells of tableau pile 1, snaking down in rows of as many cells
// as the game sets, centred; the stock, the waste (when the game has one)
// and the discard pile side by side above it, and the foundations from the
// second on in rows beside them. The first foundation holds the selection
// and is not on the table.
void LayoutBuilder::PlaceRowOfCells() {
    constexpr int kPileGap = 15;
    constexpr int kFoundationGap = 10;
    const int cells = std::max<int>(1, rules_[rule::kPairingDetail]);
    const int cellWidth = cw_ + layout_.fan.gridGapX;
    const int rowWidth = cells * cellWidth - layout_.fan.gridGapX;
    const int x0 = std::max(TruncDiv(width_ - rowWidth, 2), margin_);
    // The first row keeps room for the stock's thickness.
    const int y0 = rows_[1];
    SetStockGroup(kStockIndex, x0, y0);
    const bool hasWaste = rules_[rule::kHasWaste] == 1;
    if (hasWaste)
        SetStockGroup(kWasteIndex, x0 + cw_ + kPileGap, y0);
    else
        SetX(layout_.stockGroup[kWasteIndex], kStockGroupUnset);
    const int discardX = x0 + (hasWaste ? 2 : 1) * (cw_ + kPileGap);
    SetStockGroup(kSecondWasteIndex, discardX, y0);
    for (int f = 0; f < kDestPileCount; ++f)
        SetX(layout_.foundations[static_cast<std::size_t>(f)], kStockGroupUnset);
    const int shown = std::clamp<int>(rules_[rule::kFoundationCount], 1, kDestPileCount) - 1;
    const int bandX = discardX + cw_ + kPileGap;
    const int step = cw_ + kFoundationGap;
    const int perRow = std::max(1, (x0 + rowWidth - bandX + kFoundationGap) / step);
    for (int f = 1; f <= shown; ++f)
        SetFoundation(f + 1, bandX + (f - 1) % perRow * step,
                      y0 + (f - 1) / perRow * (ch_ + kFoundationGap));
    const int bandRows = std::max(1, (shown + perRow - 1) / perRow);
    SetTableau(1, x0, y0 + bandRows * (ch_ + kFoundationGap) - kFoundationGap + kPileGap);
    for (int pile = 2; pile <= kFilaPileCount; ++pile)
        SetX(layout_.tableau[static_cast<std::size_t>(pile - 1)], kStockGroupUnset);
}

// Five tableau piles as a cross, a foundation tucked into each corner of it,
// the stock and waste to its left.
void LayoutBuilder::PlaceCross() {
    const int z = window_.formHeight < 500 ? 25 : 35;
    const int inset = 7;

    const int leftX = std::max(TruncDiv(width_ - 3 * cw_ - 2 * z, 2), cw_ + 2 * z + 25);
    const int middleX = leftX + cw_ + z;
    const int rightX = middleX + cw_ + z;
    const int top = window_.top;
    const int topY = std::max(top + TruncDiv(window_.bottom - top - 3 * ch_ - 2 * z, 2), rows_[1]);
    const int middleY = topY + z + ch_;
    const int bottomY = middleY + z + ch_;

    SetTableau(1, middleX, topY);
    SetTableau(2, leftX, middleY);
    SetTableau(3, middleX, middleY);
    SetTableau(4, rightX, middleY);
    SetTableau(5, middleX, bottomY);
    for (int pile = 6; pile <= 8; ++pile)
        SetX(layout_.tableau[static_cast<std::size_t>(pile - 1)], kStockGroupUnset);

    const int stockX = leftX - cw_ - 2 * z;
    SetStockGroup(kStockIndex, stockX, topY);
    SetStockGroup(kWasteIndex, stockX, middleY);

    SetFoundation(1, leftX + inset, topY + inset);
    SetFoundation(2, rightX - inset, topY + inset);
    SetFoundation(3, leftX + inset, bottomY - inset);
    SetFoundation(4, rightX - inset, bottomY - inset);
}

// The tableau wrapped into rows; the extra pile under it, or right of the
// last pile on a low screen.
void LayoutBuilder::PlaceRowsOnFourRowGrid() {
    const int top = window_.top;
    const int e1 = top + TruncDiv(window_.bottom - top - 4 * ch_ - 45, 2);
    const auto fourRowY = [this, e1](int r) {
        // The last of the four rows lies further down, apart from the others.
        return e1 + r * (ch_ + 10) + (r >= 3 ? 15 : 0);
    };
    const int m = PilesPerWrappedRow();
    const bool highScreen = screen_.height > 499;
    int z = TruncDiv(width_ - m * cw_ - 2, m + 1);
    if (highScreen) {
        z = std::max(z, Trunc(1.5 * cw_));
        PlaceWrappedTableau(margin_ + 10, z, m, fourRowY);
        SetStockGroup(kSecondWasteIndex, TableauX(1), fourRowY(3));
    } else {
        z = Trunc(0.85 * cw_);
        PlaceWrappedTableau(15, z, m, [this](int r) { return ThreeRowGrid(r + 1); });
        if (tableau_.count >= 1)
            SetStockGroup(kSecondWasteIndex, LastTableauX() + cw_ + z, ThreeRowGrid(3));
    }
    tableauGap_ = z;
}

// The memory games' table: the foundations in a row above the tableau, the
// tableau in rows (a row for each pile whose cards lie side by side, else
// rule 293 rows of piles), and the first reserve and the discard pile in a
// column right of it. Low windows pack the rows closer.
void LayoutBuilder::PlaceMemoryTable() {
    constexpr int kRowGap = 10;
    constexpr int kSideGap = 20;
    const int n = tableau_.count;
    const int f = foundations_.count;
    const bool cardRows = rules_[rule::kTableauFan] == fan::kCardRow;
    int columns = f;
    int tableauRows = 0;
    int perRow = 1;
    if (cardRows) {
        tableauRows = n;
        for (int i = 0; i < n; ++i)
            columns = std::max<int>(columns, rules_[rule::kTableauCards + i]);
    } else {
        tableauRows = std::clamp<int>(rules_[rule::kTableauWrapRows], 1, std::max(n, 1));
        perRow = (n + tableauRows - 1) / std::max(tableauRows, 1);
        columns = std::max(columns, perRow);
    }
    columns = std::max(columns, 1);
    // A margin stays free on either side: the window scrolls sideways when
    // the table comes closer to its right edge.
    const int spread = TruncDiv(width_ - 2 * margin_ - columns * cw_, std::max(columns - 1, 1));
    const int step =
        cardRows ? CardRowExtent(layout_, {0, 0}, 2).right - cw_ : cw_ + std::clamp(spread, 4, 20);
    const bool side = reserves_.count > 0 || extra_.count > 0;
    const int gridWidth = (columns - 1) * step + cw_;
    const int totalWidth = gridWidth + (side ? kSideGap + cw_ : 0);
    const int x0 = std::max(TruncDiv(width_ - totalWidth, 2), margin_);

    const int rows = tableauRows + (f > 0 ? 1 : 0);
    const int top = window_.top + 2;
    const int rowGap =
        rows > 1 ? std::clamp(TruncDiv(window_.bottom - top - rows * ch_, rows - 1), 2, kRowGap)
                 : kRowGap;
    const int gridHeight = rows * ch_ + (rows - 1) * rowGap;
    const int y0 = std::max(top + TruncDiv(window_.bottom - top - gridHeight, 2), top);
    const auto rowY = [&](int row) { return y0 + row * (ch_ + rowGap); };

    for (int j = 1; j <= f; ++j) SetFoundation(j, x0 + (j - 1) * step, rowY(0));
    const int firstRow = f > 0 ? 1 : 0;
    for (int pile = 1; pile <= n; ++pile) {
        const int row = cardRows ? pile - 1 : (pile - 1) / perRow;
        const int column = cardRows ? 0 : (pile - 1) % perRow;
        SetTableau(pile, x0 + column * step, rowY(firstRow + row));
    }
    const int sideX = x0 + gridWidth + kSideGap;
    int sideRow = firstRow;
    if (reserves_.count > 0) SetReserve(1, sideX, rowY(sideRow++));
    if (extra_.count > 0) SetStockGroup(kSecondWasteIndex, sideX, rowY(sideRow));
    SetX(layout_.stockGroup[kStockIndex], kStockGroupUnset);
    SetX(layout_.stockGroup[kWasteIndex], kStockGroupUnset);
}

// The gap games' rows of card places, one under the other and centred in
// the height; the stock, where the game has one to redeal, left of the
// first row. The cards of a row lie side by side, overlapping a little
// where the window is too narrow for them all.
void LayoutBuilder::PlaceRowsOfPlaces() {
    constexpr int kBesideStock = 20;
    constexpr int kMostRowGap = 12;
    constexpr int kPaddedPlaces = 9;  // the deal pads the rows to nine places
    const int kSideBySideGap = FanSteps{}.sideGap;
    const int n = tableau_.count;
    int places = rules_[rule::kDealArrangement] == deal_arrangement::kKingsLeaveRowsPadded
                     ? kPaddedPlaces
                     : 1;
    for (int i = 0; i < n; ++i) places = std::max<int>(places, rules_[rule::kTableauCards + i]);
    const bool hasStock = stock_.count >= 1;
    const int left = margin_ + (hasStock ? cw_ + kBesideStock : 0);
    const int room = width_ - left - margin_;
    const int step = places > 1 ? std::min(cw_ + kSideBySideGap, TruncDiv(room - cw_, places - 1))
                                : cw_ + kSideBySideGap;
    layout_.fan.sideGap = step - cw_;
    const int rowsWidth = cw_ + (places - 1) * step;
    const int x0 = std::max(left, left + TruncDiv(room - rowsWidth, 2));
    const int top = window_.top + 2;
    const int rowGap =
        std::clamp(TruncDiv(window_.bottom - top - n * ch_, std::max(n + 1, 1)), 2, kMostRowGap);
    const int rowsHeight = n * ch_ + std::max(n - 1, 0) * rowGap;
    const int y0 = std::max(top, top + TruncDiv(window_.bottom - top - rowsHeight, 2));
    for (int pile = 1; pile <= n; ++pile) SetTableau(pile, x0, y0 + (pile - 1) * (ch_ + rowGap));
    tableauGap_ = std::max(layout_.fan.sideGap, 0);
    if (hasStock) SetStockGroup(kStockIndex, margin_, y0);
    SetX(layout_.stockGroup[kWasteIndex], kStockGroupUnset);
    SetX(layout_.stockGroup[kSecondWasteIndex], kStockGroupUnset);
    for (int f = 0; f < kDestPileCount; ++f)
        SetX(layout_.foundations[static_cast<std::size_t>(f)], kStockGroupUnset);
}

}  // namespace vis::layout_detail
