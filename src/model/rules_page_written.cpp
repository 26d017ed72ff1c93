#include "model/rules_page_written.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace vis {

namespace {

// A fragment is a few paragraphs; anything far larger is no fragment of ours.
constexpr std::uintmax_t kMaxFragmentBytes = 256 * 1024;

}  // namespace

std::filesystem::path WrittenRulesFile(const std::filesystem::path& programDir,
                                       const std::string& language, int game) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.html", game);
    return programDir / "help" / "rules" / language / name;
}

std::string ReadWrittenRules(const std::filesystem::path& programDir, const std::string& language,
                             int game) {
    if (game < 0 || language.empty()) return {};
    const std::filesystem::path file = WrittenRulesFile(programDir, language, game);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFragmentBytes) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A byte-order mark would show as a stray character at the top.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

}  // namespace vis
