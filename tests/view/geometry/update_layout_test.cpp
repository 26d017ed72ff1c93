/*
 * Tests that UpdateLayout lays the table out again only when something ComputeLayout reads has
 * changed, and that either way the layout ends up as a fresh ComputeLayout would make it. The
 * fixture builds one base table, and FreshLayout computes the expected layout in a separate
 * context, so the expectation never depends on what UpdateLayout kept from earlier calls. The
 * first test primes UpdateLayout and scribbles over the fields other code moves between requests.
 * It then applies one change per case and checks both the return value and the layout. The second
 * test checks that only the latest inputs are remembered.
 */
#include "view/geometry/update_layout.h"

#include <gtest/gtest.h>

#include <functional>

#include "view/geometry/card_size.h"
#include "view/geometry/layout_fixture.h"

namespace vis {
namespace {

class UpdateLayoutTest : public test::LayoutFixture {
protected:
    // Klondike with big unshadowed cards in a 780 x 600 window.
    void SetUpBase() {
        // Every case calls this again, so rules set by an earlier case, such as eight tableau
        // piles, must be dropped before the base piles are set.
        ctx.rules.Clear();
        SetStock({1, 5, 2});
        SetFoundations({1, 8, 4});
        SetTableau({2, 1, 7});
        ctx.state.Set(field::kCardSize, "B");
        ApplyCardSize(ctx);
        // Zeroed after ApplyCardSize so that the base layout has no shadow whatever that step
        // leaves; the "shadowed cards" case later changes it to 9.
        ctx.game.layout.shadowMargin = 0;
    }

    // What ComputeLayout makes of the table as it stands, in a context of
    // its own.
    TableLayout FreshLayout(const TableWindow& window, ScreenSize screen) {
        // The layout is copied as well as the rules because card size and shadow margin, which the
        // computation reads, live in the layout itself.
        reference.rules = ctx.rules;
        reference.game.layout = ctx.game.layout;
        ComputeLayout(reference, window, screen);
        return reference.game.layout;
    }

    // This compares the computed piles and also the fields scribbled over in the first test. A
    // skipped computation passes only if those fields end up as a fresh computation leaves them.
    static void ExpectSameLayout(const TableLayout& actual, const TableLayout& expected) {
        EXPECT_EQ(actual.stockGroup, expected.stockGroup);
        EXPECT_EQ(actual.foundations, expected.foundations);
        EXPECT_EQ(actual.tableau, expected.tableau);
        EXPECT_EQ(actual.reserves, expected.reserves);
        EXPECT_EQ(actual.screen.width, expected.screen.width);
        EXPECT_EQ(actual.screen.height, expected.screen.height);
        EXPECT_EQ(actual.scrollOffset, expected.scrollOffset);
        EXPECT_EQ(actual.tableExtent, expected.tableExtent);
        EXPECT_EQ(actual.tableRightExtent, expected.tableRightExtent);
        EXPECT_EQ(actual.preview, expected.preview);
    }

