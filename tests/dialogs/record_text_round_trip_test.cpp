// A name with a letter beyond ASCII ("Niccolò") is one Windows-1252 byte in
// the record files and the same letter in every window: typed into the
// player list, read back from the statistics, and inside a message of the
// game, where file paths (UTF-8) may stand beside it.
#include <gtest/gtest.h>

#include <QListWidget>

#include "dialog_fixture.h"
#include "dialogs/core_texts.h"
#include "dialogs/players_dialog.h"
#include "dialogs/players_statistics_dialog.h"
#include "dialogs/record_text.h"
#include "dialogs/statistics_charts.h"
#include "model/config_file.h"
#include "model/program_paths.h"
#include "records/game_statistics.h"
#include "records/players.h"

namespace vis {
namespace {

const QString kNiccolo = QString::fromUtf8("Niccol\u00f2");
const std::string kNiccoloBytes = "Niccol\xf2";

class RecordTextRoundTripTest : public test::DialogTest {};

TEST_F(RecordTextRoundTripTest, NiccoloKeepsHisNameThroughTheRecords) {
    const std::filesystem::path config = ConfigFilePath(ctx.state);
    WritePlayers(config, {"Ann"});
    {
        TfrmOperatori dialog(nullptr, app);
        dialog.SetNameAsker(
            [](const QString&, const QString&) -> std::optional<QString> { return kNiccolo; });
        dialog.btnNewClick();
        dialog.accept();
    }
    EXPECT_EQ(ReadPlayers(config), (std::vector<std::string>{"Ann", kNiccoloBytes}));

    TfrmOperatori reopened(nullptr, app);
    QStringList listed;
    for (int row = 0; row < reopened.PlayerList()->count(); ++row)
        listed << reopened.PlayerList()->item(row)->text();
    EXPECT_EQ(listed, (QStringList{"Ann", kNiccolo}));

    ctx.state.SetZeroPadded(field::kGameNumber, Number("Freecell"));
    test::WriteFile(dir / "DATA" / "STAT.DAT",
                    "[Version]\r\nVersion=0300\r\n[" + GameSectionName(Number("Freecell")) +
                        "]\r\n" + kNiccoloBytes + "=" +
                        FormatGameStatsRecord({.won = 1, .lost = 1, .totalScore = 10}) + "\r\n");
    TfrmStatisOperat statistics(nullptr, app);
    QStringList labels;
    for (const auto& bar : statistics.Chart().Bars()) labels << bar.label;
    EXPECT_TRUE(labels.contains(kNiccolo)) << labels.join(", ").toStdString();
}

TEST_F(RecordTextRoundTripTest, AMessageOfTheGameShowsTheNameAndThePathAsTheyWere) {
    const std::string message = "Start a new game for player " + kNiccoloBytes + "?";
    EXPECT_EQ(CoreText(message), "Start a new game for player " + kNiccolo + "?");
    // A path is UTF-8 and a name from the records beside it is not.
    EXPECT_EQ(CoreText("File not found: /home/jos\xc3\xa9/" + kNiccoloBytes + ".sav"),
              QString::fromUtf8("File not found: /home/jos\u00e9/Niccol\u00f2.sav"));
    // Bytes that only begin a UTF-8 sequence are record bytes: 0xC3 is "\u00c3".
    EXPECT_EQ(CoreText("A\xc3"
                       "B\xe2\x82"),
              QString::fromUtf8("A\u00c3B\u00e2\u201a"));
    // And the text goes back to the same bytes.
    EXPECT_EQ(RecordTextOf(kNiccolo), kNiccoloBytes);
    EXPECT_EQ(FromRecordText(kNiccoloBytes), kNiccolo);
}

}  // namespace
}  // namespace vis
