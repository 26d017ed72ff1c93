// Small records of two players, Ann and Bob, for the dialogs that show and
// clear them: a statistics file and a game log. Freecell is in play for Ann.
#pragma once

#include <cstdint>
#include <string>

#include "dialog_fixture.h"
#include "records/game_log.h"
#include "records/game_statistics.h"

namespace vis::test {

class PlayerRecordsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WriteFile(dir / "VIS.INI", "[Users]\r\nUser001=Ann\r\nUser002=Bob\r\n");
        ctx.state.Set(field::kConfigPath, "VIS.INI");
        ctx.state.Set(field::kScoringScheme, "01");
        // Oldest first: Ann wins Freecell, Bob loses Klondike, Ann loses
        // Klondike.
        Log("Freecell", "Ann", true, 125, "0000000004711", 130, "20260105");
        Log("Klondike", "Bob", false, 61, "0000000000042", -52, "20260106");
        Log("Klondike", "Ann", false, 3700, "0000000123456", 7, "20260107");
        ctx.state.SetDecimal(field::kScore, 0);
        WriteRecords();
        ctx.state.Set(field::kGameName, "Freecell");
        ctx.state.Set(field::kDealNumber, "0000000000001");
    }

    // One won game for Ann and Bob in Freecell and Klondike; Freecell and
    // Ann current, with run counters.
    void WriteRecords() {
        std::filesystem::remove(dir / "DATA" / "STAT.DAT");
        for (const char* game : {"Freecell", "Klondike"}) {
            ctx.state.SetZeroPadded(field::kGameNumber, Number(game));
            for (const char* player : {"Ann", "Bob"}) {
                ctx.state.Set(field::kPlayer, player);
                RecordGameStatistics(ctx, true);
            }
        }
        ctx.state.SetZeroPadded(field::kGameNumber, Number("Freecell"));
        ctx.state.Set(field::kPlayer, "Ann");
        ctx.state.Set(field::kRunWon, "0003");
        ctx.state.Set(field::kRunLost, "0001");
    }

    // A line of the game log, as the end of that game writes it.
    void Log(const std::string& game, const std::string& player, bool won, int seconds,
             const std::string& deal, int score, const std::string& date) {
        ctx.state.SetZeroPadded(field::kGameNumber, Number(game));
        ctx.state.Set(field::kGameName, game);
        ctx.state.Set(field::kPlayer, player);
        ctx.state.Set(field::kDealNumber, deal);
        ctx.state.SetDecimal(field::kScore, score);
        AppendGameLog(ctx, won, seconds, "10:05:09", date);
    }

    std::int64_t Won(const char* game, const char* player) {
        const StatisticsFile file(dir / "DATA" / "STAT.DAT");
        return file.Record(Number(game), player).won;
    }
    bool RunCountersReset() const {
        return ctx.state.Get(field::kRunWon) == "0000" && ctx.state.Get(field::kRunLost) == "0000";
    }
};

}  // namespace vis::test
