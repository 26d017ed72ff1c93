#include "options/customize_trees.h"

#include <array>
#include <cstdlib>

#include "model/preference_keys.h"

namespace vis {

namespace {

namespace f = field;

constexpr std::array<ChoiceNode, 6> kFixedColours{{{"Blue", 16711680},
                                                   {"Green", 32768},
                                                   {"Navy", 8388608},
                                                   {"Olive", 32896},
                                                   {"Teal", 8421376},
                                                   {"White", 16777215}}};

constexpr std::array<SoundEvent, 19> kSoundEvents{{
    {1, "Actions", "New game", f::kSoundsNewGame, pref_key::kSoundsNewGame, "New"},
    {2, "Actions", "Redo", f::kSoundsRedo, pref_key::kSoundsRedo, "Redo"},
    {3, "Actions", "Restart game", f::kSoundsRestart, pref_key::kSoundsRestart, "Restart"},
    {4, "Actions", "Undo", f::kSoundsUndo, pref_key::kSoundsUndo, "Undo"},
    {5, "Cards", "Automatic deal", f::kSoundsShuffle, pref_key::kSoundsShuffle, "Shuffle"},
    {6, "Cards", "Autoplay move", f::kSoundsAutoplay, pref_key::kSoundsAutoplay, "Autoplay"},
    {7, "Cards", "Card down", f::kSoundsCardDown, pref_key::kSoundsCardDown, "Card_down"},
    {8, "Cards", "Card up", f::kSoundsCardUp, pref_key::kSoundsCardUp, "Card_up"},
    {9, "Cards", "Deal a card from the stock", f::kSoundsStock, pref_key::kSoundsStock, "Stock"},
    {11, "Cards", "Pairing cards", f::kSoundsPairing, pref_key::kSoundsPairing, "Pairing"},
    {12, "Cards", "Play a card to a foundation", f::kSoundsFoundation, pref_key::kSoundsFoundation,
     "Foundation"},
    {13, "Cards", "Play a card to the tableau", f::kSoundsTableau, pref_key::kSoundsTableau,
     "Tableau"},
    {14, "Cards", "Redeal with animation", f::kSoundsRedeal, pref_key::kSoundsRedeal, "Redeal"},
    {19, "Cards", "Redeal without animation", f::kSoundsRedealWithoutAnimation,
     pref_key::kSoundsRedealWithoutAnimation, "red_no_a"},
    {10, "Cards", "Turn a card face up", f::kSoundsFaceUp, pref_key::kSoundsFaceUp, "Face_up"},
    {15, "Dialog box", "About", f::kSoundsAbout, pref_key::kSoundsAbout, "About"},
    {16, "Dialog box", "Hi-Scores", f::kSoundsHiScores, pref_key::kSoundsHiScores, "Hi-Scor"},
    {17, "System", "Enter Hi-Scores", f::kSoundsNewHiScores, pref_key::kSoundsNewHiScores,
     "Scores"},
    {18, "System", "Game won (applause)", f::kSoundsGameWon, pref_key::kSoundsGameWon, "Won"},
}};

constexpr std::array<CheckedOption, 20> kCheckedOptions{{
    {"chkRandomBackground", pref_key::kRandomBackground, f::kRandomBackground},
    {"chkRandomCard", pref_key::kRandomCard, f::kRandomCard},
    {"chkRandomDeck", pref_key::kRandomDeck, f::kRandomDeck},
    {"chkFadeBackground", pref_key::kFadeBackground, f::kFadeBackground, true},
    {"chkAnimated", pref_key::kCardsAnimate, f::kCardsAnimate},
    {"chkShadowed", pref_key::kCardsShadowed, f::kCardsShadowed},
    {"chkIrregularPiles", pref_key::kPilesTT, f::kIrregularPiles},
    {"chkAutomaticFaceUp", pref_key::kAutomaticFaceUp, f::kAutomaticFaceUp},
    {"chkDealAnimation", pref_key::kDealAnimation, f::kDealAnimation},
    {"chkRedealAnimation", pref_key::kRedealAnimation, f::kRedealAnimation},
    {"chkShowToolTips", pref_key::kShowToolTips, f::kShowToolTips, true},
    {"chkVertScrollBar", pref_key::kVertScrollBar, f::kVertScrollBar, true},
    {"chkPilesSize", pref_key::kShowPilesSize, f::kShowPilesSize, true},
    {"chkMainPopupMenu", pref_key::kShowMainPopupMenu, f::kShowMainPopupMenu, true},
    {"chkShowTime", pref_key::kShowTime, f::kShowTime},
    {"chkShowScore", pref_key::kShowScore, f::kShowScore},
    {"chkRightFoundations", pref_key::kRightClickToFoundations, f::kRightClickToFoundations},
    {"chkRightTableaus", pref_key::kRightClickToTableaus, f::kRightClickToTableaus},
    {"chkDoubleFoundations", pref_key::kDoubleClickToFoundations, f::kDoubleClickToFoundations},
    {"chkDoubleTableaus", pref_key::kDoubleClickToTableaus, f::kDoubleClickToTableaus},
}};

}  // namespace

std::span<const CheckedOption> CheckedOptions() {
    return kCheckedOptions;
}

const std::vector<ChoiceGroup>& CardBackTree() {
    static const std::vector<ChoiceGroup> tree{
        {"Animals", {{"Eagle", 18}, {"Horse", 27}, {"Penguin", 24}, {"Tropical fish", 19}}, {}},
        {"Children", {{"Dragon", 4}, {"Flowers", 5}, {"Snowman", 3}, {"Teddy bear", 13}}, {}},
        {"Classics",
         {{"Classic blue", 7}, {"Classic orange", 9}, {"Classic red", 8}, {"Sun", 10}},
         {}},
        {"Flowers", {{"Flower", 15}, {"Roses", 14}}, {}},
        {"Geometric", {{"Plaiting 1", 11}, {"Plaiting 2", 6}, {"Stars", 17}}, {}},
        {"Nature",
         {{"Clouds", 21},
          {"Hills", 26},
          {"Lake", 20},
          {"Mountains 1", 23},
          {"Mountains 2", 25},
          {"Sea", 22}},
         {}},
        {"Paintings", {{"Africa", 12}, {"Boat", 1}, {"Japanese woman", 16}, {"Magi", 2}}, {}},
    };
    return tree;
}

const std::vector<ChoiceGroup>& BackgroundTree() {
    static const std::vector<ChoiceGroup> tree = [] {
        std::vector<ChoiceNode> colours{{"(Custom color)", background_node::kCustomColour}};
        colours.insert(colours.end(), kFixedColours.begin(), kFixedColours.end());
        return std::vector<ChoiceGroup>{
            {"Colors", colours, {}},
            {"Over 256 colors",
             {},
             {
                 {"Colors fantasy",
                  {{"Fantasy 1", 279},
                   {"Fantasy 2", 271},
                   {"Fantasy 3", 283},
                   {"Petals", 275},
                   {"Puzzle", 316}},
                  {}},
                 {"Fractal", {{"Fractal 1", 322}, {"Fractal 2", 286}}, {}},
                 {"Geometricals", {{"Labyrinth", 278}, {"Zigzag", 276}}, {}},
                 {"Marbles",
                  {{"Granite", 262}, {"Marble 1", 263}, {"Marble 2", 261}, {"Marble 3", 260}},
                  {}},
                 {"Metal", {{"Metal blue", 272}, {"Metal gold", 287}, {"Ribbon", 301}}, {}},
                 {"Nature",
                  {{"Clouds", 274},
                   {"Leaves", 277},
                   {"Meadow", 324},
                   {"River's stones", 281},
                   {"Starry sky", 282},
                   {"Water", 257}},
                  {}},
                 {"Others",
                  {{"Bubbles", 265},
                   {"Drops", 273},
                   {"Floor", 285},
                   {"Letters", 284},
                   {"Spheres in the sky", 307},
                   {"Wax", 299},
                   {"Fantasy", 310}},
                  {}},
                 {"Patterns",
                  {{"Pattern 1", 302}, {"Pattern 2", 318}, {"Pattern 3", 319}, {"Pattern 4", 320}},
                  {}},
                 {"Surfaces",
                  {{"Glass", 297},
                   {"Surface 1", 264},
                   {"Surface 2", 293},
                   {"Surface 3", 291},
                   {"Surface 4", 290},
                   {"Surface 5", 292},
                   {"Surface 6", 288},
                   {"Surface 7", 295},
                   {"Surface 8", 306}},
                  {}},
                 {"Tissue",
                  {{"Carpet", 267},
                   {"Cloth", 317},
                   {"Jute", 258},
                   {"Linen", 268},
                   {"Moquette 1", 296},
                   {"Moquette 2", 321},
                   {"Moquette 3", 266}},
                  {}},
                 {"Paper", {{"Fold paper", 303}, {"Wall-paper", 259}}, {}},
                 {"Walls", {{"Brick wall 1", 304}, {"Brick wall 2", 305}, {"Stone wall", 308}}, {}},
                 {"Wood",
                  {{"Carved wood", 270},
                   {"Cork", 309},
                   {"Dark brown 1", 315},
                   {"Dark brown 2", 314},
                   {"Light 1", 269},
                   {"Light 2", 313},
                   {"Light brown", 312},
                   {"Parquet", 311},
                   {"Ply-wood", 289}},
                  {}},
             }},
            {"Under 256 colors",
             {},
             {{"Geometricals",
               {{"Cane-brake", 104},
                {"Cloth", 103},
                {"Moquette", 102},
                {"Parquet", 101},
                {"Thousand rows", 105}},
               {}}}},
        };
    }();
    return tree;
}

std::span<const ChoiceNode> FixedBackgroundColours() {
    return kFixedColours;
}

std::span<const SoundEvent> SoundEvents() {
    return kSoundEvents;
}

int SpeedPositionOf(int delay) {
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (std::abs(kSpeedDelays[i] - delay) < std::abs(kSpeedDelays[best] - delay)) best = i;
    return best + 1;
}

}  // namespace vis
