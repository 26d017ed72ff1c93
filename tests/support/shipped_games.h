// A scratch program directory holding the games file compiled from the
// definitions we ship, with a context whose catalog is loaded from it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/catalog.h"
#include "model/game_definitions.h"
#include "model/game_definitions_writer.h"
#include "model/games_file.h"
#include "model/headless_ui.h"
#include "model/program_paths.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"

namespace vis::test {

// The numbers of the games we ship, from the definitions in the source tree;
// none when they do not compile (the games tests then say why).
inline std::vector<int> ShippedGameNumbers() {
    std::vector<DefinitionError> errors;
    std::vector<int> numbers;
    for (const CompiledGame& game : CompileGameDirectory(ShippedGameDefinitions(), errors))
        numbers.push_back(game.number);
    return numbers;
}

// The name of each case of a suite over the shipped games: "Game" and its
// number.
inline std::string GameNumberName(const ::testing::TestParamInfo<int>& param) {
    return "Game" + std::to_string(param.param);
}

class ShippedGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<DefinitionError> errors;
        const auto games = CompileGameDirectory(ShippedGameDefinitions(), errors);
        ASSERT_TRUE(errors.empty()) << errors.front().Text();
        WriteFile(dir / std::string(kGamesFileName), WriteGamesFile(games));
        SetProgramDir(ctx.state, dir.Path());
        ctx.state.Set(field::kConfigPath, kConfigRelativePath);
        std::filesystem::create_directories(dir / "DATA");
        ASSERT_TRUE(LoadCatalog(ctx));
    }

    int Number(std::string_view name) const { return GameNumberByName(ctx, name); }

    TempDir dir;
    HeadlessUi ui;
    GameContext ctx{ui};
};

}  // namespace vis::test
