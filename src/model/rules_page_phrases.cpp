#include "model/rules_page_phrases.h"

#include <array>

namespace vis {

namespace {

// Placeholders are filled in one pass, so an argument holding "%1" stays as
// it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string RulesPhrases::operator()(const char* phrase) const {
    return translate_ ? translate_(phrase) : std::string(phrase);
}

std::string RulesPhrases::operator()(const char* phrase,
                                     std::initializer_list<std::string_view> args) const {
    return Filled((*this)(phrase), args);
}

std::string RulesPhrases::Count(int n) const {
    static constexpr std::array<const char*, 13> kWords{
        QT_TRANSLATE_NOOP("RulesPage", "no"),    QT_TRANSLATE_NOOP("RulesPage", "one"),
        QT_TRANSLATE_NOOP("RulesPage", "two"),   QT_TRANSLATE_NOOP("RulesPage", "three"),
        QT_TRANSLATE_NOOP("RulesPage", "four"),  QT_TRANSLATE_NOOP("RulesPage", "five"),
        QT_TRANSLATE_NOOP("RulesPage", "six"),   QT_TRANSLATE_NOOP("RulesPage", "seven"),
        QT_TRANSLATE_NOOP("RulesPage", "eight"), QT_TRANSLATE_NOOP("RulesPage", "nine"),
        QT_TRANSLATE_NOOP("RulesPage", "ten"),   QT_TRANSLATE_NOOP("RulesPage", "eleven"),
        QT_TRANSLATE_NOOP("RulesPage", "twelve")};
    return n >= 0 && n < static_cast<int>(kWords.size())
               ? (*this)(kWords[static_cast<std::size_t>(n)])
               : std::to_string(n);
}

std::string RulesPhrases::Cards(int n) const {
    if (n == 0) return (*this)(QT_TRANSLATE_NOOP("RulesPage", "no cards"));
    if (n == 1) return (*this)(QT_TRANSLATE_NOOP("RulesPage", "one card"));
    return (*this)(QT_TRANSLATE_NOOP("RulesPage", "%1 cards"), {Count(n)});
}

std::string JoinedSentences(std::initializer_list<std::string> sentences) {
    std::string text;
    for (const std::string& sentence : sentences) {
        if (sentence.empty()) continue;
        if (!text.empty()) text += ' ';
        text += sentence;
    }
    return text;
}

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace vis
