/*
 * Builds a test program folder from the built program's files. The constructor copies the two data
 * files, and CopyProgram adds the executable. HoldKlondike deals Klondike headlessly and saves a
 * deal with a tableau move as held game 0, keeping its deal number. Preference and WritePreference
 * go through DATA/CFG.DAT. Headless gives HoldKlondike and KlondikeNumber a UI-free context on the
 * folder, with its catalog loaded.
 */
#include "app/program_dir_fixture.h"

#include <stdexcept>

#include "engine/autoplay_hooks.h"
#include "engine/move_rules.h"
#include "game/new_game.h"
#include "model/catalog.h"
#include "model/config_file.h"
#include "model/game_context.h"
#include "model/headless_ui.h"
#include "model/preference_keys.h"
#include "model/program_paths.h"
#include "model/text.h"
#include "records/held_games.h"

namespace vis::test {

namespace {

const std::filesystem::path kBuilt = VIS_PROGRAM_DIR;

// ui is declared before ctx, so it is built first and exists when ctx takes it.
struct Headless {
    explicit Headless(const std::filesystem::path& dir) {
        ctx.state.Set(field::kConfigPath, kConfigRelativePath);
        SetProgramDir(ctx.state, dir);
        ctx.state.Set(field::kPlayer, "Player 1");
        ctx.state.Set(field::kConfirmQuitGame, "N");
        if (!LoadCatalog(ctx)) throw std::runtime_error("no catalog in " + dir.string());
    }
    HeadlessUi ui;
    GameContext ctx{ui};
};

// Tries the top card of each pile on every other pile, so 7 piles give 42 checks, and stops at the
// first legal one. The flag set on ctx stays set afterwards.
bool HasTableauMove(GameContext& ctx) {
    // As a press on a single card leaves it.
    ctx.game.singleCardMove = true;
    const int piles = ctx.rules[rule::kTableauCount];
    for (int i = 0; i < piles; ++i)
        for (int j = 0; j < piles; ++j)
            if (i != j &&
                CanPlayToTableau(ctx, TopCard(ctx.piles.Pile(PileList::Fila, i)), j, false))
                return true;
    return false;
}

}  // namespace

ProgramDir::ProgramDir() {
    // With default options copy_file throws if a name already exists in dir_.
    for (const char* name : {"GAMES.DAT", "VIS.RGF"})
        std::filesystem::copy_file(kBuilt / name, dir_ / name);
}

void ProgramDir::CopyProgram() {
    std::filesystem::copy_file(kBuilt / "vistrane", dir_ / "vistrane");
}

void ProgramDir::HoldKlondike() {
    Headless headless(Path());
    GameContext& ctx = headless.ctx;
    AutoplayPlayHooks play;
    const int game = KlondikeNumber(Path());
    ctx.state.Set(field::kCardSize, "B");
    ctx.state.Set(field::kUndoMode, "0");
    // The first deal from the test's number on that offers a move between
    // tableau piles.
    for (long long deal = kFirstTestDeal; deal < kFirstTestDeal + 100; ++deal) {
        if (!StartGame(ctx, play,
                       {.number = game,
                        .name = GameName(ctx, game),
                        .player = "Player 1",
                        .dealNumber = ZeroPad(deal, 13)}))
            throw std::runtime_error("Klondike could not be dealt");
        // A deal with no move between piles is skipped without being held.
        if (!HasTableauMove(ctx)) continue;
        if (!SaveHeldGame(ctx, 0)) throw std::runtime_error("Klondike could not be held");
        dealNumber_ = ctx.state.Get(field::kDealNumber);
        return;
    }
    throw std::runtime_error("no Klondike deal with a tableau move");
}

std::string ProgramDir::Preference(std::string_view key, std::string_view fallback) const {
    return ReadPref(dir_ / "DATA" / "CFG.DAT", kPreferenceSection, key, fallback);
}

void ProgramDir::WritePreference(std::string_view key, std::string_view value) const {
    // The DATA folder is made first, since a new folder holds only the copied files.
    std::filesystem::create_directories(dir_ / "DATA");
    WritePref(dir_ / "DATA" / "CFG.DAT", kPreferenceSection, key, value);
}

int KlondikeNumber(const std::filesystem::path& programDir) {
    Headless headless(programDir);
    const int game = GameNumberByName(headless.ctx, "Klondike");
    // A negative number means the catalog has no game of that name.
    if (game < 0) throw std::runtime_error("no Klondike in the catalog");
    return game;
}

}  // namespace vis::test
