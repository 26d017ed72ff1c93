// A readable page of a game's rules written from its rule values: the deal,
// the foundations, building on the tableau, empty piles, the stock and the
// redeals. The help window shows it as the game's rules topic, after the
// game's written introduction where one is shipped.
#pragma once

#include <string>
#include <vector>

#include "model/rules_page_phrases.h"

namespace vis {

struct GameContext;

// `rules` holds the game's values indexed by rule number (missing entries
// read 0). The page is HTML (UTF-8), its phrases passed through `translate`
// (English without one); `writtenPart`, an HTML fragment, comes first under
// the title.
std::string RulesPageHtml(const std::string& name, const std::vector<int>& rules,
                          const RulesTranslator& translate = {},
                          const std::string& writtenPart = {});

// The language of a standard game's page.
struct RulesPageLanguage {
    // The folder of the written parts ("en", "it"); empty for none.
    std::string folder;
    RulesTranslator translate;
};

// The generated page of a standard game read from the games file, in
// English; empty when the game is unknown.
std::string RulesPageHtml(const GameContext& ctx, int game);
// The same page in `language`, with the written part from the program
// directory when the game has one.
std::string RulesPageHtml(const GameContext& ctx, int game, const RulesPageLanguage& language);

}  // namespace vis
