#include "options/customize_trees.h"

#include <QtGlobal>
#include <array>
#include <cstdlib>

#include "model/preference_keys.h"

namespace vis {

namespace {

namespace f = field;

constexpr std::array<ChoiceNode, 6> kFixedColours{
    {{QT_TRANSLATE_NOOP("CustomizeTree", "Blue"), 16711680},
     {QT_TRANSLATE_NOOP("CustomizeTree", "Green"), 32768},
     {QT_TRANSLATE_NOOP("CustomizeTree", "Navy"), 8388608},
     {QT_TRANSLATE_NOOP("CustomizeTree", "Olive"), 32896},
     {QT_TRANSLATE_NOOP("CustomizeTree", "Teal"), 8421376},
     {QT_TRANSLATE_NOOP("CustomizeTree", "White"), 16777215}}};

constexpr std::array<SoundEvent, 19> kSoundEvents{{
    {1, QT_TRANSLATE_NOOP("CustomizeTree", "Actions"),
     QT_TRANSLATE_NOOP("CustomizeTree", "New game"), f::kSoundsNewGame, pref_key::kSoundsNewGame,
     "New"},
    {2, QT_TRANSLATE_NOOP("CustomizeTree", "Actions"), QT_TRANSLATE_NOOP("CustomizeTree", "Redo"),
     f::kSoundsRedo, pref_key::kSoundsRedo, "Redo"},
    {3, QT_TRANSLATE_NOOP("CustomizeTree", "Actions"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Restart game"), f::kSoundsRestart,
     pref_key::kSoundsRestart, "Restart"},
    {4, QT_TRANSLATE_NOOP("CustomizeTree", "Actions"), QT_TRANSLATE_NOOP("CustomizeTree", "Undo"),
     f::kSoundsUndo, pref_key::kSoundsUndo, "Undo"},
    {5, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Automatic deal"), f::kSoundsShuffle,
     pref_key::kSoundsShuffle, "Shuffle"},
    {6, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Autoplay move"), f::kSoundsAutoplay,
     pref_key::kSoundsAutoplay, "Autoplay"},
    {7, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Card down"), f::kSoundsCardDown, pref_key::kSoundsCardDown,
     "Card_down"},
    {8, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"), QT_TRANSLATE_NOOP("CustomizeTree", "Card up"),
     f::kSoundsCardUp, pref_key::kSoundsCardUp, "Card_up"},
    {9, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Deal a card from the stock"), f::kSoundsStock,
     pref_key::kSoundsStock, "Stock"},
    {11, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Pairing cards"), f::kSoundsPairing,
     pref_key::kSoundsPairing, "Pairing"},
    {12, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Play a card to a foundation"), f::kSoundsFoundation,
     pref_key::kSoundsFoundation, "Foundation"},
    {13, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Play a card to the tableau"), f::kSoundsTableau,
     pref_key::kSoundsTableau, "Tableau"},
    {14, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Redeal with animation"), f::kSoundsRedeal,
     pref_key::kSoundsRedeal, "Redeal"},
    {19, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Redeal without animation"),
     f::kSoundsRedealWithoutAnimation, pref_key::kSoundsRedealWithoutAnimation, "red_no_a"},
    {10, QT_TRANSLATE_NOOP("CustomizeTree", "Cards"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Turn a card face up"), f::kSoundsFaceUp,
     pref_key::kSoundsFaceUp, "Face_up"},
    {15, QT_TRANSLATE_NOOP("CustomizeTree", "Dialog box"),
     QT_TRANSLATE_NOOP("CustomizeTree", "About"), f::kSoundsAbout, pref_key::kSoundsAbout, "About"},
    {16, QT_TRANSLATE_NOOP("CustomizeTree", "Dialog box"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Hi-Scores"), f::kSoundsHiScores, pref_key::kSoundsHiScores,
     "Hi-Scor"},
    {17, QT_TRANSLATE_NOOP("CustomizeTree", "System"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Enter Hi-Scores"), f::kSoundsNewHiScores,
     pref_key::kSoundsNewHiScores, "Scores"},
    {18, QT_TRANSLATE_NOOP("CustomizeTree", "System"),
     QT_TRANSLATE_NOOP("CustomizeTree", "Game won (applause)"), f::kSoundsGameWon,
     pref_key::kSoundsGameWon, "Won"},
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
        {QT_TRANSLATE_NOOP("CustomizeTree", "Animals"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Eagle"), 18},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Horse"), 27},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Penguin"), 24},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Tropical fish"), 19}},
         {}},
        {QT_TRANSLATE_NOOP("CustomizeTree", "Children"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Dragon"), 4},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Flowers"), 5},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Snowman"), 3},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Teddy bear"), 13}},
         {}},
        {QT_TRANSLATE_NOOP("CustomizeTree", "Classics"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Classic blue"), 7},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Classic orange"), 9},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Classic red"), 8},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Sun"), 10}},
         {}},
        {QT_TRANSLATE_NOOP("CustomizeTree", "Flowers"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Flower"), 15},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Roses"), 14}},
         {}},
        {QT_TRANSLATE_NOOP("CustomizeTree", "Geometric"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Plaiting 1"), 11},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Plaiting 2"), 6},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Stars"), 17}},
         {}},
        {QT_TRANSLATE_NOOP("CustomizeTree", "Nature"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Clouds"), 21},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Hills"), 26},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Lake"), 20},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Mountains 1"), 23},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Mountains 2"), 25},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Sea"), 22}},
         {}},
        {QT_TRANSLATE_NOOP("CustomizeTree", "Paintings"),
         {{QT_TRANSLATE_NOOP("CustomizeTree", "Africa"), 12},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Boat"), 1},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Japanese woman"), 16},
          {QT_TRANSLATE_NOOP("CustomizeTree", "Magi"), 2}},
         {}},
    };
    return tree;
}

