#include "records/string_table.h"

#include <algorithm>
#include <array>

namespace vis {

namespace {

struct NumberedText {
    int offset;
    std::string_view english;
    // UTF-8, as the windows show it; empty falls back to English.
    std::string_view italian = {};
};

// Sorted by number.
constexpr std::array kTexts = {
    NumberedText{text_id::kSaveGameCaption, "Save game", "Salva partita"},
    NumberedText{text_id::kOpenGameCaption, "Open game", "Apri partita"},
    NumberedText{text_id::kAddPlayerCaption, "Add a player", "Aggiungi un giocatore"},
    NumberedText{text_id::kEditPlayerCaption, "Edit a player", "Modifica un giocatore"},
    NumberedText{text_id::kWonHeader, "Won", "Vinte"},
    NumberedText{text_id::kLostHeader, "Lost", "Perse"},
    NumberedText{text_id::kWonStreakMany, "won", "vinte"},
    NumberedText{text_id::kLostStreakMany, "lost", "perse"},
    NumberedText{text_id::kWonStreakOne, "won", "vinta"},
    NumberedText{text_id::kLostStreakOne, "lost", "persa"},
    NumberedText{text_id::kGameHeader, "Game", "Gioco"},
    NumberedText{text_id::kLogDate, "Date", "Data"},
    NumberedText{text_id::kLogStart, "Start", "Inizio"},
    NumberedText{text_id::kLogTime, "Time", "Tempo"},
    NumberedText{text_id::kLogGame, "Game", "Gioco"},
    NumberedText{text_id::kLogResult, "W/L", "V/P"},
    NumberedText{text_id::kLogScore, "Score", "Punti"},
    NumberedText{text_id::kLogPlayer, "Player", "Giocatore"},
    NumberedText{text_id::kLogWon, "Won", "Vinta"},
    NumberedText{text_id::kLogLost, "Lost", "Persa"},
};

static_assert(std::is_sorted(kTexts.begin(), kTexts.end(),
                             [](const NumberedText& a, const NumberedText& b) {
                                 return a.offset < b.offset;
                             }));

}  // namespace

std::string_view LocalizedString(int languageBase, int offset) {
    const auto found =
        std::lower_bound(kTexts.begin(), kTexts.end(), offset,
                         [](const NumberedText& text, int number) { return text.offset < number; });
    if (found == kTexts.end() || found->offset != offset) return {};
    if (languageBase == kItalianLanguageBase && !found->italian.empty()) return found->italian;
    return found->english;
}

std::string_view LocalizedString(const StateBlock& state, int offset) {
    return LocalizedString(state.GetInt(field::kLanguage, kEnglishLanguageBase), offset);
}

}  // namespace vis
