// The phrases of a rules page and their translation. The core has no Qt,
// yet its phrases belong in the program's translation files: each is
// marked with QT_TRANSLATE_NOOP in the "RulesPage" context, which Qt's
// lupdate gathers and which reads as the bare English text here. A page is
// written through a translator the caller supplies (none for English), and
// every phrase is a whole template with %1, %2 ... for its numbers and
// names, so a language can order and inflect its words as it needs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace vis {

// The translation (UTF-8) of a phrase given by its English source in the
// "RulesPage" context.
using RulesTranslator = std::function<std::string(const char* phrase)>;

class RulesPhrases {
public:
    explicit RulesPhrases(RulesTranslator translate = {}) : translate_(std::move(translate)) {}

    std::string operator()(const char* phrase) const;
    // The phrase with %1, %2 ... replaced by `args` in that order.
    std::string operator()(const char* phrase, std::initializer_list<std::string_view> args) const;

    // A count in words ("two" ... "twelve"), digits above; 0 and 1 have
    // phrases of their own wherever they can occur.
    std::string Count(int n) const;
    // "one card", "three cards", "no cards".
    std::string Cards(int n) const;

private:
    RulesTranslator translate_;
};

// The sentences of a paragraph, each translated whole, joined by a space;
// empty ones are left out.
std::string JoinedSentences(std::initializer_list<std::string> sentences);

// `text` with its first letter in capitals when it is a lower-case ASCII letter.
std::string Capitalized(std::string text);

}  // namespace vis
