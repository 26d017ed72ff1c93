#include "records/italian_game_names.h"

#include "model/games_file.h"
#include "model/text.h"

namespace vis {

std::map<int, std::string> ItalianGameNames(const GameContext& ctx) {
    std::map<int, std::string> names;
    const auto content = ReadGamesFile(ctx.ui.Dialogs(), GamesFilePath(ctx.state));
    if (!content) return names;
    const auto lines = SectionLines(*content, "[SectI]");
    if (!lines) return names;
    for (const std::string_view line : *lines) {
        // "NNN name"
        const std::string text = UnscrambleText(line);
        const std::size_t space = text.find(' ');
        if (space == std::string::npos) continue;
        const auto number = ParseInt(Trim(text.substr(0, space)));
        const std::string name = Trim(text.substr(space + 1));
        if (number && !name.empty()) names[*number] = name;
    }
    return names;
}

}  // namespace vis