const std::vector<ChoiceGroup>& BackgroundTree() {
    static const std::vector<ChoiceGroup> tree = [] {
        std::vector<ChoiceNode> colours{
            {QT_TRANSLATE_NOOP("CustomizeTree", "(Custom color)"), background_node::kCustomColour}};
        colours.insert(colours.end(), kFixedColours.begin(), kFixedColours.end());
        return std::vector<ChoiceGroup>{
            {QT_TRANSLATE_NOOP("CustomizeTree", "Colors"), colours, {}},
            {QT_TRANSLATE_NOOP("CustomizeTree", "Over 256 colors"),
             {},
             {
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Colors fantasy"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Fantasy 1"), 279},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Fantasy 2"), 271},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Fantasy 3"), 283},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Petals"), 275},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Puzzle"), 316}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Fractal"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Fractal 1"), 322},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Fractal 2"), 286}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Geometricals"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Labyrinth"), 278},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Zigzag"), 276}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Marbles"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Granite"), 262},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Marble 1"), 263},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Marble 2"), 261},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Marble 3"), 260}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Metal"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Metal blue"), 272},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Metal gold"), 287},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Ribbon"), 301}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Nature"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Clouds"), 274},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Leaves"), 277},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Meadow"), 324},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "River's stones"), 281},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Starry sky"), 282},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Water"), 257}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Others"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Bubbles"), 265},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Drops"), 273},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Floor"), 285},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Letters"), 284},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Spheres in the sky"), 307},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Wax"), 299},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Fantasy"), 310}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Patterns"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Pattern 1"), 302},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Pattern 2"), 318},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Pattern 3"), 319},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Pattern 4"), 320}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Surfaces"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Glass"), 297},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 1"), 264},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 2"), 293},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 3"), 291},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 4"), 290},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 5"), 292},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 6"), 288},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 7"), 295},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Surface 8"), 306}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Tissue"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Carpet"), 267},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Cloth"), 317},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Jute"), 258},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Linen"), 268},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Moquette 1"), 296},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Moquette 2"), 321},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Moquette 3"), 266}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Paper"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Fold paper"), 303},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Wall-paper"), 259}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Walls"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Brick wall 1"), 304},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Brick wall 2"), 305},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Stone wall"), 308}},
                  {}},
                 {QT_TRANSLATE_NOOP("CustomizeTree", "Wood"),
                  {{QT_TRANSLATE_NOOP("CustomizeTree", "Carved wood"), 270},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Cork"), 309},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Dark brown 1"), 315},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Dark brown 2"), 314},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Light 1"), 269},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Light 2"), 313},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Light brown"), 312},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Parquet"), 311},
                   {QT_TRANSLATE_NOOP("CustomizeTree", "Ply-wood"), 289}},
                  {}},
             }},
            {QT_TRANSLATE_NOOP("CustomizeTree", "Under 256 colors"),
             {},
             {{QT_TRANSLATE_NOOP("CustomizeTree", "Geometricals"),
               {{QT_TRANSLATE_NOOP("CustomizeTree", "Cane-brake"), 104},
                {QT_TRANSLATE_NOOP("CustomizeTree", "Cloth"), 103},
                {QT_TRANSLATE_NOOP("CustomizeTree", "Moquette"), 102},
                {QT_TRANSLATE_NOOP("CustomizeTree", "Parquet"), 101},
                {QT_TRANSLATE_NOOP("CustomizeTree", "Thousand rows"), 105}},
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