    // Declared before the context because members are built in declaration order, and the context
    // is constructed with a reference to this UI.
    HeadlessUi referenceUi;
    GameContext reference{referenceUi};
};

TEST_F(UpdateLayoutTest, ComputesOnlyWhenSomethingTheLayoutReadsHasChanged) {
    using Change = std::function<void(GameContext&, TableWindow&, ScreenSize&)>;
    // `computed` is the value expected back from the second UpdateLayout, after the change has
    // been applied.
    struct Case {
        const char* name;
        Change change;
        bool computed;
    };
    // The first three cases leave every input the layout reads as it was. Each later case changes
    // exactly one of those inputs.
    const Case cases[] = {
        {"the same request", [](GameContext&, TableWindow&, ScreenSize&) {}, false},
        {"the scroll bar moved",
         [](GameContext&, TableWindow& window, ScreenSize&) { window.scrollPosition = 120; },
         false},
        // A restart or a new deal of the same game reloads the column.
        {"the same rules loaded again",
         [](GameContext& c, TableWindow&, ScreenSize&) {
             // Clearing and then assigning back leaves rules equal to the old ones, so
             // UpdateLayout has to compare contents and not just notice that rules were reloaded.
             const GameRules same = c.rules;
             c.rules.Clear();
             c.rules = same;
         },
         false},
        {"another tableau arrangement",
         [](GameContext& c, TableWindow&, ScreenSize&) {
             c.rules.Set(rule::kTableauArrangement, 2);
         },
         true},
        {"one tableau pile more",
         [](GameContext& c, TableWindow&, ScreenSize&) { c.rules.Set(rule::kTableauCount, 8); },
         true},
        {"no waste",
         [](GameContext& c, TableWindow&, ScreenSize&) { c.rules.Set(rule::kHasWaste, 0); }, true},
        {"wrapped tableau rows",
         [](GameContext& c, TableWindow&, ScreenSize&) {
             c.rules.Set(rule::kTableauArrangement, 18);
             c.rules.Set(rule::kTableauWrapRows, 2);
         },
         true},
        {"medium cards",
         [](GameContext& c, TableWindow&, ScreenSize&) {
             c.state.Set(field::kCardSize, "M");
             ApplyCardSize(c);
         },
         true},
        {"cards a little taller",
         [](GameContext& c, TableWindow&, ScreenSize&) { c.game.layout.cardHeight += 1; }, true},
        {"shadowed cards",
         [](GameContext& c, TableWindow&, ScreenSize&) { c.game.layout.shadowMargin = 9; }, true},
        {"a toolbar shown", [](GameContext&, TableWindow& window, ScreenSize&) { window.top = 40; },
         true},
        {"a narrower window",
         [](GameContext&, TableWindow& window, ScreenSize&) { window.width = 700; }, true},
        {"a shorter table",
         [](GameContext&, TableWindow& window, ScreenSize&) { window.bottom -= 50; }, true},
        {"a window lower than 500",
         [](GameContext&, TableWindow& window, ScreenSize&) { window.formHeight = 480; }, true},
        {"a narrower screen",
         [](GameContext&, TableWindow&, ScreenSize& screen) { screen.width = 800; }, true},
        {"a lower screen",
         [](GameContext&, TableWindow&, ScreenSize& screen) { screen.height = 600; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpBase();
        TableWindow window = Window(780, 600);
        ScreenSize screen{1280, 1024};
        // The first call only records the base inputs; its result is not checked.
        UpdateLayout(ctx, window, screen);

        // What other code does to the layout between two requests: a new
        // game resets the origins, the scroll bar and the painting move the
        // offset and the extents, the game selection sets its preview.
        TableLayout& layout = ctx.game.layout;
        layout.ResetOrigins();
        layout.scrollOffset = 77;
        layout.screen = {1, 1};
        layout.tableExtent = 1234;
        layout.tableRightExtent = 987;
        layout.preview = true;

        c.change(ctx, window, screen);
        // Computed after the change but before the second UpdateLayout, starting from the same
        // scribbled layout.
        const TableLayout expected = FreshLayout(window, screen);
        EXPECT_EQ(UpdateLayout(ctx, window, screen), c.computed);
        ExpectSameLayout(layout, expected);
    }
}

TEST_F(UpdateLayoutTest, ChangingBackRecomputesTheEarlierLayout) {
    SetUpBase();
    const TableWindow wide = Window(780, 600);
    const TableWindow narrow = Window(600, 600);
    const ScreenSize screen{1280, 1024};
    ASSERT_TRUE(UpdateLayout(ctx, wide, screen));
    const TableLayout first = ctx.game.layout;
    ASSERT_TRUE(UpdateLayout(ctx, narrow, screen));
    // Without a real difference between the two windows, going back could not show whether a
    // recomputation happened.
    ASSERT_NE(ctx.game.layout.tableau, first.tableau);
    // Only the last layout is kept: going back lays the table out again.
    EXPECT_TRUE(UpdateLayout(ctx, wide, screen));
    ExpectSameLayout(ctx.game.layout, first);
    // A second request with the same wide window is answered from the kept layout.
    EXPECT_FALSE(UpdateLayout(ctx, wide, screen));
    ExpectSameLayout(ctx.game.layout, first);
}

}  // namespace
}  // namespace vis
